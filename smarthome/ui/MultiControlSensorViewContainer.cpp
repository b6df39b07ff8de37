/*
 * Hands out slots to attached badges in the order they were attached and scales the container to
 * show or hide them. AttachView lays everything out again, so a slot left by a destroyed view goes
 * to the next in line.
 */
#include "smarthome/ui/MultiControlSensorViewContainer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void MultiControlSensorViewContainer::AttachView(engine::ui::RectTransform* view) {
  if (!view) return;
  _attachedTransforms.emplace_back(&view->GetTransform());
  // Must come before the loops below, which dereference the handles.
  std::erase_if(_attachedTransforms, [](const auto& h) { return !h.Exists(); });
  for (const auto& h : _attachedTransforms) h->SetParent(nullptr, true);
  // With three slots and four views, the first three take the slots and the fourth stays hidden.
  for (std::size_t i = 0; i < _attachedTransforms.size(); ++i) {
    engine::Transform* t = _attachedTransforms[i].Get();
    engine::Transform* slot = i < Positions.size() ? Positions[i].Get() : nullptr;
    // Beyond the slots a view waits under the container, hidden, until a slot frees.
    t->SetParent(slot ? slot : &GetTransform(), false);
    t->GetSceneObject().SetActive(slot != nullptr);
  }
}

void MultiControlSensorViewContainer::Show() {
  engine::tween::Play(engine::tween::Scale(GetTransform(), TargetSize, AnimationDuration));
}

void MultiControlSensorViewContainer::Hide() {
  engine::tween::Play(engine::tween::Scale(GetTransform(), engine::Vector3::Zero(), AnimationDuration));
}

void MultiControlSensorViewContainer::OnCloned(const engine::CloneMap& map) {
  for (auto& p : Positions) p = map.Remap(p);
  for (auto& t : _attachedTransforms) t = map.Remap(t);
}

}  // namespace DuduverudIzeriv
