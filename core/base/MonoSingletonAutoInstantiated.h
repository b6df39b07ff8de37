#pragma once
// MonoSingletonAutoInstantiated<T>: a unique service component, created on demand on a hidden
// scene object. Lifecycle: OnCreate registers it, or destroys a second one's object at once and throws.

#include <stdexcept>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

template <class T>
class MonoSingletonAutoInstantiated : public engine::Component {
 public:
  // The registered instance; when there is none, a new scene object named after the full type
  // name and hidden in the hierarchy gets a T. Null only when no world is running.
  static T* Instance();

 protected:
  MonoSingletonAutoInstantiated() = default;

  // A duplicate's whole scene object is destroyed immediately and the step throws
  // "Scene already have one MonoSingletonAutoInst <full type name>".
  void OnCreate() override;

 private:
  static inline engine::Handle<T> _instance;
};

template <class T>
T* MonoSingletonAutoInstantiated<T>::Instance() {
  if (_instance.Exists()) return _instance.Get();
  if (!engine::World::CurrentOrNull()) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create();
  T* added = object->AddComponent<T>();
  object->SetName(added->GetTypeName());
  object->SetHideFlags(engine::HideFlags::HideInHierarchy);
  return _instance.Get();
}

template <class T>
void MonoSingletonAutoInstantiated<T>::OnCreate() {
  static_assert(std::is_base_of_v<MonoSingletonAutoInstantiated<T>, T>,
                "T of MonoSingletonAutoInstantiated<T> is the deriving component class");
  T* existing = _instance.Get();
  if (existing && existing != this && engine::Handle<engine::SceneObject>(&existing->GetSceneObject()).Exists()) {
    engine::Object::DestroyImmediate(&GetSceneObject());
    throw std::runtime_error("Scene already have one MonoSingletonAutoInst " + GetTypeName());
  }
  _instance = static_cast<T*>(this);
}

}  // namespace DuduverudIzeriv
