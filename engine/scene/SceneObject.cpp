/*
 * Builds, finds, switches and copies scene objects together with the current World, which takes
 * over new objects and activates their components. Create makes an object with its Transform and
 * hands it over; AttachComponent adds further components. SetActive carries a change down the
 * subtree through UpdateActiveInHierarchy. Instantiate builds on these: CopyTree makes the whole
 * copy switched off, the copied components are told of it, and only then does the root get its
 * active state.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
  // The Transform and the few components most objects get, without regrowing the list: a drawn
  // part with its filter, renderer and collider, or a room plane with its surface components.
  components_.reserve(6);
  // Attached first, so the Transform sits at index 0 of components_; CopyTree counts on that when
  // it starts at 1. The raw pointer is taken before the move empties the unique_ptr.
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  AttachComponent(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Scene* scene) {
  World& world = World::Current();
  if (!scene) scene = &world.GetActiveScene();
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
  SceneObject* raw = object.get();
  scene->roots_.Add(raw->transform_);
  world.AdoptObject(std::move(object));
  return raw;
}

SceneObject* SceneObject::Find(std::string_view name) {
  SceneObject* found = nullptr;
  World::Current().ForEachObject([&](SceneObject& o) {
    if (o.ActiveInHierarchy() && o.GetName() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  World::Current().ForEachObject([&](SceneObject& o) {
    if (o.ActiveInHierarchy() && o.CompareTag(tag)) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  World::Current().ForEachObject([&](SceneObject& o) {
    if (o.ActiveInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
    return true;
  });
  return out;
}

// True means `out` holds the full answer, even an empty one; false means the caller has to search
// another way. The count covers the whole world, not this subtree: 16 candidates are tested here,
// 17 give false.
bool SceneObject::FindInSubtreeByIndex(const std::type_info& type, detail::ComponentTest test, bool includeInactive,
                                       bool firstOnly, std::vector<Component*>& out) const {
  // Past this many candidates a walk of the subtree is likely cheaper than ordering them.
  constexpr std::size_t kMaxCandidates = 16;
  World* world = World::CurrentOrNull();
  if (!world) return false;
  const std::size_t count = world->CountOfType(type, test);
  if (count == 0) return true;
  if (count > kMaxCandidates) return false;
  if (!includeInactive && !activeInHierarchy_) return true;
  std::vector<Component*> candidates;
  world->ComponentsOfType(type, test, candidates);
  for (Component* c : candidates) {
    const SceneObject& o = c->GetSceneObject();
    if (o.IsDestroyed() || !o.GetTransform().IsChildOf(*transform_)) continue;
    if (!includeInactive && !o.ActiveInHierarchy()) continue;
    out.push_back(c);
  }
  // Sorted before the cut, as cutting first could keep a component that is not the first in scene
  // order.
  world->SortInSceneOrder(out);
  if (firstOnly && out.size() > 1) out.resize(1);
  return true;
}

void SceneObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void SceneObject::UpdateActiveInHierarchy() {
  const SceneObject* parent = ParentObject();
  // Under an inactive parent this is false even when activeSelf_ is true. An unchanged result ends
  // the walk, since children depend on this object only through activeInHierarchy_.
  const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& world = World::Current();
  // Handles, as a callback may destroy components or objects of this subtree.
  std::vector<Handle<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    // A callback may switch this object again; the nested call then handles the components itself,
    // so the rest of this pass is skipped.
    if (!c || activeInHierarchy_ != now) continue;
    if (now)
      world.ActivateComponent(*c);
    else
      world.DeactivateComponent(*c);
  }
  std::vector<Handle<SceneObject>> children;
  for (Transform* t : transform_->Children()) children.emplace_back(&t->GetSceneObject());
  for (auto& h : children)
    if (SceneObject* child = h.Get()) child->UpdateActiveInHierarchy();
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and list entry are set before the world hears of the component. On an inactive object,
  // activation waits until UpdateActiveInHierarchy turns the object on.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  World& world = World::Current();
  world.RegisterComponent(*raw);
  if (activeInHierarchy_) world.ActivateComponent(*raw);
  return raw;
}

std::size_t SceneObject::ChildCount() const { return transform_->GetChildCount(); }
SceneObject* SceneObject::ChildAt(std::size_t index) const { return &transform_->GetChild(index)->GetSceneObject(); }
SceneObject* SceneObject::ParentObject() const {
  Transform* p = transform_->GetParent();
  return p ? &p->GetSceneObject() : nullptr;
}

// Copies `src` and its subtree below `parent` (or to the root of `scene`); activation is left
// to the caller so that every copy is complete before any creation step runs.
SceneObject* SceneObject::CopyTree(const SceneObject& src, Transform* parent, Scene* scene, CloneMap& map,
                                   std::vector<Component*>& copies, bool isRoot) {
  SceneObject* copy = SceneObject::Create(isRoot ? src.GetName() + "(Clone)" : src.GetName(), scene);
  map.Add(src.GetId(), copy);
  map.Add(src.GetTransform().GetId(), &copy->GetTransform());
  // Off before any component is attached, so AttachComponent registers the copies without
  // activating them.
  copy->SetActive(false);
  copy->SetTag(src.GetTag());
  copy->SetLayer(src.GetLayer());
  copy->SetHideFlags(src.GetHideFlags());
  if (parent) copy->GetTransform().SetParent(parent, false);
  const Transform& st = src.GetTransform();
  copy->GetTransform().SetLocalPosition(st.GetLocalPosition());
  copy->GetTransform().SetLocalRotation(st.GetLocalRotation());
  copy->GetTransform().SetLocalScale(st.GetLocalScale());
  for (std::size_t i = 1; i < src.Components().size(); ++i) {
    const Component& c = *src.Components()[i];
    if (c.IsDestroyed()) continue;
    std::unique_ptr<Component> clone = c.cloner_ ? c.cloner_(c) : nullptr;
    if (!clone) {
      Log::Warning("Component " + c.GetTypeName() + " cannot be copied and was left out of the copy of " +
                   src.GetName());
      continue;
    }
    map.Add(c.GetId(), clone.get());
    copies.push_back(copy->AttachComponent(std::move(clone)));
  }
  for (Transform* child : st.Children()) {
    SceneObject* c = CopyTree(child->GetSceneObject(), &copy->GetTransform(), scene, map, copies, false);
    // Sets the child's own flag only: its parent's copy is still off, so nothing is activated yet.
    c->SetActive(child->GetSceneObject().ActiveSelf());
  }
  return copy;
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
  CloneMap map;
  std::vector<Component*> copies;
  // A parent decides the scene. Without one, a template passes null, which Create turns into the
  // active scene, and another original keeps its own.
  Scene* scene = parent ? parent->GetSceneObject().GetScene() : original.template_ ? nullptr : original.GetScene();
  SceneObject* root = CopyTree(original, parent, scene, map, copies, true);
  // Runs after the whole tree is copied, so the map also holds objects copied later than this
  // component.
  for (Component* c : copies) c->OnCloned(map);
  root->SetActive(original.ActiveSelf() || original.template_);
  return root;
}

}  // namespace engine
