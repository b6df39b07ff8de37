#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/BulkDestroy.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPrefetch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/Notices.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace {

// Host of tasks that belong to no scene object; lives as long as the world.
class TaskHostComponent final : public Component {
 public:
  using Step = void (Component::*)();
  static Step ParentChangedStep() { return &TaskHostComponent::OnTransformParentChanged; }
  static Step ChildrenChangedStep() { return &TaskHostComponent::OnTransformChildrenChanged; }
};

constexpr int kMaxFixedStepsPerFrame = 1000;

void PreOrder(SceneObject* o, std::vector<SceneObject*>& out) {
  out.push_back(o);
  for (Transform* c : o->GetTransform().Children()) PreOrder(&c->GetSceneObject(), out);
}

bool VisitPreOrder(SceneObject& o, const std::function<bool(SceneObject&)>& visit) {
  if (!visit(o)) return false;
  for (Transform* c : o.GetTransform().Children())
    if (!VisitPreOrder(c->GetSceneObject(), visit)) return false;
  return true;
}

std::size_t Depth(const Transform* t) {
  std::size_t d = 0;
  for (; t->GetParent(); t = t->GetParent()) ++d;
  return d;
}

std::size_t PositionInOwner(const Component& c) {
  const auto& list = c.GetSceneObject().Components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) return i;
  return list.size();
}

bool Findable(const Component& c, bool includeInactive) {
  if (c.IsDestroyed()) return false;
  const SceneObject& o = c.GetSceneObject();
  if (o.IsDestroyed() || !o.GetScene() || !o.GetScene()->IsLoaded()) return false;
  return includeInactive || o.ActiveInHierarchy();
}

// While a bulk destroy runs on this thread: the parents of the objects it destroyed, each once,
// told at its end that their children changed.
struct DeferredParents {
  std::vector<Handle<Transform>> parents;
  std::unordered_set<const Transform*> seen;
  void Add(Transform* p) {
    if (!p || (!parents.empty() && parents.back().Raw() == p) || !seen.insert(p).second) return;
    parents.emplace_back(p);
  }
};
thread_local DeferredParents* deferredParents = nullptr;

}  // namespace

World* World::current_ = nullptr;

World::World() : previous_(current_) {
  current_ = this;
  tasks_ = std::make_unique<TaskScheduler>();
  scenes_.push_back(std::make_unique<Scene>("Main", 0));
  activeScene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
  persistentScene_ = scenes_.back().get();
  SceneObject* host = SceneObject::Create("EngineTaskHost", persistentScene_);
  host->SetHideFlags(HideFlags::HideAndDontSave);
  alwaysAliveHost_ = host->AddComponent<TaskHostComponent>();
}

World::~World() {
  DestroyAll();
  if (current_ == this) current_ = previous_;
}

World& World::Current() {
  if (!current_) throw std::logic_error("no engine world exists");
  return *current_;
}

World* World::CurrentOrNull() { return current_; }

void World::DestroyAll() {
  // By handle, and nothing is freed before the end: a destroy step may destroy other roots.
  std::vector<Handle<SceneObject>> roots;
  roots.reserve(LiveObjectCount());
  for (auto& scene : scenes_)
    for (Transform* t : scene->roots_.Live()) roots.emplace_back(&t->GetSceneObject());
  for (const auto& h : roots)
    if (SceneObject* root = h.Get()) DestroyObjectNow(*root);
  tasks_->StopAll();
  graveyard_.clear();
  objects_.clear();
  freeObjectSlots_.clear();
  components_.clear();
  for (std::vector<Component*>& list : phaseLists_) list.clear();
  buckets_.clear();
  bucketByInfo_.clear();
  bucketOrder_.clear();
  queries_.clear();
  queryByInfo_.clear();
}

/* FRAME LOOP */

void World::Step(float realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = realDeltaSeconds;
  t.deltaTime = realDeltaSeconds * t.timeScale;
  t.unscaledTime += realDeltaSeconds;
  t.realtimeSinceStartup += realDeltaSeconds;
  t.time += t.deltaTime;

  Log::DeliverPending();
  RunHooks(FramePhase::Input);
  RunFixedSteps();
  RunStartSteps();
  RunUpdate(kUpdate, &Component::OnUpdate, "OnUpdate");
  tasks_->ResumeFrame(t.frameCount, t.time, t.unscaledTime);
  RunUpdate(kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
  // Destroys run after all the frame's work, so objects stay usable through the frame.
  FlushDestroys(false);
  RunHooks(FramePhase::Rendering);
  tasks_->ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  graveyard_.clear();
  CompactComponents();
  // The frame's log lines go out together (one write a sink) when the log batches.
  Log::Flush();
}

void World::StepFrames(int frames, float realDeltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(realDeltaSeconds);
}

void World::RunFixedSteps() {
  TimeState& t = time_;
  fixedAccumulator_ += t.deltaTime;
  int steps = 0;
  // A small tolerance so that 0.02 + 0.02 counts as two steps despite float rounding.
  while (fixedAccumulator_ + 1e-6 >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      t.fixedTime = t.time;
      break;
    }
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunUpdate(kFixedUpdate, &Component::OnFixedUpdate, "OnFixedUpdate");
    t.inFixedStep = false;
  }
}

void World::RunStartSteps() {
  // Components queued while this runs start in the same pass, before any per-frame step.
  while (!startQueue_.empty()) {
    std::vector<QueuedStart> batch;
    batch.swap(startQueue_);
    // A plan's new components were made one by one among much else and are out of the cache:
    // the slots of those a few places ahead, and the components a little nearer, are fetched
    // while this one starts.
    constexpr std::size_t kSlotsAhead = 16, kObjectsAhead = 8;
    for (std::size_t i = 0, n = batch.size(); i < n; ++i) {
      if (i + kSlotsAhead < n) detail::PrefetchObjectSlot(batch[i + kSlotsAhead].id);
      if (i + kObjectsAhead < n) __builtin_prefetch(batch[i + kObjectsAhead].component);
      // Passed over once destroyed (or its slot given to another object), as a handle would be.
      const Object* live = detail::LookupObject(batch[i].id);
      if (!live || live->IsDestroyed()) continue;
      Component* c = batch[i].component;
      c->startQueued_ = false;
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      Guard(*c, "OnStart", &Component::OnStart);
    }
    // The queue keeps its room for the next batch: a project's open queues a start for each of
    // its tens of thousands of components, and a growing list copies every entry already in it.
    batch.clear();
    if (startQueue_.empty()) startQueue_.swap(batch);
  }
}

void World::RunUpdate(Phase phase, void (Component::*callback)(), const char* step) {
  // Components added by a step join the list past n and run from the next pass on; one destroyed
  // by a step leaves a null behind, so the places of the others stay as they are.
  const std::vector<Component*>& list = phaseLists_[phase];
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enabled_ || c->IsDestroyed() || !c->owner_->ActiveInHierarchy()) continue;
    Guard(*c, step, callback);
  }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual step of this very component runs (GCC's bound member pointer extraction).
using StepFunction = void (*)(Component*);
static StepFunction StepOf(Component& component, void (Component::*step)()) {
  return (StepFunction)(component.*step);
}
#pragma GCC diagnostic pop
#endif

unsigned World::PhasesOf(Component& component) {
  void (Component::*const steps[kPhaseCount])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                   &Component::OnLateUpdate};
#if defined(__GNUC__) && !defined(__clang__)
  // A step the type does not override is the base class's empty one: a component of a type that
  // overrides none, made once, tells which functions those are.
  static const std::array<StepFunction, kPhaseCount> empty = [&] {
    TaskHostComponent probe;
    std::array<StepFunction, kPhaseCount> out{};
    for (unsigned p = 0; p < kPhaseCount; ++p) out[p] = StepOf(probe, steps[p]);
    return out;
  }();
  unsigned phases = 0;
  for (unsigned p = 0; p < kPhaseCount; ++p)
    if (StepOf(component, steps[p]) != empty[p]) phases |= 1u << p;
  return phases;
#else
  // Without a way to tell an override, every component is visited in every step.
  (void)component;
  (void)steps;
  return (1u << kPhaseCount) - 1;
#endif
}

// The hierarchy notifications (detail::kHears* bits) the type of `component` has a step of its
// own for; both when overrides cannot be told apart.
static unsigned NoticesOf(Component& component) {
#if defined(__GNUC__) && !defined(__clang__)
  static const std::array<StepFunction, 2> empty = [] {
    TaskHostComponent probe;
    return std::array<StepFunction, 2>{StepOf(probe, TaskHostComponent::ParentChangedStep()),
                                       StepOf(probe, TaskHostComponent::ChildrenChangedStep())};
  }();
  unsigned notices = 0;
  if (StepOf(component, TaskHostComponent::ParentChangedStep()) != empty[0]) notices |= detail::kHearsParentChanged;
  if (StepOf(component, TaskHostComponent::ChildrenChangedStep()) != empty[1]) notices |= detail::kHearsChildrenChanged;
  return notices;
#else
  (void)component;
  return detail::kHearsParentChanged | detail::kHearsChildrenChanged;
#endif
}

void World::RunHooks(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: inputHooks_.InvokeGuarded("input hook"); break;
    case FramePhase::Rendering: renderHooks_.InvokeGuarded("rendering hook"); break;
    case FramePhase::EndOfFrame: endOfFrameHooks_.InvokeGuarded("end-of-frame hook"); break;
  }
}

Subscription World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  Event<>* ev = phase == FramePhase::Input ? &inputHooks_ : phase == FramePhase::Rendering ? &renderHooks_ : &endOfFrameHooks_;
  return ev->Subscribe(Event<>::Handler(std::move(hook)));
}

void World::Guard(Component& component, const char* step, void (Component::*callback)()) {
  try {
    (component.*callback)();
  } catch (...) {
    Log::Exception(std::current_exception(), component.GetTypeName() + "." + step);
  }
}

void World::Quit() {
  if (!quitRan_) {
    quitRan_ = true;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->created_ && !c->IsDestroyed() && c->IsActiveAndEnabled())
        Guard(*c, "OnApplicationQuit", &Component::OnApplicationQuit);
    }
  }
  quitRequested_ = true;
}

/* SCENES */

Scene& World::CreateScene(std::string name) {
  const int index = static_cast<int>(scenes_.size());
  scenes_.insert(scenes_.end() - 1, std::make_unique<Scene>(std::move(name), index - 1));
  return *scenes_[scenes_.size() - 2];
}

void World::SetActiveScene(Scene& scene) {
  if (&scene != persistentScene_) activeScene_ = &scene;
}

std::vector<Scene*> World::GetLoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

bool World::UnloadScene(Scene& scene) {
  if (&scene == activeScene_ || &scene == persistentScene_) return false;
  std::vector<Handle<SceneObject>> roots;
  for (Transform* t : scene.roots_.Live()) roots.emplace_back(&t->GetSceneObject());
  for (const auto& h : roots)
    if (SceneObject* root = h.Get()) DestroyObjectNow(*root);
  scene.loaded_ = false;
  scene.roots_.Clear();
  return true;
}

void World::MoveToPersistentScene(SceneObject& root) {
  if (root.GetTransform().GetParent()) root.GetTransform().SetParent(nullptr, true);
  Scene* from = root.GetScene();
  if (from == persistentScene_) return;
  if (from) from->roots_.Remove(&root.GetTransform());
  persistentScene_->roots_.Add(&root.GetTransform());
  std::vector<SceneObject*> subtree;
  PreOrder(&root, subtree);
  for (SceneObject* o : subtree) o->scene_ = persistentScene_;
}

std::vector<SceneObject*> World::AllObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(LiveObjectCount());
  for (auto& s : scenes_) {
    if (!s->loaded_) continue;
    for (Transform* root : s->roots_.Live())
      if (!root->GetSceneObject().IsDestroyed()) PreOrder(&root->GetSceneObject(), out);
  }
  return out;
}

void World::ForEachObject(const std::function<bool(SceneObject&)>& visit) const {
  for (auto& s : scenes_) {
    if (!s->loaded_) continue;
    for (Transform* root : s->roots_.Live())
      if (!root->GetSceneObject().IsDestroyed() && !VisitPreOrder(root->GetSceneObject(), visit)) return;
  }
}

bool World::PrecedesInSceneOrder(const SceneObject& a, const SceneObject& b) const {
  if (&a == &b) return false;
  if (a.GetScene() != b.GetScene()) {
    for (auto& s : scenes_) {
      if (s.get() == a.GetScene()) return true;
      if (s.get() == b.GetScene()) return false;
    }
    return false;
  }
  const Transform* ta = &a.GetTransform();
  const Transform* tb = &b.GetTransform();
  std::size_t da = Depth(ta), db = Depth(tb);
  // Lift the deeper one; an ancestor comes before its descendants.
  for (; da > db; --da)
    if ((ta = ta->GetParent()) == tb) return false;
  for (; db > da; --db)
    if ((tb = tb->GetParent()) == ta) return true;
  while (ta->GetParent() != tb->GetParent()) {
    ta = ta->GetParent();
    tb = tb->GetParent();
  }
  // Siblings (or roots of one scene): holes left by removals keep the slots in order.
  return ta->slot_ < tb->slot_;
}

/* TYPE INDEX */

const std::vector<detail::TypeBucket*>& World::BucketsOf(const std::type_info& type, TypeTest test) const {
  TypeQuery*& known = queryByInfo_[&type];
  if (!known) known = &queries_[std::type_index(type)];
  TypeQuery& q = *known;
  q.test = test;
  // Buckets that were empty when looked at are tested once they hold a sample.
  for (std::size_t i = 0; i < q.unknown.size();) {
    detail::TypeBucket* b = q.unknown[i];
    if (b->items.empty()) {
      ++i;
      continue;
    }
    if (test(*b->items.front())) q.matching.push_back(b);
    q.unknown[i] = q.unknown.back();
    q.unknown.pop_back();
  }
  for (; q.examined < bucketOrder_.size(); ++q.examined) {
    detail::TypeBucket* b = bucketOrder_[q.examined];
    if (b->items.empty())
      q.unknown.push_back(b);
    else if (test(*b->items.front()))
      q.matching.push_back(b);
  }
  return q.matching;
}

void World::ComponentsOfType(const std::type_info& type, TypeTest test, std::vector<Component*>& out) const {
  for (const detail::TypeBucket* b : BucketsOf(type, test))
    for (Component* c : b->items)
      if (!c->IsDestroyed()) out.push_back(c);
}

std::size_t World::CountOfType(const std::type_info& type, TypeTest test) const {
  std::size_t n = 0;
  for (const detail::TypeBucket* b : BucketsOf(type, test)) n += b->items.size();
  return n;
}

void World::SortInSceneOrder(std::vector<Component*>& found) const {
  if (found.size() < 2) return;
  std::vector<std::pair<Component*, std::size_t>> keyed;
  keyed.reserve(found.size());
  for (Component* c : found) keyed.emplace_back(c, PositionInOwner(*c));
  std::sort(keyed.begin(), keyed.end(), [this](const auto& x, const auto& y) {
    const SceneObject& a = x.first->GetSceneObject();
    const SceneObject& b = y.first->GetSceneObject();
    if (&a == &b) return x.second < y.second;
    return PrecedesInSceneOrder(a, b);
  });
  for (std::size_t i = 0; i < found.size(); ++i) found[i] = keyed[i].first;
}

Component* World::FirstOfType(const std::type_info& type, TypeTest test, bool includeInactive) const {
  Component* best = nullptr;
  std::size_t bestPosition = 0;
  for (const detail::TypeBucket* b : BucketsOf(type, test)) {
    for (Component* c : b->items) {
      if (!Findable(*c, includeInactive)) continue;
      if (!best) {
        best = c;
        continue;
      }
      const SceneObject& o = c->GetSceneObject();
      const SceneObject& bo = best->GetSceneObject();
      if (&o == &bo) {
        if (bestPosition == 0) bestPosition = PositionInOwner(*best);
        const std::size_t position = PositionInOwner(*c);
        if (position < bestPosition) {
          best = c;
          bestPosition = position;
        }
      } else if (PrecedesInSceneOrder(o, bo)) {
        best = c;
        bestPosition = 0;
      }
    }
  }
  return best;
}

void World::AllOfType(const std::type_info& type, TypeTest test, bool includeInactive,
                      std::vector<Component*>& out) const {
  for (const detail::TypeBucket* b : BucketsOf(type, test))
    for (Component* c : b->items)
      if (Findable(*c, includeInactive)) out.push_back(c);
  SortInSceneOrder(out);
}

void World::Unindex(Component& c) {
  detail::TypeBucket* b = c.bucket_;
  if (!b) return;
  Component* last = b->items.back();
  b->items[c.bucketSlot_] = last;
  last->bucketSlot_ = c.bucketSlot_;
  b->items.pop_back();
  c.bucket_ = nullptr;
}

Component& World::AlwaysAliveHost() { return *alwaysAliveHost_; }

/* OBJECTS AND COMPONENTS */

void World::AdoptObject(std::unique_ptr<SceneObject> object) {
  std::uint32_t slot;
  if (!freeObjectSlots_.empty()) {
    slot = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  object->worldSlot_ = slot;
  objects_[slot] = std::move(object);
}

void World::RegisterComponent(Component& component) {
  component.worldIndex_ = components_.size();
  components_.push_back(&component);
  const std::type_info& type = typeid(component);
  detail::TypeBucket*& bucket = bucketByInfo_[&type];
  if (!bucket) {
    std::unique_ptr<detail::TypeBucket>& slot = buckets_[std::type_index(type)];
    if (!slot) {
      slot = std::make_unique<detail::TypeBucket>();
      bucketOrder_.push_back(slot.get());
    }
    bucket = slot.get();
  }
  component.bucket_ = bucket;
  component.bucketSlot_ = bucket->items.size();
  bucket->items.push_back(&component);
  if (!bucket->phasesKnown) {
    bucket->phases = PhasesOf(component) | NoticesOf(component);
    bucket->phasesKnown = true;
  }
  for (unsigned p = 0; p < kPhaseCount; ++p) {
    if (!(bucket->phases & (1u << p))) continue;
    component.phaseSlots_[p] = static_cast<std::uint32_t>(phaseLists_[p].size());
    phaseLists_[p].push_back(&component);
  }
}

void World::Unlist(Component& c) {
  if (c.worldIndex_ < components_.size() && components_[c.worldIndex_] == &c) {
    components_[c.worldIndex_] = nullptr;
    componentsNeedCompact_ = true;
  }
  for (unsigned p = 0; p < kPhaseCount; ++p) {
    const std::uint32_t slot = c.phaseSlots_[p];
    if (slot < phaseLists_[p].size() && phaseLists_[p][slot] == &c) phaseLists_[p][slot] = nullptr;
    c.phaseSlots_[p] = Component::kNoSlot;
  }
}

void World::ActivateComponent(Component& c) {
  if (c.IsDestroyed()) return;
  if (!c.created_) {
    c.created_ = true;
    Guard(c, "OnCreate", &Component::OnCreate);
    if (c.IsDestroyed() || !c.owner_->ActiveInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    Guard(c, "OnEnable", &Component::OnEnable);
  }
  if (!c.started_ && c.enabled_) QueueStart(c);
}

void World::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guard(c, "OnDisable", &Component::OnDisable);
  }
  tasks_->StopHostedBy(c);
}

void World::QueueStart(Component& component) {
  if (component.startQueued_ || component.started_) return;
  component.startQueued_ = true;
  startQueue_.push_back({component.GetId(), &component});
}

void World::QueueDestroy(Object& object, float delay) {
  if (!queuedDestroys_.insert(object.GetId()).second) return;
  destroyQueue_.push_back({object.GetId(), time_.time + std::max(0.0f, delay)});
}

void World::FlushDestroys(bool all) {
  if (destroyQueue_.empty()) return;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (const auto& p : destroyQueue_) (all || p.dueTime <= time_.time ? due : later).push_back(p);
  destroyQueue_ = std::move(later);
  for (const auto& p : due) queuedDestroys_.erase(p.id);
  for (const auto& p : due) Object::DestroyImmediate(Object::Find(p.id));
}

void World::DestroyObjectNow(SceneObject& object) {
  if (object.IsDestroyed()) return;
  // Most destroyed objects have no children: their one-object list needs no allocation.
  SceneObject* const alone[] = {&object};
  std::vector<SceneObject*> listed;
  if (object.GetTransform().GetChildCount() > 0) PreOrder(&object, listed);
  const std::span<SceneObject* const> subtree = listed.empty() ? std::span<SceneObject* const>(alone) : listed;

  // 1. Disable callbacks and task stops while everything still exists.
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(*c, "OnDisable", &Component::OnDisable);
      }
      tasks_->StopHostedBy(*c);
    }
  }
  // 2. From here on every handle to the subtree is empty.
  for (SceneObject* o : subtree) {
    o->MarkDestroyed();
    for (auto& c : o->components_) c->MarkDestroyed();
  }
  // 3. Destroy callbacks, parents before children.
  for (SceneObject* o : subtree)
    for (auto& c : o->components_)
      if (c->created_) Guard(*c, "OnDestroy", &Component::OnDestroy);

  // 4. Unlink and hand the memory to the graveyard. In a bulk destroy the parent hears at its end.
  Transform* const parentNow = object.GetTransform().parent_;
  Handle<Transform> parent;
  if (deferredParents)
    deferredParents->Add(parentNow);
  else
    parent = parentNow;
  object.GetTransform().RemoveFromParentList();
  object.GetTransform().parent_ = nullptr;
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      Unlist(*c);
      Unindex(*c);
    }
    const std::uint32_t slot = o->worldSlot_;
    if (slot < objects_.size() && objects_[slot].get() == o) {
      graveyard_.push_back(std::move(objects_[slot]));
      freeObjectSlots_.push_back(slot);
    }
  }
  if (Transform* p = parent.Get()) p->Notify(&Component::OnTransformChildrenChanged);
}

namespace {

// Inlined: a call that only prefetches has no effect the compiler must keep, and would be dropped.
[[gnu::always_inline]] inline void FetchLines(const void* at, std::size_t bytes) {
  const auto* p = static_cast<const char*>(at);
  for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(p + offset);
}

// A bulk destroy walks objects made one by one, scattered over the heap, and each step of it waits
// for an object's memory. Before an object goes, the memory of the three after it is asked for,
// one level of each a step: the object three ahead, the list of components of the one two ahead
// (its object came a step ago), the components of the next one. Objects destroyed meanwhile are
// still in memory until the frame ends, so looking at them is safe.
[[gnu::always_inline]] inline void FetchAhead(std::span<SceneObject* const> objects, std::size_t index) {
  if (index + 3 < objects.size() && objects[index + 3]) FetchLines(objects[index + 3], sizeof(SceneObject));
  if (index + 2 < objects.size() && objects[index + 2]) {
    const auto& components = objects[index + 2]->Components();
    FetchLines(components.data(), components.size() * sizeof(components[0]));
  }
  if (index + 1 < objects.size() && objects[index + 1])
    for (const auto& c : objects[index + 1]->Components()) FetchLines(c.get(), 128);
}

}  // namespace

void DestroyObjectsNow(World& world, std::span<SceneObject* const> objects) { DestroyObjectsNow(world, objects, {}); }

void DestroyObjectsNow(World& world, std::span<SceneObject* const> objects,
                       const std::function<void(std::size_t)>& ahead) {
  DeferredParents deferred;
  DeferredParents* const outer = deferredParents;
  deferredParents = &deferred;
  try {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      FetchAhead(objects, i);
      if (ahead) ahead(i);
      SceneObject* const o = objects[i];
      if (o && !o->IsDestroyed()) world.DestroyObjectNow(*o);
    }
  } catch (...) {
    deferredParents = outer;
    throw;
  }
  deferredParents = outer;
  // As Transform::Notify does, by handles: a notification may destroy components.
  for (const Handle<Transform>& h : deferred.parents) {
    Transform* p = h.Get();
    if (!p) continue;
    std::vector<Handle<Component>> targets;
    for (const auto& c : p->GetSceneObject().Components()) targets.emplace_back(c.get());
    for (const Handle<Component>& target : targets)
      if (Component* c = target.Get()) world.Guard(*c, "hierarchy notification", TaskHostComponent::ChildrenChangedStep());
  }
}

void World::DestroyComponentNow(Component& c) {
  if (c.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&c)) {
    Log::Error("Destroying the Transform of " + c.GetSceneObject().GetName() +
               " is not allowed; destroy the scene object instead");
    return;
  }
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guard(c, "OnDisable", &Component::OnDisable);
  }
  tasks_->StopHostedBy(c);
  c.MarkDestroyed();
  if (c.created_) Guard(c, "OnDestroy", &Component::OnDestroy);
  Unlist(c);
  Unindex(c);
  auto& list = c.owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      graveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::CompactComponents() {
  if (!componentsNeedCompact_) return;
  componentsNeedCompact_ = false;
  std::size_t w = 0;
  for (std::size_t r = 0; r < components_.size(); ++r) {
    if (!components_[r]) continue;
    components_[r]->worldIndex_ = w;
    components_[w++] = components_[r];
  }
  components_.resize(w);
  for (unsigned p = 0; p < kPhaseCount; ++p) {
    std::vector<Component*>& list = phaseLists_[p];
    std::size_t kept = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[r]->phaseSlots_[p] = static_cast<std::uint32_t>(kept);
      list[kept++] = list[r];
    }
    list.resize(kept);
  }
}

}  // namespace engine
