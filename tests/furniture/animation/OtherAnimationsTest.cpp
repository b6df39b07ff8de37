// Tests of the animator, material and particle systems, the transformation value and the
// position helper.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "furniture/FurnitureControllerData.h"
#include "furniture/animation/AnimatorAnimation.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/MaterialAnimation.h"
#include "furniture/animation/ObjectAnimationPositionHelper.h"
#include "furniture/animation/ObjectTransformation.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/animation/AnimationTestSupport.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using testing::AnimationFixture;
using State = FurnitureAnimationState;
using TargetPtr = std::shared_ptr<AnimationTarget>;

// Exercises the animator, material and particle systems, the value-driven ObjectTransformation and
// the position helper on the shared animation fixture. A FurnitureAnimation passes Open, Close and
// Reset down to the system beside it, and the system's OnOpened and OnClosed carry the end of a
// play back up to its state. No clip is played out here: tests call those two by hand. The way
// back exists once a frame has bound the callbacks, so tests that check it step Frames(1) first.
// TransformationTest adds a tween with two driven parts.
class OtherAnimationsTest : public AnimationFixture {
 protected:
  // A furniture animation over an animator system on `holder`.
  AnimatorAnimation* WithAnimator(engine::SceneObject* holder, engine::Animator** animatorOut = nullptr) {
    // The animator has to be below the holder before the system is added, since the system looks
    // for one beneath it when none is set. The first test finds it there before any frame has run.
    engine::Animator* animator = Child(holder, "rig")->AddComponent<engine::Animator>();
    // Two layers, so that a reset which handled just the first one would be noticed.
    animator->SetLayerCount(2);
    if (animatorOut) *animatorOut = animator;
    auto* system = holder->AddComponent<AnimatorAnimation>();
    holder->AddComponent<FurnitureAnimation>();
    return system;
  }
};

// Opening and closing come down to the "Open" bool of the animator. The furniture state moves to
// its end when the clip reports, which the test does by calling OnOpened and OnClosed.
TEST_F(OtherAnimationsTest, AnimatorOpensClosesResetsAndReportsTheClipsEnds) {
  engine::Animator* animator = nullptr;
  AnimatorAnimation* system = WithAnimator(model, &animator);
  auto* animation = model->GetComponent<FurnitureAnimation>();
  EXPECT_EQ(system->animator, animator);  // taken from below when not set
  Frames(1);
  EXPECT_EQ(animation->AnimatorController(), system);
  // A speed left over from before, which Open must put back to 1, or a slowed or paused animator
  // would not play properly.
  animator->SetSpeed(0.3f);
  animation->Open();
  EXPECT_TRUE(animator->GetBool("Open"));
  EXPECT_FLOAT_EQ(animator->GetSpeed(), 1);
  system->OnOpened();  // the clip's end
  EXPECT_TRUE(system->opened);
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  animation->Close();
  EXPECT_FALSE(animator->GetBool("Open"));
  system->OnClosed();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  system->OnClosed();  // not open: nothing
  animation->Open();
  // Reset does nothing from Closed, so the open state is forced. OnOpened is not called, which
  // means the reset has to work before any clip end was reported.
  animation->currentState = State::Opend;
  animation->Reset();
  EXPECT_FALSE(animator->GetBool("Open"));
  for (int layer : {0, 1}) {
    // Normalized time 1 is the end of the clip, so both layers stand in the closed pose at once
    // instead of playing towards it.
    EXPECT_EQ(animator->GetCurrentState(layer), "Close");
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(layer), 1);
  }
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
}

TEST_F(OtherAnimationsTest, AnimatorPauseAndRewindKeepTheSpeedItHad) {
  engine::Animator* animator = nullptr;
  AnimatorAnimation* system = WithAnimator(model, &animator);
  animator->SetSpeed(0.4f);
  system->Pause();
  EXPECT_FLOAT_EQ(animator->GetSpeed(), 0);
  system->Rewind();
  EXPECT_FLOAT_EQ(animator->GetSpeed(), 0.4f);
  system->Stop();
  EXPECT_FALSE(animator->IsPlaying());
}

// The interface is wider than what these systems can do. The calls they cannot serve raise
// NotSupportedError instead of passing silently, so code holding an IAnimation must expect it.
TEST_F(OtherAnimationsTest, UnsupportedOperationsRaiseAndAReplayChangesNothing) {
  engine::Animator* animator = nullptr;
  AnimatorAnimation* animatorSystem = WithAnimator(model, &animator);
  auto* materialSystem = Child(room, "glow")->AddComponent<MaterialAnimation>();
  auto* particles = Child(room, "steam")->AddComponent<ParticlesAnimation>();
  using Call = void (*)(IAnimation&);
  // Lambdas without captures convert to the plain function pointer, which lets one table run
  // against several systems.
  const std::vector<std::pair<const char*, Call>> animatorAndMaterial = {
      {"SyncAnimation", [](IAnimation& a) { a.SyncAnimation({}); }},
      {"LockSyncThisFrame", [](IAnimation& a) { a.LockSyncThisFrame(); }},
      {"GetAnimationTargets", [](IAnimation& a) { a.GetAnimationTargets(); }}};
  for (const auto& [name, call] : animatorAndMaterial) {
    SCOPED_TRACE(name);
    EXPECT_THROW(call(*animatorSystem), NotSupportedError);
    EXPECT_THROW(call(*materialSystem), NotSupportedError);
    EXPECT_THROW(call(*particles), NotSupportedError);
  }
  EXPECT_THROW(animatorSystem->SetTarget(nullptr), NotSupportedError);
  // The material system accepts the same call that the animator raises on; a throw here would fail
  // the test.
  materialSystem->SetTarget(nullptr);
  const std::vector<std::pair<const char*, Call>> particleOnly = {
      {"Open", [](IAnimation& a) { a.Open(); }},     {"Close", [](IAnimation& a) { a.Close(); }},
      {"Stop", [](IAnimation& a) { a.Stop(); }},     {"Reset", [](IAnimation& a) { a.Reset(); }},
      {"Toggle", [](IAnimation& a) { a.Toggle(); }}, {"Pause", [](IAnimation& a) { a.Pause(); }},
      {"Rewind", [](IAnimation& a) { a.Rewind(); }}, {"GetTargets", [](IAnimation& a) { a.GetTargets(); }},
      {"SetTarget", [](IAnimation& a) { a.SetTarget(nullptr); }}};
  for (const auto& [name, call] : particleOnly) {
    SCOPED_TRACE(name);
    EXPECT_THROW(call(*particles), NotSupportedError);
  }
  // AddAnimation is the exception among the particle calls: it takes a null and does nothing
  // visible.
  particles->AddAnimation(nullptr);
  // A replay fails at its first step and leaves the animator as it was.
  auto* animation = model->GetComponent<FurnitureAnimation>();
  // The raise comes before the animator is told to open, which the bool below confirms.
  EXPECT_THROW(animation->SyncAnimation(nullptr, 0, ""), NotSupportedError);
  EXPECT_FALSE(animator->GetBool("Open"));
  testing_support::LogCapture log;
  // Toggle neither raises nor switches anything checked here; its trace is the log entry.
  animatorSystem->Toggle();
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Toggle"));
}

// Binding is optional on both sides. A system with no furniture animation beside it logs an error
// and goes on, and a missing callback list leaves just that one direction unheard.
TEST_F(OtherAnimationsTest, AnAnimatorWithoutEventListsOrFurnitureAnimationStaysUnbound) {
  testing_support::LogCapture log;
  auto* lone = Child(room, "lone")->AddComponent<AnimatorAnimation>();
  Frames(1);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture animation is null."));
  AnimatorAnimation* system = WithAnimator(model);
  // Dropped before the frame that binds, so there is no list to subscribe to. As in the tween
  // tests, the start list belongs to the closed end.
  system->onStartAnimation.reset();
  Frames(1);
  auto* animation = model->GetComponent<FurnitureAnimation>();
  system->OnOpened();
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  system->OnClosed();  // no closing list: the animation does not hear it
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  // Raising an end with no furniture animation bound must pass quietly.
  lone->OnOpened();
}

// The tween system reports its end during Reset, so a lifted piece returns at once. The animator's
// Reset reports none, and the piece comes back through the delayed return: still at the scene root
// after the call, under the room two frames later.
TEST_F(OtherAnimationsTest, AResetWithoutCompletionsReturnsTheLiftedPieceLater) {
  AnimatorAnimation* system = WithAnimator(model);
  (void)system;
  auto* animation = model->GetComponent<FurnitureAnimation>();
  animation->detachWhileAnimation = true;
  Frames(1);
  animation->Open();
  EXPECT_EQ(model->GetTransform().GetParent(), nullptr);
  animation->Reset();
  EXPECT_EQ(model->GetTransform().GetParent(), nullptr);
  Frames(2);
  EXPECT_EQ(model->GetTransform().GetParent(), &room->GetTransform());
}

TextureAnimationTarget Glowing(engine::SceneObject* object, bool toggle) {
  TextureAnimationTarget t;
  t.Target = object;
  t.ToggleEmission = toggle;
  return t;
}

// The pass walks Targets in order. dark is skipped because its toggle is off, the first Standard
// lights up, Diffuse has no emission property and ends the pass, so the last Standard is never
// reached.
TEST_F(OtherAnimationsTest, EmissionSwitchesUntilAMaterialWithoutTheProperty) {
  auto* glow = Child(model, "glow")->AddComponent<MaterialAnimation>();
  std::vector<engine::Material*> materials;
  for (const char* shader : {"Standard", "Diffuse", "Standard"}) {
    engine::SceneObject* o = Child(model, shader);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(engine::Material::Create(engine::Shader::Find(shader)));
    glow->Targets.push_back(Glowing(o, true));
    materials.push_back(r->GetMaterial());
  }
  engine::SceneObject* dark = Child(model, "dark");
  dark->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Standard")));
  // Put in front so that a skipped target is shown not to end the pass, as the unsuitable material
  // does.
  glow->Targets.insert(glow->Targets.begin(), Glowing(dark, false));
  glow->Open();
  EXPECT_TRUE(glow->_opened);
  EXPECT_TRUE(materials[0]->IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(materials[2]->IsKeywordEnabled("_EMISSION"));  // the pass stopped at the second
  EXPECT_FALSE(dark->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->IsKeywordEnabled("_EMISSION"));
  glow->Close();
  EXPECT_FALSE(materials[0]->IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(glow->_opened);
  // The list holds every entry, including those the pass skipped or did not reach.
  EXPECT_EQ(glow->GetTargets().size(), 4u);
}

// The material system reaches the furniture state through the same two end calls as the animator,
// and logs each of them.
TEST_F(OtherAnimationsTest, MaterialEndsReachTheFurnitureAnimationWithLogEntries) {
  auto* glow = model->AddComponent<MaterialAnimation>();
  auto* animation = model->AddComponent<FurnitureAnimation>();
  Frames(1);
  testing_support::LogCapture log;
  glow->OnOpened();
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  glow->OnClosed();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnOpened"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "OnClosed"));
}

TEST_F(OtherAnimationsTest, ParticlesAreCollectedAndLoopOnTheNamedLayer) {
  engine::SceneObject* fx = Child(model, "fx");
  auto* hidden = Child(fx, "hidden")->AddComponent<engine::ParticleSystem>();
  // An inactive child must be collected too, hence the count of 2 below.
  hidden->GetSceneObject().SetActive(false);
  auto* shown = Child(fx, "shown")->AddComponent<engine::ParticleSystem>();
  auto* particles = fx->AddComponent<ParticlesAnimation>();
  // The systems are collected in the first frame, so a call before it finds an empty list and
  // plays nothing.
  particles->PlayParticles();  // nothing collected yet
  EXPECT_FALSE(shown->IsPlaying());
  Frames(1);
  EXPECT_EQ(particles->ParticleSystems().size(), 2u);
  particles->PlayParticles();
  EXPECT_TRUE(hidden->IsPlaying() && shown->IsPlaying());
  particles->StopParticles();
  EXPECT_FALSE(hidden->IsPlaying() || shown->IsPlaying());
  auto* late = Child(room, "late")->AddComponent<ParticlesAnimation>();
  auto* steam = Child(&late->GetSceneObject(), "steam")->AddComponent<engine::ParticleSystem>();
  // No frame has run for this component, yet steam plays: looping does not depend on the
  // first-frame collection.
  late->PlayLoopParticles("Water");
  EXPECT_TRUE(steam->loop && steam->IsPlaying());
  EXPECT_EQ(steam->GetSceneObject().GetLayer(), engine::LayerMask::NameToLayer("Water"));
  // An unknown layer name leaves the object on the layer it had.
  late->PlayLoopParticles("no such layer");
  EXPECT_EQ(steam->GetSceneObject().GetLayer(), engine::LayerMask::NameToLayer("Water"));
}

// Two parts driven by a value instead of by opening: a seat that slides 0.6 along z and a back
// that turns. Both also belong to the tween, which is where the transformation finds them.
class TransformationTest : public OtherAnimationsTest {
 protected:
  TargetPtr seat, back;
  TweenAnimation* tween = nullptr;
  ObjectTransformation* transformation = nullptr;
  void SetUp() override {
    OtherAnimationsTest::SetUp();
    seat = Door(model, "Сиденье", 0, AnimationType::Move);
    seat->changeValue = {0, 0, 0.6f};
    back = Door(model, "Спинка", 1);
    // The transformation is added while the model is off, and its targets and the tween are both
    // in place before the first frame. The tests then find both parts collected and locked.
    model->SetActive(false);
    transformation = model->AddComponent<ObjectTransformation>();
    transformation->targets = {seat->target, back->target};
    tween = Authored(model, {seat, back});
    Frames(1);
  }
};

// The value is a fraction of each part's full change: 0.5 puts the seat at 0.5 * 0.6 = 0.3 and the
// back at 45 degrees. The parts move within the call, while the refit of the room object waits for
// a delay.
TEST_F(TransformationTest, AValueMovesEveryDrivenPartAndRefitsTheRoomObjectOnce) {
  EXPECT_TRUE(seat->Locked && back->Locked);
  ASSERT_EQ(transformation->animationTargets.size(), 2u);
  testing_support::LogCapture log;
  transformation->SetValueWithDelay(0.5f);
  EXPECT_NEAR(seat->target->GetLocalPosition().z, 0.3f, 1e-5f);
  EXPECT_NEAR(back->target->GetLocalEulerAngles().y, 45, 1e-3f);
  EXPECT_FLOAT_EQ(transformation->ObjectTrasformationValue, 0.5f);
  EXPECT_EQ(ro->refits, 0);
  Frames(2);
  EXPECT_EQ(ro->refits, 1);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "UpdateSkin Шкаф"));
  transformation->SetValueWithDelay(0.3f);
  // Shorter than the delay, so the next value replaces the pending refit instead of adding one.
  // The total goes from 1 to 2, and the seat ends at 0.6 * 0.6 = 0.36.
  world.Step(0.05f);
  transformation->SetValueWithDelay(0.6f);
  Frames(3);
  EXPECT_EQ(ro->refits, 2);  // once, after the last value
  EXPECT_NEAR(seat->target->GetLocalPosition().z, 0.36f, 1e-5f);
  transformation->Init();  // collects nothing twice
  EXPECT_EQ(transformation->animationTargets.size(), 2u);
}

// Locking keeps the two ways of moving a part apart. Without it a full opening would carry the
// seat from 0.25 * 0.6 = 0.15 to its open end, and the chosen value would be lost.
TEST_F(TransformationTest, DrivenPartsStayWhereTheValuePutThemWhenTheFurnitureOpens) {
  transformation->SetValue(0.25f);
  auto* animation = model->GetComponent<FurnitureAnimation>();
  animation->Open();
  Frames();
  EXPECT_NEAR(seat->target->GetLocalPosition().z, 0.15f, 1e-5f);
  EXPECT_EQ(&back->target->GetParent()->GetSceneObject(), model);
  // Locked targets get no tween at all, rather than one that moves nothing.
  EXPECT_TRUE(tween->additionalTweens.empty());
}

TEST_F(TransformationTest, TheValueIsSavedWithTheFurnitureAndAppliedOnRestore) {
  transformation->SetValue(0.5f);
  auto saved = fc->Serialize();
  ASSERT_TRUE(saved);
  EXPECT_FLOAT_EQ(saved->transformationValue, 0.5f);
  // Changed so that the restore is told apart from the 0.5 already applied: the seat must go to
  // 0.75 * 0.6 = 0.45.
  saved->transformationValue = 0.75f;
  fc->Deserialize(saved.get());
  EXPECT_FLOAT_EQ(transformation->ObjectTrasformationValue, 0.75f);
  EXPECT_NEAR(seat->target->GetLocalPosition().z, 0.45f, 1e-5f);
  Frames(2);
  // One refit covers both the SetValue and the restore, as no frame ran between them.
  EXPECT_EQ(ro->refits, 1);
  // A saved 0 leaves the parts where they are.
  saved->transformationValue = 0;
  fc->Deserialize(saved.get());
  EXPECT_FLOAT_EQ(transformation->ObjectTrasformationValue, 0.75f);
}

// The targets are looked up among those of a tween animation on the same object. With none there
// the error is logged and nothing is collected, but the value is still stored.
TEST_F(TransformationTest, WithoutATweenAnimationNothingIsDriven) {
  testing_support::LogCapture log;
  auto* lone = Child(room, "lone")->AddComponent<ObjectTransformation>();
  lone->targets = {seat->target};
  lone->SetValue(1);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[ObjectTransformation]No tween animation"));
  EXPECT_TRUE(lone->animationTargets.empty());
  EXPECT_FLOAT_EQ(lone->ObjectTrasformationValue, 1);
}

// AttachToAnimation chooses a part in two ways: the helper's own AnimationTarget if it is set,
// otherwise the nearest target of its tween animation. Without a tween animation it does nothing.
TEST_F(OtherAnimationsTest, ThePositionHelperHandsObjectsToTheMovingParts) {
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 2);
  // The tween sits on a separate holder, so the helper has none until it is assigned below.
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, b}, false);
  auto* helper = model->AddComponent<ObjectAnimationPositionHelper>();
  // With no transform set the position is the zero vector rather than an error.
  EXPECT_TRUE(helper->TargetPosition() == engine::Vector3());
  helper->TargetPositionTransform = &Child(room, "place", {0, 0, 1})->GetTransform();
  EXPECT_TRUE(helper->TargetPosition() == engine::Vector3(0, 0, 1));
  // At x 1.8 the cup is nearer to b than to a, so distance alone picks b.
  engine::SceneObject* cup = Child(model, "cup", {1.8f, 0, 0});
  helper->AttachToAnimation(&cup->GetTransform());  // no tween animation: nothing
  EXPECT_FALSE(b->tempChild.Exists());
  helper->_tweenAnimation = tween;
  helper->AttachToAnimation(&cup->GetTransform());
  EXPECT_EQ(b->tempChild, &cup->GetTransform());
  helper->DeattachFromAnimation(&cup->GetTransform());
  EXPECT_FALSE(b->tempChild.Exists());
  // The explicit part wins over distance: the cup has not moved and is still nearer to b, yet it
  // goes to a.
  helper->AnimationTarget = a->target;
  helper->AttachToAnimation(&cup->GetTransform());
  EXPECT_EQ(a->tempChild, &cup->GetTransform());
}

}  // namespace
}  // namespace DuduverudIzeriv
