/*
 * Drives scene objects and their components through creation, activation, frames and destruction,
 * and checks which callbacks run and in what order. Recorder components append tagged steps
 * through a global pointer to a log that the fixture owns, and tests take that log after an action
 * to compare it with the expected steps. The fixture also owns the world, and frames advance only
 * when a test steps it. Other tests look at handles, captured log messages or destructor counts
 * instead, to tell an object that counts as destroyed from one whose memory is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

using engine::Component;
using engine::Handle;
using engine::Object;
using engine::SceneObject;
using engine::World;

namespace {

// Points at the running fixture's log and is null between tests. Components are built by the
// scene, so they reach the log through this global rather than through a constructor argument.
std::vector<std::string>* gLog = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnUpdate() override { Record("update"); }
  void OnLateUpdate() override { Record("late"); }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }
  void OnApplicationQuit() override { Record("quit"); }

 private:
  // Entries have the form tag:step, such as "r:create". The null check matters during teardown,
  // when the world may still run callbacks after the fixture has cleared the pointer.
  void Record(const char* step) {
    if (gLog) gLog->push_back(tag_ + ":" + step);
  }
  std::string tag_;
};

// Members are destroyed in reverse order after the destructor body, so the pointer is cleared
// first, then the world goes, then the log. Callbacks run by the dying world therefore record
// nothing.
class Lifecycle : public ::testing::Test {
 protected:
  Lifecycle() { gLog = &log; }
  ~Lifecycle() override { gLog = nullptr; }
  // Empties the log as it returns it, so a comparison sees only the steps since the previous take.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  World world;
};

using Steps = std::vector<std::string>;

TEST_F(Lifecycle, OrderOfStepsOverFramesAndDestroy) {
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Recorder>();
  // Create and enable run inside AddComponent on an active object, while start waits for the next
  // frame.
  EXPECT_EQ(TakeLog(), (Steps{"r:create", "r:enable"}));
  world.Step(0.016f);
  EXPECT_EQ(TakeLog(), (Steps{"r:start", "r:update", "r:late"}));
  world.Step(0.016f);
  EXPECT_EQ(TakeLog(), (Steps{"r:update", "r:late"}));
  Object::DestroyImmediate(o);
  EXPECT_EQ(TakeLog(), (Steps{"r:disable", "r:destroy"}));
}

TEST_F(Lifecycle, TableOfActivationCases) {
  struct Case {
    const char* name;
    bool objectActive;
    bool componentEnabled;
    Steps afterAdd;
    Steps afterFrame;
  };
  const Case cases[] = {
      {"active and enabled", true, true, {"r:create", "r:enable"}, {"r:start", "r:update", "r:late"}},
      {"active, disabled", true, false, {"r:create"}, {}},
      {"inactive object does not wake", false, true, {}, {}},
      {"inactive and disabled", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(c.objectActive);
    Recorder* r = nullptr;
    // Adding to an active object would log the enable step at once, before SetEnabled could
    // prevent it. This detour leaves only "r:create" for the active but disabled case.
    if (!c.componentEnabled && c.objectActive) {
      // Disable before the object wakes it: add to an inactive object, disable, then activate.
      o->SetActive(false);
      r = o->AddComponent<Recorder>();
      r->SetEnabled(false);
      o->SetActive(true);
    } else {
      r = o->AddComponent<Recorder>();
      r->SetEnabled(c.componentEnabled);
    }
    EXPECT_EQ(TakeLog(), c.afterAdd);
    world.Step(0.016f);
    EXPECT_EQ(TakeLog(), c.afterFrame);
    Object::DestroyImmediate(o);
    // Drops the disable and destroy steps of this case so that the next one starts with an empty
    // log.
    TakeLog();
  }
}

TEST_F(Lifecycle, InactiveComponentWakesWhenObjectBecomesActive) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  child->AddComponent<Recorder>("c");
  world.Step(0.016f);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag stays set under an inactive parent; only the combined state is false, and
  // that is what holds back its component.
  EXPECT_TRUE(child->ActiveSelf());

  parent->SetActive(true);
  EXPECT_EQ(TakeLog(), (Steps{"c:create", "c:enable"}));
  world.Step(0.016f);
  EXPECT_EQ(TakeLog(), (Steps{"c:start", "c:update", "c:late"}));

  parent->SetActive(false);
  EXPECT_EQ(TakeLog(), (Steps{"c:disable"}));
  parent->SetActive(true);
  // Reactivation repeats neither create nor start.
  EXPECT_EQ(TakeLog(), (Steps{"c:enable"}));  // created and started once only
}

TEST_F(Lifecycle, DestroyRunsCallbacksForWholeSubtreeParentsFirst) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  b->GetTransform().SetParent(&a->GetTransform());
  c->GetTransform().SetParent(&b->GetTransform());
  a->AddComponent<Recorder>("a");
  b->AddComponent<Recorder>("b");
  c->AddComponent<Recorder>("c");
  TakeLog();
  Handle<SceneObject> hc = c;
  Object::DestroyImmediate(a);
  // The whole subtree is disabled before anything in it is destroyed, so no destroy callback runs
  // while another component of the subtree is still enabled.
  EXPECT_EQ(TakeLog(), (Steps{"a:disable", "b:disable", "c:disable", "a:destroy", "b:destroy", "c:destroy"}));
  EXPECT_FALSE(hc.Exists());
  // A handle to a destroyed object differs from a null one: it still carries an id, but resolves
  // to nullptr.
  EXPECT_FALSE(hc.IsNull());
  EXPECT_EQ(hc.Get(), nullptr);
  EXPECT_TRUE(world.GetActiveScene().GetRootObjects().empty());
}

TEST_F(Lifecycle, DeferredDestroyHappensAtEndOfFrame) {
  class SelfDestroyer : public Component {
   public:
    void OnUpdate() override {
      Object::Destroy(&GetSceneObject());
      if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
  };
  SceneObject* o = SceneObject::Create("o");
  auto* d = o->AddComponent<SelfDestroyer>();
  Handle<SelfDestroyer> h = d;
  bool stillThere = false;
  // Runs just after the object has asked for its own destruction, so it samples the handle while
  // that request is pending.
  d->onUpdate = [&] { stillThere = h.Exists(); };
  world.Step(0.016f);
  EXPECT_TRUE(stillThere);  // usable through the rest of the frame
  EXPECT_FALSE(h.Exists());
  EXPECT_EQ(Object::Find(h.Id()), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
  SceneObject* o = SceneObject::Create("o");
  Handle<SceneObject> h = o;
  // The delay falls between the two checks: 30 frames of 0.02 s give 0.6 s, short of 1.0 s, and 60
  // give 1.2 s.
  Object::Destroy(o, 1.0f);
  world.StepFrames(30, 0.02f);  // 0.6 s
  EXPECT_TRUE(h.Exists());
  world.StepFrames(30, 0.02f);  // 1.2 s
  EXPECT_FALSE(h.Exists());
}

TEST_F(Lifecycle, ImmediateComponentDestroyKeepsObject) {
  SceneObject* o = SceneObject::Create("o");
  Recorder* r = o->AddComponent<Recorder>();
  TakeLog();
  Object::DestroyImmediate(r);
  EXPECT_EQ(TakeLog(), (Steps{"r:disable", "r:destroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(o->IsDestroyed());
}

// Components waiting for their first frame: one dropped before it never starts, even when a
// component made after it takes its id's slot; the wait itself holds no counted handle.
TEST_F(Lifecycle, AComponentDroppedBeforeItsStartIsPassedOverAndTheWaitCountsNoHandle) {
  SceneObject* o = SceneObject::Create("o");
  Recorder* kept = o->AddComponent<Recorder>("kept");
  Recorder* dropped = o->AddComponent<Recorder>("dropped");
  // Taken while the component still waits for its start. If the wait held a counted handle, the
  // count would be lower after the step, and the comparison below would fail.
  const std::uint32_t waiting = engine::detail::HandleCount(kept->GetId());
  Object::DestroyImmediate(dropped);
  Recorder* later = SceneObject::Create("p")->AddComponent<Recorder>("later");
  TakeLog();
  world.Step(0.016f);
  const Steps log = TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept:start"), 1);
  // A stale entry for the dropped component that resolved to this one would start it a second
  // time, hence the exact count.
  EXPECT_EQ(std::count(log.begin(), log.end(), "later:start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "dropped:start"), 0);
  EXPECT_EQ(engine::detail::HandleCount(kept->GetId()), waiting);
  EXPECT_FALSE(later->GetId().IsNull());
}

TEST_F(Lifecycle, DestroyingTransformIsRefused) {
  testing_support::LogCapture logs;
  SceneObject* o = SceneObject::Create("o");
  Object::DestroyImmediate(&o->GetTransform());
  EXPECT_TRUE(logs.Has(engine::LogType::Error, "Transform"));
  EXPECT_FALSE(o->IsDestroyed());
}

TEST_F(Lifecycle, ExceptionInStepIsLoggedAndFrameGoesOn) {
  class Thrower : public Component {
   public:
    void OnCreate() override { throw std::runtime_error("boom in create"); }
    void OnUpdate() override { throw std::runtime_error("boom in update"); }
  };
  testing_support::LogCapture logs;
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Thrower>();
  o->AddComponent<Recorder>();
  world.Step(0.016f);
  EXPECT_EQ(logs.Count(engine::LogType::Exception, "boom in create"), 1);
  // The update still runs after create has thrown, so a failing callback does not take its
  // component out of the frame.
  EXPECT_EQ(logs.Count(engine::LogType::Exception, "boom in update"), 1);
  EXPECT_EQ(TakeLog(), (Steps{"r:create", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST_F(Lifecycle, QuitRunsForActiveComponentsOnce) {
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Recorder>();
  SceneObject* off = SceneObject::Create("off");
  off->AddComponent<Recorder>("off");
  off->SetActive(false);
  TakeLog();
  world.Quit();
  world.Quit();
  // The inactive object gets no quit step, and the second Quit call adds nothing.
  EXPECT_EQ(TakeLog(), (Steps{"r:quit"}));
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(Lifecycle, DisablingComponentStopsUpdatesOnly) {
  SceneObject* o = SceneObject::Create("o");
  Recorder* r = o->AddComponent<Recorder>();
  world.Step(0.016f);
  TakeLog();
  r->SetEnabled(false);
  world.Step(0.016f);
  EXPECT_EQ(TakeLog(), (Steps{"r:disable"}));
  r->SetEnabled(true);
  world.Step(0.016f);
  // Enabling again brings back updates without another start, since the component had its first
  // frame before it was disabled.
  EXPECT_EQ(TakeLog(), (Steps{"r:enable", "r:update", "r:late"}));
}

// Each per-frame step visits only the components whose type implements it, whatever the class in
// the hierarchy that does, and keeps creation order, destroys and additions made during a step.
TEST_F(Lifecycle, EachStepRunsTheComponentsThatImplementItInCreationOrder) {
  class OnlyLate : public Component {
   public:
    void OnLateUpdate() override { gLog->push_back("late-only:late"); }
  };
  class OnlyFixed : public Component {
   public:
    void OnFixedUpdate() override { gLog->push_back("fixed-only:fixed"); }
  };
  // Overrides no step itself, so its callbacks are found only if implementations in a base class
  // count.
  class Inherits : public Recorder {
   public:
    Inherits() : Recorder("inherited") {}
  };
  class Silent : public Component {};
  // Destroys the next object and adds a component during its update.
  class Meddler : public Component {
   public:
    SceneObject* victim = nullptr;
    void OnUpdate() override {
      gLog->push_back("meddler:update");
      // The exchange clears the pointer before the destroy, so the next frame's update does not
      // touch the dead object.
      if (victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
      if (!added) added = GetSceneObject().AddComponent<Recorder>("added");
    }
    Recorder* added = nullptr;
  };
  SceneObject::Create("late")->AddComponent<OnlyLate>();
  SceneObject::Create("silent")->AddComponent<Silent>();
  SceneObject::Create("fixed")->AddComponent<OnlyFixed>();
  Meddler* meddler = SceneObject::Create("meddler")->AddComponent<Meddler>();
  meddler->victim = SceneObject::Create("victim");
  meddler->victim->AddComponent<Recorder>("victim");
  SceneObject::Create("inherits")->AddComponent<Inherits>();
  TakeLog();
  world.Step(0.02f);
  // The fixed step comes before the first-frame steps, so nothing is started for it yet.
  EXPECT_EQ(TakeLog(), (Steps{"victim:start", "inherited:start", "meddler:update", "victim:disable", "victim:destroy",
                              "added:create", "added:enable", "inherited:update", "late-only:late", "inherited:late"}));
  world.Step(0.02f);
  EXPECT_EQ(TakeLog(), (Steps{"fixed-only:fixed", "added:start", "meddler:update", "inherited:update", "added:update",
                              "late-only:late", "inherited:late", "added:late"}));
}

// Counts its own frees, so a test sees when the world lets an object's memory go.
class FreeCounter : public Component {
 public:
  // The counter must outlive the component's memory, because the destructor writes through this
  // pointer.
  explicit FreeCounter(int* frees) : frees_(frees) {}
  ~FreeCounter() override { ++*frees_; }

 private:
  int* frees_;
};

// Survivors carry over, so the rounds work on 50, 75 and 87 objects and destroy 25, 38 and 44 of
// them, leaving 43 at the end.
TEST_F(Lifecycle, ObjectsMadeAndDestroyedInTurnAreListedWhileAliveAndFreedAfterTheirFrame) {
  int frees = 0;
  std::vector<Handle<SceneObject>> alive;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) {
      SceneObject* o = SceneObject::Create("o" + std::to_string(round) + "_" + std::to_string(i));
      o->AddComponent<FreeCounter>(&frees);
      alive.emplace_back(o);
    }
    // Every other object goes (a child with it), the rest stay for the next round.
    const int freedBefore = frees;
    std::vector<Handle<SceneObject>> kept;
    for (std::size_t i = 0; i < alive.size(); ++i) {
      if (i % 2 == 0) {
        SceneObject* child = SceneObject::Create("child");
        child->AddComponent<FreeCounter>(&frees);
        child->GetTransform().SetParent(&alive[i]->GetTransform(), false);
        Object::DestroyImmediate(alive[i].Get());
        // The handle reports the object gone at once, although its memory is held until the frame
        // ends.
        EXPECT_FALSE(alive[i].Exists());
      } else {
        kept.push_back(alive[i]);
      }
    }
    EXPECT_EQ(frees, freedBefore);  // not before the frame ends
    const int destroyed = static_cast<int>(alive.size() - kept.size());
    world.Step(0.016f);
    // Each destroyed object takes one child with it and both carry a counter, hence the factor of
    // two: 25 destroyed in the first round give 50 frees.
    EXPECT_EQ(frees, freedBefore + 2 * destroyed);
    alive = kept;
    std::vector<SceneObject*> listed;
    // Filtering by the counter component leaves out any object this test did not make. Equal sizes
    // plus finding every live handle then show that the world lists exactly the survivors.
    for (SceneObject* o : world.AllObjects())
      if (o->GetComponent<FreeCounter>()) listed.push_back(o);
    ASSERT_EQ(listed.size(), alive.size());
    for (const auto& h : alive) EXPECT_NE(std::find(listed.begin(), listed.end(), h.Get()), listed.end());
  }
  // The rest go while the count they write to still lives.
  for (const auto& h : alive) Object::DestroyImmediate(h.Get());
  // Destroying alone does not free the memory, so this last frame makes the destructors run before
  // the local counter goes out of scope; the fixture's world is torn down only later.
  world.Step(0.016f);
}

}  // namespace
