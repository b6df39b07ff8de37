/*
 * Turns the mouse state of each update into calls on UI handler interfaces. OnUpdate raycasts
 * once, takes the topmost hit, sends enter and exit, then handles press, drag and release for each
 * button, and scroll last. One data record per button lives across updates and carries the pressed
 * and dragged objects from the press to the release. Raycasting sorts the root canvases from
 * bottom to top, refreshes the bounds cached on their rectangles and walks each tree, so the
 * bounds must be brought up to date before Visit relies on them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// Float error allowance of the bounds test; the exact test of each graphic decides.
constexpr float kBoundsSlack = 0.01f;

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

// A null object has no ancestors and gives false, so entering from empty space finds no common
// ancestor.
bool IsAncestorOrSelf(SceneObject* ancestor, SceneObject* object) {
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->GetParent())
    if (&t->GetSceneObject() == ancestor) return true;
  return false;
}

}  // namespace

// The state of one canvas's walk. The depth restarts for each canvas, while the result list is
// shared by all of them.
struct EventSystem::RaycastWalk {
  Vector2 point;
  int sortingOrder;
  int depth = 0;
  std::vector<RaycastResult>* out;
};

bool EventSystem::ComputeRaycastBounds(Transform& t, Rect& out) {
  // Inactive objects count too, so that activating one needs no recomputation.
  RectTransform* rt = RectTransform::Of(t.GetSceneObject());
  // Tells whether a rectangle has been found yet. Without it, an object with no RectTransform
  // would merge its children with a default Rect and stretch the bounds.
  bool any = rt != nullptr;
  Rect bounds = rt ? rt->GetScreenRect() : Rect();
  for (Transform* child : t.Children()) {
    Rect inner;
    if (!ComputeRaycastBounds(*child, inner)) continue;
    bounds = any ? Union(bounds, inner) : inner;
    any = true;
  }
  if (rt) {
    rt->subtreeBounds_ = bounds;
    rt->hasSubtreeBounds_ = true;
  }
  out = bounds;
  return any;
}

void EventSystem::UpdateRaycastBounds(Transform& canvas) {
  RectTransform* rt = RectTransform::Of(canvas.GetSceneObject());
  if (!rt) return;
  const std::uint64_t version = Transform::WatchedPlacementVersion();
  const Rect screen = rt->GetParentRect();
  // The cache holds only while both the placement version and the screen rectangle match. Clearing
  // hasSubtreeBounds_ forces a new measurement, which RaycastAll uses for world-space canvases.
  if (rt->hasSubtreeBounds_ && rt->boundsVersion_ == version && rt->boundsScreen_ == screen) return;
  Rect ignored;
  ComputeRaycastBounds(canvas, ignored);
  rt->boundsVersion_ = version;
  rt->boundsScreen_ = screen;
}

// Visits a parent before its children and the children in sibling order, so hits are appended
// bottom first. An inactive object ends the walk for its whole subtree.
void EventSystem::Visit(Transform& t, const GroupState& parent, RaycastWalk& walk) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(o);
  // The bounds include the descendants, so a child that sticks out of its parent is still found.
  // Objects without a RectTransform are never skipped here.
  if (rt && rt->hasSubtreeBounds_) {
    const Rect& b = rt->subtreeBounds_;
    if (walk.point.x < b.xMin() - kBoundsSlack || walk.point.x > b.xMax() + kBoundsSlack ||
        walk.point.y < b.yMin() - kBoundsSlack || walk.point.y > b.yMax() + kBoundsSlack)
      return;
  }
  Mask* mask = nullptr;
  GroupState state = parent;
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed()) continue;
    if (!mask) mask = dynamic_cast<Mask*>(c.get());
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->IsEnabled()) continue;
    // A group that ignores its parents replaces the inherited state; otherwise alphas multiply and
    // flags must all hold. Alpha 0.5 inside 0.5 gives 0.25.
    if (g->ignoreParentGroups) state = GroupState{g->alpha, g->interactable, g->blocksRaycasts};
    else state = GroupState{state.alpha * g->alpha, state.interactable && g->interactable, state.blocksRaycasts && g->blocksRaycasts};
  }
  // A point outside the mask drops the object itself and everything below it.
  if (mask && mask->IsEnabled() && rt && !rt->ContainsScreenPoint(walk.point)) return;
  ++walk.depth;
  // Children are visited even when this state lets the pointer through, because a group below may
  // ignore its parents and block again.
  if (state.blocksRaycasts)
    for (const auto& c : o.Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && !g->IsDestroyed() && g->Raycast(walk.point)) {
        walk.out->push_back(RaycastResult{&o, walk.depth, walk.sortingOrder, walk.point});
        // One result per object is enough, even if it carries several graphics.
        break;
      }
    }
  for (Transform* child : t.Children()) Visit(*child, state, walk);
}

EventSystem* EventSystem::Current() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  static Handle<EventSystem> cached;
  // The cached system is used while it stays enabled; otherwise the world is searched again.
  if (EventSystem* e = cached.Get(); e && e->IsActiveAndEnabled()) return e;
  for (EventSystem* e : world->FindObjectsOfType<EventSystem>())
    if (e->IsActiveAndEnabled()) {
      cached = e;
      return e;
    }
  return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  World* world = World::CurrentOrNull();
  if (!world) return hits;
  std::vector<Canvas*> roots;
  // Nested canvases are left out here, since the walk reaches them as descendants of their root.
  for (Canvas* c : world->FindObjectsOfType<Canvas>())
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
  // World-space canvases lie below the overlays, the nearer to their camera the higher.
  const auto depth = [](Canvas* c) {
    const Camera* camera = c->GetEventCamera();
    return camera ? camera->WorldToScreenPoint(c->GetTransform().GetPosition()).z : 0.0f;
  };
  // Sorted bottom to top, ties keeping their found order. World canvases at depths 12 and 5 with
  // overlays of order 0 and 3 come out as 12, 5, 0, 3, so after the final reversal hits on overlay
  // 3 lead.
  std::stable_sort(roots.begin(), roots.end(), [&depth](Canvas* a, Canvas* b) {
    if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
    if (a->IsWorldSpace()) return depth(a) > depth(b);
    return a->GetSortingOrder() < b->GetSortingOrder();
  });
  for (Canvas* canvas : roots) {
    // The bounds of a world-space canvas follow its camera as well: measured again each time.
    if (canvas->IsWorldSpace())
      if (RectTransform* rt = RectTransform::Of(canvas->GetSceneObject())) rt->hasSubtreeBounds_ = false;
    UpdateRaycastBounds(canvas->GetTransform());
    RaycastWalk walk{screenPoint, canvas->GetSortingOrder(), 0, &hits};
    Visit(canvas->GetTransform(), GroupState{}, walk);
  }
  // Collected bottom first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
  // Casts anew on each call instead of reusing the hit of the last update.
  const Vector3 p = Input::MousePosition();
  return !RaycastAll({p.x, p.y}).empty();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  SceneObject* old = selected_.Get();
  if (old == object) return;
  // Stored before any handler runs, so OnDeselect already sees the new selection. If that handler
  // selects something else, the check below withholds the now outdated OnSelect.
  selected_ = object;
  if (old) ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (object && selected_.Get() == object) ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::OnDestroy() { selected_.Reset(); }

// Moving from button A to button B in one panel exits A and enters B, while the panel, their
// common ancestor, gets neither event. Exits run from the innermost object outward, enters from
// the outermost inward.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* hit) {
  SceneObject* old = data.pointerEnter.Get();
  if (old == hit) return;
  // Exit the old chain up to the common ancestor, then enter the new chain below it.
  SceneObject* common = nullptr;
  // Climbing from the new object, the first one that also contains the old object is the nearest
  // common ancestor.
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t && !common; t = t->GetParent())
    if (IsAncestorOrSelf(&t->GetSceneObject(), old)) common = &t->GetSceneObject();
  for (Transform* t = old ? &old->GetTransform() : nullptr; t && &t->GetSceneObject() != common; t = t->GetParent())
    ExecuteOn<IPointerExitHandler>(&t->GetSceneObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Changed between the two passes: exit handlers still read the old object, enter handlers the
  // new one.
  data.pointerEnter = hit;
  std::vector<SceneObject*> entering;
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t && &t->GetSceneObject() != common; t = t->GetParent())
    entering.push_back(&t->GetSceneObject());
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    ExecuteOn<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, SceneObject* hit) {
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = {};
    SceneObject* target = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the click handler is remembered instead, so the release can still
    // match it.
    if (!target) target = GetEventHandler<IPointerClickHandler>(hit);
    // Pressing moves the focus to the pressed element, or clears it.
    SceneObject* selectable = GetEventHandler<ISelectHandler>(hit);
    // Only the left button moves the focus; a null selectable clears it.
    if (data.button == InputButton::Left && selectable != selected_.Get()) SetSelectedGameObject(selectable);
    const float now = Time::UnscaledTime();
    if (target && target == data.pointerPress.Raw() && now - data.clickTime < kDoubleClickSeconds) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = target;
    data.rawPointerPress = hit;
    // This only names a candidate. The drag starts in ProcessDrag once the pointer has moved far
    // enough.
    data.pointerDrag = GetEventHandler<IDragHandler>(hit);
  }
  if (released) {
    SceneObject* press = data.pointerPress.Get();
    // The up event goes to the pressed object wherever the pointer is by now.
    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to resolve to the same object as the press. Pressing a button and
    // releasing beside it gives an up event and no click.
    if (press && press == clickTarget && data.eligibleForClick)
      ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.pointerDrag.Exists() && data.dragging)
      ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
      ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared only after the handlers, which still read the drag state during drop and end of
    // drag. A null pointerDrag then stops ProcessDrag until the next press.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths are compared. With a threshold of 10, a move of (6, 8) gives 100 and starts
    // the drag, while (6, 7) gives 85 and waits.
    if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (data.delta.SqrMagnitude() == 0) return;
  // A drag of another element than the pressed one cancels the click.
  if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
    // The pressed object gets its up event now, since clearing pointerPress means the release will
    // no longer reach it.
    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again because the handlers above may have destroyed the dragged object.
  if ((drag = data.pointerDrag.Get()))
    ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::OnUpdate() {
  const Vector3 p = Input::MousePosition();
  const Vector2 position{p.x, p.y};
  // The first update has no earlier position, so it reports no movement instead of a jump.
  const Vector2 delta = hasLastPosition_ ? position - lastPosition_ : Vector2::Zero();
  lastPosition_ = position;
  hasLastPosition_ = true;
  const auto hits = RaycastAll(position);
  SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
  const RaycastResult current = hits.empty() ? RaycastResult{} : hits.front();

  const int ids[3] = {kLeftPointerId, kRightPointerId, kMiddlePointerId};
  // All three records are filled before any handler runs, so none shows the previous update's
  // position.
  for (int b = 0; b < 3; ++b) {
    PointerEventData& data = pointers_[static_cast<std::size_t>(b)];
    data.pointerId = ids[b];
    data.button = static_cast<InputButton>(b);
    data.position = position;
    data.delta = delta;
    data.pointerCurrentRaycast = current;
    data.scrollDelta = {};
  }
  // Enter and exit follow the left pointer; the others share its position.
  HandleEnterExit(pointers_[0], hit);
  pointers_[1].pointerEnter = pointers_[2].pointerEnter = pointers_[0].pointerEnter;

  for (int b = 0; b < 3; ++b) {
    PointerEventData& data = pointers_[static_cast<std::size_t>(b)];
    const bool pressed = Input::GetMouseButtonDown(b);
    const bool released = Input::GetMouseButtonUp(b);
    if (pressed) ProcessPress(data, true, false, hit);
    // An update that only releases skips the drag step. A press and release in the same update run
    // in that order, with the drag step between them.
    if (!released || pressed) ProcessDrag(data);
    if (released) ProcessPress(data, false, true, hit);
    // A handler may have destroyed this event system, so the remaining buttons and the scroll are
    // dropped.
    if (IsDestroyed()) return;
  }
  const Vector2 scroll = Input::MouseScrollDelta();
  if (scroll.SqrMagnitude() > 0) {
    PointerEventData& data = pointers_[0];
    data.scrollDelta = scroll;
    // Scrolling climbs to the nearest scroll handler, so a list can scroll while the pointer is
    // over one of its rows.
    ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

}  // namespace engine::ui
