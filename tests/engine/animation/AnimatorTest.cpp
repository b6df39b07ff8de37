/*
 * Checks the animator's states, speed and stop over stepped frames, and the play flag of a
 * particle system.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TEST(Animator, PlaysStatesPerLayerAtItsSpeedUntilStopped) {
  World world;
  auto* animator = SceneObject::Create("door")->AddComponent<Animator>();
  animator->SetLayerCount(2);
  // A flag that was never set reads as false.
  EXPECT_FALSE(animator->GetBool("Open"));
  animator->SetBool("Open", true);
  EXPECT_TRUE(animator->GetBool("Open"));
  // The second argument picks the layer, so layer 0 stays without a state.
  animator->Play("Open", 1);
  EXPECT_EQ(animator->GetCurrentState(0), "");
  EXPECT_EQ(animator->GetCurrentState(1), "Open");
  animator->SetSpeed(0.5f);
  world.StepFrames(4, 0.25f);  // 1 s at half speed: half way
  EXPECT_NEAR(animator->GetNormalizedTime(1), 0.5f, 1e-4f);
  // Another full second passes after this, and the time has to stay at 0.5.
  animator->StopPlayback();
  world.StepFrames(4, 0.25f);
  EXPECT_NEAR(animator->GetNormalizedTime(1), 0.5f, 1e-4f);
  animator->Play("Close", -1, 1);  // every layer, at its end
  for (int layer : {0, 1}) {
    EXPECT_EQ(animator->GetCurrentState(layer), "Close");
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(layer), 1);
  }
  // Playing on a layer that does not exist is ignored: the others keep Close, and asking for its
  // state gives an empty name.
  animator->Play("Open", 5);  // no such layer
  EXPECT_EQ(animator->GetCurrentState(1), "Close");
  EXPECT_EQ(animator->GetCurrentState(5), "");
}

TEST(ParticleSystem, PlaysAndStops) {
  World world;
  auto* particles = SceneObject::Create("steam")->AddComponent<ParticleSystem>();
  EXPECT_FALSE(particles->IsPlaying());
  particles->Play();
  EXPECT_TRUE(particles->IsPlaying());
  particles->Stop();
  EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace engine
