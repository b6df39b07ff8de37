// A pot model whose bundle carries its furniture animation, the lid's tween, a steam emitter with
// its particles animation and the calls bound to the tween's completions (the readers the start
// scene registers): a placed copy opened lets its own steam out once the lid is off and stops it
// once the lid is back, a loop call plays looping on the named layer, and records the readers
// cannot use fail the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/AnimationComponentReaders.h"
#include "furniture/animation/AnimationEventBindings.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Each field is the JSON text of one component record, and the defaults together make a pot that
// loads. A test replaces a single field and keeps the rest, so a changed outcome can be put down
// to that one record.
struct PotModel {
  std::string furniture = R"({"animationSystem": "Tween"})";
  // The duration of 0.5 s is the number the frame counts in the tests rest on: at 0.1 s a frame
  // the lid needs about five frames for its 0.2 lift.
  std::string tween = R"({"duration": 0.5, "setCallbackAutomaticly": true,
                          "targets": [{"target": "Крышка", "type": "Move", "changeValue": [0, 0.2, 0]}]})";
  // Targets are given by node name, so "Пар" has to match the steam box that LoadPot adds.
  std::string calls = R"({"onCompleteAnimation": [{"target": "Пар", "call": "PlayParticles"}],
                          "onStartAnimation": [{"target": "Пар", "call": "StopParticles"}]})";
  std::string emitter = R"({"loop": true, "emissionRate": 20, "startLifetime": 1, "startSpeed": 0.3})";
};

// Builds the model in memory and loads it straight away. A bundle whose records cannot be read
// comes back as null, with the reason in error.
engine::AssetBundle* LoadPot(const PotModel& m, std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Кастрюля");
  testing_support::GlbBox lid;
  lid.node = "Крышка";
  lid.material = "Сталь";
  lid.center[1] = 0.2f;
  lid.size[0] = 0.3f, lid.size[1] = 0.02f, lid.size[2] = 0.3f;
  glb.AddBox(lid, 0, root);
  testing_support::GlbBox steam;
  steam.node = "Пар";
  steam.material = "Пар";
  steam.center[1] = 0.2f;
  steam.size[0] = 0.01f, steam.size[1] = 0.01f, steam.size[2] = 0.01f;
  // The index is kept because the emitter and its particles animation hang on this node, not on
  // the root.
  const int steamNode = glb.AddBox(steam, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.FurnitureAnimation", m.furniture);
  glb.AddComponent(root, "DuduverudIzeriv.TweenAnimation", m.tween);
  // The calls sit on the root beside the tween whose completions they are bound to, while the
  // objects they act on are looked up by name.
  glb.AddComponent(root, "DuduverudIzeriv.AnimationEventBindings", m.calls);
  glb.AddComponent(steamNode, "engine.ParticleSystem", m.emitter);
  glb.AddComponent(steamNode, "DuduverudIzeriv.ParticlesAnimation", "{}");
  // The span below only points into this vector, which lives until the function returns and so
  // covers the whole load.
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "pot_android", &error);
}

class AnimationBindingsFromModel : public ::testing::Test {
 protected:
  // The readers have to be registered before a bundle is loaded, since loading is what turns the
  // records into components. The constructor runs for each test, so no test depends on another
  // having run first.
  AnimationBindingsFromModel() { RegisterAnimationComponentReaders(); }
  // Loads the pot and instantiates its first asset, giving the test a copy apart from the model.
  // It uses EXPECT with an early return because ASSERT works only in functions returning void.
  // Null means the load failed or the asset is no scene object, so callers check it before use.
  engine::SceneObject* PlacedCopy(const PotModel& m = {}) {
    std::string error;
    engine::AssetBundle* bundle = LoadPot(m, error);
    EXPECT_NE(bundle, nullptr) << error;
    if (!bundle) return nullptr;
    auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
    return model ? engine::SceneObject::Instantiate(*model) : nullptr;
  }
  // Time moves only through this call, 0.1 s a step, so Frames(6) is 0.6 s of animation.
  void Frames(int n) { world.StepFrames(n, 0.1f); }
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(AnimationBindingsFromModel, OpeningLetsTheCopysOwnSteamOutOnceTheLidIsOffAndClosingStopsIt) {
  engine::SceneObject* copy = PlacedCopy();
  ASSERT_NE(copy, nullptr);
  Frames(1);
  auto* animation = copy->GetComponent<FurnitureAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->animationSystem, AnimationSystem::Tween);
  ASSERT_NE(animation->System(), nullptr);
  // The particles animation lives on the steam node and the tween on the root, and the system must
  // settle on the root's own component.
  EXPECT_EQ(&animation->System()->AnimationComponent(), copy->GetComponent<TweenAnimation>())
      << "the lid's tween is the pot's system, not the particles";
  engine::Transform* steamObject = copy->GetTransform().Find("Пар");
  ASSERT_NE(steamObject, nullptr);
  auto* steam = steamObject->GetSceneObject().GetComponent<engine::ParticleSystem>();
  ASSERT_NE(steam, nullptr) << "the copy's own emitter";
  // These two values differ from nothing the test sets by hand: they can only have come through
  // the emitter's record.
  EXPECT_TRUE(steam->loop);
  EXPECT_FLOAT_EQ(steam->emissionRate, 20);
  // A looping emitter must still wait for its call; being loaded with loop set does not start it.
  EXPECT_FALSE(steam->IsAlive()) << "no steam while the lid is on";

  animation->Open();
  // Two frames are 0.2 s of the 0.5 s lift, so the completion call cannot have come yet.
  Frames(2);
  EXPECT_FALSE(steam->IsPlaying()) << "the lid is still lifting";
  // With these six frames 0.8 s have passed, more than the tween's 0.5 s.
  Frames(6);
  EXPECT_EQ(animation->GetCurrentState(), FurnitureAnimationState::Opend);
  Frames(5);
  EXPECT_TRUE(steam->IsPlaying()) << "the lid is off: steam";
  // The steam has run for roughly 0.7 s by now. At 20 particles a second that is about 14, none
  // older than the 1 s lifetime, so more than 5 leaves ample room for frame rounding.
  EXPECT_GT(steam->Particles().size(), 5u);

  animation->Close();
  Frames(8);
  EXPECT_EQ(animation->GetCurrentState(), FurnitureAnimationState::Closed);
  EXPECT_FALSE(steam->IsPlaying()) << "the lid is back: no more steam";
  // Stopping ends the emission but leaves the particles already out. They live 1 s, and 15 frames
  // give them 1.5 s to expire.
  Frames(15);
  EXPECT_FALSE(steam->IsAlive()) << "and the last puffs are gone";
}

TEST_F(AnimationBindingsFromModel, ALoopCallPlaysTheSteamLoopingOnTheNamedLayer) {
  PotModel m;
  // The record is replaced whole, not merged with the default one. Looping is off and a play lasts
  // 0.5 s, so steam seen much later must be due to the call.
  m.emitter = R"({"loop": false, "duration": 0.5})";
  // The target is the pot itself, which carries no emitter; the call has to reach the one on the
  // child node.
  m.calls = R"({"onCompleteAnimation": [{"target": "Кастрюля", "call": "PlayLoopParticles", "layer": "Ignore Raycast"}]})";
  engine::SceneObject* copy = PlacedCopy(m);
  ASSERT_NE(copy, nullptr);
  Frames(1);
  auto* steam = copy->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(steam, nullptr);
  copy->GetComponent<FurnitureAnimation>()->Open();
  Frames(10);
  EXPECT_TRUE(steam->loop) << "the call switches looping on";
  // About 3 s have passed since Open and some 2.5 s since the lid came off, five times the length
  // of a single play.
  Frames(20);
  EXPECT_TRUE(steam->IsPlaying()) << "long past its half-second play";
  EXPECT_EQ(steam->GetSceneObject().GetLayer(), engine::LayerMask::NameToLayer("Ignore Raycast"));
}

TEST_F(AnimationBindingsFromModel, ARecordTheReadersCannotUseFailsTheBundleWithTheReason) {
  // Each case spoils one record and leaves the others at their working defaults, so the expected
  // reason can come only from the spoiled one.
  const struct {
    const char* what;
    PotModel model;
    // A fragment of the error text, not the whole message, so the wording around it may change
    // freely.
    const char* reason;
  } cases[] = {
      {"a system of no kind", {.furniture = R"({"animationSystem": "Spring"})"}, "neither Tween nor Animator"},
      {"a detach switch that is a word", {.furniture = R"({"detachWhileAnimation": "да"})"},
       "detachWhileAnimation is not true or false"},
      {"a report switch that is a number", {.tween = R"({"setCallbackAutomaticly": 1})"},
       "setCallbackAutomaticly is not true or false"},
      {"calls that are no list", {.calls = R"({"onCompleteAnimation": {}})"}, "onCompleteAnimation is not a list"},
      {"a call that is a word", {.calls = R"({"onStartAnimation": ["Пар"]})"}, "is not an object"},
      {"a call without a target", {.calls = R"({"onStartAnimation": [{"call": "StopParticles"}]})"}, "names no target"},
      {"a call on an object the model lacks", {.calls = R"({"onCompleteAnimation": [{"target": "Дым", "call": "PlayParticles"}]})"},
       "no object Дым"},
      {"an operation of no name", {.calls = R"({"onCompleteAnimation": [{"target": "Пар", "call": "Explode"}]})"},
       "none of PlayParticles, StopParticles and PlayLoopParticles"},
      {"a layer named by a number",
       {.calls = R"({"onCompleteAnimation": [{"target": "Пар", "call": "PlayLoopParticles", "layer": 3}]})"},
       "layer is not a name"},
      {"an emitter with a negative rate", {.emitter = R"({"emissionRate": -1})"}, "emissionRate is not a number not below 0"},
      {"a furniture animation text that is a list", {.furniture = "[]"}, "not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that a reason left by an earlier case cannot satisfy a later
    // one.
    std::string error;
    EXPECT_EQ(LoadPot(c.model, error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
