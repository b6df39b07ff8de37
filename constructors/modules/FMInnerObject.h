#pragma once
// FMInnerObject: the base of everything placed inside a furniture module (shelves, partitions,
// boxes, the back plank, door planks, fittings, facades and handles). A box object of the module
// area (FurnitureModuleArea) that sits in a container (IFurnitureBoundContainer), has an
// alignment, an active flag and an automatic depth, and stretches between its neighbours by box
// sweeps that ignore triggers. Positions are in the area's frame: x across, y up, z from the front
// (minimum z) to the back. The collider size is (Width, Height, Length); a vertical object is
// turned 90 degrees about z. The area places its objects in increasing AreaUpdatePriority.
// Lifecycle: made by the module area only. Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/handles/HandlesManager.h"
#include "scene/records/ConstructorRecords.h"

namespace engine {
class Material;
}

namespace DuduverudIzeriv {
class FurnitureController;
class IWallDistancesMetrics;
}

namespace DuduverudIzeriv::Module {

class FMInnerObject;
class FurnitureModuleArea;

// The container inner objects search for and lean on; the module area is one.
class IFurnitureBoundContainer {
 public:
  virtual ~IFurnitureBoundContainer() = default;
  virtual std::vector<FMInnerObject*> InBoundObjects() const = 0;
  // In the area's frame.
  virtual const engine::Bounds& Bounds() const = 0;
  // +1, or -1 for a mirrored container.
  virtual float Sign() const = 0;
  virtual BoxArea::WallDistances GetWallDistances(const engine::Vector3& localPoint) const = 0;
  virtual bool AddInBoundObject(FMInnerObject* obj) = 0;
  virtual bool RemoveInBoundObject(FMInnerObject* obj) = 0;
};

class FMInnerObject : public BoxObject {
 public:
  using ObjectAligment = Serialization::ObjectAligment;

  struct BoxCastConfiguration {
    engine::Vector3 worldDir;
    float dist = 0;
  };

  ObjectAligment m_aligment = ObjectAligment::Horizontal;
  bool m_bActive = true;
  bool m_bAutoScaleDepth = true;
  engine::Handle<FurnitureController> furnitureController;
  engine::Event<FMInnerObject*> onUpdateInnerObject;

  /* PLACEMENT ORDER AND SIZES */
  virtual int AreaUpdatePriority() const { return 0; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  float Length() const { return Size().z; }
  // The base does nothing for the width.
  virtual void SetWidth(float value) { (void)value; }
  virtual void SetHeight(float value);
  // Turns the automatic depth off.
  virtual void SetLength(float value);

  /* FLAGS */
  bool Active() const { return m_bActive; }
  // False when unchanged. The flag alone neither shows nor hides the object.
  virtual bool SetActive(bool value);
  bool AutoScaleDepth() const { return m_bAutoScaleDepth; }
  // False when unchanged; otherwise the object is placed again at its bounds centre.
  bool SetAutoScaleDepth(bool value);
  // False for none or the same component.
  bool SetFurnitureController(FurnitureController* value);
  ObjectAligment Aligment() const { return m_aligment; }
  void Aligment(ObjectAligment value) { m_aligment = value; }

  /* CONTAINER */
  IFurnitureBoundContainer* ParentContainer() const;
  FurnitureModuleArea* ParentModuleArea() const;
  // The module's planks and bounds layers; 1 without a module area.
  int PlanksAndBoundMask() const;
  // The container at the point becomes this object's; none keeps the old one.
  virtual void SearchParentContainer(const engine::Vector3& localPos);
  // Nothing for the current container. The new one is asked first: when it refuses, the object
  // stays in the old one and std::runtime_error "Fail to add FurnitureModuleInnerObject, already
  // added" is thrown.
  void ReplaceParentContainer(IFurnitureBoundContainer* container);

  /* PLACEMENT */
  // A drag by the user: container search, stretching, then 5 cm snap to the area's bounds.
  virtual void UserPlace(const engine::Vector3& localPos);
  // Stretching between the neighbours; `bPostprocess` is true when the area places everything.
  virtual void InternalPlace(const engine::Vector3& localPos, bool bPostprocess);
  void InternalPlace(const engine::Vector3& localPos) { InternalPlace(localPos, false); }
  void SetWorldPosition(const engine::Vector3& p);

  /* SWEEPS (area frame in and out) */
  // [positive, negative, forward, back face] along the alignment.
  std::array<engine::Vector3, 4> GeLocaLeftRightBoxcastPoints(const engine::Vector3& localPos,
                                                             const engine::Vector3& boxSize,
                                                             ObjectAligment direction, int iLayers);
  // World in and out: the first hit of a box flattened along the sweep, else the full distance.
  engine::Vector3 GetBoxcastPoint(const engine::Vector3& worldPos, engine::Vector3 boxSize,
                                  const BoxCastConfiguration& config, int iLayers);
  // The axis of the largest absolute component; the lower axis on a tie.
  static int GetMaxCompID(const engine::Vector3& dir);

  /* METRICS: the distances up, down, left and right of at least 1 cm, shown while selected */
  std::shared_ptr<IWallDistancesMetrics> wallsMetrics;
  virtual void OnChangeSelection(bool isSelected);
  virtual void ShowMetrics(bool show);
  void UpdateWallMetrics();
  BoxArea::WallSegments GetAndValidateSegmentsMetrics() { return GetAndValidateSegmentsMetrics(0.01f); }
  // The segments around the object on the planks and bounds layers; longer than minDist only,
  // never forward or back.
  BoxArea::WallSegments GetAndValidateSegmentsMetrics(float minDist);

  /* GIZMOS: Move (only across the object), Scale and AxisScale re-place the module's objects */
  void ShowHandle(HandlesManager::HandleType ht);
  void GizmoTest() { ShowHandle(HandlesManager::HandleType::AxisScale); }

  /* OTHER */
  virtual float GetSquare() const { return Width() * Length(); }
  // The first renderer's material on the object or its children.
  engine::Material* GetMaterial() const;
  // Raises onUpdateInnerObject with this object.
  virtual void OnUpdateInnerObject();

  /* SIZE: the skin's x scale takes the container's mirroring as |x| × sign */
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void Serialize_FMInnerObject(Serialization::FMInnerObjectData* data) const;
  // One container per material of the skin's renderers (hierarchy order, each renderer's in order).
  std::vector<Serialization::MaterialContainerData> SerializeSkinMaterials() const;
  // Nothing for none or with a skin; otherwise the template of the record's skin name, or a cube.
  void LoadSkinFromManager(const Serialization::BoxObjectData* data);

 protected:
  void OnCreate() override;
  void OnInitializeParentArea() override;
  void OnDestroy() override;
  // The stretching placement of the base, for subclasses that call it past their own checks.
  void StretchPlace(const engine::Vector3& localPos);
  // Sphere of that radius at the point (area frame) touches the planks and bounds layers.
  bool TouchesPlanks(const engine::Vector3& localPos, float radius);

 private:
  IFurnitureBoundContainer* parentContainer_ = nullptr;
  engine::Handle<engine::Component> parentContainerComponent_;
};

}  // namespace DuduverudIzeriv::Module
