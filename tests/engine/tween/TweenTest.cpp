/*
 * Runs tweens by stepping a World in frames of 0.1 s and compares the animated value with the one
 * worked out for that moment. A tween starts with a free function that takes its target, is set up
 * by chained calls on the result and then advances as the world steps. The tests cover easing,
 * delays, loops, time scale, early ends, dead targets and callbacks that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/LogCapture.h"

namespace engine::tween {
namespace {

// Ten frames make up a tween of 1 s. Tests that need its end step eleven times, so that rounding
// in the sum cannot leave it just short.
constexpr float kDt = 0.1f;

TEST(TweenTest, RunsWithTheDefaultEaseAndCallsBackOnce) {
  World world;
  auto& rect = *ui::CreateUIObject("panel", nullptr).GetComponent<ui::RectTransform>();
  std::vector<std::string> calls;
  TweenPtr t = AnchorPos(rect, {100, 0}, 1.0f);
  t->OnStart([&] { calls.push_back("start"); }).OnComplete([&] { calls.push_back("complete"); });
  world.StepFrames(5, kDt);  // the first frame already counts
  // Half-way in time is three quarters of the way with ease-out-quad.
  EXPECT_NEAR(rect.GetAnchoredPosition().x, 100 * Evaluate(kDefaultEase, 0.5f), 1e-3f);
  // Ease-out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, hence 75. The literal pins the default ease,
  // while the check through Evaluate would pass with any other default.
  EXPECT_NEAR(rect.GetAnchoredPosition().x, 75, 1e-3f);
  world.StepFrames(6, kDt);
  EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, 100);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST(TweenTest, CompleteVersusKill) {
  struct Case {
    const char* name;
    int action;  // 0 Kill(), 1 Kill(true), 2 Complete()
    // A 0 here means that the width keeps its starting value of 100, as the check after the action
    // translates it.
    float expectedX;
    bool completed;
  };
  const Case cases[] = {{"kill keeps the value where it is", 0, 0, false},
                        {"kill with completing jumps to the end", 1, 50, true},
                        {"complete now", 2, 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    auto& rect = *ui::CreateUIObject("panel", nullptr).GetComponent<ui::RectTransform>();
    int completes = 0;
    TweenPtr t = SizeDelta(rect, {50, 100}, 1.0f);
    // The delay of 10 s outlasts the three frames before the action, so the action meets a tween
    // that has not begun to move.
    t->SetDelay(10).OnComplete([&] { ++completes; });
    world.StepFrames(3, kDt);
    EXPECT_FLOAT_EQ(rect.GetSizeDelta().x, 100);  // still waiting for its delay
    if (c.action == 0) t->Kill();
    if (c.action == 1) t->Kill(true);
    if (c.action == 2) t->Complete();
    // 200 frames are 20 s, well past the delay and the duration together, so a killed tween that
    // went on running would show.
    world.StepFrames(200, kDt);
    EXPECT_FLOAT_EQ(rect.GetSizeDelta().x, c.expectedX == 0 ? 100 : c.expectedX);
    EXPECT_EQ(completes, c.completed ? 1 : 0);
    EXPECT_EQ(t->IsComplete(), c.completed);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST(TweenTest, UnscaledTimeRunsWhileGameTimeStands) {
  World world;
  auto& group = *SceneObject::Create("group")->AddComponent<ui::CanvasGroup>();
  auto& graphic = *ui::CreateUIObject("image", nullptr).AddComponent<ui::Image>();
  TweenPtr fade = Fade(group, 0, 0.5f);
  // Only the fade leaves game time; the colour tween stays on it for contrast. With the scale at
  // 0, ten frames finish the first and leave the second at its start.
  fade->SetUnscaledTime(true);
  TweenPtr colour = ColorTo(graphic, Color::Red(), 0.5f);
  Time::SetTimeScale(0);
  world.StepFrames(10, kDt);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_EQ(graphic.GetColor(), Color::White());
  Time::SetTimeScale(1);
  world.StepFrames(10, kDt);
  EXPECT_EQ(graphic.GetColor(), Color::Red());
}

TEST(TweenTest, RotationTakesTheShortestWay) {
  World world;
  Transform& t = SceneObject::Create("o")->GetTransform();
  t.SetLocalEulerAngles({0, 350, 0});
  Rotate(t, {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
  world.StepFrames(5, kDt);
  // From 350 to 10 is 20 degrees upwards, and half of that reaches 360, read as 0. The long way
  // down is 340 degrees and would stand at 180 here.
  EXPECT_NEAR(t.GetLocalEulerAngles().y, 0, 1e-2f);  // through 0, not back through 180
  world.StepFrames(6, kDt);
  EXPECT_NEAR(t.GetLocalEulerAngles().y, 10, 1e-3f);
}

TEST(TweenTest, PunchScaleGoesOutAndComesBack) {
  World world;
  Transform& t = SceneObject::Create("o")->GetTransform();
  PunchScale(t, {0.2f, 0.2f, 0}, 1.0f, 0, 0)->SetEase(Ease::Linear);
  world.StepFrames(5, kDt);
  // At half time the full punch of 0.2 is added to the scale of 1. The end is compared exactly, as
  // the scale must return to its start without a rounding remainder.
  EXPECT_NEAR(t.GetLocalScale().x, 1.2f, 1e-4f);
  world.StepFrames(6, kDt);
  EXPECT_EQ(t.GetLocalScale(), Vector3::One());
}

TEST(TweenTest, DestroyedTargetStopsTheTweenAndCallbackErrorsAreLogged) {
  World world;
  testing_support::LogCapture log;
  SceneObject* o = SceneObject::Create("o");
  int completes = 0;
  TweenPtr gone = Move(o->GetTransform(), {5, 0, 0}, 1.0f);
  gone->OnComplete([&] { ++completes; });
  world.Step(kDt);
  Object::Destroy(o);
  world.StepFrames(20, kDt);
  EXPECT_FALSE(gone->IsActive());
  EXPECT_EQ(completes, 0);

  Transform& t = SceneObject::Create("p")->GetTransform();
  // The tween lasts one frame, so the callback throws inside a world step. That step must still
  // return and leave the target on its end value.
  Move(t, {1, 0, 0}, 0.1f)->OnComplete([] { throw std::runtime_error("tween boom"); });
  world.StepFrames(5, kDt);
  EXPECT_EQ(t.GetPosition(), Vector3(1, 0, 0));
  EXPECT_TRUE(log.Has(LogType::Exception, "tween boom"));
  // Nothing left to kill shows that the tween whose callback threw did not stay active.
  EXPECT_EQ(KillTweensOf(t), 0);
}


TEST(TweenTest, ALoopingTweenRestartsFromItsStartValuesAndCompletesOnlyAfterItsLastLoop) {
  struct Case {
    int loops;
    int frames;        // of kDt, over a 1 s tween from alpha 1 to 0
    float alpha;       // after those frames
    bool complete;
    // Counts restarts and not runs: three loops played to the end give 2 and a single one gives 0,
    // since the last run has no restart after it.
    int completedLoops;
  };
  // In the endless case 105 frames are 10.5 s, so ten loops are over and the eleventh is half-way,
  // with alpha at 1 - 0.5.
  const Case cases[] = {
      {3, 15, 0.5f, false, 1},   // half-way through the second loop
      {3, 31, 0.0f, true, 2},    // done after the third
      {-1, 105, 0.5f, false, 10},  // forever: still running after ten loops
      {1, 15, 0.0f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops);
    World world;
    SceneObject& o = ui::CreateUIObject("message", nullptr);
    auto* group = o.AddComponent<ui::CanvasGroup>();
    int completes = 0;
    TweenPtr t = Fade(*group, 0, 1.0f);
    t->SetEase(Ease::Linear).SetLoops(c.loops).OnComplete([&] { ++completes; });
    world.StepFrames(c.frames, kDt);
    EXPECT_NEAR(group->alpha, c.alpha, 1e-3f);
    EXPECT_EQ(t->IsComplete(), c.complete);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    EXPECT_EQ(t->CompletedLoops(), c.completedLoops);
    // The first and the endless case are still running here and have to be ended before the count
    // can be 0.
    t->Kill();
    EXPECT_EQ(ActiveTweenCount(), 0);
  }
}

}  // namespace
}  // namespace engine::tween
