/*
 * Drives coroutine tasks frame by frame through a World and checks when they resume, how they end
 * and what is destroyed with them. The small coroutines write frame numbers and flags into a Probe
 * owned by the test, which steps the world and then reads the Probe back. A task runs inside
 * StartTask up to its first wait; after that it moves on only when the world steps. A Probe must
 * therefore outlive any task that holds its address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class Host : public Component {};

// Counts the frames at which a task resumed, and whether its locals were destroyed.
struct Probe {
  std::vector<std::int64_t> frames;
  bool finished = false;
  int destroyed = 0;
};

// Sits in a coroutine as a local, so its destructor counts once however the task ends: by running
// out, by a throw or by being stopped midway.
struct Guard {
  Probe* p;
  ~Guard() { ++p->destroyed; }
};

// Records the frame on entry and again after each of n waits, so a full run leaves n + 1 entries:
// n = 2 started at frame 0 gives 0, 1, 2.
Task Frames(Probe* p, int n) {
  Guard g{p};
  p->frames.push_back(Time::FrameCount());
  for (int i = 0; i < n; ++i) {
    co_await NextFrame();
    p->frames.push_back(Time::FrameCount());
  }
  p->finished = true;
}

Task Seconds(Probe* p, float s) {
  co_await WaitForSeconds(s);
  p->frames.push_back(Time::FrameCount());
  p->finished = true;
}

Task Realtime(Probe* p, float s) {
  co_await WaitForSecondsRealtime(s);
  p->frames.push_back(Time::FrameCount());
  p->finished = true;
}

// Takes a pointer, so that each check reads the test's variable as it is then and the test can
// flip it between steps.
Task Until(Probe* p, const bool* flag) {
  co_await WaitUntil([flag] { return *flag; });
  p->frames.push_back(Time::FrameCount());
  p->finished = true;
}

// The markers -1 and -2 bracket the child's entries, which shows that the parent goes on only
// after the child's last one.
Task Nested(Probe* p) {
  p->frames.push_back(-1);
  co_await Frames(p, 2);
  p->frames.push_back(-2);
}

// Waits a frame first, so the exception arises while the world resumes the task and not inside
// StartTask.
Task Throws(Probe* p) {
  Guard g{p};
  co_await NextFrame();
  throw std::runtime_error("task failed on purpose");
}

// The child's exception comes out of the co_await expression, so an ordinary catch handles it and
// this task ends normally.
Task CatchesChild(Probe* p) {
  try {
    co_await Throws(p);
  } catch (const std::runtime_error&) {
    p->finished = true;
  }
}

Task WaitsFor(Probe* p, TaskHandle other) {
  co_await other;
  p->frames.push_back(Time::FrameCount());
  p->finished = true;
}

Task EndOfFrameTask(std::vector<std::string>* order) {
  co_await EndOfFrame();
  order->push_back("end-of-frame");
}

// The world is a member and so is built before the constructor body creates the objects that live
// in it. The two pointers do not own what they point to.
class Tasks : public ::testing::Test {
 protected:
  Tasks() {
    object = SceneObject::Create("host");
    host = object->AddComponent<Host>();
  }
  World world;
  SceneObject* object;
  Host* host;
};

TEST_F(Tasks, RunsAtOnceUpToFirstWaitThenOncePerFrame) {
  Probe p;
  TaskHandle h = host->StartTask(Frames(&p, 2));
  // Frame 0 is there before any step, since StartTask itself ran the body to its first wait.
  EXPECT_EQ(p.frames, (std::vector<std::int64_t>{0}));
  EXPECT_TRUE(h.IsRunning());
  world.Step(0.01f);
  world.Step(0.01f);
  EXPECT_EQ(p.frames, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_TRUE(p.finished);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(p.destroyed, 1);
}

TEST_F(Tasks, WaitTable) {
  struct Case {
    const char* name;
    float timeScale;
    float frameDelta;
    std::int64_t expectFrame;
  };
  // 0.1 s at 0.02 s per frame: game time reaches 0.1 at frame 5 (0.2 s of game time per
  // frame when scaled ×10, so the first frame).
  const Case cases[] = {
      {"game seconds", 1.0f, 0.02f, 5},
      {"game seconds scaled up", 10.0f, 0.02f, 1},
      {"game seconds paused never fire", 0.0f, 0.02f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case starts the frame count again from 0, which the expected frame numbers
    // rely on.
    World w;
    SceneObject* o = SceneObject::Create("h");
    Host* hh = o->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    Probe p;
    // The wait is a hair under 0.1 s, so that rounding in the sum of five 0.02 s frames cannot
    // push the resume to frame 6.
    hh->StartTask(Seconds(&p, 0.1f - 1e-4f));
    w.StepFrames(10, c.frameDelta);
    // A negative expected frame marks a task that must still be waiting after all ten frames.
    if (c.expectFrame < 0) {
      EXPECT_FALSE(p.finished);
    } else {
      ASSERT_EQ(p.frames.size(), 1u);
      EXPECT_EQ(p.frames[0], c.expectFrame);
    }
  }
}

TEST_F(Tasks, RealtimeWaitIgnoresTimeScale) {
  Time::SetTimeScale(0.0f);
  Probe p;
  // At 0.01 s per frame, four frames give 0.04 s, which is too short, and the fifth passes 0.0499
  // s. Game time stands still at scale 0, so a wait on it would never end.
  host->StartTask(Realtime(&p, 0.05f - 1e-4f));
  world.StepFrames(10, 0.01f);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.frames[0], 5);
}

TEST_F(Tasks, WaitUntilChecksFromNextFrame) {
  Probe p;
  bool flag = true;
  host->StartTask(Until(&p, &flag));
  EXPECT_FALSE(p.finished);  // never resumes in the frame it started
  world.Step(0.01f);
  EXPECT_EQ(p.frames, (std::vector<std::int64_t>{1}));

  Probe q;
  flag = false;
  host->StartTask(Until(&q, &flag));
  world.StepFrames(3);
  EXPECT_FALSE(q.finished);
  flag = true;
  world.Step(0.01f);
  EXPECT_TRUE(q.finished);
}

TEST_F(Tasks, NestedTaskRunsToItsEnd) {
  Probe p;
  host->StartTask(Nested(&p));
  world.StepFrames(3);
  // The child's 0 straight after -1 shows that an awaited task starts in the same frame, without a
  // wait of its own.
  EXPECT_EQ(p.frames, (std::vector<std::int64_t>{-1, 0, 1, 2, -2}));
}

TEST_F(Tasks, StopAndHostLifetimeRunDestructors) {
  struct Case {
    const char* name;
    std::function<void(TaskHandle&, SceneObject*, Host*)> action;
    bool stops;
  };
  const Case cases[] = {
      {"stop through the handle", [](TaskHandle& h, SceneObject*, Host*) { h.Stop(); }, true},
      {"host object deactivated", [](TaskHandle&, SceneObject* o, Host*) { o->SetActive(false); }, true},
      {"host object destroyed", [](TaskHandle&, SceneObject* o, Host*) { Object::DestroyImmediate(o); }, true},
      {"host component destroyed", [](TaskHandle&, SceneObject*, Host* c) { Object::DestroyImmediate(c); }, true},
      {"host component disabled keeps running", [](TaskHandle&, SceneObject*, Host* c) { c->SetEnabled(false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = SceneObject::Create("h");
    Host* hh = o->AddComponent<Host>();
    Probe p;
    // A hundred waits are far more than the three steps taken, so an early end can only come from
    // the action.
    TaskHandle h = hh->StartTask(Frames(&p, 100));
    world.Step(0.01f);
    c.action(h, o, hh);
    // Counted after the action, so that the comparison covers just the two steps that follow.
    const std::size_t before = p.frames.size();
    world.StepFrames(2);
    if (c.stops) {
      EXPECT_EQ(p.destroyed, 1);
      EXPECT_EQ(p.frames.size(), before);
      EXPECT_FALSE(h.IsRunning());
    } else {
      EXPECT_EQ(p.destroyed, 0);
      EXPECT_EQ(p.frames.size(), before + 2);
      // The task still holds the address of p, which goes away with this pass of the loop, so it
      // has to be stopped here. Stopping also runs the guard, which the next check reads.
      h.Stop();
      EXPECT_EQ(p.destroyed, 1);
    }
  }
}

TEST_F(Tasks, CannotStartOnInactiveObject) {
  testing_support::LogCapture logs;
  object->SetActive(false);
  Probe p;
  TaskHandle h = host->StartTask(Frames(&p, 1));
  EXPECT_TRUE(h.IsNull());
  EXPECT_TRUE(p.frames.empty());
  EXPECT_EQ(p.destroyed, 0);  // the frame never ran, so no local was built
  EXPECT_TRUE(logs.Has(LogType::Error, "inactive"));
}

TEST_F(Tasks, ExceptionEndsOnlyThatTaskAndIsLogged) {
  testing_support::LogCapture logs;
  Probe bad, good;
  host->StartTask(Throws(&bad));
  host->StartTask(Frames(&good, 3));
  world.StepFrames(3);
  // The bad task throws at frame 1 while the good one needs frame 3, so the good one finishing
  // shows that the scheduler went on past the exception.
  EXPECT_EQ(logs.Count(LogType::Exception, "task failed on purpose"), 1);
  EXPECT_EQ(bad.destroyed, 1);
  EXPECT_TRUE(good.finished);
}

TEST_F(Tasks, NestedExceptionReachesAwaitingTask) {
  testing_support::LogCapture logs;
  Probe p;
  host->StartTask(CatchesChild(&p));
  world.Step(0.01f);
  EXPECT_TRUE(p.finished);
  // An exception caught by the awaiting task counts as handled and leaves nothing in the log.
  EXPECT_EQ(logs.Count(LogType::Exception), 0);
}

TEST_F(Tasks, WaitsForAnotherTaskToEnd) {
  Probe a, b;
  TaskHandle ha = host->StartTask(Frames(&a, 2));
  // The waiter runs on another host than the task it waits for. The awaited task ends at frame 2
  // and the waiter resumes in that same frame, not one later.
  world.AlwaysAliveHost().StartTask(WaitsFor(&b, ha));
  world.Step(0.01f);
  EXPECT_FALSE(b.finished);
  world.Step(0.01f);
  EXPECT_TRUE(a.finished);
  EXPECT_TRUE(b.finished);
  EXPECT_EQ(b.frames, (std::vector<std::int64_t>{2}));
}

TEST_F(Tasks, EndOfFrameRunsAfterRendering) {
  std::vector<std::string> order;
  // The hook marks the rendering phase. Both strings come from a single step, so the wait ends
  // later in the same frame and not in the next one.
  auto sub = world.AddPhaseHook(FramePhase::Rendering, [&] { order.push_back("render"); });
  host->StartTask(EndOfFrameTask(&order));
  world.Step(0.01f);
  EXPECT_EQ(order, (std::vector<std::string>{"render", "end-of-frame"}));
}

TEST_F(Tasks, AlwaysAliveHostSurvivesSceneObjects) {
  Probe p;
  world.AlwaysAliveHost().StartTask(Frames(&p, 3));
  // The fixture's own object is among these roots, so a task started on its host would be stopped
  // here.
  for (SceneObject* o : world.GetActiveScene().GetRootObjects()) Object::DestroyImmediate(o);
  world.StepFrames(3);
  EXPECT_TRUE(p.finished);
}

}  // namespace
