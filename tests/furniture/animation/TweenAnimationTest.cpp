// Tests of the tween system: the values each kind of target reaches, completions, notifications
// and the sync lock, stop, reset, pause and resume, and the set-up of authored components.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/animation/AnimationTestSupport.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using testing::AnimationFixture;
using TargetPtr = std::shared_ptr<AnimationTarget>;

// The tests drive tween components over small scene objects and compare the transforms, target
// states, completion counts and notifications that result. A test builds its parts, hands them to
// a component, starts a motion, and then steps the world with Frames. Checks placed before Frames
// see only what the call does at once, while end values need the frames in between. Frames without
// a count runs long enough for a motion to end; a small count leaves it partway. Listen collects
// notifications in the shared vector reported, which a test clears before it counts a second
// motion.
class TweenAnimationTest : public AnimationFixture {
 protected:
  std::vector<AnimationSync> reported;
  // The handler keeps a pointer to the fixture and copies each notification, so the records
  // outlive the call that sent them. Plays made before Listen are not recorded.
  void Listen(TweenAnimation& tween) {
    tween.onAnimation.Add([this](engine::SceneObject*, const AnimationSync& s) { reported.push_back(s); });
  }
};

TEST_F(TweenAnimationTest, EachKindOfTargetReachesItsOpenValueAndComesBack) {
  struct Case {
    const char* name;
    AnimationType type;
    engine::Vector3 change;
  };
  const Case cases[] = {{"move", AnimationType::Move, {0.1f, 0, -0.3f}},
                        {"rotate by Euler angles", AnimationType::Rotate, {0, 90, 0}},
                        {"scale", AnimationType::Scale, {1, 2, 1}}};
  for (const Case& c : cases) {
    // All three cases run through the same assertions, so the trace is what tells in a failure
    // message which kind of target broke.
    SCOPED_TRACE(c.name);
    TargetPtr door = Door(model, c.name, 0);
    door->animationType = c.type;
    door->changeValue = c.change;
    TweenAnimation* tween = Authored(Child(model, std::string("holder ") + c.name), {door}, false);
    EXPECT_TRUE(door->IsClosed());
    tween->Open();
    Frames();
    EXPECT_TRUE(door->IsOpened());
    // CurrentForward is checked apart from the open state: it keeps the direction of the last play
    // even after that play has ended.
    EXPECT_TRUE(door->CurrentForward);
    tween->Close();
    Frames();
    EXPECT_TRUE(door->IsClosed());
    EXPECT_FALSE(door->CurrentForward);
  }
}

TEST_F(TweenAnimationTest, RotateAroundTurnsAboutTheHingeAndClosesToExactAngles) {
  engine::SceneObject* facade = Child(model, "Фасад", {1, 0, 0});
  auto door = std::make_shared<AnimationTarget>(&facade->GetTransform(), AnimationType::RotateAround);
  door->deltaValue = {0, 85, 0};
  door->NeedInit = true;
  door->RootObject = facade;
  door->rotateAroundLocalPoint = {-0.3f, 0, 0};  // the hinge edge of a 0.6 m door
  TweenAnimation* tween = Authored(Child(model, "holder"), {door}, false);
  // The hinge is taken before opening, because the facade carries the local point along once it
  // moves. With the facade at x 1, the edge lies at 0.7 in the model's space, and the pivot must
  // stay 0.3 away from it through the whole turn.
  const engine::Vector3 hinge = facade->GetTransform().TransformPoint({-0.3f, 0, 0});
  tween->Open();
  Frames();
  // This is a reference to the live transform, so the checks after Close read the new pose and not
  // a copy of the open one.
  const engine::Transform& t = facade->GetTransform();
  EXPECT_NEAR(t.GetLocalEulerAngles().y, 85, 1e-2f);
  EXPECT_NEAR(engine::Vector3::Distance(t.GetPosition(), hinge), 0.3f, 1e-4f);  // turned about the hinge
  // The same local point, transformed after the turn, must land where it was before. A plain
  // rotation about the pivot would pass the angle check but fail here.
  EXPECT_NEAR(t.TransformPoint({-0.3f, 0, 0}).x, hinge.x, 1e-4f);
  tween->Close();
  Frames();
  // The closed angles are compared with ==, without the margin of 1e-2 given to the open pose. The
  // position keeps a small margin.
  EXPECT_TRUE(t.GetLocalEulerAngles() == engine::Vector3(0, 0, 0));
  EXPECT_NEAR(t.GetLocalPosition().x, 1, 1e-4f);
}

TEST_F(TweenAnimationTest, MoveDrawerSlidesAlongItsParentsMinusZ) {
  // With the model turned by 90 degrees, its z axis no longer matches that of its parent, so a
  // drawer that slid along the wrong axes would be caught.
  model->GetTransform().SetLocalEulerAngles({0, 90, 0});
  engine::SceneObject* box = Child(model, "Ящик", {0, 0.2f, 0});
  auto drawer = std::make_shared<AnimationTarget>(&box->GetTransform(), AnimationType::Move);
  // The delta is added to the place where the drawer starts: (0, 0.2, 0) plus (0, 0, -0.3) gives
  // the open position (0, 0.2, -0.3).
  drawer->deltaValue = {0, 0, -0.3f};
  drawer->NeedInit = true;
  TweenAnimation* tween = Authored(Child(model, "holder"), {drawer}, false);
  const engine::Vector3 before = box->GetTransform().GetPosition();
  tween->Open();
  Frames();
  EXPECT_TRUE(box->GetTransform().GetLocalPosition() == engine::Vector3(0, 0.2f, -0.3f));
  const engine::Vector3 moved = box->GetTransform().GetPosition() - before;
  const engine::Vector3 expected = model->GetTransform().TransformDirection({0, 0, -0.3f});
  EXPECT_NEAR(engine::Vector3::Distance(moved, expected), 0, 1e-4f);
}

TEST_F(TweenAnimationTest, NoneAndLockedTargetsNeverTweenNorComplete) {
  TargetPtr none = Door(model, "none", 0);
  none->animationType = AnimationType::None;
  TargetPtr locked = Door(model, "locked", 1);
  locked->Locked = true;
  TweenAnimation* tween = Authored(Child(model, "holder"), {none, locked}, false);
  none->animationType = AnimationType::None;  // the set-up gave it the component's type
  int completions = 0;
  // Both events feed one counter, so a completion in either direction makes the test fail.
  tween->onOpened.Add([&] { ++completions; });
  tween->onClosed.Add([&] { ++completions; });
  tween->Open();
  Frames();
  EXPECT_TRUE(tween->additionalTweens.empty());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(locked->IsClosed());
  EXPECT_EQ(&locked->target->GetParent()->GetSceneObject(), model);  // not lifted either
}

TEST_F(TweenAnimationTest, OpenReportsNPlusTwoNotificationsEndingWithOpen) {
  engine::SceneObject* holder = Child(model, "holder");
  // The holder is switched off while the fields are filled in. On an active object the component
  // would be set up as soon as it was added, before it had a main transform or a list.
  holder->SetActive(false);
  auto* tween = holder->AddComponent<TweenAnimation>();
  tween->target = &Child(model, "main")->GetTransform();
  tween->additionalAnimationTargets = std::vector<TargetPtr>{Door(model, "a", 0), Door(model, "b", 1), Door(model, "c", 2)};
  holder->SetActive(true);
  ASSERT_TRUE(tween->mainTarget);
  Listen(*tween);
  tween->Open();
  // Three doors and the main target notify once each, and Open adds one of its own, which makes
  // five.
  ASSERT_EQ(reported.size(), 3u + 2u);
  for (const AnimationSync& s : reported) EXPECT_EQ(s.animationType, 0);
  // Clearing here lets the five notifications of Close be counted on their own.
  reported.clear();
  Frames();
  tween->Close();
  // The size must hold before back() is used, since calling back() on an empty vector is
  // undefined.
  ASSERT_EQ(reported.size(), 5u);
  EXPECT_EQ(reported.back().animationType, 1);
}

TEST_F(TweenAnimationTest, SyncLockDropsOnlyTheNextNotification) {
  TweenAnimation* tween = Authored(Child(model, "holder"), {Door(model, "a", 0), Door(model, "b", 1)}, false);
  Listen(*tween);
  // Two doors and Open itself would give three notifications. The lock swallows the first and is
  // used up by it, so two arrive.
  tween->LockSyncThisFrame();
  tween->Open();
  EXPECT_EQ(reported.size(), 2u);  // three plays, the first dropped
  EXPECT_FALSE(tween->IsSyncLocked());
  tween->LockSyncThisFrame();
  // Asking is not a plain read: the first call returns true and clears the lock, so the second
  // returns false. Code that asks only out of curiosity uses the lock up.
  EXPECT_TRUE(tween->IsSyncLocked());
  EXPECT_FALSE(tween->IsSyncLocked());
}

TEST_F(TweenAnimationTest, NotificationsCarryTheToggledTargetsName) {
  TargetPtr a = Door(model, "Дверь 1", 0);
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, Door(model, "Дверь 2", 1)}, false);
  Listen(*tween);
  // Naming one door limits the toggle to it, so a single notification arrives, with none for the
  // other door.
  tween->SetTarget(&a->target->GetSceneObject());
  tween->Toggle();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].targetObjectName, "Дверь 1");
  EXPECT_EQ(reported[0].animationType, 0);
  // The toggle forgets its target afterwards, so the next one applies to every part unless
  // SetTarget is called again.
  EXPECT_FALSE(tween->currentTarget.Exists());
}

TEST_F(TweenAnimationTest, StopCompletesAtOnceAndResetEndsClosed) {
  TargetPtr a = Door(model, "a", 0), b = Door(model, "b", 1);
  TweenAnimation* tween = Authored(Child(model, "holder"), {a, b}, false);
  int opened = 0, closed = 0;
  tween->onOpened.Add([&] { ++opened; });
  tween->onClosed.Add([&] { ++closed; });
  tween->Open();
  // Three frames leave both doors partway. After a full run, Stop would have nothing left to
  // finish.
  Frames(3);
  // Stop takes each door to its open end without another frame and fires onOpened once for each,
  // hence two.
  tween->Stop();
  EXPECT_TRUE(a->IsOpened() && b->IsOpened());
  EXPECT_EQ(opened, 2);
  tween->Open();
  Frames(3);
  tween->Reset();
  EXPECT_TRUE(a->IsClosed() && b->IsClosed());
  EXPECT_EQ(closed, 2);
  // These frames prove that no tween survived Reset, since a leftover one would move the doors
  // away from closed again.
  Frames();
  EXPECT_TRUE(a->IsClosed() && b->IsClosed());
}

TEST_F(TweenAnimationTest, PauseHoldsEveryPartAndRewindResumes) {
  TargetPtr a = Door(model, "a", 0);
  TweenAnimation* tween = Authored(Child(model, "holder"), {a}, false);
  tween->Open();
  Frames(3);
  tween->Pause();
  const float held = a->target->GetLocalEulerAngles().y;
  Frames(30);
  EXPECT_FLOAT_EQ(a->target->GetLocalEulerAngles().y, held);
  // Despite its name, Rewind here carries the held motion on in its old direction: the door ends
  // open, not closed.
  tween->Rewind();
  Frames();
  EXPECT_TRUE(a->IsOpened());
}

TEST_F(TweenAnimationTest, SetUpFillsDefaultsAndMakesTheMainAndExtraTargets) {
  engine::SceneObject* holder = Child(model, "holder");
  holder->SetActive(false);
  auto* tween = holder->AddComponent<TweenAnimation>();
  tween->animationType = AnimationType::Scale;
  tween->changeValue = {1, 1, 2};
  engine::SceneObject* extra = Child(model, "extra");
  tween->additionalTargets = {&extra->GetTransform()};
  // This target is left at its defaults, so the set-up gives it the component's type and value.
  // The door below brings its own rotation of 90 degrees and must keep it.
  auto plain = std::make_shared<AnimationTarget>();
  plain->target = &Child(model, "plain")->GetTransform();
  auto own = Door(model, "own", 0);
  tween->additionalAnimationTargets = std::vector<TargetPtr>{plain, own};
  holder->SetActive(true);
  EXPECT_FALSE(tween->mainTarget);  // no main transform and the arrays are not empty
  ASSERT_EQ(tween->animationTransformTargets.size(), 1u);
  EXPECT_EQ(tween->animationTransformTargets[0]->animationType, AnimationType::Scale);
  EXPECT_EQ(plain->animationType, AnimationType::Scale);
  EXPECT_TRUE(plain->changeValue == engine::Vector3(1, 1, 2));
  EXPECT_EQ(own->animationType, AnimationType::Rotate);
  EXPECT_TRUE(own->changeValue == engine::Vector3(0, 90, 0));
  tween->Open();
  Frames();
  // For a scale the change value is the end value, not an amount to add: added to a start of one
  // it would give (2, 2, 3).
  EXPECT_TRUE(extra->GetTransform().GetLocalScale() == engine::Vector3(1, 1, 2));

  // A component made by code has no authored arrays: nothing is set up.
  auto* bare = Child(model, "bare")->AddComponent<TweenAnimation>();
  EXPECT_FALSE(bare->mainTarget);
  // The list is optional, and having no value is a different state from holding an empty list.
  EXPECT_FALSE(bare->additionalAnimationTargets.has_value());
  EXPECT_TRUE(bare->GetTargets().empty());
}

TEST_F(TweenAnimationTest, AddAnimationReplacesTheListWithTheAddedTargets) {
  TweenAnimation* tween = Authored(Child(model, "holder"), {Door(model, "authored", 0)}, false);
  // The duration of 3 serves as a marker: the two rejected additions must leave it alone, while
  // the accepted one sets it to 1.
  tween->duration = 3;
  tween->AddAnimation(nullptr);
  tween->AddAnimation(std::make_shared<AnimationTarget>());  // no transform
  EXPECT_EQ(tween->AuthoredTargets().size(), 1u);
  EXPECT_FLOAT_EQ(tween->duration, 3);
  engine::SceneObject* box = Child(model, "box", {0, 0.5f, 0});
  auto drawer = std::make_shared<AnimationTarget>(&box->GetTransform(), AnimationType::Move);
  drawer->deltaValue = {0, 0, -0.3f};
  // The first accepted target takes the place of the authored door, so the size stays at one.
  // AddAnimation also sets NeedInit, which the test itself leaves alone.
  tween->AddAnimation(drawer);
  EXPECT_FLOAT_EQ(tween->duration, 1);
  EXPECT_TRUE(drawer->NeedInit);
  ASSERT_EQ(tween->AuthoredTargets().size(), 1u);
  EXPECT_EQ(tween->AuthoredTargets()[0], drawer);
  tween->Open();  // the start value is read at the first play
  Frames();
  EXPECT_TRUE(box->GetTransform().GetLocalPosition() == engine::Vector3(0, 0.5f, -0.3f));
  EXPECT_THROW(tween->GetAnimationTargets(), NotSupportedError);
}

TEST_F(TweenAnimationTest, BindingWithoutAFurnitureAnimationLogsTheError) {
  // The capture starts before the component exists, so an error logged during set-up or in the
  // first frame is caught either way.
  testing_support::LogCapture log;
  TweenAnimation* tween = Authored(Child(model, "holder"), {Door(model, "a", 0)}, false);
  Frames(1);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture animation is null."));
  // The failed binding must not leave a handler behind on the start event.
  EXPECT_EQ(tween->onStartAnimation.Count(), 0u);
}

}  // namespace
}  // namespace DuduverudIzeriv
