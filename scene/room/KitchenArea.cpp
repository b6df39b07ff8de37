/*
 * Keeps a room area built around one kitchen set, and moves a saved kitchen's record to a new
 * place before objects are made from it. In normal use the set has to exist first, since new
 * objects are attached to it and saving reads it. While a record is being restored, a shared flag
 * sends creation back to the plain room path instead. The placement half works on records and
 * points across the floor: it picks a wall side, finds which way the run faces, turns its boxes,
 * measures the shift to the wall and then rewrites the record's positions.
 */
#include "scene/room/KitchenArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/RecordCreation.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv {

ComplexObject& KitchenArea::RequireMainCO() const {
  ComplexObject* co = mainComplexObject.Get();
  if (!co) throw std::logic_error("You must create Main ComplexObject first");
  return *co;
}

ComplexObject* KitchenArea::CreateMainComplexObject(engine::SceneObject* skinGO, Corner corner, int complexObjLayer,
                                                    int roomObjLayer) {
  if (mainComplexObject.Exists()) throw std::logic_error("Main Complex Object already created");
  ComplexObject* co = CreateNewComplexObject(complexObjLayer);
  co->roomObjectsLayer = roomObjLayer;
  co->GetTransform().SetPosition(GetCornerPosition(corner));
  if (skinGO) co->AttachSkinGO(skinGO);
  // The set is taken off the area's own list and reached through the handle alone, so the area's
  // record does not carry it a second time.
  RemoveBoxObject(co);
  mainComplexObject = co;
  return co;
}

RoomObject* KitchenArea::CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                             RoomObjectPlacement placement, int layer) {
  // The members of a set being restored are made by the room; the set takes them over.
  if (restoring_) return RoomArea::CreateNewRoomObject(height, length, width, skinGO, placement, layer);
  // The set is asked for before the object is made, so a missing set throws without leaving a
  // stray object in the room.
  ComplexObject& co = RequireMainCO();
  RoomObject* ro = InstantiateNewRoomObject(height, length, width, skinGO, placement, layer);
  co.AttachRoomObject(ro, true);
  return ro;
}

RoomObject* KitchenArea::CreateNewCompositeGarnitureObject(float height, float length, float width,
                                                           engine::SceneObject* skinGO, RoomObjectPlacement placement,
                                                           int layer) {
  if (restoring_) return RoomArea::CreateNewCompositeGarnitureObject(height, length, width, skinGO, placement, layer);
  ComplexObject& co = RequireMainCO();
  RoomObject* ro = InstantiateNewCompositeGarnitureObject(height, length, width, skinGO, placement, layer);
  // The maker of modules can answer none, so null is passed back without touching the set.
  if (ro) co.AttachRoomObject(ro, true);
  return ro;
}

std::shared_ptr<Serialization::BoxAreaData> KitchenArea::Serialize() {
  ComplexObject& co = RequireMainCO();
  return BoxArea::Serialize<Serialization::KitchenAreaData>([&co](Serialization::KitchenAreaData& data) {
    if (auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(co.Serialize()))
      data.mainComplexObject = *record;
  });
}

bool KitchenArea::Deserialize(const Serialization::BoxAreaData& data) {
  const bool complete = RoomArea::Deserialize(data);
  // The set is not in the area's own list, so it is destroyed here separately. This happens before
  // the new record is checked: if that throws, the area is left with no main set.
  if (ComplexObject* old = mainComplexObject.Get()) engine::Object::DestroyImmediate(&old->GetSceneObject());
  mainComplexObject.Reset();
  DeserializeGarniture(data);
  return complete;
}

void KitchenArea::DeserializeGarniture(const Serialization::BoxAreaData& data) {
  const auto* kitchen = dynamic_cast<const Serialization::KitchenAreaData*>(&data);
  if (!kitchen || !kitchen->HasMainComplexObject()) throw std::runtime_error("Kitchen Serialized Data Corrupted");
  // Members are made through the overridden creation methods while the main handle is still empty,
  // so without this flag RequireMainCO would throw. It has to be cleared on both ways out, or
  // later objects would stay unattached.
  restoring_ = true;
  ComplexObject* co = nullptr;
  try {
    co = DeserializeGarniture(*kitchen, *this);
  } catch (...) {
    restoring_ = false;
    throw;
  }
  restoring_ = false;
  if (co) RemoveBoxObject(co);
  mainComplexObject = co;
}

ComplexObject* KitchenArea::DeserializeGarniture(const Serialization::KitchenAreaData& data, RoomArea& area) {
  if (!data.HasMainComplexObject()) throw std::runtime_error("Kitchen Serialized Data Corrupted");
  Serialization::ComplexObjectData record = data.mainComplexObject;
  return dynamic_cast<ComplexObject*>(RecordCreation::CreateAndDeserialize(record, &area));
}

// Every record is turned about the set's old position and carried to the new one. With the set at
// (1, 0, 2) and yaw 0, moved to x 5, z 5 and yaw 90, a member at (2, 0.8, 2) has the offset (1, 0,
// 0), which turns to (0, 0, -1), so it lands at (5, 0.8, 4).
void KitchenArea::PlaceGarniture(Serialization::KitchenAreaData& data, const engine::Vector3& localPosition,
                                 float yawDegrees) {
  if (!data.HasMainComplexObject()) return;
  Serialization::ComplexObjectData& set = data.mainComplexObject;
  // Copied by value, because move(set) below overwrites the field.
  const engine::Vector3 from = set.localPosition;
  const float turn = yawDegrees - set.localRotation.EulerAngles().y;
  const engine::Quaternion r = engine::Quaternion::AngleAxis(turn, engine::Vector3::Up());
  auto move = [&](Serialization::BoxObjectData& member) {
    const engine::Vector3 p = member.localPosition;
    const engine::Vector3 along = r * engine::Vector3(p.x - from.x, 0, p.z - from.z);
    member.localPosition = engine::Vector3(localPosition.x + along.x, p.y, localPosition.z + along.z);
    // The turn multiplies from the left, so it is about the area's vertical and not the member's
    // own tilted axis. Room objects also hold their yaw in degrees, which is kept in step and
    // wrapped: 350 turned by 90 gives 80.
    member.localRotation = r * member.localRotation;
    if (auto* ro = dynamic_cast<Serialization::RoomObjectData*>(&member))
      ro->currentRotation.y = engine::Mathf::Repeat(ro->currentRotation.y + turn, 360.0f);
  };
  for (Serialization::RoomObjectData& skin : set.skinObjects) move(skin);
  for (Serialization::ObjectData& wrapped : set.innerObjects) {
    const std::shared_ptr<Serialization::BoxObjectData> member = wrapped.ToBoxObjectData();
    if (!member) {
      engine::Log::Warning("KitchenArea: a member record of the kitchen does not read; it stays where it was");
      continue;
    }
    move(*member);
    // The move was made on the record read out of the wrapper, so it is wrapped again to store the
    // result.
    wrapped = member->ToObjectData();
  }
  move(set);
}

namespace {

// The turn about the vertical of a direction across the floor (degrees; +z is 0, +x is 90).
float Heading(const engine::Vector2& d) { return std::atan2(d.x, d.y) * engine::Mathf::kRad2Deg; }

// The floor's z becomes the second component, so `.y` of these 2D vectors means z.
engine::Vector2 Across(const engine::Vector3& v) { return engine::Vector2(v.x, v.z); }

// The nearest point of the segment to `p`, as its distance along the segment.
float AlongSegment(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b) {
  // For a = (0, 0), b = (4, 0), p = (1, 3) the dot product 4 over the squared length 16 is 0.25,
  // times the length 4 gives 1. A segment of no length answers 0 rather than dividing by zero.
  const engine::Vector2 ab = b - a;
  const float length2 = engine::Vector2::Dot(ab, ab);
  if (length2 <= 0) return 0;
  return std::clamp(engine::Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) * std::sqrt(length2);
}

}  // namespace

// Distance is measured to the segment and not to its endless line, so a side ending far away does
// not win. Sides shorter than about 0.1 mm or without a normal are passed over, as they cannot be
// normalized. The first of equal sides wins, and the answer points into `sides`, which must
// outlive it.
const KitchenArea::WallSide* KitchenArea::NearestWallSide(std::span<const WallSide> sides, const engine::Vector2& near) {
  const WallSide* side = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (const WallSide& s : sides) {
    if ((s.b - s.a).SqrMagnitude() <= 1e-8f || s.inward.SqrMagnitude() <= 1e-8f) continue;
    const engine::Vector2 t = engine::Vector2::Normalize(s.b - s.a);
    const float d = (near - (s.a + t * AlongSegment(near, s.a, s.b))).Magnitude();
    if (d < nearest) nearest = d, side = &s;
  }
  return side;
}

std::vector<engine::Vector2> KitchenArea::SeenFootprint(const ComplexObject& kitchen, const engine::Transform* space) {
  std::vector<engine::Vector2> footprint;
  for (const RoomObject* member : kitchen.AllObjects()) {
    const engine::Transform* skin = member ? member->SkinTrs() : nullptr;
    if (!skin) continue;
    for (const engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
      engine::Bounds local;
      if (!r->GetLocalBounds(local)) continue;
      const engine::Matrix4x4 toWorld = r->GetLocalToWorldMatrix();
      const engine::Vector3 lo = local.min(), hi = local.max();
      // All eight corners are taken, since on a tilted model a top corner may reach further out
      // than the bottom ones.
      for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
          for (float z : {lo.z, hi.z}) {
            const engine::Vector3 world = toWorld.MultiplyPoint3x4(engine::Vector3(x, y, z));
            const engine::Vector3 p = space ? space->InverseTransformPoint(world) : world;
            footprint.emplace_back(p.x, p.z);
          }
    }
  }
  return footprint;
}

// `back` is the least signed distance from the side's line, so subtracting it brings the rearmost
// point onto the line: points 0.3 to 0.9 into the room shift by 0.3 towards the wall.
engine::Vector2 KitchenArea::ShiftAgainstWall(const WallSide& side, std::span<const engine::Vector2> footprint,
                                              const engine::Vector2& near) {
  if (footprint.empty()) return engine::Vector2::Zero();
  const engine::Vector2 inward = engine::Vector2::Normalize(side.inward);
  const engine::Vector2 along = engine::Vector2::Normalize(side.b - side.a);
  float back = std::numeric_limits<float>::infinity(), from = back, to = -back;
  for (const engine::Vector2& p : footprint) {
    back = std::min(back, engine::Vector2::Dot(p - side.a, inward));
    const float a = engine::Vector2::Dot(p - side.a, along);
    from = std::min(from, a);
    to = std::max(to, a);
  }
  // Along the side: the run's middle as near the point as the side lets it.
  const float length = (side.b - side.a).Magnitude(), half = (to - from) / 2;
  // On a side 4 long, a run 2 long and a point at 0.2 give the middle 1, so the run starts at the
  // corner. A longer run is handled apart because std::clamp needs its lower bound not above its
  // upper one.
  const float middle = half * 2 >= length ? length / 2 : std::clamp(AlongSegment(near, side.a, side.b), half, length - half);
  return along * (middle - (from + to) / 2) - inward * back;
}

// Everything is measured on the unchanged record, and PlaceGarniture makes the only write at the
// end, so the early returns leave the data as it was.
bool KitchenArea::PlaceGarnitureAgainstWall(Serialization::KitchenAreaData& data, std::span<const WallSide> sides,
                                            const engine::Vector3& near) {
  if (!data.HasMainComplexObject()) return false;
  const Serialization::ComplexObjectData& set = data.mainComplexObject;
  const engine::Vector2 at = Across(near);
  const WallSide* side = NearestWallSide(sides, at);
  if (!side) return false;

  // The members' boxes and the run's facing: the modules' fronts, one way by the greatest width.
  struct Box {
    engine::Vector3 centre;
    engine::Quaternion turn;
    engine::Vector3 size;
  };
  std::vector<Box> boxes;
  std::map<long, std::pair<float, engine::Vector2>> fronts;  // by the front's whole degrees
  auto add = [&](const Serialization::BoxObjectData& member, bool module) {
    boxes.push_back({member.localPosition, member.localRotation, member.boxScale});
    if (!module) return;
    const engine::Vector2 front = Across(member.localRotation * engine::Vector3::Forward());
    if (front.SqrMagnitude() <= 1e-8f) return;
    // Rounding groups modules whose fronts differ by a trace of a degree. The last remainder is
    // needed because 359.7 rounds to 360 and must join 0.
    auto& [width, direction] = fronts[std::lround(engine::Mathf::Repeat(Heading(front), 360.0f)) % 360];
    width += std::max(std::abs(member.boxScale.x), 1e-3f);
    // The exact direction of the latest module is kept, not the rounded key, so the run is not
    // turned by a rounding error.
    direction = engine::Vector2::Normalize(front);
  };
  for (const Serialization::ObjectData& wrapped : set.innerObjects)
    if (const std::shared_ptr<Serialization::BoxObjectData> member = wrapped.ToBoxObjectData()) add(*member, true);
  // Without a readable module the set's own box stands in for both footprint and front.
  if (boxes.empty()) add(set, true);
  engine::Vector2 front = Across(set.localRotation * engine::Vector3::Forward());
  float widest = -1;
  // In a corner kitchen with 2.4 of width facing 0 degrees and 1.2 facing 90, the run faces 0.
  // Equal widths go to the smaller angle, as the map is ordered.
  for (const auto& [degrees, way] : fronts)
    if (way.first > widest) widest = way.first, front = way.second;
  if (front.SqrMagnitude() <= 1e-8f) front = engine::Vector2(0, 1);

  // Turned so that the run faces into the room, about the set as PlaceGarniture turns it.
  const float turn = Heading(side->inward) - Heading(front);
  // PlaceGarniture subtracts the set's present yaw again, which leaves exactly `turn`.
  const float yaw = set.localRotation.EulerAngles().y + turn;
  const engine::Quaternion r = engine::Quaternion::AngleAxis(turn, engine::Vector3::Up());
  std::vector<engine::Vector2> footprint;
  for (const Box& box : boxes)
    for (float sx : {-0.5f, 0.5f})
      for (float sz : {-0.5f, 0.5f}) {
        const engine::Vector3 corner = box.centre + box.turn * engine::Vector3(box.size.x * sx, 0, box.size.z * sz);
        footprint.push_back(Across(r * (corner - set.localPosition)));  // about a set at the origin
      }
  // The footprint was taken with the set at the origin, so the shift is itself the set's new
  // position.
  const engine::Vector2 pivot = ShiftAgainstWall(*side, footprint, at);
  PlaceGarniture(data, engine::Vector3(pivot.x, set.localPosition.y, pivot.y), yaw);
  return true;
}

}  // namespace DuduverudIzeriv
