#pragma once
// FurnitureChangeblePart: one replaceable group of a placed model (facades, handles, tabletop,
// sink, hob, legs). An option is shown by a child object of the model (a local part), by a named
// set of child objects (a local group) or by a model loaded from its bundle at the group's root
// and in every slot. The group keeps its anchors, takes the manual transform of the side panel,
// gives new models the furniture's materials and refreshes the cut-outs its parts make.
// Lifecycle: OnCreate tags handle models out of the skin and keeps their scale; OnStart records
// the slots' rotations and marks the group ready. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/IPlacedFurniture.h"
#include "content/IBundleCallback.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureControllerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

struct AdditionalParts;
struct Furniture;
class FurnitureController;
class IFacadeAttachment;
class IFurnitureRoomObject;

class BooleanOperatorCreator;
class HandlesSlots;
class OverhangHandles;

namespace Presets {
struct UpholsteryPreset;
}

// A named set of child objects of the model that shows one option.
struct MultipleLocalParts {
  std::string name;
  std::vector<engine::Handle<engine::SceneObject>> localParts;

  // Every member is present and active itself (true without members).
  bool IsActive() const;
  void SetActive(bool active) const;
  // `go` is a member or a direct child of one (false without members).
  bool IsBelongToParts(const engine::SceneObject* go) const;
};

// One further place of a group that receives its own instance of a loaded model.
struct MultipleChanbaleParts {
  engine::Handle<engine::Transform> root;
  engine::Handle<engine::SceneObject> model;
  bool flipX = false;
  engine::Vector3 eulerAngles;
  std::vector<engine::Handle<engine::Transform>> anchors;

  bool IsBelongToParts(const engine::SceneObject* go) const {
    return go && (model.Get() == go || (root && &root->GetSceneObject() == go));
  }
  bool HaveModel() const { return model && model->ActiveSelf(); }
  // Stores the angles (degrees) and turns the slot's model to them.
  void SetRotation(const engine::Vector3& angles);
};

class FurnitureChangeblePart : public engine::Component, public IChangeablePart {
 public:
  // The group's current main model; empty when there is none.
  engine::Handle<engine::SceneObject> model;
  // When empty, the scene object's name stands for it.
  std::string groupName;
  // The group holds facades; `facades` are its attachment points (IFacadeAttachment components).
  bool isFacade = false;
  std::vector<engine::Handle<engine::Component>> facades;
  // Set by the facade side test: all facades of the part hinge on one side.
  bool SameSideFacades = false;
  // No model load of the group is under way; false until the first frame.
  bool loadedAndReady = false;
  // The chosen additional part shown by the group (owned by the catalog record); null when none.
  const AdditionalParts* additionalPart = nullptr;
  // -1: none chosen; -2: the main model is hidden.
  int currentAnchor = -1;
  // Names of groups related to this one, and of groups emptied when one of its options is chosen.
  std::vector<std::string> relatedAdditionalParts;
  std::vector<std::string> partsForHideOnRelay;
  // The furniture that chose the current option.
  engine::Handle<engine::Component> rootFurnitureController;
  // Where the main model is placed; may be empty.
  engine::Handle<engine::Transform> root;
  // The bundle key of the last requested model.
  std::string modelUrl;
  // The group was emptied while a model could still be loading: the next one to arrive is dropped.
  bool currentPartEmpty = false;
  // The options chosen in this group, counted: a model that arrives for an older choice is dropped.
  std::uint64_t choiceGeneration = 0;
  std::vector<MultipleChanbaleParts> multipleParts;
  // Alternative placements of the main model.
  std::vector<engine::Handle<engine::Transform>> anchors;
  // A loaded model becomes a room object of its own (copied from the option on every choice).
  bool useRoomObject = false;
  engine::Handle<HandlesSlots> handleSlots;
  engine::Handle<OverhangHandles> overhangHandles;
  // The room object made for a loaded model (an IFurnitureRoomObject); empty without one.
  engine::Handle<engine::Component> modelAttachedRoomObject;
  // The facade objects built for the facade points from the current option.
  std::vector<engine::Handle<engine::SceneObject>> fasades;
  // The main model is a local part: replacing it hides it.
  bool usedLocal = false;
  // The pose kept between models: the next loaded model takes it over.
  bool savePosition = false;
  engine::Vector3 localPosition;
  engine::Quaternion localRotation = engine::Quaternion::Identity();
  engine::Vector3 localScale;  // zero keeps the loaded size
  engine::Vector3 localOffset;
  // Loaded models of this group are plain handles, registered with the module configuration.
  bool thisIsHandle = false;
  // Local parts: child objects of the model, each named like the option it shows.
  std::vector<engine::Handle<engine::SceneObject>> localParts;
  std::vector<MultipleLocalParts> multipleLocalParts;
  // The local group shown; -1 when none.
  int currentMultipleLocalParts = -1;
  // The name of the texture last applied from a preset.
  std::string textureName;
  // Groups whose loaded models always cut their furniture.
  static const std::vector<std::string> defaultGroupsWithBooleanOperator;
  // Raised each time a newly shown model is ready.
  engine::Event<> onNewPartLoaded;

  std::string GetModelGroupName() const { return groupName.empty() ? GetSceneObject().GetName() : groupName; }
  // How many pieces of the option are shown, for the price: the shown local groups when there
  // are more groups than slots, else the main model (without slots) or the slots with a model.
  int GetPartsAmount() const override;
  bool IsFacade() const { return isFacade; }
  // The first live facade attachment point; null when none.
  IFacadeAttachment* SingleFacade() const;
  // The facade attachment points; destroyed ones read as null.
  std::vector<IFacadeAttachment*> Facades() const;
  bool LoadedAndReady() const { return loadedAndReady; }
  // Whether `object` belongs to the group: a local part or a direct child of one, or a member of
  // a local group or a slot.
  bool IsChangeblePart(const engine::SceneObject* object) const;
  // Called each time the part has loaded.
  void SetOnLoadedCallback(std::function<void()> callback) { onLoaded_ = std::move(callback); }
  // Marks the part loaded and calls the on-loaded callback.
  void NotifyLoaded();

  /* CHOOSING AN OPTION (FurnitureChangeblePartChoice.cpp) */
  // Shows option `part` (owned by the catalog record) of the furniture `furnitureController`.
  void SetModel(const std::string& name, const std::string& url, engine::Component* furnitureController,
                const AdditionalParts* part, int defaultAnchor);
  // Choosing an option without its model has no effect.
  void SetModel(const AdditionalParts* part, int defaultAnchor) { (void)part, (void)defaultAnchor; }
  // Forgets the shown option and removes the group's model.
  void SetEmptyModel();
  // Removes every model of the group and marks it emptied.
  void DestroyModel();
  // Destroys `main` at once (only hides it while it is a local part); `resetPosition` forgets the
  // pose kept for the next model.
  void DestroyModel(engine::Handle<engine::SceneObject>& main, bool resetPosition);
  void DestroyFacadeObjects();
  // The overlay handles group "Накладные ручки" on `facades`, made under `root`; null (logged)
  // without facades.
  static FurnitureChangeblePart* CreateOverhangHandles(engine::Transform* root,
                                                       const std::vector<IFacadeAttachment*>* facades);
  void InitOvergangHandles(const std::vector<IFacadeAttachment*>& facades);
  // The part has handle slots with at least one slot.
  bool IsHandleSlots() const;
  // The facade point under the furniture's room object nearest to `handle`; the first wins a tie.
  IFacadeAttachment* FindFacadeForHandle(const engine::Transform& handle) const;
  // The main model or some slot's model is shown.
  bool IsPartActive() const;
  // Destroys slot `mcp`'s model at the end of the frame; the reference reads as absent then.
  void DestroyModel(MultipleChanbaleParts* mcp);

  /* LOCAL OPTIONS, MANUAL TRANSFORM AND QUERIES (FurnitureChangeblePartLocal.cpp) */
  // Shows the local part named `name` ("Столешница 26 мм" falls back to the 27 mm part).
  bool ActivatPart(const std::string& name);
  // Shows the local group named `name`; "Отсутствует" hides the shown group.
  bool ActivateMultipleLocalParts(const std::string& name);
  void DeactivateCurrentLocalParts();
  // The side panel's transform: slots with flipX take the offset with x negated.
  void SetModelOffset(const engine::Vector3& offset);
  void SetModelScale(const engine::Vector3& scale);
  void SetModelRotation(const engine::Vector3& angles);
  engine::Transform* GetModelTransform() const;
  // The anchors to offer: the main ones without slots, else the most any slot has.
  int GetAnchorsAmount() const;
  // The shown option's name, else the name of the first model or facade object shown.
  std::string GetModelName() const;
  // {group name: shown name}; empty when nothing is shown.
  std::map<std::string, std::string> GetSettedPart() const;
  // A changeable part of `groupName` on `go` with one slot rooted there holding `currentPart`.
  static FurnitureChangeblePart* AddChangebalePartsOnSceneObject(const std::string& groupName, engine::SceneObject* go,
                                                                 engine::SceneObject* currentPart);
  void AddChangeblePart(engine::SceneObject* currentPart, engine::Transform* currentPartParent);
  // A new object `groupName` under `groupParent` carrying such a changeable part.
  static FurnitureChangeblePart* CreateChangebaleParts(const std::string& groupName, engine::Transform* groupParent,
                                                       engine::SceneObject* currentPart,
                                                       engine::Transform* currentPartParent);

  /* CUT-OUTS AND MATERIALS OF NEW MODELS (FurnitureChangeblePartCutouts.cpp) */
  // Enables the room object's colliders, cuts with the main model's creator (a manual one for
  // sinks and hobs) and leaves only the attached room objects' colliders on.
  void UpdateBoolOperator();
  // Every creator under the room object cuts again; the colliders are disabled afterwards.
  void UpdateParentBooleanOperator();
  void UpdateParentBooleanOperator(BooleanOperatorCreator* creator);
  // Each creator under `go` cuts again two frames later.
  void UpdateBooleanOperator(engine::SceneObject* go);
  bool UpdateBooleanSurface(engine::SceneObject* go);
  // The kitchen set takes `go` as its tabletop in place of `previousModel`.
  bool InitTabletop(engine::SceneObject* previousModel, engine::SceneObject* go);
  // The room object refits itself to its skin when the option asks for it.
  void UpdateBoundSize();
  // The furniture's texture presets, else its upholstery preset, on the materials under `go`.
  void AssignMaterialFromCache(engine::SceneObject* go);
  bool AssignTexture(engine::SceneObject* go);
  void AssignUpholsteryFromParent(engine::SceneObject* go);
  void SetMaterialPreset(engine::SceneObject* go, const Presets::UpholsteryPreset& preset);

  /* ANCHORS AND THE SAVED RECORD (FurnitureChangeblePartRecord.cpp) */
  // Moves the main model (and every slot's model) to anchor `index`; an index past the last
  // anchor is lowered once, -2 hides the main model.
  void SelectAnchor(int index);
  // The group name, the anchor and, for a main model with a room object of its own, its pose.
  Serialization::AdditionalPartData GetAdditionalPartData() const;
  // The anchor at once, or the pose and size the next loaded model takes.
  void SetFromPartData(const Serialization::AdditionalPartData& data);
  // The JSON text of a record that carries only the anchor.
  std::string Serialize() const;
  // Reads such a record: without a saved pose its anchor is selected. A text that is no record
  // is logged and changes nothing (false).
  bool Deserialize(const std::string& json);
  // One record per facade object shown (its name, the preset texture, Left), then one for a main
  // model with a room object of its own (its name and local pose).
  std::vector<Serialization::AdditionalPartData> GetPartsData() const;

  /* MODEL LOADING (FurnitureChangeblePartLoading.cpp) */
  // The load of option `part` from the bundle loader, run on the loader's object.
  static engine::Task LoadModelCoroutine(engine::Handle<FurnitureChangeblePart> self, std::string name, std::string url,
                                         const AdditionalParts* part, std::uint64_t generation);
  // Sets up a loaded bundle at the group's root and in every slot.
  void InitNewPart(BundleContainer& container);
  // One instance at `root` in place of `model`.
  void InitNewPart(BundleContainer& container, engine::Handle<engine::SceneObject>& model, engine::Transform* placeRoot,
                   const std::vector<engine::Handle<engine::Transform>>& partAnchors);
  void InitNewMultipleParts(BundleContainer& container);
  // The option's transform overrides for place `index` (0 the root and the first slot).
  void ApplyCustomTransform(engine::Transform& model, int index) const;
  // Per-facade models of a facade group: slot i belongs to facade i.
  static engine::Task LoadFacadeModelCoroutine(engine::Handle<FurnitureChangeblePart> self, std::string name,
                                               std::string url, std::size_t index, std::uint64_t generation);
  void InitNewFacade(BundleContainer& container, std::size_t index);
  // A new facade object built from the option: mirrored on the right side for sizeX -1.
  void FacadeObjectSteps(engine::SceneObject& facadeObject);
  // Model keys of facade groups (outside them: the option's own key, or nothing).
  std::string GetFacadeUrlBySize(const AdditionalParts& ap) const;
  std::vector<std::string> GetFacadeUrlBySizeWithIndex(const AdditionalParts& ap) const;
  std::vector<std::string> GetEachFacadeUrlBySize(const AdditionalParts& ap, const std::string& excludeUrl) const;
  // The facades' world heights differ by no more than 0.1.
  bool IsFacadesHorizontal() const;
  // A new instance of the bundle's main asset, in a room object of its own when asked; `offset`
  // is the instance's place in that room object.
  engine::SceneObject* InstantiateModel(BundleContainer& container, bool withRoomObject, engine::Vector3& offset);
  void InitRoomObject(FurnitureController* furnitureController, IFurnitureRoomObject& aro);
  // A model that could not be loaded: the option shown before comes back, the user is told and
  // the furniture is priced by what it shows.
  void OnLoadFailed(const std::string& name, const BundleContainer& container);
  // Marks the group ready and raises onNewPartLoaded.
  void OnLoaded();
  // The loaded model's own room object was destroyed: forget it, the furniture and the option.
  void OnDestroyModel();

 protected:
  void OnCreate() override;
  void OnStart() override;
  // A copy's references into the copied hierarchy point at the copy's own objects; the on-loaded
  // callback belongs to the original's furniture and is left to the copy's to set.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The nearest room object among the part's object and its parents, inactive ones included.
  IFurnitureRoomObject* NearestRoomObject() const;
  void RefreshCutouts(engine::SceneObject& roObject, BooleanOperatorCreator* only, bool enableInactive);
  static engine::Task UpdateCreatorLater(engine::Handle<FurnitureChangeblePart> self,
                                         engine::Handle<BooleanOperatorCreator> creator);
  std::function<void()> onLoaded_;
  // The option shown before the current choice (restored when its model fails to load).
  const AdditionalParts* shownBeforeChoice_ = nullptr;
  // Catalog items made for the own room objects of loaded models.
  std::vector<std::shared_ptr<Furniture>> ownItems_;
};

}  // namespace DuduverudIzeriv
