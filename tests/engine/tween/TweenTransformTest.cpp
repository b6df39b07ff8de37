/*
 * Runs tweens on a child object whose parent stands away from the origin, and checks local
 * position, scale and angles as well as values handed to a callback. The fixture builds the world
 * and both objects afresh for each test, and the tests then step the world in frames of 0.1 s.
 * Pausing, completing on demand and the loss of the owner are covered too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine::tween::engine_tween_tween_transform_test_file {
namespace {

constexpr float kDt = 0.1f;

class TweenTransformTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of declaration, so the world has to stay above the two
  // objects created in it.
  World world;
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* object = SceneObject::Create("object");
  void SetUp() override {
    // With the parent at x = 5, local and world x differ by 5, so a tween that mixed up the two
    // would show.
    parent->GetTransform().SetPosition({5, 0, 0});
    object->GetTransform().SetParent(&parent->GetTransform(), false);
  }
  Transform& T() { return object->GetTransform(); }
};

TEST_F(TweenTransformTest, LocalMoveAndScaleWorkInTheParentsFrame) {
  TweenPtr move = LocalMove(T(), {0, 0, -0.3f}, 1.0f);
  TweenPtr scale = Scale(T(), {2, 1, 1}, 1.0f);
  world.StepFrames(5, kDt);
  // Half-way in time the default ease is at 0.75, so z should be near -0.225.
  EXPECT_NEAR(T().GetLocalPosition().z, -0.3f * Evaluate(kDefaultEase, 0.5f), 1e-4f);
  world.StepFrames(6, kDt);
  EXPECT_TRUE(T().GetLocalPosition() == Vector3(0, 0, -0.3f));
  EXPECT_NEAR(T().GetPosition().x, 5, 1e-5f);
  EXPECT_TRUE(T().GetLocalScale() == Vector3(2, 1, 1));
  EXPECT_TRUE(move->IsComplete() && scale->IsComplete());
}

TEST_F(TweenTransformTest, LocalEulerTakesEachAngleTheShortWayRound) {
  T().SetLocalEulerAngles({0, 350, 0});
  LocalRotateEuler(T(), {0, 10, 0}, 1.0f);
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    world.Step(kDt);
    seen.push_back(T().GetLocalEulerAngles().y);
  }
  // The way from 350 to 10 crosses 360, so the allowed readings lie on both sides of 0, with 0.01
  // of slack for rounding.
  for (float y : seen) EXPECT_TRUE(y >= 349.99f || y <= 10.01f) << y;  // never through 180
  // Compared as a difference of angles, so that a reading a full turn away would count as the same
  // direction.
  EXPECT_NEAR(Mathf::DeltaAngle(seen.back(), 10), 0, 1e-3f);
}

TEST_F(TweenTransformTest, ValueHandsEveryStepAndEndsOnTheEndValue) {
  std::vector<Vector3> steps;
  TweenPtr t = Value(T(), {0, 0, 0}, {0, 85, 0}, 0.5f, [&](Vector3 v) { steps.push_back(v); });
  // Ten frames are 1 s, twice the duration, so the last value handed over must be the final one.
  world.StepFrames(10, kDt);
  ASSERT_GE(steps.size(), 3u);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].y, steps[i - 1].y);
  EXPECT_TRUE(steps.back() == Vector3(0, 85, 0));
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTransformTest, PausedTweenHoldsUntilResumedAndCompletesOnDemand) {
  int completes = 0;
  TweenPtr t = LocalMove(T(), {1, 0, 0}, 1.0f);
  t->OnComplete([&] { ++completes; });
  world.StepFrames(3, kDt);
  const float held = T().GetLocalPosition().x;
  t->Pause();
  // 30 frames are 3 s, three times the duration, so a tween that kept counting while paused would
  // be over by now.
  world.StepFrames(30, kDt);
  EXPECT_FLOAT_EQ(T().GetLocalPosition().x, held);
  EXPECT_TRUE(t->IsActive() && t->IsPaused());
  t->Resume();
  // Three frames before the pause and three after make 0.6 s of running time, so the tween has
  // moved on but cannot be complete.
  world.StepFrames(3, kDt);
  EXPECT_GT(T().GetLocalPosition().x, held);
  EXPECT_EQ(completes, 0);
  t->Pause();
  t->Complete();  // completing does not wait for a resume
  EXPECT_FLOAT_EQ(T().GetLocalPosition().x, 1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTransformTest, ValueStopsSilentlyWithItsOwner) {
  int steps = 0, completes = 0;
  TweenPtr t = Value(T(), {}, {1, 1, 1}, 1.0f, [&](Vector3) { ++steps; });
  t->OnComplete([&] { ++completes; });
  world.StepFrames(2, kDt);
  const int before = steps;
  // The object's pointer is dead from here on, so T() must not be called again in this test.
  Object::DestroyImmediate(object);
  world.StepFrames(20, kDt);
  EXPECT_EQ(steps, before);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t->IsActive());
}

}  // namespace
}  // namespace engine::tween::engine_tween_tween_transform_test_file
