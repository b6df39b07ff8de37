#pragma once
// RoomObject: a box object standing in a room or plan: where it may stand and last stood, its
// rotation as Euler angles, its floor of a multi-floor plan, its parent complex object and group,
// its mirroring, the furniture component, and the room part of its record.
// Lifecycle: OnCreate of the box object; the first frame looks for the floor; OnDestroy leaves
// the parent complex object and the floor. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxObject.h"
#include "scene/room/IRoomObjectsFloor.h"

namespace DuduverudIzeriv {

class ComplexObject;
class FurnitureController;
namespace Serialization {
struct RoomObjectData;
struct Vector3Int;
}  // namespace Serialization

class RoomObject : public BoxObject {
 public:
  // Surfaces an object may stand on (bits).
  enum class ObjectPlacement : std::int32_t { Floor = 1, Wall = 2, OtherObjects = 4, Roof = 8 };
  // What the user may not change (bits).
  enum class StaticTransformFlags : std::int32_t { None = 0, DragStatic = 1, HandlesStatic = 2 };
  enum class CorniceSide : std::int32_t { Fwd = 0, Right = 1, Left = 2, Back = 3, CornerLeftFwd = 4, CorherRightFwd = 5 };
  enum class ROAnchor : std::int32_t {
    UpLeft = 0, UpCenter = 1, UpRight = 2, RightCenter = 3, LeftCenter = 4, DownLeft = 5, DownCenter = 6, DownRight = 7
  };
  // Mirrored (Left) or not (Right) along the facial right axis.
  enum class ModuleOrientaion : std::int32_t { Left = -1, None = 0, Right = 1 };
  enum class ActiveHandleSize : std::int32_t { Big = 0, Small = 1 };

  static bool HasBit(ObjectPlacement mask, ObjectPlacement bit) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(bit)) != 0;
  }

  RoomObject() = default;

  bool m_bGizmoAlign = false;
  bool m_bDisableObjsCollisions = false;
  engine::Event<bool> onSelectionChanged;
  ObjectPlacement placement = ObjectPlacement::Floor;
  engine::Vector3 currentRotation;  // degrees
  float normalOffset = 0;
  StaticTransformFlags m_staticTrsFlags = StaticTransformFlags::None;
  engine::Vector3 localNormal;  // the last wall's normal in the room's space
  ObjectPlacement lastPlacement = ObjectPlacement::Floor;
  engine::Vector3 priorityNormal;
  bool showBounds = true;
  bool m_bUseFacadesInSkin = true;
  bool m_showMetricsPersistent = false;
  bool m_isSelected = false;
  engine::Handle<ComplexObject> parentComplexObj;
  // The group this object belongs to (a group is a room object).
  engine::Handle<RoomObject> m_parentGroupObject;
  std::weak_ptr<IRoomObjectsFloor> parentFloor;
  bool enableWallAutoRotation = true;
  engine::Handle<FurnitureController> furnitureController;
  bool m_bFitIntoCorner = false;
  engine::Vector3 m_ls, m_scaleSign;
  ActiveHandleSize m_currentGizmoSize = ActiveHandleSize::Big;
  ModuleOrientaion orientation = ModuleOrientaion::None;
  bool underMouse = false;

  // Set by the room manager's binding switches: every room object ignores the others.
  static inline bool s_disableCollisions = false;
  // The room object under the pointer, or none.
  static inline engine::Handle<RoomObject> overObject;

  /* DERIVED PROPERTIES */
  bool DisableObjsCollisions() const;
  // `placement` without OtherObjects while collisions are off.
  ObjectPlacement Placement() const;
  void SetPlacement(ObjectPlacement value);
  bool HasWallPlacement() const { return HasBit(Placement(), ObjectPlacement::Wall); }
  bool HasFloorPlacement() const { return HasBit(Placement(), ObjectPlacement::Floor); }
  bool IsObjectOnRoof() const;
  bool IsDragStatic() const;
  bool IsHandlesStatic() const;
  bool IsCustomSize() const;
  float CurrentRotation() const { return currentRotation.y; }
  const engine::Vector3& EulerRotation() const { return currentRotation; }
  engine::Vector3 CurrentScale() const { return LocalBounds().size(); }
  engine::Vector3 CurrentPostion() const;
  // The entity id in the hyphenated form.
  std::string UniqueName() const { return ObjectID().ToStringD(); }
  // The sign of each local scale component (0 counts as 1), stored in m_scaleSign.
  engine::Vector3 ScaleSigns();
  engine::Vector3 ForwardDirection() const;
  std::shared_ptr<IRoomObjectsFloor> ParentFloor() const { return parentFloor.lock(); }
  ComplexObject* ParentComplexObj() const;
  bool FitIntoCorner() const { return m_bFitIntoCorner; }
  // Stores the value; true when it changed.
  virtual bool SetFitIntoCorner(bool value);
  void SetEnableObjectsCollisions(bool enable, bool customSize) {
    (void)customSize;
    m_bDisableObjsCollisions = !enable;
  }
  void SetEnableObjectsCollisions(bool enable) { SetEnableObjectsCollisions(enable, IsCustomSize()); }
  // False (nothing changes) for none or the current component; else adopts it.
  bool SetFurnitureController(FurnitureController* value);

  /* FACIAL FRAME: the skin has no facial-direction component yet, so it is the transform's. */
  engine::Quaternion GetWorldRotationByFacialDirection() const;
  engine::Quaternion GetLocalRotationByFacialDirection() const { return engine::Quaternion::Identity(); }
  engine::Vector3 GetWorldForwardByFacialDirection() const;
  engine::Vector3 GetWorldRightByFacialDirection() const;
  engine::Vector3 GetInnerLocalDirByFacialDirection(const engine::Vector3& localDir) const;
  // Half the box size along a facial axis.
  float GetInnerLengthByFacialDirection(const engine::Vector3& localDir) const;
  engine::Quaternion StickReferenceRotation() const override { return GetWorldRotationByFacialDirection(); }

  /* FLOOR */
  // In a plan area, the floor at the object's (or the area-space point's) world position.
  void FindClosestFloor();
  void FindClosestFloor(const engine::Vector3& localPos);
  // Moves the object into `floor`. Already there counts as success; the object is added to the
  // new floor before it leaves the old one, so a refusal leaves it where it was. Never throws.
  bool ReplaceParentFloor(const std::shared_ptr<IRoomObjectsFloor>& floor);
  virtual void OnParentFloorChanged(const std::shared_ptr<IRoomObjectsFloor>& floor) { (void)floor; }

  /* FLIP */
  void FlipX();
  void FlipZ();
  // Signs per axis; 0 keeps the axis as it is.
  void ApplyFlipScale(const engine::Vector3& flipScale);
  void UpdateOrientantionByScale();

  /* MOVES USED BY THE COMMANDS */
  void SetWorldPosition(const engine::Vector3& p);
  // Stores the angles (degrees) and re-applies the rotation.
  void UpdateRotation(const engine::Vector3& r);
  void SetScaleAndUpdateMetrics(const engine::Vector3& s);
  // Recomputes the openings the object cuts into walls; it cuts none yet.
  virtual void BooleanUpdate() {}
  virtual void ShowMetrics(bool show) { (void)show; }
  virtual void OnChangeSelection(bool isSelected);

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void Serialize_RoomObject(Serialization::RoomObjectData* data);
  void Deserialize_RoomObject(const Serialization::RoomObjectData* rod);
  // With a skin and a record of this kind: the furniture component takes its saved state.
  virtual void TryDeserializeSkinFurnitureController();

  // Pointer enter and leave on the object's collider.
  void OnPointerEnter();
  void OnPointerExit();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;
  virtual void OnChangePlacement(ObjectPlacement value) { (void)value; }
  // Writes the room object's base record and the room part into `data`.
  template <class T>
  std::shared_ptr<Serialization::BoxObjectData> SerializeAs();
};

class AttachedRoomObject : public RoomObject {
 public:
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

class CompositeGarnitureObject : public RoomObject {
 public:
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

}  // namespace DuduverudIzeriv
