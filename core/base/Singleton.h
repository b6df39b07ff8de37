#pragma once
// Singleton<T>: a component with one statically reachable instance, found lazily in the scene.
// Lifecycle: OnCreate stores the first T on its own scene object. A later one overwrites.

#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

template <class T>
class Singleton : public engine::Component {
 public:
  Singleton() = default;

  // The stored instance; else the first active T in the loaded scenes; else the first T, active or
  // not, under the object named "Canvas". The result is stored; null when nothing was found.
  static T* inst();
  // The stored instance, no lookup.
  static T* Instance() { return instance.Get(); }

 protected:
  void OnCreate() override;

  // Never keeps the component alive; counts as empty once it is destroyed.
  static inline engine::Handle<T> instance;
};

template <class T>
T* Singleton<T>::inst() {
  if (instance.Exists()) return instance.Get();
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  // No T at all (the world's type index knows, without a walk): nothing to find under the canvas
  // either, so a miss costs no scene scan. Creating a T makes the count non-zero again.
  if (world->CountOfType(typeid(T), &engine::detail::IsComponentOf<T>) == 0) return nullptr;
  if (T* found = world->template FindObjectOfType<T>(false)) {
    instance = found;
    return found;
  }
  if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
    instance = canvas->GetComponentInChildren<T>(true);
  return instance.Get();
}

template <class T>
void Singleton<T>::OnCreate() {
  static_assert(std::is_base_of_v<Singleton<T>, T>, "T of Singleton<T> is the deriving component class");
  instance = GetComponent<T>();
}

}  // namespace DuduverudIzeriv
