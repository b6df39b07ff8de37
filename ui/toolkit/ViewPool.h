#pragma once
// ViewPool: reusable copies of a view template under one parent. Borrow hands out an inactive
// copy (made when none is free: the pool grows), Return takes it back and deactivates it. The
// copies belong to the scene under the parent; the pool only keeps handles to them.

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class ViewPool {
 public:
  ViewPool() = default;
  // `count` inactive copies of `templ` made at once under `parent`.
  ViewPool(const engine::SceneObject& templ, engine::Transform* parent, std::size_t count);

  // An active copy, free until it is returned.
  engine::SceneObject* Borrow();
  template <class T>
  T* Borrow() {
    engine::SceneObject* view = Borrow();
    return view ? view->template GetComponent<T>() : nullptr;
  }
  // Puts a borrowed copy back under the parent, inactive; copies of other pools are ignored.
  void Return(engine::SceneObject* view);
  // Frees a borrowed copy where it stands (its holder is being switched off); the next Borrow
  // moves it.
  void Release(engine::SceneObject* view);
  // Copies made so far, and those free now.
  std::size_t Size() const { return all_.size(); }
  std::size_t Free() const;
  bool Owns(const engine::SceneObject* view) const;

 private:
  engine::SceneObject* Make();
  void MarkFree(engine::SceneObject* view);

  engine::Handle<engine::SceneObject> template_;
  engine::Handle<engine::Transform> parent_;
  std::vector<engine::Handle<engine::SceneObject>> all_, free_;
  // The ids of all_ and of free_, so that a returned copy is known without a scan of the lists
  // (an id names one object only: a new object never takes a destroyed one's).
  std::unordered_set<engine::ObjectId> owned_, freeIds_;
};

}  // namespace DuduverudIzeriv
