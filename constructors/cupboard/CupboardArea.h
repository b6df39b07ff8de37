#pragma once
// CupboardArea: the box area of one editable sliding-door wardrobe and everything it is made of:
// five walls (right, left, top and bottom planks laid out by box casts, a thin back box), two side
// boxes with two partitions and a back panel each, the sliding doors under "DoorsRoot" with a top
// and a bottom rail, the base under "LegsRoot", the inner objects (its box objects) and the walls
// material. Body space: minimum corner at the origin, x from the left side to the right side, y up,
// z from the front (the doors' side) to the back; metres. It is a component on the scene object of
// its reference transform; every scene object it makes is a child of that transform.
// Lifecycle: Init plays the constructor (no engine steps). Main thread only.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "constructors/cupboard/AttachedToPlankObject.h"
#include "constructors/cupboard/ICupboardBoundContainer.h"
#include "constructors/cupboard/PipeObject.h"
#include "constructors/cupboard/PlankObject.h"
#include "constructors/cupboard/legs/ISocleHost.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/scene/Handle.h"
#include "plan/IPlanCupboard.h"
#include "scene/box/BoxArea.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/IConstructorAreas.h"

namespace engine {
class Color;
class Material;
class Renderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {
class BoundedScale;
}

namespace DuduverudIzeriv::Cupboard {

namespace Doors {
class CupboardDoorsConstuctor;
}
namespace Legs {
class CupboardLegsConstructor;
}

class CupboardArea : public BoxArea,
                     public ICupboardBoundContainer,
                     public ICupboardInnerObjectsArea,
                     public IPlanCupboard,
                     public Legs::ISocleHost {
 public:
  enum class WallID : int { Right = 0, Left = 1, Top = 2, Bottom = 3, Back = 4 };
  static constexpr int kWallsCount = 5;
  static constexpr int kBoxesCount = 2;
  static constexpr float kMinBoxSize = 0.01f;
  static constexpr const char* kPartitionName = "Перегородка";
  static constexpr const char* kBoxBackName = "Стенка";

  /* WALLS */
  class CupboardWall {
   public:
    virtual ~CupboardWall() = default;
    bool isActive = true;
    std::string Name;

    virtual void UpdatePosition(const engine::Vector3& localPos, float width, float height) {
      (void)localPos, (void)width, (void)height;
    }
    virtual void UpdatePosition(const engine::Bounds& localBounds, float width) { (void)localBounds, (void)width; }
    virtual engine::SceneObject* GetSceneObject() const = 0;
    virtual engine::SceneObject* GetSkinGO() const = 0;
    virtual void SetMaterial(engine::Material* mat);
    virtual void SetTexture(engine::Texture* texture);
    virtual void SetColor(const engine::Color& color);
    virtual engine::Material* GetMaterial() const;
    virtual std::string GetMaterialName() const;
    virtual Serialization::CupboardWallData Serialize() const;
    virtual void Deserialize(const Serialization::CupboardWallData& cwd) { SetActive(cwd.isActive); }
    virtual std::string GetName() const;
    // False when already in that state.
    virtual bool SetActive(bool active) = 0;
    virtual float GetSquare() const = 0;
    virtual float GetPrice() const = 0;
    virtual std::string GetSizeString() const = 0;

   protected:
    engine::Renderer* FirstRenderer() const;
  };

  class PlankWall : public CupboardWall {
   public:
    // A plank of the body made from a copy of `prefab` (a cube without one), not listed among the
    // body's box objects.
    PlankWall(CupboardArea& area, float wallsWidth, int layer, ObjectAligment aligment, const engine::SceneObject* prefab,
              const std::string& name);
    engine::Handle<PlankObject> wallObj;
    CupboardArea* parentArea;

    PlankObject* Plank() const { return wallObj.Get(); }
    void UpdatePosition(const engine::Vector3& localPos, float width, float height) override;
    using CupboardWall::UpdatePosition;
    bool SetActive(bool active) override;
    engine::SceneObject* GetSceneObject() const override;
    engine::SceneObject* GetSkinGO() const override;
    float GetSquare() const override;
    float GetPrice() const override;
    std::string GetSizeString() const override;
  };

  class BackWall : public CupboardWall {
   public:
    BackWall(CupboardArea& area, int layer, const std::string& name, bool sameCupboardMaterial);
    engine::Handle<engine::SceneObject> wallGO;
    engine::Handle<engine::Renderer> renderer;
    std::unique_ptr<MaterialContainer> matContainer;
    bool sameCupboardMaterial = false;

    MaterialContainer* BackWallMC() const { return matContainer.get(); }
    void UpdatePosition(const engine::Bounds& b, float width) override;
    using CupboardWall::UpdatePosition;
    bool SetActive(bool active) override;
    void SetMaterial(engine::Material* mat) override;
    void SetTexture(engine::Texture* texture) override;
    void SetColor(const engine::Color& color) override;
    engine::SceneObject* GetSceneObject() const override { return wallGO.Get(); }
    engine::SceneObject* GetSkinGO() const override { return wallGO.Get(); }
    std::string GetName() const override;
    float GetSquare() const override;
    float GetPrice() const override;
    std::string GetSizeString() const override;
  };

  /* SIDE BOXES */
  class AdditionalBox : public ICupboardBoundContainer {
   public:
    AdditionalBox(CupboardArea& area, float sign, float size);
    // Partitions and back panel; then UpdatePosition.
    void Setup();

    CupboardArea* parentArea;
    float sign;
    float size;
    engine::Bounds bounds;
    bool isActive = true;
    std::vector<engine::Handle<CupboardInnerObject>> inBoundObjects;
    // Top partition, bottom partition, back panel.
    std::vector<std::unique_ptr<CupboardWall>> walls;

    BackWall* Back_Wall() const;
    std::vector<CupboardWall*> Walls() const;
    float Size() const { return size; }
    bool IsActive() const { return isActive; }
    // Nothing when unchanged; else the objects and the back panel follow and the body raises its
    // bound-change event.
    void SetActive(bool active);
    // At least kMinBoxSize; then UpdatePosition.
    void SetSize(float value);
    void SetWallMaterial(engine::Material* mat);
    // A slab of width `size` against the body's left (sign −1) or right face.
    engine::Bounds GetActualBounds() const;
    void UpdatePosition();
    Serialization::AdditionalBoxData Serialize() const;
    void Deserialize(const Serialization::AdditionalBoxData& abd);

    /* ICupboardBoundContainer */
    std::vector<CupboardInnerObject*> InBoundObjects() const override;
    engine::Bounds ContainerBounds() const override { return bounds; }
    float Sign() const override { return sign; }
    BoxArea::WallDistances GetWallDistances(const engine::Vector3& localPoint) const override;
    bool AddInBoundObject(CupboardInnerObject* obj) override;
    bool RemoveInBoundObject(CupboardInnerObject* obj) override;
    bool HoldsInBoundObject(const CupboardInnerObject* obj) const override;
  };

  CupboardArea() = default;
  CupboardArea(const CupboardArea&) = delete;
  ~CupboardArea() override;

  /* FIELDS */
  int wallsLayer = 0;
  // Raised when the outer shape changed; a throwing handler is logged and the raiser goes on.
  engine::Event<> boundChangeEvent;
  // Raised after the inner objects were laid out again.
  engine::Event<> innerUpdateEvent;
  engine::Plane middlePlane;
  float innerObjectsPrice = 0;
  float outerObjectsPrice = 0;
  float wallsWidth = 0.03f;
  float doorsOffset = 0.03f;
  std::map<int, std::string> wallsNames;
  std::function<void(const std::vector<CupboardInnerObject*>&)> onDeserializeComplete;

  // Builds the body under `trs` (null: the own transform). The materials are copied or wrapped as
  // the parts need; none gives standard materials. `attachmentPlank` is the partitions' model
  // (a cube when none) and `railsPrefab` the model of one rail (no rails when none).
  void Init(float height, float length, float width, engine::Transform* trs, bool createRProbe, float wallsWidth,
            float doorsOffset, float doorsWidth, int wallsLayer, engine::Material* wallsMaterial,
            engine::Material* doorPanelMaterial, engine::Material* doorMaterial, engine::Material* doorBordersMaterial,
            const engine::SceneObject* railsPrefab, bool isTemp, const engine::SceneObject* attachmentPlank = nullptr);
  bool Initialized() const { return initialized_; }

  /* PROPERTIES */
  const engine::Plane& MiddlePlane() const { return middlePlane; }
  MaterialContainer* WallsMaterial() const { return wallsMaterial_.get(); }
  Doors::CupboardDoorsConstuctor* DoorsConstructor() const;
  float InnerDoorsOffset() const;
  bool DoorsActive() const;
  void SetDoorsActive(bool active) { SetActiveDoors(active); }
  std::vector<CupboardWall*> AllWalls() const;
  std::vector<PlankWall*> SideWalls() const;
  PlankWall* RightWall() const;
  PlankWall* LeftWall() const;
  PlankWall* TopWall() const;
  PlankWall* BottomWall() const;
  BackWall* Back_Wall() const;
  std::vector<CupboardInnerObject*> CupboardInnerObjects();
  std::vector<PlankObject*> PlankObjects();
  std::vector<PipeObject*> PipeObjects();
  std::vector<AttachedToPlankObject*> AttachedObjects();
  std::vector<CupboardInnerObject*> PlanksAndPipes();
  AdditionalBox* LeftBox() const { return additionalBoxes_[0].get(); }
  AdditionalBox* RightBox() const { return additionalBoxes_[1].get(); }
  Legs::CupboardLegsConstructor* BottomSocle() const;
  float WallsWidth() const { return wallsWidth; }
  // Stores it and lays everything out (no bound-change event).
  void SetWallsWidth(float value);

  /* OPERATIONS */
  void SetSize(float height, float length, float width) override;
  void SetActiveDoors(bool active);
  // Refused with an error for an id outside 0..4.
  void SetActiveWall(int wallId, bool active);
  void SetActiveWalls(bool active, const std::vector<int>& wallIds);
  bool IsWallActive(int wallId) const;
  void UpdateAllObjects();
  void UpdateInnerObjects();
  void SetActiveBoxObjects(bool active);
  void SetActivePlanksAndPipes(bool active);
  void SetWallsMaterial(engine::Material* mat);
  void SetWallsColor(const engine::Color& color);
  void SetWallsTexture(engine::Texture* texture);
  void SetInnerObjectsMaterial(engine::Material* mat);
  // The outer bounds with the base and the active side boxes.
  engine::Bounds GetAllBounds() const override;
  bool IsOutOfBound(const BoxObject& bo) const;
  ICupboardBoundContainer* SearchParentContainer(const engine::Vector3& localPosition);
  bool MiddlePlaneRaycast(const engine::Ray& worldRay, engine::Vector3& locaPos) const;
  // The opening inner objects whose skin reaches into a door's box.
  std::vector<CupboardInnerObject*> CalculateDoorsIntersections();
  void RaiseBoundChange();

  /* INNER OBJECTS */
  PlankObject* CreateNewPlankObject(float height, float width, engine::SceneObject* skinGO, ObjectAligment aligment,
                                    int layer);
  PlankObject* CreateNewPlankObject(engine::SceneObject* skinGO, ObjectAligment aligment, int layer);
  CupboardMultiPlanksObject* CreateNewMultiPlanksObject(engine::SceneObject* skinGO, ObjectAligment aligment,
                                                        int layer);
  PipeObject* CreateNewPipeObject(float diameter, engine::SceneObject* skinGO, ObjectAligment aligment, int layer);
  AttachedToPlankObject* CreateNewAttachedObject(float height, float width, float length, engine::SceneObject* skinGO,
                                                 ObjectAligment aligment, int layer);
  PlankObject* InstantiatePlankObject(float height, float width, engine::SceneObject* skinGO, ObjectAligment aligment,
                                      int layer);
  void PlaceInnerObject(CupboardInnerObject& o);

  /* RECORD, PRICE, BAKE */
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  std::shared_ptr<Serialization::CupboardAreaData> SerializeCupboard();
  bool Deserialize(const Serialization::BoxAreaData& data) override;
  float CalculateInnerObjectsPrice();
  float CalculateOuterObjectsPrice();
  float CalculateTotalPrice();
  // Inner + outer price to two decimals, halves to even.
  float CachedPrice() const;
  float GetAllPlanksSquare();
  engine::SceneObject* BakeGeometry();

  /* ICupboardBoundContainer (the body: its bounds, sign 1) */
  std::vector<CupboardInnerObject*> InBoundObjects() const override;
  engine::Bounds ContainerBounds() const override { return bounds; }
  float Sign() const override { return 1.0f; }
  using BoxArea::GetWallDistances;
  BoxArea::WallDistances GetWallDistances(const engine::Vector3& localPoint) const override;
  bool AddInBoundObject(CupboardInnerObject* obj) override;
  bool RemoveInBoundObject(CupboardInnerObject* obj) override;
  bool HoldsInBoundObject(const CupboardInnerObject* obj) const override;

  /* ICupboardInnerObjectsArea (the records' creation steps; `aligment` is an ObjectAligment) */
  PlankObject* CreateNewPlankObject(float height, float width, engine::SceneObject* skinGO, int aligment,
                                    int layer) override;
  CupboardMultiPlanksObject* CreateNewMultiPlanksObject(engine::SceneObject* skinGO, int aligment, int layer) override;
  PipeObject* CreateNewPipeObject(float diameter, engine::SceneObject* skinGO, int aligment, int layer) override;
  AttachedToPlankObject* CreateNewAttachedObject(float height, float width, float length, engine::SceneObject* skinGO,
                                                 int aligment, int layer) override;
  // Vertical, at the body's centre.
  HangerObject* CreateHangerObject(engine::SceneObject* skinGO, int layer) override;

  /* IPlanCupboard */
  engine::Event<>& BoundsChanged() override { return boundChangeEvent; }

  /* ISocleHost */
  float SoclePlankThickness() const override { return wallsWidth; }
  float SoclePriceFactor() const override;
  void UpdateSocleWalls(const Legs::CupboardLegsConstructor& socle) override;

 private:
  void CreateWalls();
  void CreateAdditionalBoxes(const engine::SceneObject* attachmentPlank);
  void CreateRails(const engine::SceneObject* top, const engine::SceneObject* bottom);
  void UpdateWalls(float w);
  void UpdateDoors();
  void UpdateRails();
  void UpdateInner3DObjects();
  void OnDoorsSizeChanged(engine::Vector3 size);
  void OnChangeSocleActive(bool socleActive);
  // A texture put on the carcass or on a back wall changes what their area costs.
  void OnMaterialChanged(MaterialContainer* container, bool changed);
  template <class T>
  T* NewInnerObject(float height, float length, float width, engine::SceneObject* skinGO, ObjectAligment aligment,
                    int layer);

  std::unique_ptr<MaterialContainer> wallsMaterial_;
  std::vector<std::unique_ptr<CupboardWall>> walls_;
  std::array<std::unique_ptr<AdditionalBox>, kBoxesCount> additionalBoxes_;
  std::vector<engine::Handle<CupboardInnerObject>> inBoundObjects_;
  engine::Handle<Doors::CupboardDoorsConstuctor> m_doorsConstructor;
  engine::Handle<Legs::CupboardLegsConstructor> m_legsConstructor;
  engine::Handle<BoundedScale> topRails, botRails;
  engine::Handle<engine::SceneObject> attachmentPlank_;
  bool initialized_ = false;
  engine::Subscription doorsSizeSub_;
  engine::Subscription socleActiveSub_;
  engine::Subscription wallsMaterialSub_;
  std::vector<engine::Subscription> backMaterialSubs_;  // the body's back wall and the boxes' ones
};

}  // namespace DuduverudIzeriv::Cupboard
