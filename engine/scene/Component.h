#pragma once
// Component: behaviour attached to a scene object.
//
// Lifecycle, in order (each step runs on the main thread; an exception escaping a step is logged
// as kind exception and ends only that step):
//  1. OnCreate       once, when the component exists and its object is active in the hierarchy
//                    (at AddComponent on an active object, else when the object first becomes active).
//  2. OnEnable       each time it becomes enabled and active (right after OnCreate the first time).
//  3. OnStart        once, in the first-frame phase of the next frame step, before the first OnUpdate;
//                    only while enabled and active.
//  4. OnFixedUpdate  every fixed step (0.02 s of game time) while enabled and active and started.
//  5. OnUpdate       every frame while enabled and active and started.
//  6. OnLateUpdate   every frame after all OnUpdate steps and resumed tasks.
//  7. OnDisable      when disabled or deactivated, and before OnDestroy.
//  8. OnDestroy      once, when destroyed, if OnCreate ran. Destroying an object runs it for every
//                    component of the object and of all its descendants.
//  OnApplicationQuit runs for every active component when the world quits, before teardown.
//  OnTransformParentChanged   after the object's parent changed (not on destroy).
//  OnTransformChildrenChanged after a child of the object was added, removed (destroyed too) or
//                             moved in the sibling order.
//
// Tasks (coroutines) started on a component keep running while it is disabled and stop when its
// object is deactivated or destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class Task;
class TaskHandle;
class CloneMap;
namespace detail {
struct TypeBucket;
// Tells whether a component is of a type; one instance per type, for the world's type index.
using ComponentTest = bool (*)(const Component&);
template <class T>
bool IsComponentOf(const Component& c);
}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& GetTag() const;
  bool CompareTag(std::string_view tag) const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Starts a task hosted by this component; it runs at once up to its first wait.
  // Fails (logs an error, returns an empty handle) when the object is not active.
  TaskHandle StartTask(Task task);
  void StopTask(const TaskHandle& handle);
  void StopAllTasks();

  // The full type name ("Namespace.Class"), from the type registry.
  std::string GetTypeName() const;

 protected:
  Component();
  Component(const Component& other);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  // After Instantiate: remap stored handles that point into the copied subtree.
  virtual void OnCloned(const CloneMap& /*map*/) {}

 private:
  friend class SceneObject;
  friend class World;
  friend class Transform;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;      // OnCreate ran
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable not since
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t worldIndex_ = static_cast<std::size_t>(-1);
  static constexpr std::uint32_t kNoSlot = static_cast<std::uint32_t>(-1);
  std::uint32_t phaseSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};  // places in the world's phase lists
  detail::TypeBucket* bucket_ = nullptr;  // the world's index of components by type
  std::size_t bucketSlot_ = 0;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

// Original object id to copy, for remapping handles after Instantiate.
class CloneMap {
 public:
  template <class T>
  Handle<T> Remap(const Handle<T>& original) const {
    Object* copy = Lookup(original.Id());
    if (!copy) return original;
    return Handle<T>(dynamic_cast<T*>(copy));
  }
  void Add(ObjectId original, Object* copy);
  Object* Lookup(ObjectId original) const;

 private:
  std::vector<std::pair<ObjectId, Object*>> pairs_;
};

template <class T>
bool detail::IsComponentOf(const Component& c) {
  if constexpr (std::is_base_of_v<T, Component>)
    return true;
  else
    return dynamic_cast<const T*>(&c) != nullptr;
}

}  // namespace engine

// Component's member templates are defined there, after SceneObject.
#include "engine/scene/SceneObject.h"
