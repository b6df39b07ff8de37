#pragma once
// SelectionComplexObject: the container of a multi-selection. It only refers to the selected room
// objects (they keep their parents, their place in the area's list and their records) and moves
// them by their poses relative to itself. Never saved and never in the entity registry; one per
// plan area, inactive while nothing is selected.
// Lifecycle: that of the room object; deselection empties and hides it.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class SelectionComplexObject : public RoomObject {
 public:
  // The members in the order they were selected.
  std::vector<engine::Handle<RoomObject>> m_objectsSet;

  // The living members.
  std::vector<RoomObject*> AllObjects() const;
  // Members, destroyed ones included, until the selection ends.
  int ObjectsCount() const { return static_cast<int>(m_objectsSet.size()); }
  bool HaveObjects() const { return ObjectsCount() > 0; }

  // Nothing for none or a complex object; a member is added once.
  void AttachRoomObject(RoomObject* ro);
  // The same for each of `objs` in order, the box fitted and the wall distances measured once
  // for all of them (a frame over many objects).
  void AttachRoomObjects(const std::vector<RoomObject*>& objs);
  void RemoveRoomObjectFromSelection(RoomObject* ro);
  void RemoveAllObjects();
  bool ContainsRoomObject(const RoomObject* ro) const;
  // Fits the box to the living members; without one the box stays as it was.
  void UpdateBounds();

  bool SetOrCreateEntityID(const std::string& sReservedId) override;
  // None: the container is left out of saved object lists.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void SetWPos(const engine::Vector3& value) override;
  void SetLPos(const engine::Vector3& value) override;
  // A placement moves the box more than once (to the point, then kept in the room's bounds,
  // lifted off the surface, turned to it), partly through its transform alone: the members are
  // placed once it is done, where they stood in the box before.
  void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToRoof(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToOtherObjects(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                           bool isRendererHit) override;
  void PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal, engine::Collider* col) override;
  using RoomObject::SetRotation;
  void SetRotation(bool bAlign) override;
  void PlaceAllObjects(const std::function<void()>& action);
  std::vector<engine::Matrix4x4> ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const;
  void ApplyLocalMatrices(const std::vector<engine::Matrix4x4>& matrices, const std::vector<RoomObject*>& objs) const;
  bool StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs) override;
  void SetCurrentRotationByNormal(const engine::Vector3& localNormal) override;
  void UpdateOnWallRotation(const engine::Vector3& localNormal) override;
  void LookAtFacialDirection(const engine::Vector3& worldDirection) override { (void)worldDirection; }
  // Selected: collider on, fitted, active. Deselected: emptied and inactive, box kept.
  void OnChangeSelection(bool isSelected) override;
};

}  // namespace DuduverudIzeriv
