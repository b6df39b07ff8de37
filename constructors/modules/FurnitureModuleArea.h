#pragma once
// FurnitureModuleArea: the box area of one configurable furniture module (a kitchen base cabinet,
// say): the carcass (the area's own box, which holds the inner objects), a shell of five planks
// around it (FMShell), a tabletop above it (FMTabletop), a base of legs below it
// (CupboardLegsConstructor) and the inner objects (shelves, boxes, facades, handles, back and
// door planks, fittings), which it creates, announces through its events and places again, in
// increasing AreaUpdatePriority (stable), after every change.
// Frame: local to the area's transform; the carcass runs from (0, 0, 0) to (width, height,
// length); the front is the face at minimum z. A constructor room object holds one area on its
// "FMArea" scene object ("FMBoxObject" planks layer, "FMAreaBound" bounds layer) and turns it
// 180 degrees. Init plays the constructor. Main thread only.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMInnerObject.h"
#include "constructors/modules/FMPlanks.h"
#include "engine/core/Event.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "scene/box/BoxArea.h"
#include "scene/objects/IConstructorInRoomObject.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/IConstructorAreas.h"

namespace engine {
class Color;
class Material;
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {
class BoundedScale;
class ConstructorRoomObject;
class FurnitureChangeblePart;
namespace Cupboard::Legs {
class CupboardLegsConstructor;
}
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Module {

class FurnitureModuleArea : public BoxArea,
                            public IFurnitureBoundContainer,
                            public IConstructorInRoomObject,
                            public IFurnitureModuleInnerObjectsArea {
 public:
  using ObjectAlign = Serialization::ObjectAligment;

  class FMShell {
   public:
    explicit FMShell(FurnitureModuleArea& area);
    FMPlank* TopPlank() const { return m_planks[0].Get(); }
    FMPlank* BottomPlank() const { return m_planks[1].Get(); }
    FMPlank* LeftPlank() const { return m_planks[2].Get(); }
    FMPlank* RightPlank() const { return m_planks[3].Get(); }
    FMBackPlankObject* BackPlank() const { return m_backPlank.Get(); }
    float Thickness() const { return m_fThickness; }
    // The four side planks in order (top, bottom, left, right), then the back plank.
    std::vector<FMInnerObject*> AllObjects() const;
    void SetThickness(float value, bool alsoBack);
    void SetBackThickness(float value);
    void SetActive(bool active);
    void SetMaterial(engine::Material* material);
    void SetColor(const engine::Color& color);
    void SetTexture(engine::Texture2D* texture);
    // Hides the five planks and places the active ones again.
    void Update();
    std::vector<Serialization::FMShellPlankData> Serialize() const;
    // Side planks from the first four entries (the first gives Thickness), the back plank from a
    // fifth; not placed again.
    void Deserialize(const std::vector<Serialization::FMShellPlankData>& planks);

   private:
    void PlacePlank(FMInnerObject* plank, const engine::Vector3& localPos);
    FurnitureModuleArea* m_parentArea;
    engine::Handle<FMBackPlankObject> m_backPlank;
    std::array<engine::Handle<FMPlank>, 4> m_planks;
    float m_fThickness = 0.05f;
  };

  class FMTabletop {
   public:
    explicit FMTabletop(FurnitureModuleArea& area);
    float LeftOverhang() const { return m_leftOverhang; }
    float RightOverhang() const { return m_rightOverhang; }
    float ForwardOverhang() const { return m_fwdOverhang; }
    float BackOverhang() const { return m_backOverhang; }
    float Height() const { return m_height; }
    void SetLeftOverhang(float v) { m_leftOverhang = v, Update(); }
    void SetRightOverhang(float v) { m_rightOverhang = v, Update(); }
    void SetForwardOverhang(float v) { m_fwdOverhang = v, Update(); }
    void SetBackOverhang(float v) { m_backOverhang = v, Update(); }
    void SetHeight(float v) { m_height = v, Update(); }
    float Width() const;
    float Length() const;
    float Square() const { return Width() * Length(); }
    bool IsActive() const;
    void IsActive(bool value);
    void SetTabletopModel(engine::SceneObject* model);
    void SetMaterial(engine::Material* material);
    engine::Material* GetMaterial() const;
    // Grows the box to enclose (max x, max y + height, max z).
    void ExpandBoundsFromTop(engine::Bounds& bounds) const;
    void Update();
    Serialization::FMTabletopData Serialize() const;
    // Copies the values without placing.
    void Deserialize(const Serialization::FMTabletopData& data);
    BoundedScale* Sizing() const { return m_bs.Get(); }

   private:
    FurnitureModuleArea* m_parentArea;
    engine::Handle<BoundedScale> m_bs;
    engine::Handle<engine::SceneObject> m_child;
    float m_leftOverhang = 0, m_rightOverhang = 0, m_fwdOverhang = 0.02f, m_backOverhang = 0.02f;
    float m_height = 0.03f;
  };

  int iPlanksLayer = 0;
  int iBoundsLayer = 0;
  bool m__bIsDeserialize = false;
  std::vector<engine::Handle<FMFacadeObject>> facadeObjects;
  std::vector<engine::Handle<FurnitureChangeblePart>> furnitureChangebleParts;
  engine::Event<engine::Vector3> onSizeChanged;
  engine::Event<FMInnerObject*> onAddInnerObjectWithAnimation;
  engine::Event<FMInnerObject*> onAddInnerObject;
  engine::Event<FMInnerObject*> onUpdateInnerObject;

  FurnitureModuleArea() = default;
  FurnitureModuleArea(const FurnitureModuleArea&) = delete;
  ~FurnitureModuleArea() override;

  // Builds the module on `trs` (the own transform when null): carcass, shell, tabletop, base.
  void Init(float height, float length, float width, int planksLayer, int boundsLayer, engine::Transform* trs,
            ConstructorRoomObject* parentConstructor);

  FMShell* Shell() const { return m_shell.get(); }
  FMTabletop* Tabletop() const { return m_tabletop.get(); }
  Cupboard::Legs::CupboardLegsConstructor* LegsConstructor() const;
  ConstructorRoomObject* ParentConstructor() const;
  void ParentConstructor(ConstructorRoomObject* value);
  int PlanksAndBoundMask() const;

  /* SIZE: the whole module's height; the carcass gets what tabletop and legs leave */
  void SetSize(float height, float length, float width) override;
  engine::Bounds GetAllBounds() const;
  IFurnitureBoundContainer* SearchParentContainer(const engine::Vector3& localPos);
  // More than 1 mm above the carcass top or below its bottom.
  bool IsOutOfBound(const BoxObject& object) const;
  void DestroyBoxObjects() override;
  // Colliders, then furniture components, on the area and its active children.
  void OnChangeEditMode(bool enabled);
  void SetAllPlanksMaterial(engine::Material* material);

  /* IFurnitureBoundContainer */
  std::vector<FMInnerObject*> InBoundObjects() const override;
  const engine::Bounds& Bounds() const override { return BoxArea::Bounds(); }
  float Sign() const override { return 1; }
  BoxArea::WallDistances GetWallDistances(const engine::Vector3& localPoint) const override {
    return BoxArea::GetWallDistances(localPoint);
  }
  using BoxArea::GetWallDistances;
  bool AddInBoundObject(FMInnerObject* obj) override;
  bool RemoveInBoundObject(FMInnerObject* obj) override;

  /* IConstructorInRoomObject */
  engine::Event<engine::Vector3>& OnSizeChanged() override { return onSizeChanged; }
  engine::Transform* Trs() const override { return BoxArea::Trs(); }
  engine::Bounds AreaBounds() const override { return GetAllBounds(); }
  void Clear() override {}
  ConstructorType Kind() const override { return ConstructorType::FurnitureModuleArea; }
  std::shared_ptr<engine::JsonRecord> SerializeConstructor() override;
  bool DeserializeConstructor(const std::string& json) override;
  std::vector<engine::Material*> ModuleMaterials() const override;

  /* INNER OBJECTS */
  FMPlank* CreatePlank(float thickness, engine::SceneObject* skinGO, ObjectAlign aligment, int layer);
  FMBackPlankObject* CreateBackPlank(float thickness, float width, float height, int layer);
  FMFacadeObject* CreateFacade(float thickness, float width, float height, engine::SceneObject* facadePrefab,
                               FacadeType type);
  FMHandleObject* CreateHandle(float thickness, float width, float height, engine::SceneObject* handleGo,
                               HanleTypeEnum type);
  FMMultiPlanksObject* CreateMultiPlanks(engine::SceneObject* skinGO, ObjectAlign aligment);
  FMMultiPlanksObject* CreateNewBoxWithFacade(engine::SceneObject* skinGO, engine::SceneObject* facadeGO,
                                              ObjectAlign aligment, float facadeThickness);
  // IFurnitureModuleInnerObjectsArea, as the records call them.
  BoxObject* CreateNewPlankObject(float thickness, engine::SceneObject* skinGO, int aligment) override;
  BoxObject* CreateNewMultiPlanksObject(engine::SceneObject* skinGO, int aligment) override;
  BoxObject* CreateNewAttachedObject(float height, float width, float length, engine::SceneObject* skinGO,
                                     int aligment) override;
  BoxObject* CreateNewBackPlankObject(float thickness, float width, float height, int layer) override;
  BoxObject* CreateNewDoorPlankObject(float thickness, float width, float height) override;
  BoxObject* CreateNewFacadeObject(float thickness, float width, float height, engine::SceneObject* facadePrefab,
                                   int facadeType) override;
  BoxObject* CreateNewHandleObject(float thickness, float width, float height, engine::SceneObject* handleGo,
                                   bool boxHandle) override;

  std::vector<FMInnerObject*> InnerObjects();
  std::vector<FMPlank*> PlankObjects();
  // Hides everything, then places the inner objects in increasing priority (stable).
  void UpdateInnerObjects();
  void PlaceInnerObjects(const std::vector<FMInnerObject*>& objects);
  void PlaceInnerObject(FMInnerObject* object);
  void SetActiveBoxObjects(bool active);
  // n boxes with facades in a row (Vertical: left to right) or column (Horizontal: top down).
  void AddBoxesWithFacade(int n, engine::SceneObject* skinGO, engine::SceneObject* facadeGO, ObjectAlign aligment);
  void DisableFacades();
  void SetActiveFacades(bool active);
  void SetPlanksThickness(float value);
  void SetInnerPlanksMaterial(engine::Material* material);
  bool MiddlePlaneRaycast(const engine::Ray& ray, engine::Vector3& localPoint) const;
  bool FwdPlaneRaycast(const engine::Ray& ray, engine::Vector3& localPoint) const;
  // False (point zero) for a ray parallel to the plane or a plane behind the origin.
  bool PlaneRaycast(const engine::Ray& ray, const engine::Plane& localPlane, engine::Vector3& localPoint) const;

  /* EVENTS: a handler that throws is logged with the area and ends that raise */
  void OnAddInnerObject(FMInnerObject* obj);
  void OnAddInnerObjectWithAnimation(FMInnerObject* obj);
  void OnUpdateInnerObject(FMInnerObject* obj);

 private:
  void Raise(const engine::Event<FMInnerObject*>& event, FMInnerObject* obj);

  std::unordered_set<FMInnerObject*> inBoundObjects_;
  std::unique_ptr<FMShell> m_shell;
  std::unique_ptr<FMTabletop> m_tabletop;
  engine::Handle<engine::Component> m_legsConstructor;
  engine::Handle<engine::Component> m_parentConstructor;
};

}  // namespace DuduverudIzeriv::Module
