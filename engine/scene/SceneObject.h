#pragma once
// SceneObject: a named object in a scene with a tag, a layer, an active flag, one Transform and
// any number of components. Owned by the world; code keeps Handle<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Component;
class Transform;
class CloneMap;

inline constexpr const char* kUntagged = "Untagged";

namespace detail {
// The component as a T, or null. A final component type is answered by the component's exact
// type, one comparison of type information instead of a walk of its class hierarchy: the same
// answer, as nothing derives from a final type.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  else
    return dynamic_cast<T*>(c);
}
}  // namespace detail

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  // A new active object at the root of `scene` (the active scene of the current world by default).
  static SceneObject* Create(std::string name = "New Object", Scene* scene = nullptr);
  // The first active object with exactly this name, searched pre-order in all loaded scenes
  // (a walk that stops at the first match).
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  /* TRANSFORM AND SCENE */
  Transform& GetTransform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }

  /* TAG, LAYER */
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int GetLayer() const { return layer_; }
  // 0..31; values outside are clamped.
  void SetLayer(int layer);

  /* ACTIVATION */
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /* TEMPLATES */
  // A template (a model read from an asset bundle) stays inactive, so that nothing of it runs or
  // is drawn; Instantiate makes its copies active, in the active scene unless a parent is given.
  bool IsTemplate() const { return template_; }
  void MarkAsTemplate() {
    template_ = true;
    SetActive(false);
  }

  /* COMPONENTS */
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants pre-order; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Deep copy with components and children. The copy of the root is named "<name>(Clone)";
  // it goes under `parent` (keeping its local placement) or into the original's scene.
  static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  SceneObject(std::string name, Scene* scene);
  Component* AttachComponent(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy();
  // Hierarchy walks for the templates below, so that this header needs no Transform.
  std::size_t ChildCount() const;
  SceneObject* ChildAt(std::size_t index) const;
  SceneObject* ParentObject() const;
  static SceneObject* CopyTree(const SceneObject& src, Transform* parent, Scene* scene, CloneMap& map,
                               std::vector<Component*>& copies, bool isRoot);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  // Answers a search of this subtree from the world's type index when that holds few
  // components of the type (none at all is the common case); false when a walk is cheaper.
  bool FindInSubtreeByIndex(const std::type_info& type, detail::ComponentTest test, bool includeInactive,
                            bool firstOnly, std::vector<Component*>& out) const;

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = kUntagged;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  // The object's place in the world's list of the objects it owns.
  std::uint32_t worldSlot_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};


template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every scene object already has its Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_copy_constructible_v<T>) {
    raw->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = detail::ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = detail::ComponentAs<T>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
    ChildAt(i)->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<Component*> indexed;
  if (FindInSubtreeByIndex(typeid(T), &detail::IsComponentOf<T>, includeInactive, true, indexed))
    return indexed.empty() ? nullptr : dynamic_cast<T*>(indexed.front());
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<Component*> indexed;
  if (FindInSubtreeByIndex(typeid(T), &detail::IsComponentOf<T>, includeInactive, false, indexed)) {
    for (Component* c : indexed) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const SceneObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

// Users of scene objects nearly always need the Transform as well.
#include "engine/scene/Transform.h"
