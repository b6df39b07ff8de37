// RoomObject: the stick commands, smart auto placement next to other parts of complex objects,
// sticking to a wall in a direction, exact distances to obstacles, and stretching between them.

#include <cmath>
#include <exception>
#include <string>

#include "core/utils/UtilsBounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kStickReach = 1000.0f;
// Subtracted from the ceiling height when an upward stick finds nothing to hit.
constexpr float kCeilingGap = 0.01f;
constexpr float kDropReach = 10.0f;
// Added to the sideways offset between neighbours so that their boxes do not share a face exactly.
constexpr float kSideBySideGap = 0.0001f;
constexpr float kFitReach = 30.0f;
// Within this angle of straight up or down, flattening the camera's forward would leave a tiny
// vector with an unstable heading.
constexpr float kCameraPoleDegrees = 5.0f;

// Switches the own box collider off for one set of casts and back to what it was.
class OwnColliderOff {
 public:
  // The earlier state is remembered rather than assumed to be on, so a collider that was already
  // off stays off afterwards. A null collider is accepted and makes the guard do nothing.
  explicit OwnColliderOff(engine::BoxCollider* c) : c_(c), was_(c && c->IsEnabled()) {
    if (c_) c_->SetEnabled(false);
  }
  ~OwnColliderOff() {
    if (c_) c_->SetEnabled(was_);
  }
  OwnColliderOff(const OwnColliderOff&) = delete;
  OwnColliderOff& operator=(const OwnColliderOff&) = delete;

 private:
  engine::BoxCollider* c_;
  bool was_;
};

// Turns a direction given in the object's facing frame into a unit vector in world space.
Vector3 FacialAxis(const RoomObject& ro, const Vector3& localDir) {
  return Vector3::Normalize(ro.GetWorldRotationByFacialDirection() * localDir);
}

}  // namespace

/* STICK COMMANDS */

bool RoomObject::StickAlignByLeft() { return StickAlignByLocalDirection(Vector3::Left(), true); }
bool RoomObject::StickAlignByRight() { return StickAlignByLocalDirection(Vector3::Right(), true); }
bool RoomObject::StickAlignByForward() { return StickAlignByLocalDirection(Vector3::Forward(), true); }
bool RoomObject::StickAlignByBack() { return StickAlignByLocalDirection(Vector3::Back(), true); }
bool RoomObject::StickAlignByUp() { return StickAlignByLocalDirection(Vector3::Up(), false); }
bool RoomObject::StickAlignByDown() { return StickAlignByLocalDirection(Vector3::Down(), false); }

// The camera variants return false and move nothing when there is no camera. Left and right use
// the camera's right axis as it is, while the other four go through GetFixedCameraFwdUpDirection.
bool RoomObject::StickAlignByCamLeft() {
  const engine::Transform* cam = GetCameraTransform();
  return cam && StickAlignByClosestWorldDirection(-cam->GetRight(), true);
}

bool RoomObject::StickAlignByCamRight() {
  const engine::Transform* cam = GetCameraTransform();
  return cam && StickAlignByClosestWorldDirection(cam->GetRight(), true);
}

bool RoomObject::StickAlignByCamForward() {
  Vector3 f, u;
  if (!GetCameraTransform()) return false;
  // The return value can be ignored here because both vectors are filled in on every path.
  GetFixedCameraFwdUpDirection(f, u);
  return StickAlignByClosestWorldDirection(f, true);
}

bool RoomObject::StickAlignByCamBack() {
  Vector3 f, u;
  if (!GetCameraTransform()) return false;
  GetFixedCameraFwdUpDirection(f, u);
  return StickAlignByClosestWorldDirection(-f, true);
}

bool RoomObject::StickAlignByCamUp() {
  Vector3 f, u;
  if (!GetCameraTransform()) return false;
  GetFixedCameraFwdUpDirection(f, u);
  return StickAlignByClosestWorldDirection(u, false);
}

bool RoomObject::StickAlignByCamDown() {
  Vector3 f, u;
  if (!GetCameraTransform()) return false;
  GetFixedCameraFwdUpDirection(f, u);
  return StickAlignByClosestWorldDirection(-u, false);
}

engine::Transform* RoomObject::GetCameraTransform() {
  // The camera transform held by BoxAreaManager takes precedence over the engine's main camera.
  // The result is null when neither exists, so callers must check it.
  if (engine::Transform* t = BoxAreaManager::s_camTrs.Get()) return t;
  engine::Camera* main = engine::Camera::GetMain();
  return main ? &main->GetTransform() : nullptr;
}

bool RoomObject::GetFixedCameraFwdUpDirection(Vector3& vFvd, Vector3& vUp) {
  const engine::Transform* cam = GetCameraTransform();
  if (!cam) {
    vFvd = Vector3::Forward();
    vUp = Vector3::Up();
    return false;
  }
  vFvd = cam->GetForward();
  vUp = cam->GetUp();
  // Near the vertical the raw camera axes are left in the outputs and false is returned. With a
  // camera looking straight down, forward then means world down, and up means the horizontal
  // direction at the top of the screen.
  if (Vector3::Angle(vFvd, Vector3::Down()) < kCameraPoleDegrees || Vector3::Angle(vFvd, Vector3::Up()) < kCameraPoleDegrees)
    return false;
  // Drops the tilt and keeps only the heading: a forward of (0, -0.6, 0.8) becomes (0, 0, 1), with
  // world up beside it.
  vFvd = Vector3::Normalize(Vector3(vFvd.x, 0, vFvd.z));
  vUp = Vector3::Up();
  return true;
}

bool RoomObject::StickAlignByClosestWorldDirection(const Vector3& worldDir, bool bHorizontal) {
  // The inverse rotation brings the world direction into the object's facing frame, where it can
  // be compared with the six axes.
  const Vector3 local = Quaternion::Inverse(GetWorldRotationByFacialDirection()) * worldDir;
  const Vector3 candidates[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                                 Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  Vector3 best = candidates[0];
  float bestDot = Vector3::Dot(best, local);
  for (const Vector3& c : candidates) {
    const float d = Vector3::Dot(c, local);
    // The strict comparison lets the earlier candidate win a tie. For a local direction of (0.6,
    // 0, 0.8), Right scores 0.6 and Forward 0.8, so Forward is taken; for (0.7, 0, 0.7) Right
    // stays.
    if (d > bestDot) {
      bestDot = d;
      best = c;
    }
  }
  return StickAlignByLocalDirection(best, bHorizontal);
}

bool RoomObject::StickAlignByLocalDirection(const Vector3& localDir, DirectionalRaycastHit& dirHit, int layerMask,
                                            float stickDist) {
  // StickByDirection works on this copy of the position, which is written back after the cast
  // whether or not something was hit.
  Vector3 p = WPos();
  const Vector3 worldDir = GetWorldRotationByFacialDirection() * localDir;
  bool hit = false;
  {
    // The scope ends before SetWPos, so the collider is back in its earlier state by the time the
    // object moves.
    OwnColliderOff off(GetBoxCollider());
    hit = StickByDirection(p, stickDist, worldDir, layerMask, dirHit);
  }
  SetWPos(p);
  return hit;
}

bool RoomObject::StickAlignByLocalDirection(const Vector3& localDir, bool bHorizontal) {
  const int mask = BoundsAndObjectsMask();
  DirectionalRaycastHit dirHit;
  const bool hit = StickAlignByLocalDirection(localDir, dirHit, mask, kStickReach);
  // Runs after the stick because it starts from the position reached there and receives that hit.
  // It also runs after a miss, with dirHit as the cast left it.
  if (bHorizontal) FitIntoCornerAndAlignToBottomEdge({dirHit}, mask, kStickReach);
  ComplexObject* parent = parentComplexObj.Get();
  if (hit) {
    if (parent) parent->UpdateBoundsInNextFrame();
    UpdateWallMetrics();
    return true;
  }
  const std::shared_ptr<IRoomObjectsFloor> floor = ParentFloor();
  // Fallback for an upward stick that hit nothing: the transform goes just under the ceiling of
  // the parent floor. With the floor at y 0 and a height of 2.7, y becomes 2.69. The result is
  // still false, so false means that nothing was hit, not that the object stayed in place.
  if (Vector3::Dot(localDir, Vector3::Up()) > 0.9f && floor && floor->FloorTransform()) {
    Vector3 p = GetTransform().GetPosition();
    p.y = floor->FloorTransform()->GetPosition().y + floor->FloorHeight() - kCeilingGap;
    SetWorldPosition(p, true);
    if (parent) parent->UpdateBoundsInNextFrame();
  }
  UpdateWallMetrics();
  return false;
}

/* SMART AUTO PLACEMENT */

bool RoomObject::SmartAutoPlacement(const Vector3& camDirection) {
  // The flag is held false during the run so that the placement attempts work with object
  // collisions switched on. Its earlier value sits in a member, not on the stack, so runs must not
  // nest: an inner run would overwrite the value that the outer one has to put back.
  _m_bCachedIngore = m_bDisableObjsCollisions;
  m_bDisableObjsCollisions = false;
  try {
    return _SmartAutoPlacement(camDirection);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("SmartAutoPlacement: ") + e.what());
    m_bDisableObjsCollisions = _m_bCachedIngore;
    return false;
  }
}

bool RoomObject::_SmartAutoPlacement(const Vector3& camDirection) {
  // Puts the collision flag back on every way out, including the early returns and an exception
  // passing through. It reads the value saved by SmartAutoPlacement, so this method must be
  // entered through that one.
  struct Restore {
    RoomObject& ro;
    ~Restore() { ro.m_bDisableObjsCollisions = ro._m_bCachedIngore; }
  } restore{*this};
  BoxArea* area = ParentArea();
  if (!parentComplexObj.Exists() || !PlanAreaFloors() || !area) return false;
  // Candidates come from every complex object in the area, not just the own parent. Dead handles
  // and the object itself are skipped, and a part that allows both placements lands in both lists.
  std::vector<RoomObject*> wallObjects, floorObjects;
  for (BoxObject* bo : area->BoxObjects()) {
    auto* co = dynamic_cast<ComplexObject*>(bo);
    if (!co) continue;
    for (const engine::Handle<RoomObject>& h : co->innerObjects) {
      RoomObject* ro = h.Get();
      if (!ro || ro == this) continue;
      if (ro->HasWallPlacement()) wallObjects.push_back(ro);
      if (ro->HasFloorPlacement()) floorObjects.push_back(ro);
    }
  }
  bool placed = false;
  // An object that allows both placements is treated as a wall object. The list of its own level
  // goes first, because the two lists are tried in different ways.
  if (HasWallPlacement())
    placed = TryPlaceNearSubObject(wallObjects, floorObjects, camDirection);
  else if (HasFloorPlacement())
    placed = TryPlaceNearSubObject(floorObjects, wallObjects, camDirection);
  if (placed)
    if (ComplexObject* parent = parentComplexObj.Get()) parent->UpdateBoundsInNextFrame();
  return placed;
}

bool RoomObject::TryPlaceNearSubObject(const std::vector<RoomObject*>& currentLevelObjs,
                                       const std::vector<RoomObject*>& otherLevelObjs, const Vector3& camDir) {
  if (!PlanAreaFloors()) return false;
  // With no other parts in the area there is nothing to line up with, so the object goes to the
  // wall in the camera direction. This is the only path to a wall: when parts exist but none
  // offers a free place, the result is false.
  if (currentLevelObjs.empty() && otherLevelObjs.empty()) {
    if (HasWallPlacement()) TryBindPositionByDistanceFromFloor(10000.0f);
    return TryStickToWallByDirection(camDir);
  }
  const auto alignBottom = [this](RoomObject* o, const Vector3& d) { return TryPlaceNearOtherObjectAlignBottomPlane(o, d); };
  const auto nextTo = [this](RoomObject* o, const Vector3& d) { return TryPlaceNearOtherObject(o, d); };
  // The order of attempts decides the outcome, since the first free place wins. The right side of
  // every same-level part is tried before the left side of any, with the bottoms level.
  if (TryPlaceNearAnyObject(currentLevelObjs, Vector3::Right(), alignBottom)) return true;
  if (TryPlaceNearAnyObject(currentLevelObjs, Vector3::Left(), alignBottom)) return true;
  // Must come before the attempts below, because they keep the object's current WPos().y and so
  // test the height that this call leaves.
  if (HasWallPlacement()) TryBindPositionByDistanceFromFloor(10000.0f);
  for (RoomObject* o : otherLevelObjs)
    if (TryPlaceOnBackPlaneOfOtherObject(o)) return true;
  if (TryPlaceNearAnyObject(otherLevelObjs, Vector3::Right(), nextTo)) return true;
  return TryPlaceNearAnyObject(otherLevelObjs, Vector3::Left(), nextTo);
}

bool RoomObject::TryPlaceNearAnyObject(const std::vector<RoomObject*>& objs, const Vector3& localInnerDir,
                                       const std::function<bool(RoomObject*, const Vector3&)>& func) {
  for (RoomObject* o : objs)
    if (o && func(o, localInnerDir)) return true;
  return false;
}

Vector3 RoomObject::GetObjectNearPosition(const RoomObject* other, const Vector3& localSideDir,
                                          Vector3& otherBackWDir) const {
  // The inner lengths serve as the reach from WPos() to the side of the box in the given
  // direction. The own reaches are measured in the object's own facing frame, so the result fits
  // only once the object takes the neighbour's facing, which both callers arrange by looking along
  // -n.
  const float a = other->GetInnerLengthByFacialDirection(localSideDir);
  const Vector3 s = FacialAxis(*other, localSideDir);
  const float b = GetInnerLengthByFacialDirection(-localSideDir);
  const float c = other->GetInnerLengthByFacialDirection(Vector3::Back());
  const Vector3 n = FacialAxis(*other, Vector3::Back());
  const float d = GetInnerLengthByFacialDirection(Vector3::Back());
  otherBackWDir = n;
  // Puts the boxes side by side with their backs flush. With side reaches of 0.4 and 0.3 the
  // object goes 0.7001 sideways; with back reaches of 0.3 for the neighbour and 0.25 for the
  // object it goes 0.05 further back.
  return other->WPos() + s * (a + b + kSideBySideGap) + n * (c - d);
}

bool RoomObject::TryPlaceNearOtherObject(RoomObject* other, const Vector3& localSideDir) {
  if (!other) return false;
  Vector3 n;
  Vector3 pos = GetObjectNearPosition(other, localSideDir, n);
  // Keeps the object's own height, since the neighbour belongs to the other level.
  pos.y = WPos().y;
  return TryPlaceToNewPosition(pos, GetLookRotationByFacialDirection(-n));
}

bool RoomObject::TryPlaceNearOtherObjectAlignBottomPlane(RoomObject* other, const Vector3& localSideDir) {
  if (!other) return false;
  Vector3 n;
  Vector3 pos = GetObjectNearPosition(other, localSideDir, n);
  const Vector3 down = FacialAxis(*other, Vector3::Down());
  // Levels the bottoms: with a reach downwards of 0.45 for the neighbour and 0.36 for the object,
  // the position drops by 0.09. A taller object gives a negative difference and is raised instead.
  pos += down * (other->GetInnerLengthByFacialDirection(Vector3::Down()) - GetInnerLengthByFacialDirection(Vector3::Down()));
  return TryPlaceToNewPosition(pos, GetLookRotationByFacialDirection(-n));
}

bool RoomObject::TryPlaceOnBackPlaneOfOtherObject(RoomObject* other) {
  if (!other) return false;
  const Vector3 ow = other->WPos();
  // Takes the neighbour's place in plan but keeps the own height, so the object ends up above or
  // below it with the backs in one plane.
  Vector3 pos(ow.x, WPos().y, ow.z);
  const Vector3 back = FacialAxis(*other, Vector3::Back());
  pos += back * (other->GetInnerLengthByFacialDirection(Vector3::Back()) - GetInnerLengthByFacialDirection(Vector3::Back()));
  return TryPlaceToNewPosition(pos, other->GetWorldRotationByFacialDirection());
}

bool RoomObject::TryPlaceToNewPosition(const Vector3& newPos, const Quaternion& newRot) {
  // The new pose is tested before anything is changed, so a refusal leaves the object untouched
  // and the caller can go on to the next candidate.
  if (CheckCollisions(BoundsAndObjectsMask(), newPos, newRot)) return false;
  GetTransform().SetRotation(newRot);
  SetWPos(newPos);
  return true;
}

/* WALLS AND SEGMENTS */

bool RoomObject::TryGetSegmentByDirection(const Vector3& direction, BoxArea::Segment& segment) const {
  const IRoomObjectsFloors* plan = PlanAreaFloors();
  const BoxArea* area = ParentArea();
  if (!plan || !area) return false;
  const int layer = plan->PlanAreaBoundLayer();
  // The mask limits the measurement to the layer of the plan area bounds, so furniture does not
  // count as a wall here.
  const BoxArea::WallSegments s = area->GetWallSegments(RoomLocalBounds(), engine::LayerMask::Bit(layer));
  const BoxArea::Segment candidates[4] = {s.back, s.forward, s.left, s.right};
  segment = candidates[0];
  float best = Vector3::Dot(Vector3::Normalize(segment.Direction()), direction);
  for (const BoxArea::Segment& c : candidates) {
    const float d = Vector3::Dot(Vector3::Normalize(c.Direction()), direction);
    // Picks the segment whose direction is closest to the wanted one. On a tie the earlier one
    // stays, in the order back, forward, left, right. The length of the given direction does not
    // affect the choice.
    if (d > best) {
      best = d;
      segment = c;
    }
  }
  return true;
}

bool RoomObject::TryStickToWallByDirection(const Vector3& direction, int layerMask) {
  BoxArea::Segment seg;
  if (!TryGetSegmentByDirection(direction, seg)) return false;
  engine::Transform& t = GetTransform();
  // Saved before the first change, because whether a wall can be reached is known only after the
  // object has been turned and dropped.
  const Vector3 oldPos = t.GetPosition();
  const Quaternion oldRot = t.GetRotation();
  const Vector3 oldNormal = localNormal;
  const ObjectPlacement oldLast = lastPlacement;
  const Vector3 n = Vector3::Normalize(seg.Direction());
  // The segment points from the object to the wall, so facing along -n turns the back to that
  // wall.
  LookAtFacialDirection(-n);
  if (HasWallPlacement()) {
    const BoxArea* area = ParentArea();
    // The normal is stored in the area's local space when the area has a transform, otherwise in
    // world space.
    localNormal = area && area->Trs() ? area->Trs()->InverseTransformDirection(-n) : -n;
    lastPlacement = ObjectPlacement::Wall;
  }
  if (HasFloorPlacement()) {
    Vector3 p = WPos();
    {
      OwnColliderOff off(GetBoxCollider());
      StickByDirection(p, kDropReach, Vector3::Down(), layerMask);
    }
    SetWPos(p);
  }
  const Vector3 f = GetWorldForwardByFacialDirection();
  bool stuck = false;
  BoxArea::Segment back;
  // The wall is looked up again because the turn and the drop may have changed the measured
  // distances. The cast reaches twice the new distance: a wall 1.5 away is searched for up to 3.0.
  if (TryGetSegmentByDirection(-f, back)) {
    Vector3 p = WPos();
    {
      OwnColliderOff off(GetBoxCollider());
      stuck = StickByDirection(p, 2 * back.Distance(), -f, layerMask);
    }
    if (stuck) SetWPos(p);
  }
  if (!stuck) {
    // Nothing to stand against: the turn and the drop are undone, so the object stays as it was.
    t.SetPosition(oldPos);
    t.SetRotation(oldRot);
    localNormal = oldNormal;
    lastPlacement = oldLast;
  }
  UpdateWallMetrics();
  if (ComplexObject* parent = parentComplexObj.Get()) parent->UpdateBoundsInNextFrame();
  return stuck;
}

bool RoomObject::SetRealtiveSegmentDistanceLocal(float value, const Vector3& vDir) {
  // The direction arrives in the facing frame and is turned to world space here.
  const bool moved = SetRealtiveSegmentDistance(value, GetWorldRotationByFacialDirection() * vDir);
  UpdateWallMetrics();
  return moved;
}

bool RoomObject::SetRealtiveSegmentDistance(float value, const Vector3& vDir) {
  BoxArea::WallSegments s = GetAndValidateSegmentsMetrics(0);
  s.FixInactiveSegments();
  // Values close to zero are widened to one millimetre with their sign kept, and exactly zero
  // becomes positive.
  if (std::fabs(value) < _1MM) value = value < 0 ? -_1MM : _1MM;
  BoxArea::Segment seg;
  if (!s.TryGetClosestSegment(vDir, seg)) return false;
  const Vector3 dir = Vector3::Normalize(seg.Direction());
  // For an active segment the value is the distance to end up with: at 0.8 from the wall, a value
  // of 0.3 moves the object 0.5 towards it. An object already at that distance gives false.
  if (seg.isActive) {
    if (engine::Mathf::Approximately(value, seg.Distance())) return false;
    SetWPos(WPos() + dir * (seg.Distance() - value));
    UpdateWallMetrics();
  } else {
    // Without an active segment the value is a step away from that side instead of a target
    // distance.
    SetWPos(WPos() - dir * value);
  }
  return true;
}

void RoomObject::SetDistanceFromFloor(float dist) {
  (void)dist;
  if (!ParentFloor()) return;
  StickToBounds(0.0f);
  UpdateWallMetrics();
}

/* STRETCHING */

bool RoomObject::FitByDirection(const Vector3& dir) {
  // One guard covers the casts in both directions and every early return of _FitByDirection.
  OwnColliderOff off(GetBoxCollider());
  return _FitByDirection(dir);
}

bool RoomObject::_FitByDirection(const Vector3& dir) {
  if (engine::Mathf::Approximately(dir.SqrMagnitude(), 0.0f)) return false;
  const BoxArea* area = ParentArea();
  if (!area || !area->Trs()) return false;
  const Vector3 d = Vector3::Normalize(dir);
  // Only the side along this axis is resized, while the casts follow the direction itself, so the
  // direction should lie along one local axis of the object.
  const int k = UtilsBounds::GetMaxDimensionIdx(d);
  // The cast box is a thin slab across the stretch axis. Its other sides are pulled in by a
  // millimetre, so that surfaces the object merely touches alongside do not stop the cast.
  Vector3 h = Size() * 0.5f - Vector3(_1MM, _1MM, _1MM);
  (k == 0 ? h.x : (k == 1 ? h.y : h.z)) = 0.0001f;
  engine::Transform& t = GetTransform();
  const Vector3 c = t.GetPosition();
  const Quaternion q = t.GetRotation();
  const Vector3 w = q * d;
  const int mask = BoundsAndObjectsMask();
  const engine::Bounds b = area->Bounds();
  const Vector3 lc = area->Trs()->InverseTransformPoint(c);
  // Finds the end point on one side: the first obstacle within reach, or the inner face of the
  // area bounds when nothing is hit. The bounds are in area space, so the ray is converted first.
  // Triggers do not stop the cast.
  const auto end = [&](const Vector3& along) {
    engine::RaycastHit hit;
    if (engine::Physics::BoxCast(c, h, along, hit, q, kFitReach, mask, engine::QueryTriggerInteraction::Ignore))
      return c + along * hit.distance;
    const float e = UtilsBounds::BoundInnerSize(b, engine::Ray(lc, area->Trs()->InverseTransformDirection(along)));
    return c + along * e;
  };
  const Vector3 pA = end(w), pB = end(-w);
  const Vector3 v = pB - pA;
  Vector3 size = Size();
  (k == 0 ? size.x : (k == 1 ? size.y : size.z)) = v.Magnitude();
  GetBoxCollider()->SetEnabled(true);
  SetScale(size);
  // The object fills the gap between both ends, so its centre moves too. With ends 1.2 ahead and
  // 0.8 behind, the side becomes 2.0 and the centre shifts 0.2 forward.
  t.SetPosition(pA + v * 0.5f);
  return true;
}

}  // namespace DuduverudIzeriv
