// RoomObject: putting the object onto the floor, a wall, another object or the ceiling, the
// sticking and alignment steps that follow, and the rotation kept in `currentRotation`.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utils/UtilsBounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/RoomManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kFloorStickOffset = 0.2f;
// The small vertical share keeps a wall piece from being drawn to the floor or ceiling unless it
// nearly touches it.
const Vector3 kWallStickOffset(0.1f, 0.01f, 0.1f);
constexpr float kStickReachShare = 0.2f;  // of the box size
constexpr float kBottomEdgeReach = 0.025f;
// Cosine limit: directions within about 8 degrees count as the same facing.
constexpr float kFacingTolerance = 0.99f;
// Cosine limit: a second wall must face within 60 degrees of the tested side to form a corner.
constexpr float kCornerTolerance = 0.5f;
constexpr int kRotationSnapStep = 45;
constexpr int kRotationSnapWithin = 5;

// The room manager's snapping settings; the defaults (enabled, 0.2 m) while no manager exists.
const BindingSettings& ObjectsBinding() {
  // Static because a reference to it is returned.
  static const BindingSettings kDefault;
  const BindingSettings* bs = RoomManager::ObjectsBindingSettings();
  return bs ? *bs : kDefault;
}

bool IsWallHit(const DirectionalRaycastHit& h) {
  const engine::Collider* c = h.hit.GetCollider();
  return c && c->GetSceneObject().CompareTag(RoomManager::WallTag);
}

// The hits keep their cast order, which the stable sort in StickWithAlignByWallNormal relies on.
std::vector<DirectionalRaycastHit> WallHits(const std::vector<DirectionalRaycastHit>& hits) {
  std::vector<DirectionalRaycastHit> walls;
  for (const DirectionalRaycastHit& h : hits)
    if (IsWallHit(h)) walls.push_back(h);
  return walls;
}

RoomObject* RoomObjectOf(const engine::Collider* c) {
  return c ? c->GetSceneObject().GetComponent<RoomObject>() : nullptr;
}

// Switches a box collider off for one set of casts and back to what it was.
class ColliderOff {
 public:
  // Accepts null, in which case both ends do nothing. A collider already disabled is left disabled
  // afterwards, so guards may nest.
  explicit ColliderOff(engine::BoxCollider* c) : c_(c), was_(c && c->IsEnabled()) {
    if (c_) c_->SetEnabled(false);
  }
  ~ColliderOff() {
    if (c_) c_->SetEnabled(was_);
  }
  ColliderOff(const ColliderOff&) = delete;
  ColliderOff& operator=(const ColliderOff&) = delete;

 private:
  engine::BoxCollider* c_;
  bool was_;
};

}  // namespace

/* SURFACE OFFSET */

Vector3 RoomObject::ObjectBoundSizeOffset(const Vector3& pos, const Vector3& normal) const {
  const engine::Bounds lb = LocalBounds();
  // A box of zero size rests on the point itself, without the gap.
  if (lb.size() == Vector3::Zero()) return pos;
  const BoxArea* area = ParentArea();
  // The normal comes in the area's frame while the box is in the object's own, so the direction
  // goes to world and then to local. Without an area the normal is taken as a world direction.
  const Vector3 worldDir = area && area->Trs() ? area->Trs()->TransformDirection(-normal) : -normal;
  const Vector3 localDir = GetTransform().InverseTransformDirection(worldDir);
  // Distance from the box centre to its surface on the side facing the support, plus a small gap.
  // An upright box 0.6 high on a floor with normal (0,1,0) is raised by 0.3 plus _1MM.
  const float a = UtilsBounds::BoundInnerSize(lb, engine::Ray(lb.center, localDir)) + _1MM;
  return pos + normal * a;
}

/* PLACEMENT ENTRIES */

void RoomObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  // Set before the collision test below, so a refused placement still changes lastPlacement, while
  // position and rotation stay as they were.
  lastPlacement = ObjectPlacement::Floor;
  FindClosestFloor(localPos);
  Vector3 p = localPos;
  // A zero normal means that the point is already the wanted position: it gets no box offset here
  // and no normalOffset later.
  if (localNormal != Vector3::Zero()) p = ObjectBoundSizeOffset(p, localNormal);
  if (!DisableObjsCollisions() && CheckPenetrationToOtherObject(p)) return;
  PlaceToPosition(p, localNormal);
}

void RoomObject::PlaceToRoof(const Vector3& localPos, const Vector3& localNormal) {
  lastPlacement = ObjectPlacement::Roof;
  FindClosestFloor(localPos);
  // Unlike floor and wall placement, this makes no penetration test, so another object in the way
  // does not refuse it.
  PlaceToPosition(ObjectBoundSizeOffset(localPos, localNormal), localNormal);
}

void RoomObject::PlaceToPosition(const Vector3& localPos, const Vector3& localNormal) {
  PlaceToPosition(localPos, localNormal, [this] { UpdateWallsAndObjectsOffset(); });
}

void RoomObject::PlaceToPosition(const Vector3& localPos, const Vector3& localNormal,
                                 const std::function<void()>& stickAction) {
  // Position and rotation are set before stickAction because the sticking casts use the transform
  // as it stands. The shift by normalOffset follows, so that sticking cannot take it back.
  SetLPos(localPos);
  GetTransform().SetLocalRotation(Quaternion::Euler(StickedRotation()));
  if (stickAction) stickAction();
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(t.GetLocalPosition() + localNormal * normalOffset);
  AfterPlacement(true);
}

void RoomObject::UpdateWallsAndObjectsOffset() {
  // The room bounds come first, then overlaps are resolved, and only then is the object drawn to
  // neighbours, so the last step starts from a place already corrected.
  StickToBounds(kFloorStickOffset);
  MovePositionByCollisions(BoundsAndObjectsMask());
  // If neither condition below adds a layer, the mask stays 0 and StickWithAlignByWallNormal
  // returns at once.
  int mask = 0;
  if (parentComplexObj.Exists() || HasBit(Placement(), ObjectPlacement::OtherObjects)) mask = engine::LayerMask::Bit(mainLayer);
  if (const IRoomObjectsFloors* plan = PlanAreaFloors()) {
    const int bound = plan->PlanAreaBoundLayer();
    // The range test is needed because shifting an int by a negative count or by 32 and more is
    // undefined.
    if (bound >= 0 && bound < 32) mask |= 1 << bound;
  }
  StickWithAlignByWallNormal(mask, ObjectsBinding());
}

void RoomObject::PlaceToOtherObjects(const Vector3& localPos, const Vector3& localNormal, bool isRendererHit) {
  lastPlacement = ObjectPlacement::OtherObjects;
  FindClosestFloor(localPos);
  Vector3 p = localPos;
  if (localNormal != Vector3::Zero()) p = ObjectBoundSizeOffset(p, localNormal);
  if (engine::Mathf::Approximately(localNormal.SqrMagnitude(), 0.0f)) {
    GetTransform().SetLocalRotation(Quaternion::Euler(StickedRotation()));
  } else {
    this->localNormal = Vector3::Normalize(localNormal);
    // An upward normal, as on a table top, makes this return without turning, so the object keeps
    // the local rotation it had.
    UpdateOnWallRotation(this->localNormal);
  }
  SetLPos(p);
  StickToBounds(0.0f);
  const Vector3 o = ObjectsBinding().GetOffsetAxis();
  // When the hit came from a renderer the vertical reach is zero, which keeps the height that the
  // hit gave.
  StickToOtherObjects(true, engine::LayerMask::Bit(mainLayer), Vector3(o.x, isRendererHit ? 0.0f : o.y, o.z));
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(t.GetLocalPosition() + localNormal * normalOffset);
  AfterPlacement(false);
}

void RoomObject::PlaceToWall(const Vector3& localPos, const Vector3& localNormal, engine::Collider* col) {
  (void)col;
  // Remembered so that SetRotation can align the object to the same wall later without a new hit.
  this->localNormal = localNormal;
  lastPlacement = ObjectPlacement::Wall;
  FindClosestFloor(localPos);
  const Vector3 p = ObjectBoundSizeOffset(localPos, localNormal);
  if (!DisableObjsCollisions() && CheckPenetrationToOtherObject(p)) return;
  SetLPos(p);
  // The object is turned before any sticking, because the distances to the bounds depend on how
  // the box lies.
  UpdateOnWallRotation(localNormal);
  StickToBounds(kWallStickOffset);
  MovePositionByCollisions(BoundsAndObjectsMask(), true);
  // Binding to the set height comes before sticking to neighbours, so the edge alignment below can
  // still correct it.
  TryBindPositionByDistanceFromFloor(0.1f);
  const BindingSettings& bs = ObjectsBinding();
  StickToOtherObjectsAlignByBottomEdge(true, BoundsAndObjectsMask(), bs);
  // The large distance is only how far to search for matching objects. The 0.2 decides whether one
  // is near enough in line to move to.
  if (bs.enabled) AlignByObjectsWithSameSkin(1000.0f, localNormal, 0.2f, true);
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(t.GetLocalPosition() + localNormal * normalOffset);
  AfterPlacement(false);
}

// Last step of a placement: the transform must be final here, because the handle and the wall
// distances are taken from it.
void RoomObject::AfterPlacement(bool moveHandle) {
  if (ComplexObject* parent = parentComplexObj.Get()) parent->UpdateBoundsInNextFrame();
  if (moveHandle) UpdateHandlePosition();
  UpdateMetrics();
  UpdateWallMetrics();
}

/* STICKING */

void RoomObject::StickToFloorBounds(const Vector3& stickOffset) {
  const std::shared_ptr<IRoomObjectsFloor> floor = ParentFloor();
  if (!floor) return;
  engine::Transform* floorTrs = floor->FloorTransform();
  if (!floorTrs) return;
  const BoxArea::WallDistances w = floor->GetWallDistances(*this);
  // GetStickToBoundsMovement receives a plain array, so this order carries the meaning of the six
  // values. Swapping two would still compile and move the object the wrong way.
  const float dists[6] = {w.top, w.bottom, w.right, w.left, w.forward, w.back};
  const Vector3 move = GetStickToBoundsMovement(dists, stickOffset);
  engine::Transform& t = GetTransform();
  // The movement is in the floor's frame. TransformDirection turns it into world space without
  // applying the floor's scale.
  t.SetPosition(t.GetPosition() + floorTrs->TransformDirection(move));
}

namespace {

// 20 % of the box per axis in the facial frame, clamped by the binding distance.
Vector3 StickReach(const RoomObject& ro, const BindingSettings& bs) {
  // The reach grows with the box: a side of 0.5 gives 0.1 and a side of 2 gives 0.4, before the
  // turn and the clamp.
  Vector3 r = ro.LocalBounds().size() * kStickReachShare;
  r = Quaternion::Inverse(ro.GetLocalRotationByFacialDirection()) * r;
  return bs.ClampAxisOffset(r);
}

}  // namespace

// The result tells whether a neighbour was hit, not whether the object was turned. False comes
// from an empty mask, disabled binding or no hit.
bool RoomObject::StickWithAlignByWallNormal(int layerMask, const BindingSettings& bs) {
  if (layerMask == 0 || !bs.enabled) return false;
  std::vector<DirectionalRaycastHit> hits;
  StickToOtherObjects(false, layerMask, StickReach(*this, bs), hits, false);
  if (hits.empty()) return false;
  // A corner fit already decides the facing, so the wall alignment below must not turn the object
  // again.
  if (DoFitIntoCorner(hits, layerMask)) return true;
  if (!PlanAreaFloors() || !enableWallAutoRotation) return true;
  std::vector<DirectionalRaycastHit> walls = WallHits(hits);
  if (walls.empty()) return true;
  const Vector3 f = GetWorldForwardByFacialDirection();
  // priorityNormal holds the wall faced last, so an object moved near two walls does not flip
  // between them. With (0,0,1) remembered and hits of normals (1,0,0) and (0,0,1), the products
  // are 0 and 1, and the second wall is sorted to the front.
  if (priorityNormal == Vector3::Zero()) priorityNormal = f;
  const Vector3 key = priorityNormal;
  // Equal keys keep the cast order: forward before right.
  std::stable_sort(walls.begin(), walls.end(), [&key](const DirectionalRaycastHit& a, const DirectionalRaycastHit& b) {
    return Vector3::Dot(a.hit.normal, key) > Vector3::Dot(b.hit.normal, key);
  });
  const Vector3 normal = walls.front().hit.normal;
  priorityNormal = normal;
  if (Vector3::Dot(f, normal) >= kFacingTolerance) return true;
  LookAtFacialDirection(normal);
  // Turning the box can push its corners into a neighbour or open a gap, so overlaps are resolved
  // first and the object is then pulled back towards the earlier hits.
  MovePositionByCollisions(BoundsAndObjectsMask());
  PullToStickHits(hits, BoundsAndObjectsMask());
  return true;
}

bool RoomObject::DoFitIntoCorner(const std::vector<DirectionalRaycastHit>& hits, int layerMask) {
  if (!m_bFitIntoCorner) return false;
  const std::vector<DirectionalRaycastHit> walls = WallHits(hits);
  if (walls.size() < 2) return false;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const Vector3 w = walls[i].hit.normal;
    // s is the right-hand side of an object facing away from wall i. In a square corner with
    // normals (0,0,1) and (1,0,0), the first gives s = (1,0,0), which matches the other wall.
    // Starting from the second, s is (0,0,-1) and the product is -1. Only one facing passes,
    // whichever wall was hit first.
    const Vector3 s = Quaternion::LookRotation(w, Vector3::Up()) * Vector3::Right();
    for (std::size_t j = 0; j < walls.size(); ++j) {
      if (j == i || Vector3::Dot(s, walls[j].hit.normal) <= kCornerTolerance) continue;
      LookAtFacialDirection(w);
      MovePositionByCollisions(layerMask);
      PullToStickHits(hits, layerMask);
      return true;
    }
  }
  return false;
}

void RoomObject::PullToStickHits(const std::vector<DirectionalRaycastHit>& hits, int mask) {
  const Vector3 half = LocalBounds().extents;
  ColliderOff off(GetBoxCollider());
  for (const DirectionalRaycastHit& h : hits) {
    // Read again for each hit, so the pulls add up and a later cast starts where the earlier one
    // left the object.
    Vector3 pos = WPos();
    // Limits the cast, and so the pull, to the distance of the old hit point.
    const float reach = (h.hit.point - pos).Magnitude();
    engine::RaycastHit rh;
    if (!engine::Physics::BoxCast(pos, half, h.direction, rh, GetTransform().GetRotation(), reach, mask,
                                  engine::QueryTriggerInteraction::Ignore))
      continue;
    // Already within the gap: going on would give a zero or negative step and push the object
    // away. A free distance of 0.05 moves it by 0.05 less _1MM.
    if (rh.distance <= _1MM) continue;
    pos += h.direction * (rh.distance - _1MM);
    SetWPos(pos);
  }
}

bool RoomObject::TryBindPositionByDistanceFromFloor(float bindDistance) {
  const ComplexObject* parent = parentComplexObj.Get();
  const std::shared_ptr<IRoomObjectsFloor> floor = ParentFloor();
  if (!parent || !floor) return false;
  engine::Transform* floorTrs = floor->FloorTransform();
  if (!floorTrs) return false;
  const Vector3 p = floorTrs->InverseTransformPoint(WPos());
  // The bound distance is meant for the lower side, so half the height is added to get the centre.
  // With a distance of 0.9 and a height of 0.6 the target is 1.2: for a bindDistance of 0.1, a
  // centre at 1.27 is moved there and one at 1.35 is not.
  const float target = parent->bindDistanceFromFloor + LocalBounds().size().y * 0.5f;
  if (std::fabs(p.y - target) >= bindDistance) return false;
  SetWPos(floorTrs->TransformPoint(Vector3(p.x, target, p.z)));
  return true;
}

bool RoomObject::StickToOtherObjectsAlignByBottomEdge(bool includeVertical, int layerMask, const BindingSettings& bs) {
  if (!bs.enabled) return false;
  Vector3 reach = StickReach(*this, bs);
  // Only the sideways reach follows the box size. Up, down and towards the wall, just a near
  // neighbour may attract the object.
  reach.y = kBottomEdgeReach;
  reach.z = kBottomEdgeReach;
  std::vector<DirectionalRaycastHit> hits;
  const bool stuck = StickToOtherObjects(includeVertical, layerMask, reach, hits, true);
  FitIntoCornerAndAlignToBottomEdge(hits, layerMask, bs.distance);
  // Reports the sticking alone. An edge alignment in the step before does not show in the result.
  return stuck;
}

void RoomObject::FitIntoCornerAndAlignToBottomEdge(const std::vector<DirectionalRaycastHit>& hits, int layerMask,
                                                   float stickDist) {
  DoFitIntoCorner(hits, layerMask);
  float tolerance = stickDist;
  for (const DirectionalRaycastHit& h : hits) {
    // Neighbours above or below are skipped, as edges are lined up only with those at the sides.
    if (std::fabs(Vector3::Dot(h.direction, Vector3::Up())) > 0.5f) continue;
    const RoomObject* other = RoomObjectOf(h.hit.GetCollider());
    if (!other) continue;
    // Halved before each comparison, the first included: a stickDist of 0.2 allows 0.1 for the
    // first side neighbour and 0.05 for the second. Earlier hits thus have priority, and the first
    // match ends the search.
    tolerance *= 0.5f;
    engine::Transform& t = GetTransform();
    // Top edges are tried before bottom ones. With the neighbour's top at 2.10 and ours at 2.05,
    // the object rises by 0.05.
    const float dTop = other->GetFacePositionByFD(Vector3::Up()).y - GetFacePositionByFD(Vector3::Up()).y;
    if (std::fabs(dTop) <= tolerance) {
      t.SetPosition(t.GetPosition() + Vector3(0, dTop, 0));
      return;
    }
    const float dBottom = other->GetFacePositionByFD(Vector3::Down()).y - GetFacePositionByFD(Vector3::Down()).y;
    if (std::fabs(dBottom) <= tolerance) {
      t.SetPosition(t.GetPosition() + Vector3(0, dBottom, 0));
      return;
    }
  }
}

std::vector<engine::RaycastHit> RoomObject::GetHitsForObjectsWithSameSkin(const Vector3& pos, const Vector3& upNormal,
                                                                          const Vector3& fwdNormal, float dist) {
  std::vector<engine::RaycastHit> all;
  {
    // The guard covers the cast only, so the own collider is back in its former state while the
    // hits are filtered.
    ColliderOff off(GetBoxCollider());
    all = BoxCastAllCollidersSidedByNormal(pos, upNormal, fwdNormal, dist);
  }
  const engine::Transform* skin = SkinTrs();
  std::vector<engine::RaycastHit> same;
  if (!skin) return same;
  // Skins are compared by scene object name, not by pointer, so separate instances of one model
  // match.
  const std::string& skinName = skin->GetSceneObject().GetName();
  const ComplexObject* parent = parentComplexObj.Get();
  for (const engine::RaycastHit& h : all) {
    const RoomObject* other = RoomObjectOf(h.GetCollider());
    if (!other || other == this) continue;
    const engine::Transform* otherSkin = other->SkinTrs();
    if (!otherSkin || otherSkin->GetSceneObject().GetName() != skinName) continue;
    // Inside a complex object only members of the same one count. An object without a parent
    // accepts matches from anywhere.
    if (parent && other->parentComplexObj.Get() != parent) continue;
    same.push_back(h);
  }
  return same;
}

void RoomObject::AlignByObjectsWithSameSkin(float alignDistance, const Vector3& localNormal, float stickOffset,
                                            bool includeVertical) {
  const BoxArea* area = ParentArea();
  if (!area || !area->Trs() || !SkinTrs()) return;
  const Vector3 n = area->Trs()->TransformDirection(localNormal);
  engine::Transform& t = GetTransform();
  // Changes gather in this copy and are written once at the end. The second search therefore
  // starts at the corrected height, while c stays the centre from before the call.
  Vector3 pos = t.GetPosition();
  const Vector3 c = t.TransformPoint(GetBoxCollider()->GetCenter());
  // The hit whose collider centre is nearest in height to ours (the first of equals).
  auto closestInHeight = [&c](const std::vector<engine::RaycastHit>& hits, Vector3& center) {
    float best = 0;
    bool found = false;
    for (const engine::RaycastHit& h : hits) {
      const engine::Collider* col = h.GetCollider();
      if (!col) continue;
      const Vector3 cc = col->GetBounds().center;
      const float d = std::fabs(cc.y - c.y);
      if (!found || d < best) {
        best = d;
        center = cc;
        found = true;
      }
    }
    return found;
  };
  Vector3 center;
  if (closestInHeight(GetHitsForObjectsWithSameSkin(pos, Vector3::Up(), n, alignDistance), center) &&
      std::fabs(center.y - c.y) <= stickOffset)
    pos.y = center.y;
  if (includeVertical &&
      closestInHeight(GetHitsForObjectsWithSameSkin(pos, Vector3::Cross(Vector3::Up(), n), n, 3.0f), center)) {
    // X and Z are judged together by their distance in plan. With a stickOffset of 0.2, offsets of
    // 0.12 and 0.09 make 0.15, so both are taken over; otherwise neither is.
    const float dx = center.x - c.x, dz = center.z - c.z;
    if (std::sqrt(dx * dx + dz * dz) <= stickOffset) {
      pos.x = center.x;
      pos.z = center.z;
    }
  }
  t.SetPosition(pos);
}

/* ROTATION */

Vector3 RoomObject::StickedRotation() const {
  // Only the Y angle snaps, and currentRotation itself is not changed. This lets small steps add
  // up: from 45 in steps of 2, the stored 47 and 49 still show as 45, and 51 breaks free. Writing
  // the snapped angle back would hold the object at 45 for good.
  const float a = currentRotation.y;
  const float rounded = engine::Mathf::Round(a);  // halves to even
  float y = a;
  // Keeps the conversion to long within range. A huge angle or NaN fails the test and is returned
  // unsnapped.
  if (std::fabs(rounded) < 1e7f) {
    const long r = static_cast<long>(rounded);
    // Looks up to five degrees ahead for a multiple of 45: from 43, i = 2 reaches 45. The second
    // loop looks back the same way, so 50 also gives 45.
    for (int i = 1; i <= kRotationSnapWithin; ++i)
      if ((r + i) % kRotationSnapStep == 0) y = static_cast<float>(r + i);
    for (int j = 1; j <= kRotationSnapWithin; ++j)
      if ((r - j) % kRotationSnapStep == 0) y = static_cast<float>(r - j);
  }
  return {currentRotation.x, y, currentRotation.z};
}

void RoomObject::SetRotation(bool bAlign) {
  if (lastPlacement == ObjectPlacement::Wall)
    UpdateOnWallRotation(localNormal);
  else
    UpdateOnFloorRotation();
  // Sticking follows the turn, since the turned box reaches differently towards the bounds.
  // Measuring comes after both.
  if (bAlign) StickToBounds(0.0f);
  UpdateMetrics();
  UpdateWallMetrics();
}

void RoomObject::UpdateOnFloorRotation() { GetTransform().SetLocalRotation(Quaternion::Euler(StickedRotation())); }

void RoomObject::UpdateOnWallRotation(const Vector3& localNormal) {
  // A zero normal has no direction, and an upward one is parallel to the up vector, which leaves
  // LookRotation without a defined heading. The present rotation is kept in both cases.
  if (localNormal == Vector3::Zero() || Vector3::Normalize(localNormal) == Vector3::Up()) return;
  // The product applies from right to left: the user's own rotation, then the facial turn, then
  // the turn onto the wall normal. Another order would spin the object about the wrong axes.
  GetTransform().SetLocalRotation(Quaternion::LookRotation(localNormal, Vector3::Up()) *
                                  GetLocalRotationByFacialDirection() * Quaternion::Euler(StickedRotation()));
}

void RoomObject::SetCurrentRotationByNormal(const Vector3& localNormal) {
  if (!enableWallAutoRotation) return;
  // The angles are stored as well as applied, so later manual steps go on from the wall's
  // direction.
  currentRotation =
      (Quaternion::LookRotation(localNormal, Vector3::Up()) * GetLocalRotationByFacialDirection()).EulerAngles();
  GetTransform().SetLocalRotation(Quaternion::Euler(StickedRotation()));
}

void RoomObject::SetRotationX(float value) {
  // Repeat wraps into 0 up to 360: 370 becomes 10 and -90 becomes 270. The setters only store the
  // angle; SetRotation brings it to the transform.
  currentRotation.x = engine::Mathf::Repeat(value, 360.0f);
  MovePositionByCollisions(BoundsAndObjectsMask());
}

void RoomObject::SetRotationY(float value) {
  currentRotation.y = engine::Mathf::Repeat(value, 360.0f);
  MovePositionByCollisions(BoundsAndObjectsMask());
  // A manual turn about Y wins from here on: StickWithAlignByWallNormal and
  // SetCurrentRotationByNormal no longer turn the object to a wall while this is false.
  enableWallAutoRotation = false;
}

void RoomObject::SetRotationZ(float value) {
  currentRotation.z = engine::Mathf::Repeat(value, 360.0f);
  MovePositionByCollisions(BoundsAndObjectsMask());
}

void RoomObject::SetStepRotation(float val) {
  if (placement == ObjectPlacement::Wall && lastPlacement == ObjectPlacement::Wall && !m_bFitIntoCorner) {
    // On a wall the step should spin the object about its facing axis, which is local Z when the
    // facial forward matches the transform's own, and X otherwise.
    if (ForwardDirection() == GetTransform().GetForward())
      SetRotationZ(currentRotation.z + val);
    else
      SetRotationX(currentRotation.x + val);
  } else {
    SetRotationY(currentRotation.y + val);
  }
  SetRotation(true);
}

void RoomObject::UpdateRotation(const Vector3& r) {
  // Taken as given, without the wrap of the single-axis setters, and enableWallAutoRotation is
  // left alone.
  currentRotation = r;
  SetRotation(true);
}

void RoomObject::SetWorldPosition(const Vector3& p, bool bAlign) {
  GetTransform().SetPosition(p);
  if (bAlign) StickToBounds(0.0f);
  UpdateWallMetrics();
}

void RoomObject::MoveByStep(const Vector3& direction, float step) {
  // A bare move, without sticking, collision handling or new metrics, so a caller who needs these
  // must follow up. The length of direction counts too: length 2 with step 0.1 moves by 0.2.
  GetTransform().SetPosition(GetTransform().GetPosition() + direction * step);
}

}  // namespace DuduverudIzeriv
