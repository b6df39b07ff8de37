// Utils: walks of the scene object tree, subtree changes and object copies.
#include "core/utils/Utils.h"
#include "core/utils/detail/TextCase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Transform;

namespace {

template <class Visit>
void ForSubtree(Transform* transform, const Visit& visit) {
  visit(transform);
  for (Transform* child : transform->Children()) ForSubtree(child, visit);
}

template <class Match>
Transform* FindDescendant(Transform* transform, const Match& match) {
  for (Transform* child : transform->Children()) {
    if (match(child)) return child;
    if (Transform* found = FindDescendant(child, match)) return found;
  }
  return nullptr;
}

void CollectTagged(Transform* transform, std::string_view tag, std::vector<Transform*>& out) {
  if (transform->GetSceneObject().CompareTag(tag)) out.push_back(transform);
  for (Transform* child : transform->Children()) CollectTagged(child, tag, out);
}

// A copy of the template at the root of the active scene: copied under a holder there (so the
// whole copy joins that scene), detached, and the holder dropped.
SceneObject* CopyIntoActiveScene(const SceneObject& original) {
  SceneObject* holder = SceneObject::Create("", &engine::World::Current().GetActiveScene());
  SceneObject* copy = SceneObject::Instantiate(original, &holder->GetTransform());
  copy->GetTransform().SetParent(nullptr, false);
  engine::Object::DestroyImmediate(holder);
  return copy;
}

}  // namespace

std::vector<Transform*> UtilsHierarchy::GetFirstLevelTransforms(Transform* transform) {
  return std::vector<Transform*>(transform->Children().begin(), transform->Children().end());
}

void UtilsHierarchy::GetAllChildsRecursively(Transform* transform, std::vector<Transform*>& list) {
  for (Transform* child : transform->Children()) {
    list.push_back(child);
    GetAllChildsRecursively(child, list);
  }
}

void UtilsHierarchy::GetAllChildsRecursively(Transform* transform, std::vector<Transform*>& list, std::string_view stopTag) {
  for (Transform* child : transform->Children()) {
    list.push_back(child);
    if (!child->GetSceneObject().CompareTag(stopTag)) GetAllChildsRecursively(child, list, stopTag);
  }
}

std::vector<Transform*> UtilsHierarchy::FindChildsWithTagRecursively(Transform* transform, std::string_view tag) {
  // A tree walk meets each transform once, so the list needs no duplicate check.
  std::vector<Transform*> out;
  CollectTagged(transform, tag, out);
  return out;
}

void UtilsHierarchy::FindChildsWithTagRecursively(Transform* transform, std::string_view tag,
                                         std::unordered_set<Transform*>& set) {
  ForSubtree(transform, [&](Transform* t) {
    if (t->GetSceneObject().CompareTag(tag)) set.insert(t);
  });
}

Transform* UtilsHierarchy::FindChildWithTagRecursively(Transform* transform, std::string_view tag) {
  return FindDescendant(transform, [&](Transform* t) { return t->GetSceneObject().CompareTag(tag); });
}

Transform* UtilsHierarchy::GetChildRecursively(Transform* transform, std::string_view tag) {
  return FindChildWithTagRecursively(transform, tag);
}

Transform* UtilsHierarchy::FindChildWithNameRecursively(Transform* transform, std::string_view name) {
  return FindDescendant(transform, [&](Transform* t) { return t->GetSceneObject().GetName() == name; });
}

Transform* UtilsHierarchy::FindChildRecursively(Transform* transform, Transform* target) {
  if (!target) return nullptr;
  for (Transform* t = target->GetParent(); t; t = t->GetParent())
    if (t == transform) return target;
  return nullptr;
}

Transform* UtilsHierarchy::GetChildWithName(SceneObject* object, std::string_view text, bool onlyActive) {
  const std::string wanted = detail::ToLowerText(text);
  if (detail::ToLowerText(object->GetName()).find(wanted) != std::string::npos) return &object->GetTransform();
  for (Transform* child : object->GetTransform().Children()) {
    const SceneObject& o = child->GetSceneObject();
    if (detail::ToLowerText(o.GetName()).find(wanted) == std::string::npos) continue;
    if (onlyActive && !o.ActiveSelf()) continue;
    return child;
  }
  return nullptr;
}

void UtilsHierarchy::ChangeLayersRecursively(Transform* transform, int layer) {
  ForSubtree(transform, [&](Transform* t) { t->GetSceneObject().SetLayer(layer); });
}

void UtilsHierarchy::ChangeTagsRecursively(Transform* transform, const std::string& tag) {
  ForSubtree(transform, [&](Transform* t) { t->GetSceneObject().SetTag(tag); });
}

void UtilsHierarchy::ChangeHideFlagsRecursively(Transform* transform, engine::HideFlags hideFlags) {
  ForSubtree(transform, [&](Transform* t) { t->GetSceneObject().SetHideFlags(hideFlags); });
}

void UtilsHierarchy::DestroyChildrensImmidiate(Transform* transform) {
  // Destroying detaches children, so walk a copy of the list.
  std::vector<engine::Handle<SceneObject>> children;
  children.reserve(transform->GetChildCount());
  for (Transform* child : transform->Children()) children.emplace_back(&child->GetSceneObject());
  for (const auto& child : children)
    if (SceneObject* o = child.Get()) engine::Object::DestroyImmediate(o);
}

bool UtilsHierarchy::IsTemplateAsset(const SceneObject* object) {
  const engine::Scene* scene = object->GetScene();
  return scene == nullptr || scene->GetName().empty() || scene->RootCount() == 0;
}

SceneObject* UtilsHierarchy::CopyRoomObject(const SceneObject* object) { return SceneObject::Instantiate(*object); }

SceneObject* UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType type) {
  SceneObject* object = engine::Primitive::Create(type);
  for (engine::Collider* collider : object->GetComponents<engine::Collider>()) engine::Object::DestroyImmediate(collider);
  return object;
}

SceneObject* UtilsHierarchy::LoadFromResourcesOrDefault(const std::string& path, engine::PrimitiveType defaultType,
                                               bool destroyColliders) {
  const SceneObject* stored = engine::Resources::Load<SceneObject>(path);
  SceneObject* object = stored ? CopyIntoActiveScene(*stored) : engine::Primitive::Create(defaultType);
  if (destroyColliders)
    for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>())
      engine::Object::DestroyImmediate(collider);
  return object;
}

}  // namespace DuduverudIzeriv
