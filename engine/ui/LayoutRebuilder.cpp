#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutCast.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {
namespace {

int gPassDepth = 0;

std::vector<Handle<RectTransform>>& Pending() {
  static std::vector<Handle<RectTransform>> pending;
  return pending;
}

template <class T, class F>
void ForEach(SceneObject& o, F f) {
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed() || !c->IsEnabled()) continue;
    if (auto* t = detail::LayoutCast<T>(c.get())) f(*t);
  }
}

void SetLayout(SceneObject& o, int axis) {
  // Controllers of the object itself (fitters) before the groups that place its children.
  auto set = [axis](ILayoutController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); };
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed() || !c->IsEnabled()) continue;
    if (auto* controller = detail::LayoutCast<ILayoutController>(c.get()))
      if (!detail::LayoutCast<LayoutGroup>(c.get())) set(*controller);
  }
  ForEach<LayoutGroup>(o, [&](LayoutGroup& g) { set(g); });
}

struct PassScope {
  PassScope() { ++gPassDepth; }
  ~PassScope() { --gPassDepth; }
};

}  // namespace

bool LayoutRebuilder::InPass() { return gPassDepth > 0; }

void LayoutRebuilder::MarkSubtree(Transform& t) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  if (RectTransform* rt = RectTransform::Of(o)) {
    rt->layoutDirty_ = true;
    rt->layoutSizes_[0].valid = rt->layoutSizes_[1].valid = false;
    rt->links_.walkAllChildren = true;
  }
  for (Transform* child : t.Children()) MarkSubtree(*child);
}

// The children of `t` a pass visits: those its rectangle listed, or all of them when it has
// none, when it says so, or when `all`. A child listed twice is visited twice (no harm).
template <class F>
void LayoutRebuilder::ForVisited(Transform& t, RectTransform* rt, bool all, F f) {
  if (!rt || all || rt->links_.walkAllChildren) {
    for (Transform* child : t.Children()) f(*child);
    return;
  }
  auto& list = rt->links_.listedChildren;
  for (std::size_t i = 0; i < list.size(); ++i) {  // by index: the walk may list more
    Transform* child = list[i].Get();
    if (child && child->GetParent() == &t) f(*child);
  }
}

// Children first over the dirty rectangles; objects without a rectangle are walked through.
void LayoutRebuilder::Calculate(Transform& t, int axis) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(o);
  if (rt && !rt->layoutDirty_) return;
  ForVisited(t, rt, false, [axis](Transform& child) { Calculate(child, axis); });
  ForEach<ILayoutElement>(o, [axis](ILayoutElement& e) {
    axis == 0 ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
  });
  if (!rt) return;
  // Recorded for the parent's group, which reads them for every child.
  const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  RectTransform::LayoutSizes& sizes = rt->layoutSizes_[axis];
  sizes.valid = false;
  sizes.min = LayoutUtility::GetMinSize(*rt, a);
  sizes.preferred = LayoutUtility::GetPreferredSize(*rt, a);
  sizes.flexible = LayoutUtility::GetFlexibleSize(*rt, a);
  if (axis == 0) {
    rt->layoutSizes_[1].valid = false;
    rt->ignoresLayout_ = LayoutUtility::IgnoresLayout(*rt);
  }
  sizes.valid = true;
}

// Parents first over the dirty rectangles and those their parent resized.
void LayoutRebuilder::Set(Transform& t, int axis, const Rect& parentRect) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(o);
  if (rt && !rt->layoutDirty_) {
    const Vector2 size = rt->RectUnder(parentRect).size();
    if (size.x == rt->laidOutSize_.x && size.y == rt->laidOutSize_.y) return;
    // A new size: its own children need placing, and a new width may change its heights.
    rt->layoutDirty_ = true;
    rt->ListInParent();  // so that Finish reaches it
    if (axis == 0) rt->layoutSizes_[1].valid = false;
  }
  SetLayout(o, axis);
  // Read after this object's controllers ran: they may have resized it.
  const Rect own = rt ? rt->RectUnder(parentRect) : Rect();
  // Children resized or moved by the controllers listed themselves; a new size of this
  // rectangle resizes the children that span their anchors, so then every child is looked at.
  bool all = false;
  if (rt && rt->links_.mayStretchChildren && (own.width != rt->laidOutSize_.x || own.height != rt->laidOutSize_.y)) {
    all = true;
    bool stretch = false;
    for (Transform* child : t.Children())
      if (const RectTransform* c = RectTransform::Of(child->GetSceneObject()))
        stretch = stretch || c->anchorMin_.x != c->anchorMax_.x || c->anchorMin_.y != c->anchorMax_.y;
    rt->links_.mayStretchChildren = stretch;
  }
  ForVisited(t, rt, all, [axis, &own](Transform& child) { Set(child, axis, own); });
}

void LayoutRebuilder::Finish(Transform& t) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(o);
  if (rt) {
    if (!rt->layoutDirty_) return;
    rt->layoutDirty_ = false;
    rt->laidOutSize_ = rt->GetRect().size();
  }
  ForVisited(t, rt, false, [](Transform& child) { Finish(child); });
  if (!rt) return;
  for (const auto& h : rt->links_.listedChildren)
    if (Transform* child = h.Get(); child && child->GetParent() == &t)
      if (RectTransform* c = RectTransform::Of(child->GetSceneObject())) c->links_.listedInParent = false;
  rt->links_.listedChildren.clear();
  rt->links_.pruneAt = 16;
  rt->links_.walkAllChildren = false;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  MarkSubtree(root.GetTransform());
  RebuildLayoutImmediate(root);
}

void LayoutRebuilder::RebuildLayoutImmediate(RectTransform& root) {
  if (!root.GetSceneObject().ActiveInHierarchy()) return;
  const Vector2 size = root.GetRect().size();
  if (!root.layoutDirty_ && size.x == root.laidOutSize_.x && size.y == root.laidOutSize_.y) return;
  PassScope pass;
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(root.GetTransform(), axis);
    Set(root.GetTransform(), axis, root.GetParentRect());
  }
  Finish(root.GetTransform());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  rect.MarkLayoutDirty();
  RectTransform* root = &rect;
  for (RectTransform* p = rect.GetParentRectTransform(); p && p->GetComponent<LayoutGroup>(); p = p->GetParentRectTransform())
    root = p;
  auto& pending = Pending();
  if (std::find(pending.begin(), pending.end(), Handle<RectTransform>(root)) == pending.end()) pending.emplace_back(root);
}

void LayoutRebuilder::RunPending() {
  std::vector<Handle<RectTransform>> run;
  run.swap(Pending());
  std::vector<Handle<RectTransform>> hidden;
  for (auto& h : run) {
    RectTransform* rt = h.Get();
    if (!rt) continue;
    // A root under an inactive object waits until it is shown: its marks are still there then.
    if (!rt->GetSceneObject().ActiveInHierarchy()) {
      hidden.push_back(h);
      continue;
    }
    RebuildLayoutImmediate(*rt);
  }
  auto& pending = Pending();
  for (auto& h : hidden)
    if (std::find(pending.begin(), pending.end(), h) == pending.end()) pending.push_back(h);
}

}  // namespace engine::ui
