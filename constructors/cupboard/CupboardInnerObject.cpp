/*
 * Fits an inner object into a cupboard body: it finds the container around a local point, casts
 * boxes against the body's parts to find the free space, and then sets position and size. The
 * container link, the alignment and the transform's rotation are shared by these steps, so the
 * container has to be found before wall distances are asked for. The same geometry, flattened to
 * rectangles, yields the positions for vertical dimension lines. Records restore the alignment,
 * after which the container is searched for again from the position.
 */
#include "constructors/cupboard/CupboardInnerObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "constructors/cupboard/CupboardArea.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv::Cupboard {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

std::string FloatText(float v) {
  char buf[32];
  // The conversion ignores the locale and writes the shortest text that reads back as the same
  // float, so 0.6f gives "0.6". It adds no terminating zero, hence the string is built up to
  // r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A free column narrower or lower than this gets no dimension line.
constexpr float kRayColumnThreshold = 0.1f;

}  // namespace

void SetActiveInBoundObjects(const ICupboardBoundContainer& container, bool active) {
  // The list must hold no null entries, as each one is dereferenced.
  for (CupboardInnerObject* o : container.InBoundObjects()) o->GetSceneObject().SetActive(active);
}

/* SIZES */

void CupboardInnerObject::SetHeight(float value) {
  const Vector3 s = Size();
  // The arguments run y, z, x: height first, then the depth, which this class calls width, then
  // the extent along x, which it calls length.
  SetScale(value, s.z, s.x);
}

void CupboardInnerObject::SetWidth(float value) {
  const Vector3 s = Size();
  SetScale(s.y, value, s.x);
}

FurnitureAnimation* CupboardInnerObject::FurnAnim() const { return m_furnAnim.Get(); }

std::string CupboardInnerObject::SizeString() const {
  // An object 0.5 wide, 0.8 long and 0.02 high reads "0.5x0.8x0.02".
  return FloatText(Width()) + "x" + FloatText(Length()) + "x" + FloatText(Height());
}

Vector3 CupboardInnerObject::LocalPosition() const { return GetTransform().GetLocalPosition(); }

void CupboardInnerObject::SetScale(float height, float length, float width) { BoxObject::SetScale(height, length, width); }

/* CONTAINER */

CupboardArea* CupboardInnerObject::ParentCupboard() const { return dynamic_cast<CupboardArea*>(ParentArea()); }

ICupboardBoundContainer* CupboardInnerObject::ParentContainer() const {
  // parentContainer_ is a plain pointer that cannot tell when its target is gone. The handle to
  // the body stands guard for it, so read the container through this method and not from the
  // field.
  return containerBody_.Exists() ? parentContainer_ : nullptr;
}

CupboardArea* CupboardInnerObject::CupboardContainer() const {
  // Null when the object lies in a container that is not the cupboard body itself, and DoorOffset
  // is then zero.
  return dynamic_cast<CupboardArea*>(ParentContainer());
}

float CupboardInnerObject::DoorOffset() const {
  CupboardArea* body = CupboardContainer();
  return body ? body->InnerDoorsOffset() : 0.0f;
}

void CupboardInnerObject::SearchParentContainer(const Vector3& localPos) {
  CupboardArea* body = ParentCupboard();
  if (!body) return;
  // When no container is found at the point, the present one is kept, so dragging past the edge
  // does not orphan the object.
  if (ICupboardBoundContainer* c = body->SearchParentContainer(localPos)) ReplaceParentContainer(c);
}

void CupboardInnerObject::ReplaceParentContainer(ICupboardBoundContainer* container) {
  ICupboardBoundContainer* current = ParentContainer();
  if (container == current) return;
  // Tested before the object leaves its old container, so that a refused move changes nothing.
  if (container && container->HoldsInBoundObject(this)) {
    engine::Log::Error(kAlreadyAddedError);
    return;
  }
  // The containers' lists and the link here change together, so that an object is listed where its
  // link points. A null container just removes it from the old one.
  if (current) current->RemoveInBoundObject(this);
  if (container) container->AddInBoundObject(this);
  parentContainer_ = container;
  // Must be renewed with the link, because ParentContainer returns null once this handle is dead.
  containerBody_ = ParentCupboard();
}

bool CupboardInnerObject::CheckParentArea(const Vector3& localPos) {
  ICupboardBoundContainer* c = ParentContainer();
  // Besides testing the point, this shows the object when the point lies in its container; without
  // a container it fails and changes nothing.
  if (!c || !c->ContainerBounds().Contains(localPos)) return false;
  GetSceneObject().SetActive(true);
  return true;
}

void CupboardInnerObject::CopyFrom(const CupboardInnerObject* other) {
  if (!other || other == this) return;
  aligment = other->aligment;
  // Just the link is taken over; the container's list of objects is not changed here.
  parentContainer_ = other->parentContainer_;
  containerBody_ = other->containerBody_;
}

void CupboardInnerObject::OnInitializeParentArea() { SearchParentContainer(LocalPosition()); }

void CupboardInnerObject::OnSkinUpdated() {
  engine::Transform* skin = SkinTrs();
  ICupboardBoundContainer* c = ParentContainer();
  if (!skin || !c) return;
  Vector3 s = skin->GetLocalScale();
  // Taking the absolute value first makes repeated calls harmless: with a sign of -1, both 1 and
  // -1 become -1, and the skin does not flip back and forth.
  s.x = std::fabs(s.x) * c->Sign();
  skin->SetLocalScale(s);
}

void CupboardInnerObject::OnSetSkinGO(engine::SceneObject* go) {
  // A null skin also clears the animation, so none is left over from a previous skin.
  m_furnAnim = go ? go->GetComponentInChildren<FurnitureAnimation>(true) : nullptr;
}

void CupboardInnerObject::OnDestroy() {
  // The container holds plain pointers, so the object must leave its list before it goes away.
  if (ICupboardBoundContainer* c = ParentContainer()) c->RemoveInBoundObject(this);
  parentContainer_ = nullptr;
  BoxObject::OnDestroy();
}

void CupboardInnerObject::SetColliderEnabled(bool enabled) {
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetEnabled(enabled);
}

/* PLACEMENT */

Vector3 CupboardInnerObject::GetBoxcastPoint(const Vector3& localPos, const Vector3& localDir, float dist,
                                             const Vector3& boxSize) {
  CupboardArea* body = ParentCupboard();
  engine::Transform* bt = body ? body->Trs() : nullptr;
  // With no body there is nothing to hit, and the full distance is returned.
  if (!bt) return localPos + localDir * dist;
  // The cast starts inside the object, whose own box would otherwise get in the way.
  SetColliderEnabled(false);
  engine::RaycastHit hit;
  // Only the body's own parts bound its inner objects: what else stands in the room does not.
  const bool hitSomething =
      engine::Physics::BoxCastWithin(*bt, bt->TransformPoint(localPos), boxSize * 0.5f, bt->TransformDirection(localDir),
                                     hit, GetTransform().GetRotation(), dist, engine::Physics::kDefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore);
  SetColliderEnabled(true);
  // The hit distance is in world units but is applied along a local direction, which relies on the
  // body being unscaled.
  if (hitSomething) dist = hit.distance;
  return localPos + localDir * dist;
}

// Returns the two ends of the free space around the point: right and left for a horizontal object,
// top and bottom otherwise. It also leaves the transform in the rotation that it chose.
std::vector<Vector3> CupboardInnerObject::GetBoxcastPointsToObstacles(const Vector3& localPos, float width,
                                                                      float height, bool ignoreRotation) {
  ICupboardBoundContainer* c = ParentContainer();
  const BoxArea::WallDistances d = c ? c->GetWallDistances(localPos) : BoxArea::WallDistances{};
  engine::Transform& t = GetTransform();
  Vector3 axis, box;
  float fwd = 0, back = 0;
  if (aligment == ObjectAligment::Horizontal) {
    t.SetLocalRotation(Quaternion::Identity());
    // The rotation is set before the casts because GetBoxcastPoint takes the box's orientation
    // from the transform.
    axis = Vector3::Right();
    fwd = d.right, back = d.left;
    box = Vector3(kCastThickness, height, width);
  } else if (ignoreRotation) {
    t.SetLocalRotation(Quaternion::Identity());
    axis = Vector3::Up();
    fwd = d.top, back = d.bottom;
    box = Vector3(Length(), kCastThickness, width);
  } else {
    const Quaternion turned = Quaternion::Euler(0, 0, 90);
    t.SetLocalRotation(turned);
    // A quarter turn about z carries the right axis to up, so an upright plank keeps its length
    // along its own x and the same thin cast box serves both alignments.
    axis = turned * Vector3::Right();
    fwd = d.top, back = d.bottom;
    box = Vector3(kCastThickness, height, width);
  }
  // Wall distances can be negative for a point beyond a wall; they are raised to zero so that the
  // cast never runs backwards.
  const Vector3 p0 = GetBoxcastPoint(localPos, axis, std::max(fwd, 0.0f), box);
  const Vector3 p1 = GetBoxcastPoint(localPos, -axis, std::max(back, 0.0f), box);
  return {p0, p1};
}

void CupboardInnerObject::Place(const Vector3& localPos, float width, float height) {
  if (!CheckParentArea(localPos)) return;
  const std::vector<Vector3> p = GetBoxcastPointsToObstacles(localPos, width, height, false);
  // The object fills the gap between the two points. Ends at x = 0.8 and x = -0.2 put its centre
  // at 0.3 and make it 1.0 long.
  GetTransform().SetLocalPosition((p[0] + p[1]) * 0.5f);
  SetScale(height, width, (p[1] - p[0]).Magnitude());
}

void CupboardInnerObject::Place(const Vector3& localPos) {
  // The container comes first, since the placement measures against it, and sticking comes last,
  // since it corrects the position just set.
  SearchParentContainer(localPos);
  PlaceInternal(localPos);
  StickToYbyBoxCast(kStickOffset);
}

void CupboardInnerObject::PlaceX(float x) {
  Vector3 p = LocalPosition();
  p.x = x;
  Place(p);
}

void CupboardInnerObject::PlaceY(float y) {
  Vector3 p = LocalPosition();
  p.y = y;
  Place(p);
}

void CupboardInnerObject::StickToYbyBoxCast(float stickOffset) {
  // The upward cast goes first and the downward one starts from the corrected position, so when
  // both find a surface the lower one decides.
  StickToObjectByBoxCast(1, stickOffset);
  StickToObjectByBoxCast(-1, stickOffset);
}

// Moves the object along its own up axis until its face is 0.001 short of a nearby surface. For a
// plank turned by 90 degrees that axis is horizontal, so it sticks sideways.
void CupboardInnerObject::StickToObjectByBoxCast(float dir, float stickOffset) {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  const float L = Length(), W = Width(), H = Height(), q = H / 4;
  engine::Transform& t = GetTransform();
  const Vector3 up = t.GetUp() * dir;
  // The body's own parts only, as for the placement casts (the whole scene when there is no body).
  const CupboardArea* body = ParentCupboard();
  const engine::Transform* bt = body ? body->Trs() : nullptr;
  SetColliderEnabled(false);
  engine::RaycastHit hit;
  // The cast starts a quarter of the height from the centre, inside the object, so a surface that
  // already cuts slightly into it is found too and pushes it back.
  const Vector3 from = t.TransformPoint(Vector3(0, q * dir, 0));
  const Vector3 half((L - 0.001f) / 2, 0.000005f, W / 2);
  // From the start point the face is q away, so surfaces up to stickOffset beyond the face are
  // reached.
  const float reach = std::fabs(stickOffset) + q;
  const bool hitSomething =
      bt ? engine::Physics::BoxCastWithin(*bt, from, half, up, hit, t.GetRotation(), reach,
                                          engine::Physics::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore)
         : engine::Physics::BoxCast(from, half, up, hit, t.GetRotation(), reach, engine::Physics::kDefaultRaycastLayers,
                                    engine::QueryTriggerInteraction::Ignore);
  SetColliderEnabled(true);
  // With a height of 0.4, q is 0.1. A hit at 0.13 means the surface is 0.03 beyond the face, and
  // the object moves 0.029, leaving the 0.001 gap. A hit nearer than 0.101 gives a negative step
  // and moves it away.
  if (hitSomething) t.SetPosition(t.GetPosition() + up * (hit.distance - (q + 0.001f)));
}

Vector3 CupboardInnerObject::GetVerticalBoxCast(bool bUp) {
  Vector3 dir;
  return GetVerticalBoxCast(bUp, dir);
}

Vector3 CupboardInnerObject::GetVerticalBoxCast(bool bUp, Vector3& localDir) {
  const Vector3 lp = LocalPosition();
  ICupboardBoundContainer* c = ParentContainer();
  const BoxArea::WallDistances d = c ? c->GetWallDistances(lp) : BoxArea::WallDistances{};
  const float dist = bUp ? d.top : d.bottom;
  localDir = bUp ? Vector3::Up() : Vector3::Down();
  const Vector3 s = Size();
  // The box has the object's own height, so the point returned is where its centre would be on
  // touching the obstacle. The distance from the present centre is therefore the free gap, which
  // GetOffsetFromUp and GetOffsetFromDown report.
  return GetBoxcastPoint(lp, GetTransform().GetLocalRotation() * localDir, std::max(dist, 0.0f),
                         Vector3(s.x / 2, s.y + 0.001f, s.z));
}

Vector3 CupboardInnerObject::GetPositionForVerticalOffset(float offset, bool bUp) {
  Vector3 dir;
  const Vector3 p = GetVerticalBoxCast(bUp, dir);
  // Steps back from the touching position. If an unrotated object would touch at y = 1.2, an
  // offset of 0.3 from above gives y = 0.9.
  return p - dir * offset;
}

float CupboardInnerObject::GetOffsetFromUp() { return (GetVerticalBoxCast(true) - LocalPosition()).Magnitude(); }

float CupboardInnerObject::GetOffsetFromDown() { return (GetVerticalBoxCast(false) - LocalPosition()).Magnitude(); }

// Calls PlaceInternal directly, so the container is not searched again and no sticking can alter
// the requested offset.
void CupboardInnerObject::SetOffsetFromUp(float offset) { PlaceInternal(GetPositionForVerticalOffset(offset, true)); }

void CupboardInnerObject::SetOffsetFromDown(float offset) {
  PlaceInternal(GetPositionForVerticalOffset(offset, false));
}

void CupboardInnerObject::RecalculateLocalSkinBounds() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  const Vector3 lp = skin->GetLocalPosition();
  const Quaternion lr = skin->GetLocalRotation();
  // The skin is briefly put at the world position equal to its local one, without rotation, so
  // that the global bounds can be stored as local ones. The saved local position and rotation are
  // then restored.
  skin->SetPosition(lp);
  skin->SetRotation(Quaternion::Identity());
  m_localSkinBounds = UtilsObjectBounds::GetGlobalBoundsOfObject(&skin->GetSceneObject());
  skin->SetLocalPosition(lp);
  skin->SetLocalRotation(lr);
}

/* DIMENSION LINES */

void CupboardInnerObject::ClearMetrics() {
  topMetrics = -1;
  bottomMetrics = -1;
}

engine::Rect CupboardInnerObject::Get2dRect() const {
  float w = Length(), h = Height();
  // An upright object has its length along y, so the sides swap.
  if (aligment == ObjectAligment::Vertical) std::swap(w, h);
  // The slight shrinking keeps objects that only touch from counting as overlapping.
  w -= 0.001f;
  h -= 0.001f;
  const Vector3 p = LocalPosition();
  return engine::Rect(p.x - w / 2, p.y - h / 2, w, h);
}

std::optional<Vector2> CupboardInnerObject::GetTopVerticalRayPosition(float& height) const {
  CupboardArea* body = ParentCupboard();
  if (!body) return std::nullopt;
  const engine::Rect r = Get2dRect();
  const engine::Bounds b = body->Bounds();
  // The column runs from the object's top edge to the top of the body: edges at 1.2 and 2.0 give a
  // height of 0.8. Without a body, height is left unwritten.
  height = std::fabs(b.max().y - r.yMax());
  const engine::Rect column(r.xMin(), r.yMax(), r.width, height);
  const std::vector<PlankObject*> planks = body->PlankObjects();
  return GetClosestVerticalRayPosition(column, {planks.begin(), planks.end()}, true, kRayColumnThreshold);
}

std::optional<Vector2> CupboardInnerObject::GetBottomVerticalRayPosition(float& height) const {
  CupboardArea* body = ParentCupboard();
  if (!body) return std::nullopt;
  const engine::Rect r = Get2dRect();
  const engine::Bounds b = body->Bounds();
  height = std::fabs(b.min().y - r.yMin());
  const engine::Rect column(r.xMin(), b.min().y, r.width, height);
  const std::vector<PlankObject*> planks = body->PlankObjects();
  // For the bottom column the point returned lies on its upper edge, which is the object's lower
  // edge, so both directions start at the object.
  return GetClosestVerticalRayPosition(column, {planks.begin(), planks.end()}, false, kRayColumnThreshold);
}

std::optional<Vector2> CupboardInnerObject::GetClosestVerticalRayPosition(
    const engine::Rect& mainRect, const std::vector<CupboardInnerObject*>& innerObjects, bool isTop,
    float minThreshold) const {
  const float y0 = LocalPosition().y;
  std::vector<CupboardInnerObject*> candidates;
  for (CupboardInnerObject* o : innerObjects)
    if (o && o != this && o->Get2dRect().Overlaps(mainRect)) candidates.push_back(o);
  // Nearest first, since ClosestIn stops at the first horizontal plank it meets. Equal distances
  // keep the body's order.
  std::stable_sort(candidates.begin(), candidates.end(), [y0](const CupboardInnerObject* a, const CupboardInnerObject* b) {
    return std::fabs(a->LocalPosition().y - y0) < std::fabs(b->LocalPosition().y - y0);
  });
  return ClosestIn(mainRect, candidates, isTop, minThreshold);
}

std::optional<Vector2> CupboardInnerObject::ClosestIn(const engine::Rect& mainRect,
                                                      const std::vector<CupboardInnerObject*>& candidates, bool isTop,
                                                      float minThreshold) const {
  engine::Rect r = mainRect;
  for (CupboardInnerObject* c : candidates) {
    const engine::Rect cr = c->Get2dRect();
    if (!cr.Overlaps(mainRect)) continue;
    // An upright plank splits the column into the strips left and right of it, and the wider is
    // tried first. A column from 0 to 1 with a plank from 0.3 to 0.32 gives strips of 0.3 and
    // 0.68; with nothing else in the way the line stands at x = 0.66.
    if (c->aligment == ObjectAligment::Vertical) {
      std::vector<engine::Rect> parts;
      if (cr.xMin() > mainRect.xMin())
        parts.emplace_back(mainRect.xMin(), mainRect.y, cr.xMin() - mainRect.xMin(), mainRect.height);
      if (cr.xMax() < mainRect.xMax())
        parts.emplace_back(cr.xMax(), mainRect.y, mainRect.xMax() - cr.xMax(), mainRect.height);
      // The plank covers the whole width, so there is no room for a line.
      if (parts.empty()) return std::nullopt;
      std::stable_sort(parts.begin(), parts.end(),
                       [](const engine::Rect& a, const engine::Rect& b) { return a.width > b.width; });
      for (const engine::Rect& part : parts)
        if (auto point = ClosestIn(part, candidates, isTop, minThreshold)) return point;
      continue;
    }
    // The nearest horizontal plank limits the line to the stretch they share: a column from 0 to 1
    // and a plank from 0.5 to 1.4 leave 0.5 to 1, with the line at x = 0.75. Planks farther away
    // are not looked at.
    const float xMin = std::max(mainRect.xMin(), cr.xMin());
    const float xMax = std::min(mainRect.xMax(), cr.xMax());
    r = engine::Rect(xMin, mainRect.y, std::fabs(xMin - xMax), mainRect.height);
    break;
  }
  if (r.width < minThreshold || r.height < minThreshold) return std::nullopt;
  return Vector2(r.center().x, isTop ? r.yMin() : r.yMax());
}

/* RECORDS */

void CupboardInnerObject::Serialize_CupboardInnerObject(Serialization::CupboardInnerObjectData& data) const {
  data.aligment = static_cast<std::int32_t>(aligment);
}

std::shared_ptr<Serialization::BoxObjectData> CupboardInnerObject::Serialize() {
  auto data = std::make_shared<Serialization::CupboardInnerObjectData>();
  // The record is created as the derived type so that Deserialize can recognise it and read the
  // alignment back.
  Serialize_BoxObject(data.get());
  Serialize_CupboardInnerObject(*data);
  return data;
}

void CupboardInnerObject::Deserialize(const Serialization::BoxObjectData& data) {
  BoxObject::Deserialize(data);
  LoadSkinByUrlOrFromResources(&data);
  // A record of another type leaves the alignment unchanged. In a matching one, 1 means vertical
  // and any other value falls back to horizontal.
  if (const auto* d = dynamic_cast<const Serialization::CupboardInnerObjectData*>(&data))
    aligment = d->aligment == 1 ? ObjectAligment::Vertical : ObjectAligment::Horizontal;
  // The container is not part of what this class writes, so it is found again from the object's
  // position.
  SearchParentContainer(LocalPosition());
}

}  // namespace DuduverudIzeriv::Cupboard
