#pragma once
// MonoSingleton<T>: a unique manager component, registered in its creation step.
// Lifecycle: OnCreate registers it, or destroys a second instance (deferred) and throws.

#include <stdexcept>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The registered instance, or null.
  static T* Instance() { return _instance.Get(); }

 protected:
  MonoSingleton() = default;

  // A duplicate is queued for destroy (its scene object stays) and the step throws
  // "Scene already have one MonoSingleton <full type name>"; the first instance stays registered.
  void OnCreate() override;
  void ClearInstance() { _instance.Reset(); }

 private:
  static inline engine::Handle<T> _instance;
};

template <class T>
void MonoSingleton<T>::OnCreate() {
  static_assert(std::is_base_of_v<MonoSingleton<T>, T>, "T of MonoSingleton<T> is the deriving component class");
  T* existing = _instance.Get();
  if (existing && existing != this && engine::Handle<engine::SceneObject>(&existing->GetSceneObject()).Exists()) {
    engine::Object::Destroy(this);
    throw std::runtime_error("Scene already have one MonoSingleton " + GetTypeName());
  }
  _instance = static_cast<T*>(this);
}

}  // namespace DuduverudIzeriv
