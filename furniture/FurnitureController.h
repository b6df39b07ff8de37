#pragma once
// FurnitureController: the component on the root of every placed catalog model. It binds the model
// to its catalog item and its room object, holds the children of composites, the size, facade
// side, price and description map of the piece. The room object and the higher subsystems are
// reached through interfaces (IFurnitureRoomObject, IFurnitureServices.h).
// Lifecycle: OnCreate runs the creation sequence; OnDestroy leaves the parent and the sensors.
// Composition and size: FurnitureControllerComposition.cpp; price: FurnitureControllerPrice.cpp;
// the description map: FurnitureControllerDescription.cpp. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/IPlacedFurniture.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/MillingPreset.h"
#include "catalog/model/SizePreset.h"
#include "catalog/model/UpholsteryPreset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureControllerData.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/LazyEvent.h"
#include "furniture/LazyValue.h"
#include "prices/model/AdditionalPartForPrice.h"
#include "prices/model/PartsDictionary.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureAnimation;
class IFurnitureActivator;
class RoomObject;
class TextureContainer;
struct FurnitureElement;

class FurnitureController : public engine::Component, public IPlacedFurniture {
 public:
  // Bits of the long operations in progress.
  enum class LockModifyFlags : std::int32_t {
    None = 0,
    Deserialize = 1,
    InitChildAdditionalParts = 2,
    DeserializeFurnitureParts = 4,
    InitializeMaterialPressets = 8,
    Serialize = 16,
  };
  using ModuleOrientaion = IFurnitureRoomObject::ModuleOrientaion;
  using FacadeSide = IFacadeAttachment::Side;

  /* FIELDS */
  bool HasLockFlag(LockModifyFlags flag) const;
  void SetLockFlag(LockModifyFlags flag, bool on);
  LockModifyFlags m__lockModFalgs = LockModifyFlags::None;
  Size currentSize;  // metres
  LazyEvent<> OnDeselect;
  LazyEvent<> OnSelect;
  LazyEvent<> onUpdateRelatedAdditionalParts;
  float normalOffset = 0.0f;  // model
  engine::Handle<FurnitureAnimation> furAnimation;
  // The catalog item; owned by the catalog registry.
  Furniture* furnitureModel = nullptr;
  // The children of a composite (model, or filled by SetChilds).
  std::vector<engine::Handle<FurnitureController>> childs;
  bool enableUserSize = false;     // model; not read
  bool enableUserTextures = false;  // model; not read
  bool useMeshCollider = false;     // model
  std::vector<Presets::SizePreset> sizePresets;
  std::vector<Presets::MaterialPreset> materialPresets;
  std::vector<Presets::UpholsteryPreset> upholsteryPresets;  // the model's upholstery presets
  // The upholstery preset in force when its name is set; read through `->` (an empty preset while
  // none was set), changed in place through `Edit`. Made when first set: most pieces never get one.
  LazyValue<Presets::UpholsteryPreset> currentPreset;
  std::vector<Presets::MaterialPreset> parentPresets;
  // The single-material choices, at most one per material name, in the order first chosen;
  // saved with the project.
  std::vector<Presets::SavedMaterialPresset> appliedMaterialsPressets;
  Presets::FurnitureMilling millingPressets;  // model
  // The children's materials as last collected by GetMaterialsInChilds.
  std::vector<engine::Handle<engine::Material>> materials;
  // The material preset applied last (a copy); none until one is applied. Read and set like an
  // optional; held behind a pointer made when one is applied, since most pieces of a project never
  // get one and the component is made for each of them.
  class MaterialPresetBox {
   public:
    MaterialPresetBox() = default;
    MaterialPresetBox(const MaterialPresetBox& other) : preset_(Copy(other)) {}
    MaterialPresetBox& operator=(const MaterialPresetBox& other) {
      if (this != &other) preset_ = Copy(other);
      return *this;
    }
    MaterialPresetBox& operator=(const Presets::MaterialPreset& preset) {
      if (preset_)
        *preset_ = preset;
      else
        preset_ = std::make_unique<Presets::MaterialPreset>(preset);
      return *this;
    }
    bool has_value() const { return preset_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    void reset() { preset_.reset(); }
    Presets::MaterialPreset* operator->() { return preset_.get(); }
    const Presets::MaterialPreset* operator->() const { return preset_.get(); }
    Presets::MaterialPreset& operator*() { return *preset_; }
    const Presets::MaterialPreset& operator*() const { return *preset_; }

   private:
    static std::unique_ptr<Presets::MaterialPreset> Copy(const MaterialPresetBox& other) {
      return other.preset_ ? std::make_unique<Presets::MaterialPreset>(*other.preset_) : nullptr;
    }
    std::unique_ptr<Presets::MaterialPreset> preset_;
  };
  MaterialPresetBox currentMaterialPresset;
  engine::Handle<engine::Component> currentActivator;  // an IFurnitureActivator
  std::function<void()> onSizeChanged;
  std::vector<engine::Handle<FurnitureChangeblePart>> changeblesParts;
  LazyEvent<> onUpdateComposition;
  engine::Vector3 defaultBoxColliderSize;
  // The chosen part name per additional-parts group name, in the order chosen.
  PartsDictionary additionalParts;
  bool haveBooleanOperator = false;  // model
  std::function<void(FurnitureController*)> onUpdateTexturePresset;
  LazyEvent<> onUpdateUpholsteryPreset;
  LazyEvent<> onUpdateTexture;
  LazyEvent<> onUpdateAdditionakParts;
  LazyEvent<FurnitureController*> onUpdatePrice;
  LazyEvent<> onAddChild;
  LazyEvent<> onRemoveChild;
  LazyEvent<float> onPriceUpdated;
  LazyEvent<> onDragging;
  LazyEvent<> onStopDragging;  // never raised
  LazyEvent<FacadeSide> onUpdateFacadeSide;
  std::string guid;  // model
  // Material name to the texture name it shows, in the order recorded.
  PartsDictionary currentUsedMaterials;
  engine::Handle<FurnitureController> parent;
  engine::Handle<engine::Component> squareCalculator;  // an IMaterialsSquareCalculator
  // The description map handed with every price request.
  PartsDictionary carcassFacadeAndCountertop;
  AdditionalPartsForPrice additionalPartsForPrice;
  // The same list for every piece (never changed): one copy, not two allocations per piece.
  static const std::vector<std::string> dynamicCreateChangebleParts;
  std::vector<engine::Handle<FurnitureChangeblePart>> createdChangebleParts;
  // The room object that carries the piece (kept by GetRoomObject) and the nearest box object
  // (an IFurnitureBox).
  engine::Handle<RoomObject> roomObject;
  engine::Handle<engine::Component> boxObject;
  float currentPrice = 0.0f;
  bool singleTabletopFounded = false;
  static inline bool useTabletopInPrice = true;
  static inline bool useSingleTabletopInPrice = false;

  /* PROPERTIES */
  engine::Vector3 CurrentScale() const { return {currentSize.width, currentSize.height, currentSize.length}; }
  // currentSize; first taken from the room object's box when all three are 0.
  Size& GetSize();
  FurnitureAnimation* FurnAnim();
  void FurnAnim(FurnitureAnimation* value);
  const Presets::UpholsteryPreset& CurrentPreset() const { return *currentPreset; }
  void CurrentPreset(const Presets::UpholsteryPreset& value) { currentPreset = value; }
  bool HasCurrentPreset() const { return !currentPreset->presetName.empty(); }
  // A copy of the upholstery presets the piece offers.
  std::vector<Presets::UpholsteryPreset> UpholsteryPresetsArray() const { return upholsteryPresets; }
  // Drops destroyed entries; the children whose room object is found.
  std::vector<FurnitureController*> Childs();
  bool HasChilds() { return !Childs().empty(); }
  std::string VendorCode() const { return furnitureModel ? furnitureModel->vendorCode : std::string(); }
  bool EnableCustomMaterials() const { return furnitureModel && furnitureModel->enableCustomMaterials; }
  bool UseOutline() const { return useOutline_; }
  void UseOutline(bool value) { useOutline_ = value; }
  bool IsSelected() const { return isSelected_; }
  bool Attached() const { return attached_; }
  void Attached(bool value) { attached_ = value; }
  bool IsReady() const { return isReady_; }
  void IsReady(bool value) { isReady_ = value; }
  const std::string& AttachedSensorController() const;
  void AttachedSensorController(const std::string& id);
  engine::Handle<engine::Component> ownSensorController;
  engine::Handle<engine::Component> notOwnSensorController;
  bool HaveSensor() const { return !AttachedSensorController().empty() || ownSensorController.Exists(); }
  // Made and stored on first reading when empty ("D" form).
  const std::string& GUID();
  void GUID(const std::string& value) { guid = value; }
  ModuleOrientaion Orientation();
  // The scene wrapper; found (self and parents, then children) and stored on first reading.
  IFurnitureRoomObject* GetRoomObject();
  engine::Component* GetRoomObjectComponent();
  // Stores the room object (an IFurnitureRoomObject component; null forgets it).
  void SetRoomObject(engine::Component* value);
  IFurnitureBox* GetBoxObject();
  Furniture* GetFurniture() const { return furnitureModel; }
  // Stores the item and runs the catalog binding chain.
  void SetFurniture(Furniture* value);
  FurnitureController* Parent() const { return parent.Get(); }
  bool CanBeDeleteOnlyWithParent() const { return canBeDeleteOnlyWithParent_; }
  void CanBeDeleteOnlyWithParent(bool value) { canBeDeleteOnlyWithParent_ = value; }
  FacadeSide GetFacadeSide() const { return facadeSide_; }
  // The side as chosen, else as the hinges show it now (the piece's state is not changed).
  FacadeSide ResolvedFacadeSide();
  void FacadeSideValue(FacadeSide value) { facadeSide_ = value; }
  float CurrentPrice() const { return currentPrice; }
  // The catalog price text while nothing was computed, else the computed price.
  std::string CurrentPriceText() const;
  void SetRelatedAddtionalPartsChangedCallback(std::function<void()> callback);

  /* CREATION AND BINDING */
  // Stores the item without the binding chain (surfaces and the single-item view).
  void Init(Furniture* fur);
  void InitChangableParts();
  // The first replaceable part of that group, or null.
  FurnitureChangeblePart* GetChangebleParts(const std::string& groupName) const;
  // Ignores null.
  void AddChangableParts(FurnitureChangeblePart* fcp);
  void OnChangeblePartsUpdated();
  void InitActivators();
  void SetDefaultLight();
  void InitBooleanOperator();
  void InitBoxColliders();
  void ResetChangeblePartsAnchors(const Furniture* anotherFurniture);
  // The choice for the group, else the catalog group's currentPart; empty when neither exists.
  std::string GetSelectedAdditionalPart(const std::string& groupName) const override;

  /* UPHOLSTERY PRESETS AND MILLING (FurnitureControllerUpholstery.cpp) */
  // Makes this component the owner of each of its upholstery presets.
  void InitUpholstery();
  // The catalog item's default upholstery preset (a position, else a name); without one, records
  // which texture each material shows.
  void SetDefaultUpholsteryPreset();
  // Dresses the materials named by the preset's texture presets; nothing for null.
  void ApplyUpholsteryPreset(const Presets::UpholsteryPreset* uPreset, bool clearMaterialPressets);
  void SetUpholsteryPreset(const Presets::UpholsteryPreset* uPreset) { ApplyUpholsteryPreset(uPreset, true); }
  // Only when the component holds no single-material choices (an attached child keeps its own).
  void SetUpholsteryPresetInNoAppliedMaterials(const Presets::UpholsteryPreset* uPreset);
  // The user's upholstery choice: on this component and on every child.
  virtual void ChangeTexture(const Presets::UpholsteryPreset& upholstery);
  void CahngeTextureAndClearMaterialsPressets(const Presets::UpholsteryPreset& upholstery) { ChangeTexture(upholstery); }
  const std::vector<Presets::UpholsteryPreset>& UpholsteryPresets() const { return upholsteryPresets; }
  Presets::FurnitureMilling& FurnitureMilling() { return millingPressets; }
  std::vector<Presets::MillingPreset>& MillingPressets() { return millingPressets.milling; }
  // The relief on this component and on every child; nothing for null.
  void ChangeMilling(const Presets::MillingPreset* milling);
  void SetMiling(const Presets::MillingPreset* milling);
  // Takes the composite's milling choice and lists.
  void InitChild(const Presets::FurnitureMilling& fm);

  /* MATERIAL PRESETS (FurnitureControllerMaterials.cpp)
     Operations that change what is shown work on each renderer's own material instances of all
     renderers (inactive ones too); names match without " (Instance)" and letter case unless an
     operation says "exactly". MaterialPreset and TexturePreset pointers handed in may point into
     any component's lists; those handed out live until that list changes. */
  // Material presets from the catalog item's texture catalogs; a new preset is applied with its
  // first texture unless its material already shows a recorded texture.
  void SetTexturePressetsFromTexturesCatalog();
  // Starts loading the preview pictures of the texture presets that lack one.
  void InitMaterialsPresets();
  void SetTexturePresetPreview(Presets::TexturePreset* tp, engine::Texture* texture);
  // The preset's current texture, else the saved choice, else (without upholstery presets) its
  // first texture; nothing for null or when none is found.
  void SetMaterialPreset(Presets::MaterialPreset* preset, bool updateRelatedMaterials = true);
  // Shows `tex` on the materials named `materialName`, records it and the saved choice; a texture
  // still to download arrives later and is dropped when another one was chosen meanwhile.
  void SetTexturePreset(Presets::TexturePreset* tex, const std::string& materialName, const std::string& presetName,
                        int id);
  void SetRelatedMaterialPreset(const Presets::TexturePreset* tex);
  // The material chooser's action: one undoable change on the object (the composite's root for a
  // linked preset).
  void ChangeTextureCommand(Presets::MaterialPreset* preset);
  void ApplyPresetToParent(const Presets::MaterialPreset& preset);
  // Applies the choice here and on every child (children lacking the preset get a copy).
  void ChangeTexture(Presets::MaterialPreset* preset);
  // Appends a deep copy and returns it; null for null or when an equal-named one exists.
  Presets::MaterialPreset* AddMaterialPresset(const Presets::MaterialPreset* mpr);
  void ResetMaterialPresets();
  // The presets the chooser lists (own, then the children's that differ).
  std::vector<Presets::MaterialPreset*> GetMaterialsPresets();
  bool HaveEditableMaterials();
  // The saved choice's texture preset for the material; null when there is none.
  Presets::TexturePreset* GetTexturePresetForMaterial(const engine::Material* mat);
  void SetMaterialTexturePreset(const std::string& materialName, const std::string& presetName);
  Presets::SavedMaterialPresset* GetSavedMaterialPresset(const std::string& materialName);
  Presets::MaterialPreset* ApplyCurrentMaterialPresset(int mpId);
  void InitializeMaterialPressets();
  // Puts every saved choice back after a restore.
  void ForceApplySavedMaterials();
  void InitChild(const std::vector<Presets::MaterialPreset>& presets);
  void UpdateChildMaterials();
  void InitializeChildMaterialPressets();
  void UpdateChildMaterialPresetTexture(const std::string& materialPresetName, int txId, const std::string& textureName,
                                        engine::Texture* texture, const Presets::MaterialPreset* mp);
  // A preset texture of the root finished loading: re-dresses and passes it to the children.
  void OnUpdateTexturesInPressets(int mpId, int txId, engine::Texture* texture, const std::string& materialPresetName,
                                  const Presets::MaterialPreset* mp, const std::string& textureName);
  void OnUpdateTexturePresset() {
    if (onUpdateTexturePresset) onUpdateTexturePresset(this);
  }
  // Fixed texture sets: the materials named like an entry take its texture and colour.
  void SetTexture(const std::vector<FurnitureTexture>& textSet);
  void SetTexture(engine::Texture* texture, const std::string& materialName, const std::string& propertyName);
  void SetLoadedTexture(engine::Texture* texture, const std::string& materialName, const std::string& propertyName,
                        bool forceApply);
  void ChangeColor(const engine::Color& color, const std::string& materialName);
  // The distinct shared materials of all renderers.
  std::vector<engine::Material*> GetOnlyMaterials() const;
  std::vector<engine::Renderer*> GetRenderes() const;
  std::vector<engine::Material*> GetMaterialsInChilds();
  std::string GetMaterialTextureName(const std::string& name);

  /* ADDITIONAL PARTS (FurnitureControllerAdditionalParts.cpp). Parts are catalog records (or
     empty parts made for one call); the group's changeable part shows the chosen one. */
  // Chooses `part` in its group on this object; `checkRelated` follows its related parts and
  // conditions one level deep.
  void SetAdditionalParts(const AdditionalParts& part, bool checkRelated);
  // Through the children's groups for a composite, else on this object.
  void SelectAdditionalParts(const AdditionalParts& part);
  void SelectAdditionalPartsWithComposition(const AdditionalParts& part);
  // The undoable form of SelectAdditionalPartsWithComposition.
  void SelectAdditionalPartsCommand(const AdditionalParts& part);
  // False (nothing done) when the item has no group of the part's group name.
  bool SetGroupAdditionalParts(const AdditionalParts& part);
  // Logs "No such group …" or "No such part …::…" when a name is missing.
  void SelectAdditionalPart(const std::string& partsGroup, const std::string& partName);
  // Switches the first group whose name contains `groupName` off (its empty part) or on (its
  // first part), as an undoable command.
  void SeletctFirstAdditionalPartInGroup(const std::string& groupName);
  // The groups the side panel shows (the composite's shared groups for a composite).
  std::vector<AditionalPartsGroup*> GetAditionalParts();
  // The editable groups of the item and of its children, each name once. Adds a choice entry
  // (the group's default) only for a group that has none yet.
  std::vector<AditionalPartsGroup*> GetGroupAditionalParts();
  bool HasAdditionalParts();
  bool HasAdditionalParts(const std::string& name);
  bool HasMoreThenOneAdditional();
  // The catalog defaults into the choice map, nothing shown.
  void InitAdditionalParts();
  // Shows the catalog defaults.
  void InitLocalAdditionalParts();
  // Takes a parent's (or a saved) choice map.
  void InitChildAdditionalParts(const PartsDictionary& parentParts, bool forceReplace);
  // Keeps the choices the other item offers too; nothing shown.
  void TakeAdditionalPartsFromAnotherFurniture(Furniture* anotherFurniture);
  void SynchronizeAdditionalPartsWithModel();
  // An empty part named as the group's default, for the group.
  static AdditionalParts CreateEmptyLocalParts(AditionalPartsGroup& group);

  /* SAVED STATE (FurnitureControllerSerialization.cpp) */
  // A new record of the component's state; null (logged) when writing failed.
  std::shared_ptr<Serialization::FurnitureControllerData> Serialize();
  // Restores from a record at once, and the choices and part placements one frame later;
  // nothing for null or a record whose `initialized` is false.
  void Deserialize(const Serialization::FurnitureControllerData* obj);
  static engine::Task InitAdditionalPartsAfterLoad(engine::Handle<FurnitureController> self, PartsDictionary parts);
  static engine::Task DeserializeFurnitureParts(engine::Handle<FurnitureController> self,
                                                std::vector<Serialization::AdditionalPartData> partsData);
  // The piece's power: the restored value, else the catalog item's.
  float Power() const { return power_ >= 0 ? power_ : (furnitureModel ? furnitureModel->power : 0.0f); }
  void Power(float value) { power_ = value; }

  /* SELECTION, DRAG AND MOVEMENT */
  virtual void OnChangeSelection(bool isSelected);
  virtual void HiglightWithOutline(bool highlight);
  virtual void LockMovement(bool locked);
  virtual bool IsDragStatic();
  void OnDragging() { onDragging.Invoke(); }
  bool IsFlipXEnabled();
  bool IsFlipYEnabled();

  /* ANIMATION */
  // Stores the model's animation; with `applyAnimator` the animation player takes it as current
  // and follows its completions.
  bool IsSetAnimation(bool applyAnimator);
  // A stored open animation goes back to closed.
  void ResetAnimation();
  // Stores a new furniture animation with a tween system on the component's scene object.
  void CreateTweenAnimation();

  /* MESHES AND VISIBILITY */
  // Any renderer of the model (inactive included) visible to a camera and enabled.
  bool IsRendererVisible();
  void UnloadMeshData();
  void SetActiveMeshes(bool active);
  void HideUnreadebleMesh();

  /* DESTRUCTION */
  void DestroyObject();

  /* COMPOSITION (FurnitureControllerComposition.cpp) */
  void SetChilds();
  void InitChilds() { SetChilds(); }
  // Binds each child to the first element whose name (without subcatalog) occurs in its name.
  void InitChildsFurniture(const std::vector<FurnitureElement*>* elements);
  void SetChildsFurnitureCalculator();
  void AttachChild(FurnitureController* fc, bool updateMaterials);
  void AddChild(FurnitureController* fc);
  void RemoveChild(FurnitureController* fc);
  void ClearChilds() { childs.clear(); }
  std::vector<engine::Handle<FurnitureController>>& GetChilds() { return childs; }
  // The children of the composite that owns this object's room object; null when missing.
  std::vector<engine::Handle<FurnitureController>>* GetRootChilds();
  void UpdateComposition() { onUpdateComposition.Invoke(); }
  void OnAddChild() { onAddChild.Invoke(); }
  void OnRemoveChild() { onRemoveChild.Invoke(); }

  /* SIZE, POSITION, ROTATION (FurnitureControllerComposition.cpp) */
  void SetSize(const BaseSize& newSize);
  void SetScale();
  void SetSizeX(float x);
  void SetSizeY(float y);
  void SetSizeZ(float z);
  void SetPositionX(float val);
  void SetPositionY(float val);
  void SetPositionZ(float val);
  void SetRelativePosition(float val, const engine::Vector3& dir, bool local);
  void SetRotationX(float val);
  void SetRotationY(float val);
  void SetRotationZ(float val);
  void SetRotation(const engine::Vector3& euler);
  void UpdateCurrentSizeFromRoomObject();
  void UpdateSizeFromRoomObject(bool force);
  // Without children, currentSize itself.
  Size& GetSizeByChilds(FurniturePlacementLayer layer, const std::string& excludeObjectName);
  Size& GetMaxSizeByChilds(const std::string& excludeObjectName);

  /* FACADE SIDE AND FLIPS (FurnitureControllerFacades.cpp) */
  FacadeSide CheckFacadeSide();
  void SetFacadeSide(FacadeSide side);
  void SetFacadeSide(FacadeSide side, IFacadeAttachment* facadeInterface);
  void TestFacadeLeftSide() { SetFacadeSide(FacadeSide::Left); }
  void TestFacadeRightSide() { SetFacadeSide(FacadeSide::Right); }
  void OnUpdateFacadeSide() { onUpdateFacadeSide.Invoke(facadeSide_); }
  void ReflectByX();
  bool HaveFacade() const;

  /* PRICE (FurnitureControllerPrice.cpp) */
  float GetPrice(bool includeChilds = true);
  // Raises onUpdatePrice.
  void UpdatePrice();
  // Through the price queue when it takes entries, else at once; null does nothing then.
  void UpdatePrice(const engine::Delegate<void(float)>& callback);
  void OnPriceUpdated();
  void UpdateAdditionalPartsForPrice();
  AdditionalPartForPrice* GetAdditionalPartsForPrice(const std::string& groupName);
  void SetAdditionalPartsForPriceAmount(const std::string& groupName, int amount);
  float CalculateSingleSizeParts();
  // The module system the price rules read for the parts of the set `set`: the name of its
  // catalog item, also when the set placed is a stored copy kept under a name of its own.
  static const std::string& ModuleSystemOf(const Furniture& set);
  float GetPartPrice(const std::string& furnitureName, const std::string& groupName, const std::string& partName,
                     float maxSize);
  float GetTotalAdditionalPartsWidth(const std::string& groupName, const std::string& partName, float maxSize);
  PartsDictionary PartsForPrice(const std::string& furnitureName, const std::string& groupName,
                                const std::string& partName, float size);
  float CalculateCompexTabletop();
  void UpdateComplexTabletopPrice();
  std::vector<PartsDictionary> AddComplexTabletop();
  PartsDictionary AddTabletop(const std::string& furnitureName, const std::string& tabletopName,
                              const std::string& contertop, const std::string& sizeText, float size,
                              const std::string& fullSize);
  Size GetSizeByChildsWithTabletop();
  // The size the price rules read: the current size, or, when parts beyond the room object's own
  // box widen its bounds (a kitchen module's worktop and legs), the facial size of that box.
  BaseSize OwnSizeForPrice();
  std::string GetTabletopNameInChilds();
  std::string GetTabletopName();
  bool HaveTabletop();
  // Null (false) when composite tabletops are off or the item is not composite.
  bool GetComplexTabletop(float number, std::vector<FurnitureExportData>& rows);
  float GetModulePriceForEstimate();
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate();
  bool IncludedInEstimate() const;
  virtual bool IsEstimate() const { return furnitureModel && furnitureModel->estimate; }
  bool IsNeedToBeEstimate() const { return furnitureModel && !furnitureModel->furnitureCalculator; }
  void EnableEstimate(bool enable) {
    if (furnitureModel) furnitureModel->estimate = enable;
  }
  bool IsComplex();

  /* DESCRIPTIONS (FurnitureControllerDescription.cpp) */
  // Builds the description map in place and returns it.
  PartsDictionary& GetCarcassFacadeAndCountertopFullName();
  PartsDictionary GetFullDescriptionsWithKeys(const std::vector<std::string>& keys);
  PartsDictionary GetEstimateDescriptions();
  PartsDictionary GetEstimateDescriptionsForAdditionalParts();
  std::map<std::string, int> GetFacadesAmount();
  float GetTotalBaguettsLength(const IFurnitureKitchenSet* current);
  // The texture shown on the first material whose name contains `name` (any case); false when
  // no material matches.
  bool FindSelectedMaterial(const std::string& name, std::string& texture) const;
  // The first non-empty texture among the children; empty when none.
  std::string FindSelectedMaterialInChilds(const std::string& name);
  std::string FindSelectedMaterialInChildsWithName(const std::string& name);
  // The texture of the first matching entry when an active renderer shows that material.
  std::string FindSelectedMaterialWithName(const std::string& name) const;

  /* IPlacedFurniture */
  Furniture* PlacedFurnitureModel() const override { return furnitureModel; }
  int ShownPartsAmount(const std::string& groupName) const override {
    const FurnitureChangeblePart* part = GetChangebleParts(groupName);
    return part ? part->GetPartsAmount() : 0;
  }
  std::vector<Presets::MaterialPreset>* PlacedMaterialPresets() override { return &materialPresets; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // A copy's references into the copied hierarchy (its parts, children, room object) point at the
  // copy's own objects.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // {"Накладные ручки"}, copied from one list made once.
  static std::vector<std::string> DefaultDynamicCreateChangebleParts();
  // A texture of a texture preset arrived for `mat`; dropped when the material shows another
  // texture by now. The component may be gone: then only the material takes it.
  static void OnTextureLoaded(const engine::Handle<FurnitureController>& self, const engine::Handle<engine::Material>& mat,
                              const std::string& url, TextureContainer* tc, const std::string& materialName,
                              const std::string& textureName);
  void RemoveFromParentAndSensors();
  void MirrorAboutFacade(engine::Transform& t, const engine::Transform& facade) const;
  // The description map forms.
  void BuildSetForm(PartsDictionary& map);
  void BuildModuleForm(PartsDictionary& map);
  void BuildSquareForm(PartsDictionary& map, IMaterialsSquareCalculator& calculator);
  void BuildClosingSteps(PartsDictionary& map);
  std::string ModuleFacadeText(const std::string& texture, const std::string& orientationWord) const;
  // The names of currentUsedMaterials lower-cased for the material lookups, in the map's order;
  // made again only when the map's names changed since.
  const std::vector<std::string>& LoweredMaterialNames() const;

  // The restored power of this piece; below 0 while none was restored.
  float power_ = -1.0f;
  // What few pieces have or need, made on first use (a copy of the component copies it):
  // the empty item that stands in for a saved catalog item no longer found, and the item's saved
  // full name and name, written again as they were read; the smart-home sensor the piece is
  // attached to; the lowered material names and the names they were made from
  // (LoweredMaterialNames); the renderers of the model for IsRendererVisible (destroyed ones are
  // dropped).
  struct Seldom {
    std::shared_ptr<Furniture> missingItem;
    std::string missingItemId, missingItemName;
    std::string attachedSensorController;
    std::vector<std::string> loweredFrom, loweredNames;
    std::vector<engine::Handle<engine::Renderer>> renderers;
    // What an opened record held for parts this piece has not got (no transformation, no
    // activator, a device that could not be made): written back as it came, so that opening and
    // saving a project keeps it.
    std::optional<float> keptTransformation;
    std::optional<std::string> keptChannel;
    std::optional<SesnorSerializeData> keptSensor;
  };
  // Made on first use (a SideBlock read through a pointer: null while nothing was made).
  class SeldomBox : SideBlock<Seldom> {
   public:
    const Seldom* Find() const { return made() ? &get() : nullptr; }
    Seldom& Get() { return edit(); }
  };
  mutable SeldomBox seldom_;
  // The stand-in item, or null.
  const Furniture* MissingItem() const { return seldom_.Find() ? seldom_.Find()->missingItem.get() : nullptr; }
  // The room object as a component: also one that is not a scene RoomObject.
  engine::Handle<engine::Component> roomComponent_;
  // The casts GetRoomObjectComponent and GetRoomObject made last, by the object they were made
  // from (its address and id: an id is never given to another object), so that asking again for
  // the same object casts nothing.
  struct RoomCasts {
    engine::ObjectId storedId{};
    const engine::Object* storedFrom = nullptr;
    engine::Component* stored = nullptr;
    engine::ObjectId roomId{};
    const engine::Component* roomFrom = nullptr;
    IFurnitureRoomObject* room = nullptr;
  };
  RoomCasts roomCasts_;
  bool useOutline_ = false;
  bool isSelected_ = false;
  bool attached_ = false;
  bool isReady_ = false;
  bool canBeDeleteOnlyWithParent_ = false;
  FacadeSide facadeSide_ = FacadeSide::Unknown;
  bool renderersDirty_ = true;  // the kept renderers are to be found again
  // The sizes a composite reports for its children, made on first use: most pieces have no
  // children. A copy of the component copies them.
  struct ChildsSizes;
  class ChildsSizesBox {
   public:
    ChildsSizesBox();
    ChildsSizesBox(const ChildsSizesBox& other);
    ChildsSizesBox& operator=(const ChildsSizesBox& other);
    ~ChildsSizesBox();
    ChildsSizes& Get();

   private:
    std::unique_ptr<ChildsSizes> sizes_;
  };
  ChildsSizesBox childsSizes_;
  // The module form's last build: what it read (the piece's fields, its item, materials, parts,
  // sizes, and what its room object, kit, children and facades gave) and the map before and after
  // it. A request whose inputs and starting map equal the last build's takes the built map again;
  // any difference builds anew. Made on first use; a copy of the component starts without one.
  struct ModuleFormInputs;
  struct ModuleFormCache;
  class ModuleFormCacheBox {
   public:
    ModuleFormCacheBox();
    ModuleFormCacheBox(const ModuleFormCacheBox&);
    ModuleFormCacheBox& operator=(const ModuleFormCacheBox&);
    ~ModuleFormCacheBox();
    ModuleFormCache& Get();

   private:
    std::unique_ptr<ModuleFormCache> cache_;
  };
  ModuleFormCacheBox moduleForm_;
  // Every input of the module form and its closing steps (but the map itself and the material
  // presets' texture sets), stored into `in` or compared with it.
  template <class Visit>
  void VisitModuleFormInputs(ModuleFormInputs& in, Visit&& visit);
  void ReadModuleFormInputs(ModuleFormInputs& in);
  bool SameModuleFormInputs(ModuleFormInputs& in);
  // Door and drawer counts of the active facades in the tree.
  std::pair<int, int> CountFacades();
  // The object itself or the first active direct child whose name holds "Столешница" in any
  // case (the search is kept with the module form's last build).
  const engine::Transform* FindTabletopObject();
  bool materialsCollected_ = false;  // GetMaterialsInChilds has stored a list
};

}  // namespace DuduverudIzeriv
