/*
 * Recycles copies of one template through a last-in, first-out free list. Make records a copy in
 * all_ and owned_, MarkFree in free_ and freeIds_, and Borrow takes it out of the last two, so
 * lists and id sets must change together. A free view destroyed elsewhere stays listed until
 * Borrow comes to it and drops it.
 */
#include "ui/toolkit/ViewPool.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

ViewPool::ViewPool(const engine::SceneObject& templ, engine::Transform* parent, std::size_t count)
    : template_(const_cast<engine::SceneObject*>(&templ)), parent_(parent) {
  for (std::size_t i = 0; i < count; ++i)
    if (engine::SceneObject* view = Make()) MarkFree(view);
}

void ViewPool::MarkFree(engine::SceneObject* view) {
  free_.emplace_back(view);
  freeIds_.insert(view->GetId());
}

engine::SceneObject* ViewPool::Make() {
  const engine::SceneObject* templ = template_.Get();
  // With the template destroyed the pool cannot grow: Borrow returns null once no free copy is
  // left.
  if (!templ) return nullptr;
  engine::SceneObject* view = engine::SceneObject::Instantiate(*templ, parent_.Get());
  view->SetActive(false);
  all_.emplace_back(view);
  owned_.insert(view->GetId());
  return view;
}

engine::SceneObject* ViewPool::Borrow() {
  while (!free_.empty()) {
    engine::SceneObject* view = free_.back().Get();
    // The id is read from the handle, since the view itself may already be destroyed.
    freeIds_.erase(free_.back().Id());
    free_.pop_back();
    if (view) {
      view->SetActive(true);
      return view;
    }
  }
  engine::SceneObject* view = Make();
  if (view) view->SetActive(true);
  return view;
}

bool ViewPool::Owns(const engine::SceneObject* view) const {
  return view && !view->IsDestroyed() && owned_.contains(view->GetId());
}

void ViewPool::Return(engine::SceneObject* view) {
  if (!Owns(view)) return;
  view->SetActive(false);
  if (parent_.Exists()) view->GetTransform().SetParent(parent_.Get(), false);
  // A copy released where it stood is free already: it only comes home.
  if (freeIds_.contains(view->GetId())) return;
  MarkFree(view);
}

void ViewPool::Release(engine::SceneObject* view) {
  if (!Owns(view)) return;
  // Listing a view twice would let two borrowers get the same copy.
  if (freeIds_.contains(view->GetId())) return;
  MarkFree(view);
}

std::size_t ViewPool::Free() const {
  // Handles to destroyed views can still be in free_, so its size alone would count too many.
  return static_cast<std::size_t>(std::count_if(free_.begin(), free_.end(), [](const auto& h) { return h.Exists(); }));
}

}  // namespace DuduverudIzeriv
