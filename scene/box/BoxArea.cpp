/*
 * Fills an area with box objects, clears it, saves and rebuilds it through records, and measures
 * the free space around an object. Creation by kind goes through InstantiateNewBoxObject, which
 * registers, places and skins an object; its template callers then put it in boxObjects, the list
 * that saving and clearing work on. A rebuild destroys the listed objects, sets the size, then has
 * RecordCreation make an object for each record and hands the record to it. The measuring half
 * leaves the area unchanged: it reads Bounds() and, for raycasts, the reference transform, and its
 * segments can then be matched against a direction.
 */
#include "scene/box/BoxArea.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonError.h"
#include "engine/physics/Physics.h"
#include "engine/scene/BulkDestroy.h"
#include "engine/scene/HandlePoint.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RecordsReadAhead.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kMinSide = 0.1f;
constexpr float kRaycastLength = 10000.0f;

}  // namespace

/* SET-UP AND SIZE */

void BoxArea::Init(float height, float length, float width, engine::Transform* referenceTrs, bool createRProbe,
                   bool isTemp) {
  (void)createRProbe;
  // Only forgets the listed objects; nothing is destroyed here.
  boxObjects.clear();
  trs = referenceTrs ? referenceTrs : &GetTransform();
  m_bIsTempArea = isTemp;
  // Comes last because the call is virtual: an override can already read the reference transform
  // and the temporary flag.
  SetSize(height, length, width);
}

// Tells two empty cases apart: a handle that was never set gives the own transform, while one
// whose transform has since been destroyed gives null. Callers that can outlive the reference must
// check for null.
engine::Transform* BoxArea::Trs() const {
  if (engine::Transform* t = trs.Get()) return t;
  return trs.IsNull() ? &GetTransform() : nullptr;
}

// The result is a separate vector, so a caller may create or destroy objects while walking it. Its
// raw pointers are good only as long as the objects live.
std::vector<BoxObject*> BoxArea::BoxObjects() {
  std::erase_if(boxObjects, [](const engine::Handle<BoxObject>& h) { return !h.Exists(); });
  std::vector<BoxObject*> live;
  live.reserve(boxObjects.size());
  for (const auto& h : boxObjects) live.push_back(h.Get());
  return live;
}

void BoxArea::SetSize(float height, float length, float width) {
  height = std::max(height, kMinSide);
  length = std::max(length, kMinSide);
  width = std::max(width, kMinSide);
  // Arguments come as height, length, width but the axes are x width, y height, z length. Placing
  // the centre at half the size keeps the minimum corner at the origin: height 2.5, length 4,
  // width 3 gives centre (1.5, 1.25, 2) and a box from (0, 0, 0) to (3, 2.5, 4).
  bounds = engine::Bounds(Vector3(width / 2, height / 2, length / 2), Vector3(width, height, length));
}

// Moves the centre together with the height so that the bottom stays at y 0; x and z are kept. It
// writes the bounds directly, so an overridden SetSize does not run.
void BoxArea::SetBoundsHeight(float height) {
  Vector3 center = bounds.center, size = bounds.size();
  center.y = height / 2;
  size.y = height;
  bounds = engine::Bounds(center, size);
}

BoxObject* BoxArea::InstantiateNewBoxObject(const std::function<BoxObject*(engine::SceneObject&)>& addComponent,
                                            float height, float length, float width, engine::SceneObject* skinGO) {
  // The number is the list length and not a unique key: with three objects listed, removing one
  // and creating another gives BoxObject_2 a second time.
  engine::SceneObject* go = engine::SceneObject::Create("BoxObject_" + std::to_string(boxObjects.size()));
  BoxObject* object = addComponent ? addComponent(*go) : nullptr;
  // Without a component the bare scene object is removed at once, and the reserved id is kept for
  // the next attempt.
  if (!object) {
    engine::Object::DestroyImmediate(go);
    return nullptr;
  }
  if (!IsTempZone()) object->SetOrCreateEntityID(in_sReservedGuid);
  // Cleared even in a temporary area, where it was not used; otherwise a later object would be
  // given the same id.
  in_sReservedGuid.clear();
  // Stays set while the object is parented, sized and skinned. The catch below lets control reach
  // the line that lowers it again when one of those steps throws.
  object->SetLockFlag(LockModifyFlags::ObjectCreation, true);
  try {
    engine::Transform& t = go->GetTransform();
    t.SetParent(Trs(), false);
    t.SetLocalPosition(bounds.center);
    t.SetLocalRotation(engine::Quaternion::Identity());
    object->SetScale(height, length, width);
    // A zero size after SetScale means the model decides the size. Attaching it that way may shift
    // the object, so its local position is read before and written back after.
    if (object->Size() == engine::Vector3::Zero()) {
      const engine::Vector3 lp = t.GetLocalPosition();
      object->AttachSkinGOWithMeshScale(skinGO);
      t.SetLocalPosition(lp);
    } else {
      object->AttachSkinGO(skinGO);
    }
    object->SetParentArea(this);
  } catch (const std::exception& e) {
    // The object is still returned after a failure, so a non-null result means that the component
    // exists, not that each set-up step ran.
    engine::Log::Exception(std::string("InstantiateNewBoxObject: ") + e.what());
  }
  object->SetLockFlag(LockModifyFlags::ObjectCreation, false);
  return object;
}

// Null is ignored, so the creating templates can pass their result straight in. Duplicates are not
// checked for.
void BoxArea::AddBoxObject(BoxObject* bo) {
  if (bo && !bo->IsDestroyed()) boxObjects.emplace_back(bo);
}

// Compares raw pointers instead of asking for a live object, since an object takes itself off the
// list while it is being destroyed. An unlisted object changes nothing.
void BoxArea::RemoveBoxObject(BoxObject* bo) {
  const auto it = std::find_if(boxObjects.begin(), boxObjects.end(),
                               [bo](const engine::Handle<BoxObject>& h) { return h.Raw() == bo; });
  if (it != boxObjects.end()) boxObjects.erase(it);
}

RoomObject* BoxArea::CreateNewRoomObject() { return CreateNewRoomObject<RoomObject>(); }

// Kept out of the header's template so that the header needs no definition of RoomObject or
// FurnitureController.
void BoxArea::AddFurnitureController(RoomObject& object) {
  engine::PointHandle(object.furnitureController, object.GetSceneObject().AddComponent<FurnitureController>());
}

void BoxArea::DestroyBoxObjects() {
  // The list is taken out of the member first because destroyed objects remove themselves from it:
  // they then search an empty list, and the one walked here does not change underneath the loop.
  const std::vector<engine::Handle<BoxObject>> listed = std::move(boxObjects);
  boxObjects.clear();
  // In one go: the area's own object hears once that its children changed, not once per object.
  std::vector<engine::SceneObject*> objects;
  // Runs index for index with `objects`, because the callback below receives only a position.
  std::vector<const BoxObject*> boxes;
  objects.reserve(listed.size());
  boxes.reserve(listed.size());
  for (const auto& h : listed)
    if (BoxObject* bo = h.Get()) {
      objects.push_back(&bo->GetSceneObject());
      boxes.push_back(bo);
    }
  if (objects.empty()) return;
  // Each object's destroy removes its id from the id table, a read far off in memory: the id of
  // the object two ahead is asked for there, its object's id having been fetched two before.
  // (Objects destroyed meanwhile stay in memory until the frame ends.)
  engine::DestroyObjectsNow(engine::World::Current(), objects, [&boxes](std::size_t i) {
    // With five boxes, step 0 asks for the id of box 4 and the table slot of box 2; step 2 then
    // asks for the slot of box 4, whose id has had two steps to arrive.
    if (i + 4 < boxes.size()) __builtin_prefetch(&boxes[i + 4]->ObjectID());
    if (i + 2 < boxes.size()) EntitiesManager::PrefetchID(boxes[i + 2]->ObjectID());
  });
}

/* RECORDS */

std::shared_ptr<Serialization::BoxAreaData> BoxArea::Serialize() { return Serialize<Serialization::BoxAreaData>(); }

// The result can be shorter than the input, as an object without a wrapper is skipped silently and
// one that throws is logged. Positions in the two lists need not match.
std::vector<Serialization::ObjectData> BoxArea::SerializeObjects(const std::vector<BoxObject*>& boxObjs) {
  std::vector<Serialization::ObjectData> result;
  result.reserve(boxObjs.size());
  for (BoxObject* bo : boxObjs) {
    try {
      if (auto wrapper = RecordCreation::SerializeObject(bo)) result.push_back(std::move(*wrapper));
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("SerializeObjects: ") + e.what());
    }
  }
  return result;
}

namespace {

// Inlined: a call that only prefetches has no effect the compiler must keep, and would be dropped.
[[gnu::always_inline]] inline void FetchLines(const void* at, std::size_t bytes) {
  const auto* p = static_cast<const char*>(at);
  // One request per 64 bytes: 200 bytes give offsets 0, 64, 128 and 192.
  for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(p + offset);
}

// Long texts are fetched only in part: a 36-character id takes one request, a 300-character URL is
// cut to 128 bytes and takes two.
[[gnu::always_inline]] inline void FetchText(const std::string& text) {
  // A short text lives inside its string, whose lines are fetched with the record's.
  if (text.size() >= sizeof(std::string)) FetchLines(text.data(), std::min<std::size_t>(text.size(), 128));
}

// Records are read on other threads, so each one the rebuild takes is first a wait for its memory
// to come from another core. Before an object is built, the memory of the records ahead is asked
// for, a step at a time: the lines of the record three ahead, the texts of the one two ahead
// (whose own lines came in one object ago), and the id table's slot of the id one ahead (whose
// text came in one object ago): registering the id is otherwise a read far off in memory.
[[gnu::always_inline]] inline void FetchAhead(const Serialization::RecordsReadAhead& records, std::size_t index) {
  // Before object 5 is built, this asks for the lines of record 8, then the texts of record 7 and
  // the id slot of record 6. A null from Peek skips that step. The size of a room object's record
  // is used for all kinds; reaching past a smaller one does no harm, as a prefetch does not fault.
  if (const Serialization::BoxObjectData* later = records.Peek(index + 3))
    FetchLines(later, sizeof(Serialization::RoomObjectData));
  if (const Serialization::BoxObjectData* soon = records.Peek(index + 2)) {
    FetchText(soon->objId);
    FetchText(soon->URL);
  }
  if (const Serialization::BoxObjectData* next = records.Peek(index + 1)) EntitiesManager::PrefetchID(next->objId);
}

}  // namespace

bool BoxArea::Deserialize(const Serialization::BoxAreaData& data) {
  // The new records read on other threads while the old objects go.
  Serialization::RecordsReadAhead records(data.objects);
  // Must precede the rebuild: destroying an object takes its id out of the id table, and the
  // record may carry those same ids.
  DestroyBoxObjects();
  // Set before any object is made, since new objects are placed at the centre of the bounds.
  SetSize(data.height, data.length, data.width);
  // The id table grows once, not by doublings that move every entry already in it.
  EntitiesManager::ReserveIDs(EntitiesManager::RegisteredCount() + data.objects.size());
  int failures = 0;
  DeserializeObjects(records, *this, &failures);
  // Only exceptions are counted, so a record that yields no object leaves the result true, as does
  // an empty list.
  return failures == 0;
}

std::vector<BoxObject*> BoxArea::DeserializeObjects(const std::vector<Serialization::ObjectData>& objects,
                                                    BoxArea& area, int* failures) {
  Serialization::RecordsReadAhead records(objects);
  return DeserializeObjects(records, area, failures);
}

std::vector<BoxObject*> BoxArea::DeserializeObjects(Serialization::RecordsReadAhead& records, BoxArea& area,
                                                    int* failures) {
  std::vector<BoxObject*> created;
  // A record type the scene cannot make is logged once per list.
  RecordCreation::MissingSteps missing;
  const std::span<const Serialization::ObjectData> objects = records.Objects();
  // The lists grow once: a growing list of handles copies (and counts) every handle in it.
  created.reserve(objects.size());
  area.boxObjects.reserve(area.boxObjects.size() + objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    FetchAhead(records, i);
    // One object that fails must not drop the rest of the project.
    try {
      // Take stands inside the try, so whatever it throws counts against this one record and the
      // loop goes on.
      if (BoxObject* bo = CreateAndDeserializeBoxObject(records.Take(i), area)) created.push_back(bo);
    } catch (const std::exception& e) {
      engine::Log::Exception("Fail to restore object " + objects[i].dataType + ": " + e.what());
      if (failures) ++*failures;
    }
  }
  return created;
}

BoxObject* BoxArea::CreateAndDeserializeBoxObject(const Serialization::ObjectData& od, BoxArea& area) {
  return CreateAndDeserializeBoxObject(od.ToBoxObjectData(), area);
}

BoxObject* BoxArea::CreateAndDeserializeBoxObject(std::shared_ptr<Serialization::BoxObjectData> record,
                                                  BoxArea& area) {
  if (!record) return nullptr;
  BoxObject* bo = RecordCreation::CreateObject(*record, area);
  if (!bo) return nullptr;
  // The record is given away here, so it has to come after CreateObject has read it; the local
  // pointer is empty from this point.
  bo->DeserializeHandedOver(std::move(record));
  return bo;
}

// Adds to the area without clearing it, unlike Deserialize. Text that gives no wrapper returns
// null, while an exception from the build is not caught here and reaches the caller.
BoxObject* BoxArea::CreateObjectFromJSON(const std::string& jsonData) {
  std::optional<Serialization::ObjectData> wrapper = Serialization::ObjectData::FromJson(jsonData);
  if (!wrapper) return nullptr;
  return CreateAndDeserializeBoxObject(*wrapper, *this);
}

/* DISTANCES */

BoxArea::WallDistances BoxArea::GetWallDistances(const Vector3& localPoint) const {
  return GetWallDistances(Bounds(), localPoint);
}

BoxArea::WallDistances BoxArea::GetWallDistances(const engine::Bounds& b, const Vector3& p) {
  const Vector3 mn = b.min(), mx = b.max();
  // The values follow the field order top, bottom, right, left, forward, back. In a box from (0,
  // 0, 0) to (3, 2.5, 4), the point (1, 0.5, 3) gives 2, 0.5, 2, 1, 1, 3.
  return {mx.y - p.y, p.y - mn.y, mx.x - p.x, p.x - mn.x, mx.z - p.z, p.z - mn.z};
}

BoxArea::WallDistances BoxArea::GetWallDistances(const engine::Bounds& roomLocalBounds) const {
  return GetInBoundDistances(roomLocalBounds, Bounds());
}

BoxArea::WallDistances BoxArea::GetInBoundDistances(const engine::Bounds& inner, const engine::Bounds& room) {
  const Vector3 imn = inner.min(), imx = inner.max(), rmn = room.min(), rmx = room.max();
  // Measured between matching faces: an object spanning x 2.8 to 3.2 in a room from 0 to 3 has
  // right -0.2 and left 2.8.
  return {rmx.y - imx.y, imn.y - rmn.y, rmx.x - imx.x, imn.x - rmn.x, rmx.z - imx.z, imn.z - rmn.z};
}

/* SEGMENTS */

BoxArea::WallSegments BoxArea::GetWallSegments(const engine::Bounds& rb) const {
  // These segments start on the area's face and end on the object's, in area space, so their
  // directions point inwards. With the ceiling at 2.5 and the object's top at 1.5, top runs from
  // 2.5 down to 1.5. The layer-mask overload runs the other way, from object to hit.
  const Vector3 c = rb.center, e = rb.extents, mn = Bounds().min(), mx = Bounds().max();
  WallSegments s;
  s.top = Segment({c.x, mx.y, c.z}, {c.x, c.y + e.y, c.z});
  s.bottom = Segment({c.x, mn.y, c.z}, {c.x, c.y - e.y, c.z});
  s.right = Segment({mx.x, c.y, c.z}, {c.x + e.x, c.y, c.z});
  s.left = Segment({mn.x, c.y, c.z}, {c.x - e.x, c.y, c.z});
  s.forward = Segment({c.x, c.y, mx.z}, {c.x, c.y, c.z + e.z});
  s.back = Segment({c.x, c.y, mn.z}, {c.x, c.y, c.z - e.z});
  return s;
}

// Takes the point and direction in area space and returns a world-space segment. It is reset
// first, so a miss or a destroyed reference transform leaves it inactive. Triggers are ignored.
bool BoxArea::HasRaycastSegment(const Vector3& lp, const Vector3& dir, int layerMask, Segment& seg) const {
  seg = Segment();
  const engine::Transform* t = Trs();
  if (!t) return false;
  const Vector3 origin = t->TransformPoint(lp);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine::Ray(origin, t->TransformDirection(dir)), hit, kRaycastLength, layerMask,
                                engine::QueryTriggerInteraction::Ignore))
    return false;
  seg = Segment(origin, hit.point);
  return true;
}

BoxArea::WallSegments BoxArea::GetWallSegments(const engine::Bounds& rb, int layerMask) const {
  const Vector3 c = rb.center, e = rb.extents, mn = Bounds().min(), mx = Bounds().max();
  const engine::Transform* t = Trs();
  WallSegments s;
  if (!t) return s;
  const Vector3 topStart(c.x, c.y + e.y, c.z), bottomStart(c.x, c.y - e.y, c.z);
  // Up and down fall back to the area's own ceiling and floor when nothing is hit, so they are
  // active either way. The four sides have no fallback and stay inactive on a miss.
  if (!HasRaycastSegment(topStart, Vector3::Up(), layerMask, s.top))
    s.top = Segment(t->TransformPoint(topStart), t->TransformPoint({c.x, mx.y, c.z}));
  if (!HasRaycastSegment(bottomStart, Vector3::Down(), layerMask, s.bottom))
    s.bottom = Segment(t->TransformPoint(bottomStart), t->TransformPoint({c.x, mn.y, c.z}));
  HasRaycastSegment({c.x + e.x, c.y, c.z}, Vector3::Right(), layerMask, s.right);
  HasRaycastSegment({c.x - e.x, c.y, c.z}, Vector3::Left(), layerMask, s.left);
  HasRaycastSegment({c.x, c.y, c.z + e.z}, Vector3::Forward(), layerMask, s.forward);
  HasRaycastSegment({c.x, c.y, c.z - e.z}, Vector3::Back(), layerMask, s.back);
  return s;
}

BoxArea::Segment& BoxArea::WallSegments::operator[](int index) {
  switch (index) {
    case 0: return top;
    case 1: return bottom;
    case 2: return right;
    case 3: return left;
    case 4: return forward;
    case 5: return back;
    default: throw std::out_of_range("WallSegments index " + std::to_string(index));
  }
}

namespace {

// Scores each segment by the cosine of its angle to `dir`, which must have unit length for the
// threshold to mean that. For (0.6, 0.8, 0), a segment pointing up scores 0.8 and beats one
// pointing right at 0.6. The comparison is strict, so a tie keeps the earlier segment, and `out`
// is untouched when nothing passes.
bool ClosestSegment(const std::vector<BoxArea::Segment>& segments, const Vector3& dir, float threshold,
                    BoxArea::Segment& out) {
  float best = threshold;
  bool found = false;
  for (const BoxArea::Segment& s : segments) {
    const float score = Vector3::Dot(Vector3::Normalize(s.Direction()), dir);
    if (score > best) {
      best = score;
      out = s;
      found = true;
    }
  }
  return found;
}

}  // namespace

BoxArea::Segment BoxArea::WallSegments::GetClosestSegment(const Vector3& dir) const {
  Segment s;
  // At -1 the threshold shuts out only a segment pointing exactly opposite to a unit `dir`.
  ClosestSegment(GetSegments(), dir, -1.0f, s);
  return s;
}

bool BoxArea::WallSegments::TryGetClosestSegment(const Vector3& dir, Segment& segm) const {
  segm = Segment();
  // A score above 0.1 means within about 84 degrees of a unit `dir`, so perpendicular segments,
  // which score 0, are refused.
  if (ClosestSegment(GetSegments(), dir, 0.1f, segm)) return true;
  segm = Segment();
  return false;
}

void BoxArea::WallSegments::FixInactiveSegments() {
  // The order must match operator[], as one index picks both the segment and its side.
  const Vector3 sides[6] = {Vector3::Up(),   Vector3::Down(),    Vector3::Right(),
                            Vector3::Left(), Vector3::Forward(), Vector3::Back()};
  for (int i = 0; i < 6; ++i) {
    Segment& s = (*this)[i];
    // A default segment has both ends at zero and so no direction to match on; this gives top, for
    // example, the direction (0, 1, 0).
    if (!s.isActive) s.p2 = s.p1 + sides[i];
  }
}

BoxArea::WallSegments BoxArea::WallSegments::GetOrderByLocalAxis(const BoxObject& ro) const {
  // Each side is looked up on its own, so one segment can fill two slots and another none. If the
  // object's forward points along the area's right, the forward slot takes the segment running
  // right.
  const engine::Quaternion rot = ro.StickReferenceRotation();
  WallSegments s;
  s.top = GetClosestSegment(rot * Vector3::Up());
  s.bottom = GetClosestSegment(rot * Vector3::Down());
  s.right = GetClosestSegment(rot * Vector3::Right());
  s.left = GetClosestSegment(rot * Vector3::Left());
  s.forward = GetClosestSegment(rot * Vector3::Forward());
  s.back = GetClosestSegment(rot * Vector3::Back());
  return s;
}

}  // namespace DuduverudIzeriv
