/*
 * Runs the fit along the object's own axis after each kind of placement: the base class settles
 * the position and rotation first, then the size follows from what surrounds the object there. The
 * axis travels in the object's record and is read back after the base part. The roof object shares
 * only the base class with this and changes just the box that sticking measures against.
 */
#include "scene/objects/ExpandingRoomObject.h"

#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void ExpandingRoomObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  RoomObject::PlaceToFloor(localPos, localNormal);
  ExpandUpdate();
}

void ExpandingRoomObject::PlaceToWall(const Vector3& localPos, const Vector3& localNormal, engine::Collider* col) {
  RoomObject::PlaceToWall(localPos, localNormal, col);
  ExpandUpdate();
}

void ExpandingRoomObject::PlaceToOtherObjects(const Vector3& localPos, const Vector3& localNormal, bool isRendererHit) {
  RoomObject::PlaceToOtherObjects(localPos, localNormal, isRendererHit);
  ExpandUpdate();
}

std::shared_ptr<Serialization::BoxObjectData> ExpandingRoomObject::Serialize() {
  auto data = std::make_shared<Serialization::ExpandingRoomObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  data->expandDirection = m_vExpandDirection;
  return data;
}

void ExpandingRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  // A record of another kind fails the cast and leaves the axis as it was, (1, 0, 0) on a new
  // object.
  if (const auto* ed = dynamic_cast<const Serialization::ExpandingRoomObjectData*>(&data))
    m_vExpandDirection = ed->expandDirection;
}

void RoofRoomObject::StickToBounds(const Vector3& stickOffset) {
  BoxArea* area = ParentArea();
  engine::Transform* at = area ? area->Trs() : nullptr;
  if (!at) return;
  const engine::Bounds b = area->Bounds();
  // The area's box moved up by its full height: an area 3 high with its centre at y 1.5 gives a
  // box from 3 to 6, whose bottom is the area's ceiling.
  const engine::Bounds above(b.center + Vector3(0, b.size().y, 0), b.size());
  const BoxArea::WallDistances w = BoxArea::GetInBoundDistances(RoomLocalBounds(), above);
  const float dists[6] = {w.top, w.bottom, w.right, w.left, w.forward, w.back};
  engine::Transform& t = GetTransform();
  // The movement is worked out in the area's space, so it is turned into a world direction before
  // it is added to the world position.
  t.SetPosition(t.GetPosition() + at->TransformDirection(GetStickToBoundsMovement(dists, stickOffset)));
}

}  // namespace DuduverudIzeriv
