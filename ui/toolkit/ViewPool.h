#pragma once
// ViewPool: reusable copies of a view template under one parent. Borrow hands out an inactive
// copy (made when none is free: the pool grows), Return takes it back and deactivates it. The
// copies belong to the scene under the parent; the pool only keeps handles to them.

#include <cstddef>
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

  engine::Handle<engine::SceneObject> template_;
  engine::Handle<engine::Transform> parent_;
  std::vector<engine::Handle<engine::SceneObject>> all_, free_;
};

}  // namespace DuduverudIzeriv
