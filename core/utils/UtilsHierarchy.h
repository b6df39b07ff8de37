#pragma once
// UtilsHierarchy: tree walks, subtree changes and object creation.
// Main thread only; lengths are metres, angles degrees.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsHierarchy {
 public:
  UtilsHierarchy() = delete;

  /* HIERARCHY SEARCH: depth first, a child then its subtree then the next child */
  static std::vector<engine::Transform*> GetFirstLevelTransforms(engine::Transform* transform);
  // Appends every descendant (not the transform itself).
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list);
  // Children with the stop tag are listed, their subtrees are not.
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list,
                                      std::string_view stopTag);
  // The transform itself (when tagged) and every tagged descendant, each once.
  static std::vector<engine::Transform*> FindChildsWithTagRecursively(engine::Transform* transform,
                                                                      std::string_view tag);
  static void FindChildsWithTagRecursively(engine::Transform* transform, std::string_view tag,
                                           std::unordered_set<engine::Transform*>& set);
  static engine::Transform* FindChildWithTagRecursively(engine::Transform* transform, std::string_view tag);
  static engine::Transform* GetChildRecursively(engine::Transform* transform, std::string_view tag);
  // Exact, case-sensitive name.
  static engine::Transform* FindChildWithNameRecursively(engine::Transform* transform, std::string_view name);
  // `target` when it is a descendant of `transform`; null otherwise (also for the transform itself).
  static engine::Transform* FindChildRecursively(engine::Transform* transform, engine::Transform* target);
  // The object itself or a direct child whose lower-case name contains the lower-case text.
  static engine::Transform* GetChildWithName(engine::SceneObject* object, std::string_view text, bool onlyActive);
  // Topmost components of type T: a found one hides the rest of its subtree.
  template <class T>
  static std::vector<T*> GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive);
  template <class T>
  static void GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list,
                                          bool includeInactive);

  /* SUBTREE CHANGES (the object itself and all descendants) */
  static void ChangeLayersRecursively(engine::Transform* transform, int layer);
  static void ChangeTagsRecursively(engine::Transform* transform, const std::string& tag);
  static void ChangeHideFlagsRecursively(engine::Transform* transform, engine::HideFlags hideFlags);
  // Destroys every child object now (callbacks included); the transform itself stays.
  static void DestroyChildrensImmidiate(engine::Transform* transform);

  /* OBJECTS */
  // True for a stored template that was loaded but not placed: no scene, or a scene without a
  // name or without root objects.
  static bool IsTemplateAsset(const engine::SceneObject* object);
  // A deep copy at the root of the original's scene.
  static engine::SceneObject* CopyRoomObject(const engine::SceneObject* object);
  // A new primitive object whose collider is destroyed at once, so physics queries miss it.
  static engine::SceneObject* CreatePrimitiveWithoutCollider(engine::PrimitiveType type);
  // A copy, at the root of the active scene, of the scene-object template stored under the path
  // in the built-in resources (engine::Resources); a new primitive of the default shape when
  // nothing or no scene object is stored there. With destroyColliders every collider on the
  // result and its active descendants is destroyed at once.
  static engine::SceneObject* LoadFromResourcesOrDefault(const std::string& path,
                                                         engine::PrimitiveType defaultType = engine::PrimitiveType::Cube,
                                                         bool destroyColliders = true);
};

}  // namespace DuduverudIzeriv

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

template <class T>
std::vector<T*> UtilsHierarchy::GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive) {
  std::vector<T*> list;
  GetTopComponentsInChildrens<T>(transform, list, includeInactive);
  return list;
}

template <class T>
void UtilsHierarchy::GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list, bool includeInactive) {
  engine::SceneObject& object = transform->GetSceneObject();
  if (!includeInactive && !object.ActiveInHierarchy()) return;
  if (T* component = object.GetComponent<T>()) {
    list.push_back(component);
    return;
  }
  for (engine::Transform* child : transform->Children()) GetTopComponentsInChildrens<T>(child, list, includeInactive);
}

}  // namespace DuduverudIzeriv
