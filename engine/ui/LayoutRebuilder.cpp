#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

std::vector<Handle<RectTransform>>& Pending() {
  static std::vector<Handle<RectTransform>> pending;
  return pending;
}

void Collect(Transform& t, std::vector<SceneObject*>& out) {
  SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  out.push_back(&o);
  for (Transform* child : t.Children()) Collect(*child, out);
}

template <class T, class F>
void ForEach(SceneObject& o, F f) {
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed() || !c->IsEnabled()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
  }
}

void SetLayout(SceneObject& o, int axis) {
  // Controllers of the object itself (fitters) before the groups that place its children.
  auto set = [axis](ILayoutController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); };
  ForEach<ILayoutController>(o, [&](ILayoutController& c) {
    if (!dynamic_cast<LayoutGroup*>(&c)) set(c);
  });
  ForEach<LayoutGroup>(o, [&](LayoutGroup& g) { set(g); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<SceneObject*> nodes;
  Collect(root.GetTransform(), nodes);
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      ForEach<ILayoutElement>(**it, [axis](ILayoutElement& e) {
        axis == 0 ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
      });
    for (SceneObject* node : nodes) SetLayout(*node, axis);
  }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  for (RectTransform* p = rect.GetParentRectTransform(); p && p->GetComponent<LayoutGroup>(); p = p->GetParentRectTransform())
    root = p;
  auto& pending = Pending();
  if (std::find(pending.begin(), pending.end(), Handle<RectTransform>(root)) == pending.end()) pending.emplace_back(root);
}

void LayoutRebuilder::RunPending() {
  std::vector<Handle<RectTransform>> run;
  run.swap(Pending());
  for (auto& h : run)
    if (RectTransform* rt = h.Get()) ForceRebuildLayoutImmediate(*rt);
}

}  // namespace engine::ui
