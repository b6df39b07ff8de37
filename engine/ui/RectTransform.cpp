/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle, and keeps the object's
 * Transform and the layout bookkeeping in step with them. A setter stores its value and calls
 * Changed, which informs the layout system and then runs SyncWith to write the local position and
 * carry a changed rectangle down to the children. Each parent holds lists of children to visit in
 * a layout pass and of children to move when it is resized. Flags in the child tell whether it is
 * on those lists, so list and flag must change together. The last part converts between local and
 * screen space for overlay and world canvases.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_set>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Keeps the first entry of each child still under `parent`. A rectangle that no pass visits
// runs it on its lists whenever they double, so they stay within twice its children.
void DropGoneAndRepeated(std::vector<Handle<Transform>>& list, const Transform& parent) {
  std::unordered_set<const Transform*> seen;
  std::erase_if(list, [&](const Handle<Transform>& h) {
    const Transform* c = h.Get();
    return !c || c->GetParent() != &parent || !seen.insert(c).second;
  });
}
}  // namespace

void RectTransform::OnCreate() {
  // Comes before the first sync, so that a parent already synced has this child on its off-pivot
  // lists and moves it at the next resize.
  NoteAnchorsInParent();
  GetTransform().WatchPlacement();
  SyncTransforms();
  MarkLayoutDirty();
}

void RectTransform::OnEnable() { MarkLayoutDirty(); }
void RectTransform::OnDisable() { MarkLayoutDirty(); }

void RectTransform::OnTransformParentChanged() {
  // The next write of the new parent's children includes this one.
  // The old parent's lists no longer count.
  links_.listedInParent = links_.inParentOffPivot[0] = links_.inParentOffPivot[1] = false;
  // Needs the flags cleared above: an axis still flagged as listed would be skipped, and the new
  // parent would not move this child when resized.
  NoteAnchorsInParent();
  SyncTransforms();  // placed in the new parent's rectangle
  MarkLayoutDirty();
}

void RectTransform::OnTransformChildrenChanged() { MarkLayoutDirty(); }

void RectTransform::MarkLayoutDirty() {
  layoutDirty_ = true;
  layoutSizes_[0].valid = layoutSizes_[1].valid = false;
  // Each rectangle on the way up lists the child the change came through.
  Transform* child = &GetTransform();
  RectTransform* childRect = this;
  for (Transform* t = child->GetParent(); t; child = t, t = t->GetParent()) {
    RectTransform* rt = Of(t->GetSceneObject());
    if (!rt) {
      childRect = nullptr;
      continue;
    }
    if (!childRect) {
      // The child the change came through has no rectangle, hence no flag to record a listing, so
      // the pass is told to walk every child here.
      rt->links_.walkAllChildren = true;
    } else if (!childRect->links_.listedInParent) {
      childRect->links_.listedInParent = true;
      // Listing comes before the dirty test below, because a parent that is already dirty through
      // another child may not have listed this one yet.
      rt->AddListed(*child);
    }
    if (rt->layoutDirty_) break;  // and so are its ancestors, each listing the way down
    rt->layoutDirty_ = true;
    rt->layoutSizes_[0].valid = rt->layoutSizes_[1].valid = false;
    childRect = rt;
  }
}

// Tells just the direct parent and marks nothing dirty, unlike MarkLayoutDirty. Without a parent
// rectangle the flag stays clear.
void RectTransform::ListInParent() {
  if (links_.listedInParent) return;
  Transform* parent = GetTransform().GetParent();
  if (!parent) return;
  if (RectTransform* rt = Of(parent->GetSceneObject())) {
    links_.listedInParent = true;
    rt->AddListed(GetTransform());
  }
}

void RectTransform::AddListed(Transform& child) {
  auto& list = links_.listedChildren;
  if (list.size() >= links_.pruneAt && !LayoutRebuilder::InPass()) {  // a pass walks the list by index
    DropGoneAndRepeated(list, GetTransform());
    // Doubling the threshold spreads the cost of pruning: 16 entries that shrink to 10 are pruned
    // again at 20.
    links_.pruneAt = std::max<std::size_t>(16, list.size() * 2);
  }
  list.emplace_back(&child);
}

bool RectTransform::PinnedAtParentPivot(const RectTransform& parent, int axis) const {
  // An anchor equal to the parent's pivot lies at 0 in the parent's coordinates. With pivot 0.5
  // and width 200 the parent's rectangle starts at -100 and the anchor is at -100 + 100 = 0; at
  // width 300 it is -150 + 150 = 0. Anchors that span a range depend on the size, so they do not
  // count as pinned.
  return axis == 0 ? anchorMin_.x == anchorMax_.x && anchorMin_.x == parent.pivot_.x
                   : anchorMin_.y == anchorMax_.y && anchorMin_.y == parent.pivot_.y;
}

void RectTransform::NoteAnchorsInParent() {
  RectTransform* parent = GetParentRectTransform();
  if (!parent) return;
  if (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y) parent->links_.mayStretchChildren = true;
  for (int axis = 0; axis < 2; ++axis) {
    // Listing is one-way here: a child that becomes pinned stays on the list until SyncWith meets
    // it and drops it.
    if (links_.inParentOffPivot[axis] || PinnedAtParentPivot(*parent, axis)) continue;
    links_.inParentOffPivot[axis] = true;
    parent->AddOffPivot(axis, GetTransform());
  }
}

void RectTransform::AddOffPivot(int axis, Transform& child) {
  auto& list = links_.offPivot[axis];
  if (list.size() >= links_.offPivotPruneAt[axis]) {
    DropGoneAndRepeated(list, GetTransform());
    links_.offPivotPruneAt[axis] = std::max<std::size_t>(16, list.size() * 2);
  }
  list.emplace_back(&child);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (Same(v, anchorMin_)) return;
  anchorMin_ = v;
  NoteAnchorsInParent();
  Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (Same(v, anchorMax_)) return;
  anchorMax_ = v;
  NoteAnchorsInParent();
  Changed(true);
}
void RectTransform::SetPivot(Vector2 v) {
  if (Same(v, pivot_)) return;
  pivot_ = v;
  // Set before Changed, whose sync reads it and rebuilds the off-pivot lists if the rectangle
  // differs.
  links_.offPivotUnknown = true;  // which children sit at the pivot changes
  Changed(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (Same(v, anchoredPosition_)) return;
  anchoredPosition_ = v;
  Changed(false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (Same(v, sizeDelta_)) return;
  sizeDelta_ = v;
  Changed(true);
}

Vector2 RectTransform::GetOffsetMin() const {
  // The offsets are the rectangle's lower and upper corners measured from its anchors. Position
  // 10, size delta 100 and pivot 0.5 give -40 here and 60 from GetOffsetMax.
  return anchoredPosition_ - Vector2(sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::GetOffsetMax() const {
  return anchoredPosition_ + Vector2(sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y));
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - GetOffsetMin();
  if (offset.x == 0 && offset.y == 0) return;
  // The opposite corner stays put. Moving the minimum from -40 to -20 in that example makes the
  // size delta 80 and the position 20, so the maximum is still 20 + 40 = 60.
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y));
  Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - GetOffsetMax();
  if (offset.x == 0 && offset.y == 0) return;
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
  Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parent = GetParentRect().size();
  const float anchorSpan = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  float& delta = i == 0 ? sizeDelta_.x : sizeDelta_.y;
  // Takes off what the anchors already contribute: in a parent 400 wide with anchors 0.5 apart, a
  // size of 250 needs a delta of 50.
  const float value = size - (i == 0 ? parent.x : parent.y) * anchorSpan;
  if (delta == value) return;
  delta = value;
  Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool fromMax = edge == Edge::Right || edge == Edge::Top;
  const float anchor = fromMax ? 1.0f : 0.0f;
  float& aMin = horizontal ? anchorMin_.x : anchorMin_.y;
  float& aMax = horizontal ? anchorMax_.x : anchorMax_.y;
  float& delta = horizontal ? sizeDelta_.x : sizeDelta_.y;
  float& position = horizontal ? anchoredPosition_.x : anchoredPosition_.y;
  const float pivot = horizontal ? pivot_.x : pivot_.y;
  // Distance from the edge to the pivot, negative when measured inward from the right or top.
  // Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from the right.
  const float newPosition = fromMax ? -inset - size * (1 - pivot) : inset + size * pivot;
  const bool layout = aMin != anchor || aMax != anchor || delta != size;
  if (!layout && position == newPosition) return;
  // Compared before the next line overwrites the anchors, since aMin and aMax are references to
  // them.
  const bool anchors = aMin != anchor || aMax != anchor;
  aMin = aMax = anchor;
  delta = size;
  position = newPosition;
  if (anchors) NoteAnchorsInParent();
  Changed(layout);
}

RectTransform* RectTransform::GetParentRectTransform() const {
  Transform* parent = GetTransform().GetParent();
  return parent ? Of(parent->GetSceneObject()) : nullptr;
}

Rect RectTransform::GetParentRect() const {
  // A screen rectangle takes precedence over any parent; without either, the parent counts as a
  // zero rectangle and the size is the size delta alone.
  if (screenRect_) return screenRect_();
  if (const RectTransform* parent = GetParentRectTransform()) return parent->GetRect();
  return Rect(0, 0, 0, 0);
}

Rect RectTransform::GetRect() const { return RectIn(GetParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  // The result is relative to this rectangle's own pivot, so the anchored position plays no part.
  // A parent width of 400, anchors 0.25 and 0.75, a size delta of 20 and pivot 0.5 give a width of
  // 220 starting at -110.
  const Vector2 size(parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SyncTransforms() { SyncWith(GetParentRect()); }

void RectTransform::SyncWith(const Rect& parent) {
  const Vector2 aMin(parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height);
  const Vector2 aMax(parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height);
  Vector2 pivotAt(aMin.x + (aMax.x - aMin.x) * pivot_.x + anchoredPosition_.x,
                        aMin.y + (aMax.y - aMin.y) * pivot_.y + anchoredPosition_.y);
  Transform& t = GetTransform();
  if (screenRect_) {  // a root canvas: its units are screen pixels divided by its scale
    pivotAt.x *= t.GetLocalScale().x;
    pivotAt.y *= t.GetLocalScale().y;
  }
  const Vector3 current = t.GetLocalPosition();
  // With placedByTransform_ set the position is left alone, but the rectangle and the children
  // below are still brought up to date. The z coordinate is kept.
  if (!placedByTransform_ && (current.x != pivotAt.x || current.y != pivotAt.y)) t.SetLocalPosition({pivotAt.x, pivotAt.y, current.z});
  // The children's places depend on this rectangle only, not on where it sits.
  const Rect own = RectIn(parent);
  // Ends the descent when a rectangle merely moved: the children's local positions are relative to
  // it and need no change.
  if (synced_ && own == syncedRect_) return;
  // A child anchored at the pivot along an axis keeps its place and size whatever the size of
  // this rectangle (exactly: its anchor is at 0), so only the children off the pivot are moved.
  const bool moved[2] = {own.x != syncedRect_.x || own.width != syncedRect_.width,
                         own.y != syncedRect_.y || own.height != syncedRect_.height};
  const bool all = !synced_ || links_.offPivotUnknown;
  synced_ = true;
  syncedRect_ = own;
  if (all) {
    for (int axis = 0; axis < 2; ++axis) links_.offPivot[axis].clear();
    links_.offPivotUnknown = false;
    for (Transform* child : t.Children()) {
      auto* rt = Of(child->GetSceneObject());
      if (!rt) continue;
      rt->SyncWith(own);
      for (int axis = 0; axis < 2; ++axis) {
        // Flag and list are rewritten together for every child with a rectangle, which also clears
        // flags left from the previous pivot.
        rt->links_.inParentOffPivot[axis] = !rt->PinnedAtParentPivot(*this, axis);
        if (rt->links_.inParentOffPivot[axis]) links_.offPivot[axis].emplace_back(child);
      }
    }
    return;
  }
  for (int axis = 0; axis < 2; ++axis) {
    if (!moved[axis]) continue;
    auto& list = links_.offPivot[axis];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      Transform* child = list[i].Get();
      RectTransform* rt = child && child->GetParent() == &t ? Of(child->GetSceneObject()) : nullptr;
      // Entries of children that are gone, moved elsewhere or no longer flagged are dropped as the
      // list is compacted in place; kept cannot overtake i.
      if (!rt || !rt->links_.inParentOffPivot[axis]) continue;
      if (rt->PinnedAtParentPivot(*this, axis)) {
        rt->links_.inParentOffPivot[axis] = false;  // synced itself when its anchors changed
        continue;
      }
      // A child off the pivot on both axes may be synced twice; the second time its rectangle is
      // unchanged and the call returns early.
      rt->SyncWith(own);
      list[kept++] = list[i];
    }
    list.resize(kept);
  }
}

void RectTransform::Changed(bool layout) {
  GetTransform().WatchPlacement();  // the rectangle changed: raycast bounds are stale
  // Marking dirty inside a pass would invalidate the recorded sizes that the pass is still
  // reading. Listing is enough there, since the pass compares each visited rectangle with its last
  // laid-out size.
  if (layout && !LayoutRebuilder::InPass())
    MarkLayoutDirty();
  else
    ListInParent();  // resized by a pass, or moved: the parent's group places it again
  SyncTransforms();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  const Rect r = GetRect();
  const Transform& t = GetTransform();
  corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
  corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
  corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
  corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::GetScreenRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  if (const Canvas* world = Canvas::WorldCanvasOf(GetTransform())) {
    // A world-space element: its corners seen by the canvas's camera; behind it, nothing.
    const Camera* camera = world->GetEventCamera();
    if (!camera) return Rect();
    for (Vector3& corner : c) {
      corner = camera->WorldToScreenPoint(corner);
      // One corner at or behind the camera's plane empties the whole result, as its projection
      // could not bound the element.
      if (corner.z <= 0) return Rect();
    }
  }
  // The result is the upright box around the four corners, so a rotated element gets a larger one:
  // a square of side 100 turned by 45 degrees yields about 141 each way.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
  const Transform& t = GetTransform();
  const Vector3 origin = t.GetPosition();
  const Vector3 normal = t.TransformDirection(Vector3::Forward());
  if (const Canvas* world = Canvas::WorldCanvasOf(t)) {
    // The ray of the canvas's camera through the point, met with the element's plane in front.
    const Camera* camera = world->GetEventCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const float along = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable meeting point, and the division below would
    // blow up. On a false return localPoint is left unwritten.
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(origin - ray.origin, normal) / along;
    if (distance < 0) return false;
    const Vector3 local = t.InverseTransformPoint(ray.origin + ray.direction * distance);
    localPoint = {local.x, local.y};
    return true;
  }
  // Overlay: the element's plane through its origin; the screen ray runs along z.
  if (std::fabs(normal.z) < 1e-6f) return false;
  // Solves the plane equation for z at the given x and y. For an unrotated element the normal is
  // (0, 0, 1) and this is just the origin's z.
  const float distance = (Vector3::Dot(origin, normal) - screenPoint.x * normal.x - screenPoint.y * normal.y) / normal.z;
  const Vector3 local = t.InverseTransformPoint({screenPoint.x, screenPoint.y, distance});
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  // The local point and GetRect share the pivot as origin, so rotation and scale are already
  // accounted for.
  return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
  // One type_info object per type in this program: comparing addresses avoids comparing names.
  const auto& list = object.Components();
  for (const auto& c : list)
    if (&typeid(*c) == &typeid(RectTransform) && !c->IsDestroyed()) return static_cast<RectTransform*>(c.get());
  // A lone component that failed the test above ends the search without the general lookup.
  return list.size() > 1 ? object.GetComponent<RectTransform>() : nullptr;
}

void MarkLayoutDirtyOf(const SceneObject& object) {
  if (auto* rt = RectTransform::Of(object)) rt->MarkLayoutDirty();
}

RectTransform& EnsureRectTransform(SceneObject& object) {
  if (auto* rt = RectTransform::Of(object)) return *rt;
  return *object.AddComponent<RectTransform>();
}

SceneObject& CreateUIObject(const std::string& name, Transform* parent) {
  SceneObject* object = SceneObject::Create(name, parent ? parent->GetSceneObject().GetScene() : nullptr);
  // Parented before the rectangle is added, so that its OnCreate finds the parent to register with
  // and be placed in.
  if (parent) object->GetTransform().SetParent(parent, false);
  EnsureRectTransform(*object);
  return *object;
}

}  // namespace engine::ui
