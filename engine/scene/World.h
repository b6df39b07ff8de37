#pragma once
// World: one running engine instance — its scenes, objects, components, tasks, time and the
// frame loop. Exactly one world is current; tests make a fresh one per case.
//
// Frame order (Step):
//   input → fixed steps → first-frame steps → per-frame steps → resumed tasks →
//   late per-frame steps → deferred destroys → rendering → end-of-frame waits

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

class Component;
class SceneObject;
class TaskScheduler;
class TaskHost;

namespace detail {
// The live components of one exact dynamic type, in no particular order.
struct TypeBucket {
  std::vector<Component*> items;
  // The per-frame steps (bits of World's phase lists) the type implements; found at its first
  // component.
  unsigned phases = 0;
  bool phasesKnown = false;
};
}  // namespace detail

enum class FramePhase { Input, Rendering, EndOfFrame };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // One frame; `realDeltaSeconds` is the real time since the previous frame.
  void Step(float realDeltaSeconds);
  // Runs `frames` frames of `realDeltaSeconds` each.
  void StepFrames(int frames, float realDeltaSeconds = 1.0f / 60.0f);

  // Runs the quit steps of every active component once, then sets QuitRequested().
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  TimeState& GetTimeState() { return time_; }
  const TimeState& GetTimeState() const { return time_; }

  /* SCENES */
  Scene& CreateScene(std::string name);
  Scene& GetActiveScene() { return *activeScene_; }
  void SetActiveScene(Scene& scene);
  // Loaded scenes in load order, the persistent engine scene last.
  std::vector<Scene*> GetLoadedScenes() const;
  // Destroys every object of the scene now and unloads it; the active scene cannot be unloaded.
  bool UnloadScene(Scene& scene);
  // The scene of engine-owned objects that no unload removes.
  Scene& GetPersistentScene() { return *persistentScene_; }
  void MoveToPersistentScene(SceneObject& root);

  /* SEARCH (pre-order over the loaded scenes) */
  // Every scene object, in scene order and pre-order, inactive ones included.
  std::vector<SceneObject*> AllObjects() const;
  // Visits the objects in that order until `visit` returns false; it must not change the tree.
  void ForEachObject(const std::function<bool(SceneObject&)>& visit) const;
  // Answered from the world's index of components by type, not by a walk; the first in the
  // order above, and all of them in that order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // True when `a` comes before `b` in the order above (both live, in loaded scenes).
  bool PrecedesInSceneOrder(const SceneObject& a, const SceneObject& b) const;

  /* TYPE INDEX (internal; the search templates use it) */
  using TypeTest = bool (*)(const Component&);
  // Components of `type` (as `test` tells) not yet destroyed, in no particular order.
  void ComponentsOfType(const std::type_info& type, TypeTest test, std::vector<Component*>& out) const;
  // How many components of `type` exist, destroyed ones not yet freed included; cheap.
  std::size_t CountOfType(const std::type_info& type, TypeTest test) const;
  // Puts `found` in scene order (objects, then components of one object in their order).
  void SortInSceneOrder(std::vector<Component*>& found) const;

  /* TASKS */
  TaskScheduler& Tasks() { return *tasks_; }
  // An always-alive component for tasks that belong to no scene object.
  Component& AlwaysAliveHost();

  /* ENGINE SYSTEMS */
  // Hooks run in their phase each frame (input update, rendering, ...), in the order added.
  [[nodiscard]] Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);

  /* INTERNAL (scene objects and components) */
  void AdoptObject(std::unique_ptr<SceneObject> object);
  void RegisterComponent(Component& component);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void QueueStart(Component& component);
  void QueueDestroy(Object& object, float delay);
  void DestroyObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  // Runs one lifecycle step, logging an exception that escapes it.
  void Guard(Component& component, const char* step, void (Component::*callback)());

 private:
  void RunFixedSteps();
  void RunStartSteps();
  // The per-frame steps, each with the list of components whose type implements it.
  enum Phase : unsigned { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
  void RunUpdate(Phase phase, void (Component::*callback)(), const char* step);
  unsigned PhasesOf(Component& component);
  void Unlist(Component& component);
  void FlushDestroys(bool all);
  void CompactComponents();
  void RunHooks(FramePhase phase);
  void DestroyAll();
  void Unindex(Component& component);
  const std::vector<detail::TypeBucket*>& BucketsOf(const std::type_info& type, TypeTest test) const;
  Component* FirstOfType(const std::type_info& type, TypeTest test, bool includeInactive) const;
  void AllOfType(const std::type_info& type, TypeTest test, bool includeInactive, std::vector<Component*>& out) const;

  static World* current_;
  World* previous_ = nullptr;

  TimeState time_;
  double fixedAccumulator_ = 0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  // The scene objects the world owns, each at its worldSlot_; a destroyed object leaves a null
  // slot behind for the next new object, so no other object moves.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::uint32_t> freeObjectSlots_;
  std::size_t LiveObjectCount() const { return objects_.size() - freeObjectSlots_.size(); }
  // Destroyed objects and components are freed here at the end of the frame, so code that
  // destroyed its own object can still return safely.
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Component*> components_;                 // creation order, nulls after destroy
  // For each per-frame step, the components whose type implements it, in creation order, nulls
  // after destroy; a frame step visits only these.
  std::vector<Component*> phaseLists_[kPhaseCount];
  // Live components by exact dynamic type, and the buckets that answer each queried type.
  std::unordered_map<std::type_index, std::unique_ptr<detail::TypeBucket>> buckets_;
  // The same by the address of the type's info, which needs no hash of the type's name; a type
  // with two infos (one per shared library) has two entries here and one bucket.
  std::unordered_map<const std::type_info*, detail::TypeBucket*> bucketByInfo_;
  std::vector<detail::TypeBucket*> bucketOrder_;
  struct TypeQuery {
    TypeTest test = nullptr;
    std::size_t examined = 0;                       // buckets of bucketOrder_ looked at
    std::vector<detail::TypeBucket*> matching;
    std::vector<detail::TypeBucket*> unknown;       // were empty when looked at
  };
  mutable std::unordered_map<std::type_index, TypeQuery> queries_;
  mutable std::unordered_map<const std::type_info*, TypeQuery*> queryByInfo_;  // as bucketByInfo_
  bool componentsNeedCompact_ = false;
  // Components waiting for their start step, by id and address: not counted handles, so that a
  // plan's tens of thousands of new components neither count into nor count out of their slots
  // (a handle count is asked for assets only); an entry whose component went is passed over.
  struct QueuedStart {
    ObjectId id;
    Component* component = nullptr;
  };
  std::vector<QueuedStart> startQueue_;
  struct PendingDestroy {
    ObjectId id;
    double dueTime;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::unordered_set<ObjectId> queuedDestroys_;  // the ids in destroyQueue_
  std::unique_ptr<TaskScheduler> tasks_;
  Handle<Component> alwaysAliveHost_;
  Event<> inputHooks_, renderHooks_, endOfFrameHooks_;
  bool quitRequested_ = false;
  bool quitRan_ = false;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  Component* c = FirstOfType(typeid(T), &detail::IsComponentOf<T>, includeInactive);
  return c ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<Component*> found;
  AllOfType(typeid(T), &detail::IsComponentOf<T>, includeInactive, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
  return out;
}

}  // namespace engine
