#pragma once
// ExpandingRoomObject: an object that stretches along one of its own axes until it meets
// obstacles on both sides, after every placement. Lifecycle: that of the room object.

#include <memory>

#include "engine/math/Vector3.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class ExpandingRoomObject : public RoomObject {
 public:
  engine::Vector3 m_vExpandDirection{1, 0, 0};  // own axis

  void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal, engine::Collider* col) override;
  void PlaceToOtherObjects(const engine::Vector3& localPos, const engine::Vector3& localNormal,
                           bool isRendererHit) override;
  bool ExpandUpdate() { return FitByDirection(m_vExpandDirection); }

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
};

// RoofRoomObject: an object that keeps itself inside the space directly above its room (roof
// primitives): its sticking bounds are the area's box raised by its own height.
class RoofRoomObject : public RoomObject {
 public:
  using BoxObject::StickToBounds;
  void StickToBounds(const engine::Vector3& stickOffset) override;
};

}  // namespace DuduverudIzeriv
