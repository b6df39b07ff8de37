// The avatar's animation driver, movement, IK and registry, one at a time.
#include "tests/views/AvatarFixture.h"

namespace avatar_test {
namespace {

TEST_F(AvatarFixture, EachAnimationOperationSetsItsTriggerAndState) {
  Avatar a = MakeAvatar({0, 0, 0});
  using S = CurrentCharacterAnimationState;
  struct Case {
    const char* name;
    std::function<void(CharacterAnimation&)> op;
    const char* trigger;
    S state;
  } cases[] = {
      {"Stop", [](CharacterAnimation& c) { c.Stop(); }, "Stop", S::Standing},
      {"Dance", [](CharacterAnimation& c) { c.Dance(); }, "Dance", S::Standing},
      {"Wait", [](CharacterAnimation& c) { c.Wait(); }, "Wait", S::NotImportant},
      {"Idle", [](CharacterAnimation& c) { c.Idle(); }, "Idle", S::Standing},
      {"SeatDown", [](CharacterAnimation& c) { c.SeatDown(); }, "SitDown", S::Sitting},
      {"UpFromChair", [](CharacterAnimation& c) { c.UpFromChair(); }, "UpFromChair", S::Standing},
      {"Lie", [](CharacterAnimation& c) { c.Lie(); }, "LieDown", S::Lying},
      {"GetUpFromBed", [](CharacterAnimation& c) { c.GetUpFromBed(); }, "GetUp", S::Standing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.op(*a.animation);
    // The trigger name and the logical state change inside the call itself. Some names differ from
    // the method: SeatDown uses "SitDown", Lie uses "LieDown" and GetUpFromBed uses "GetUp".
    EXPECT_EQ(a.animation->currentTrigger, c.trigger);
    EXPECT_EQ(a.animation->animationState, c.state);
    // The animator follows the trigger only when a frame runs, so its state is read after the
    // step.
    Step();
    EXPECT_EQ(a.animator->CurrentStateName(), c.trigger);
  }
  EXPECT_TRUE(log.Has(engine::LogType::Log, "GetUpFromBed!!!!!"));
}

TEST_F(AvatarFixture, WalkingGetsASeatedOrLyingFigureUpAndAnAnimationBackToIdle) {
  Avatar a = MakeAvatar({0, 0, 0});
  a.animation->SeatDown();
  // Asked to walk while seated, the figure first gets up: the trigger is the one for leaving a
  // chair, and the one for leaving a bed when it lies.
  a.animation->Walk(true, true);
  EXPECT_EQ(a.animation->currentTrigger, "UpFromChair");
  a.animation->Lie();
  a.animation->Walk(true, true);
  EXPECT_EQ(a.animation->currentTrigger, "GetUp");
  a.animation->PlayAnimationInstant("Dance1");
  // No frame has run since the call, so the state was entered at once and not through a trigger.
  EXPECT_EQ(a.animator->CurrentStateName(), "Dance1");
  // Clears the flag by hand, so the true value read below can only come from the walk call.
  a.animation->ReadyToGo(false);
  a.animation->Walk(true, false);
  EXPECT_EQ(a.animator->CurrentStateName(), "Idle");
  EXPECT_TRUE(a.animation->ReadyToGo());
  EXPECT_TRUE(a.animator->GetBool("Walk"));
}

TEST_F(AvatarFixture, TheClipEventsTellWhenTheFigureMayWalk) {
  Avatar a = MakeAvatar({0, 0, 0});
  // Clip 1 is UpFromChair, the second one the fixture adds. Its event is placed at 0.6 s, the
  // clip's full length, so it fires when the movement ends.
  ASSERT_EQ(a.animator->AnimationClips()[1].events.size(), 1u);
  EXPECT_EQ(a.animator->AnimationClips()[1].events[0].functionName, "OnGetUpFromChair");
  EXPECT_FLOAT_EQ(a.animator->AnimationClips()[1].events[0].time, 0.6f);
  a.animation->SeatDown();
  Step(2);
  EXPECT_FALSE(a.animation->ReadyToGo());
  a.animation->UpFromChair();
  // 0.4 s is inside the clip of 0.6 s, so the event has not fired yet; after another 0.4 s it has.
  Seconds(0.4f);
  EXPECT_FALSE(a.animation->ReadyToGo());
  Seconds(0.4f);
  EXPECT_TRUE(a.animation->ReadyToGo());
  // Adding again adds nothing.
  a.animation->AddEvent("upfromchair", "ongetupfromchair", 0.1f);
  EXPECT_EQ(a.animator->AnimationClips()[1].events.size(), 1u);
}

TEST_F(AvatarFixture, AMissingClipIsLoggedAndTheOtherEventsAreStillAdded) {
  SceneObject* go = SceneObject::Create("Figure");
  auto* animator = go->AddComponent<Animator>();
  // Only one of the clips the driver looks for exists. Each missing one must give its own error
  // without ending the loop over the rest.
  animator->AddClip({"SitDown", 1, {}});
  go->AddComponent<CharacterAnimation>();
  Step();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Animation not found for: OnSeatDown, animation: SitDownTransition"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Animation not found for: OnGetUp, animation: GetUpTransition"));
  ASSERT_EQ(animator->AnimationClips()[0].events.size(), 1u);
}

TEST_F(AvatarFixture, AStandingFigurePlaysARandomWaitAfterThePauseAndNamesArePlayedOrWaited) {
  SceneObject* go = SceneObject::Create("Figure");
  go->AddComponent<Animator>();
  auto* animation = go->AddComponent<CharacterAnimation>();
  std::vector<std::string> played;
  animation->onPlayAnimation = [&](SceneObject*, const std::string& name) { played.push_back(name); };
  // Equal bounds fix the pause at 1 s. The range is set before the first frame, and the checks at
  // 0.9 s and 1.1 s lie on either side of it.
  animation->playRandomIdleAnimationTimeout = {1, 1};
  Seconds(0.9f);
  EXPECT_TRUE(played.empty());
  Seconds(0.2f);
  EXPECT_EQ(played, std::vector<std::string>{"Wait"});
  // The waiting animation itself takes the figure out of the standing state, which is why no
  // second one follows in the next 1.5 s.
  EXPECT_EQ(animation->animationState, CurrentCharacterAnimationState::NotImportant);
  // Not standing: no waiting animation.
  Seconds(1.5f);
  EXPECT_EQ(played.size(), 1u);
  animation->OnRecievePlayAnimation("Dance2");
  EXPECT_EQ(played.back(), "Dance2");
  // Returns the figure to standing, so the received "Wait" starts from a known state and its
  // effect shows in the trigger.
  animation->Idle();
  animation->OnRecievePlayAnimation("Wait");
  EXPECT_EQ(animation->currentTrigger, "Wait");
  EXPECT_EQ(animation->AvailablesAnimations().at("Dance1"), "Танец1");

  auto* defaults = SceneObject::Create("Other")->AddComponent<CharacterAnimation>();
  Step();
  // A figure whose range was not touched keeps its default after its first frame.
  EXPECT_EQ(defaults->playRandomIdleAnimationTimeout, engine::Vector2(60, 300));
}

TEST_F(AvatarFixture, GravityPullsOnlyOverTheFloorBoundAndTheFigureTurnsUpright) {
  Avatar a = MakeAvatar({0, 3, 0});  // one frame has passed
  // Click-to-walk is switched off so that it cannot steer the figure while the fall and the turn
  // are measured.
  a.input->SetEnabled(false);
  Seconds(0.1f);
  // The 0.12 s are the frame run by MakeAvatar plus five more. The fall is at a steady 9.81 m per
  // second, so the figure is near 3 - 1.18 = 1.82.
  EXPECT_NEAR(a.root->GetTransform().GetPosition().y, 3 - 9.81f * 0.12f, 0.02f);
  Seconds(1);
  EXPECT_NEAR(a.root->GetTransform().GetPosition().y, 0, 0.02f);
  // Over nothing: it stays.
  a.root->GetTransform().SetPosition({100, 3, 0});
  Seconds(0.5f);
  EXPECT_NEAR(a.root->GetTransform().GetPosition().y, 3, 1e-4f);
  // Turning: at most 900 degrees per second, and never tilted.
  a.root->GetTransform().SetPosition({0, 0, 0});
  // Starts with a tilt about x and z, which a single frame must remove completely while the turn
  // itself takes longer.
  a.root->GetTransform().SetRotation(Quaternion::Euler(10, 0, 5));
  a.mover->MoveDirection({-1, 0, 0});
  Step();
  EXPECT_NEAR(a.root->GetTransform().GetEulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(a.root->GetTransform().GetEulerAngles().z, 0, 1e-3f);
  // From facing z to facing -x is a quarter turn, which takes 0.1 s at 900 degrees per second.
  Seconds(0.2f);
  EXPECT_LT(a.root->GetTransform().GetForward().x, -0.99f);
  EXPECT_TRUE(a.animator->GetBool("Walk"));
  // The vector has length 5, and the stored direction is brought to length 1, so the input's size
  // does not change the speed.
  a.mover->MoveDirection({3, 0, 4});
  EXPECT_NEAR(a.mover->MoveDirection().Magnitude(), 1, 1e-5f);
}

TEST_F(AvatarFixture, AHandHeldBrieflyReachesHoldsAndLeavesWithinItsTimes) {
  Avatar a = MakeAvatar({0, 0, 0});
  // The weight rises for 0.3 s, holds for 0.1 s and falls for 0.3 s. At 0.1 s it is a third, at
  // 0.55 s it is halfway down, and from 0.7 s on it is 0.
  a.ik->SetRightHandTarget(Vector3(0.5f, 1.2f, 0.5f), 0.3f, 0.1f);
  struct Sample {
    float at, weight;
  } samples[] = {{0.1f, 1.0f / 3}, {0.3f, 1}, {0.4f, 1}, {0.55f, 0.5f}, {0.7f, 0}, {1.0f, 0}};
  float now = 0;
  for (const Sample& s : samples) {
    // The sample times are absolute, so only the difference from the last one is run. The
    // tolerance of 0.07 covers one frame of the blend, 0.02 / 0.3.
    Seconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(a.ik->m_rightHandIk.Weight(), s.weight, 0.07f) << "at " << s.at;
  }
  // A transition of zero, or no transform, is ignored.
  a.ik->SetRightHandTarget(Vector3(9, 9, 9), 0, 1);
  a.ik->SetRightHandTarget(nullptr, 1, 1);
  // The target of the first call is still stored; had the call with zero transition been accepted,
  // this would read 9.
  EXPECT_NEAR(a.ik->m_rightHandIk.m_localPos.x, 0.5f, 1e-5f);
}

TEST_F(AvatarFixture, AReachingHandMovesTheArmTowardsTheTarget) {
  Avatar a = MakeAvatar({0, 0, 0});
  // About 0.41 from the shoulder, within the arm's reach of 0.5, so the hand can really get there.
  const Vector3 target(0.5f, 1.2f, 0.2f);
  a.ik->SetRightHandTarget(target, 0.1f, 5);
  // Past the 0.1 s blend and well inside the 5 s hold, so the weight is full when the hand is
  // measured.
  Seconds(0.3f);
  EXPECT_NEAR(a.animator->LastGoal(AvatarIKGoal::RightHand).positionWeight, 1, 1e-4f);
  EXPECT_LT((a.rightHand->GetPosition() - target).Magnitude(), 0.05f);
}

TEST_F(AvatarFixture, TheBodyPlacementBlendsInAndOutAndReleasingTwiceDoesNothing) {
  Avatar a = MakeAvatar({0, 0, 0});
  EXPECT_EQ(a.ik->BodyIkWeight(), 0);
  // The blend lasts 1 s, so the weight is 0.5 after half a second and full after 1.1 s.
  a.ik->SetBodyIkPosition({1, 1.4f, 0}, Quaternion::Euler(0, 90, 0), 1);
  Seconds(0.5f);
  EXPECT_NEAR(a.ik->BodyIkWeight(), 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_NEAR(a.ik->BodyIkWeight(), 1, 1e-5f);
  EXPECT_LT((a.hips->GetPosition() - Vector3(1, 1.4f, 0)).Magnitude(), 0.02f);
  a.ik->ReleaseBodyIk(1);
  Seconds(0.5f);
  // Had this call restarted the release, the weight would not be 0 after the next 0.6 s.
  a.ik->ReleaseBodyIk(1);  // already releasing: the blend goes on
  EXPECT_NEAR(a.ik->BodyIkWeight(), 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_EQ(a.ik->BodyIkWeight(), 0);
}

TEST_F(AvatarFixture, FeetArePlacedWhileWalkingOrRunningAndInNoOtherState) {
  Avatar a = MakeAvatar({0, 0, 0});
  // Movement and click-to-walk are switched off so that nothing but the test sets the walk and run
  // parameters.
  a.mover->SetEnabled(false);
  a.input->SetEnabled(false);
  Step(3);
  EXPECT_EQ(a.animator->LastGoal(AvatarIKGoal::LeftFoot).positionWeight, 0);
  for (const char* parameter : {"Walk", "Run"}) {
    SCOPED_TRACE(parameter);
    a.animator->SetBool(parameter, true);
    Seconds(0.3f);
    EXPECT_EQ(a.animator->CurrentStateName(), parameter);
    EXPECT_NEAR(a.animator->LastGoal(AvatarIKGoal::LeftFoot).positionWeight, 1, 1e-4f);
    EXPECT_GT(a.animator->LastHint(AvatarIKHint::RightKnee).positionWeight, 0.99f);
    EXPECT_NEAR(a.animator->LastGoal(AvatarIKGoal::RightFoot).position.y, 0.084f, 0.02f);
    a.animator->SetBool(parameter, false);
    // Two frames are enough: the feet are let go as soon as the state is left, with no long fade.
    Step(2);
    EXPECT_EQ(a.animator->LastGoal(AvatarIKGoal::LeftFoot).positionWeight, 0);
  }
}

// Adds the avatar registry to the scene. The tests never register a figure by hand: creating one
// is enough for the manager to announce it, so the manager has to exist before the first figure.
class Registry : public AvatarFixture {
 protected:
  Registry() { registry = SceneObject::Create("Characters")->AddComponent<CharactersManager>(); }
  // An avatar whose walking controller sits on its room object, as the room object's copy does.
  RoomObject* Figure(const std::string& user, bool withInput = true) {
    RoomObject* ro = area->InstantiateNewBoxObject<RoomObject>(1.8f, 0.4f, 0.4f, nullptr);
    // The user is set before the components are added, so it can already be read when the figure
    // is announced.
    ro->SetUserID(user);
    ro->GetSceneObject().AddComponent<CharacterController>();
    ro->GetSceneObject().AddComponent<Animator>();
    ro->GetSceneObject().AddComponent<CharacterAnimation>();
    ro->GetSceneObject().AddComponent<CharacterControllerMovement>();
    // Leaving this component out gives a figure that can play animations but cannot be sent to a
    // target.
    if (withInput) ro->GetSceneObject().AddComponent<CharacterPathfindingInput>();
    return ro;
  }
  CharactersManager* registry = nullptr;
};

TEST_F(Registry, AvatarsAreFoundByEntityIdAndByUserInRegistrationOrder) {
  std::vector<RoomObject*> created;
  auto listen = registry->onCharacterCreated.Subscribe([&](RoomObject* ro) { created.push_back(ro); });
  RoomObject* anna = Figure("anna");
  RoomObject* boris = Figure("boris", false);
  EXPECT_EQ(created, (std::vector<RoomObject*>{anna, boris}));
  EXPECT_EQ(registry->GetCharacter(boris->UniqueName()), boris);
  EXPECT_EQ(registry->GetCharacter("nobody"), nullptr);
  EXPECT_EQ(registry->GetFreeCharacterForUser("anna"), anna);
  EXPECT_EQ(registry->GetFreeCharacterForUser("vera"), nullptr);
  // The lookup in the other direction: from the movement component back to the user and the entity
  // id.
  const auto ids = registry->GetUserIDFromCharacter(anna->GetSceneObject().GetComponent<CharacterControllerMovement>());
  ASSERT_TRUE(ids.has_value());
  EXPECT_EQ(ids->userId, "anna");
  EXPECT_EQ(ids->objectId, anna->UniqueName());
  EXPECT_EQ(registry->RegisteredCharacters(), (std::vector<RoomObject*>{anna, boris}));
  EXPECT_EQ(Provider<IOnlineCharacters>::Get(), registry);

  // The online mode: a walk needs the click-to-walk component, an animation the driver.
  EXPECT_TRUE(registry->SetCharacterTargetPosition(*anna, {1, 0, 1}));
  // Boris was made without click-to-walk, so the request is refused by its return value, while the
  // animation below still works for him.
  EXPECT_FALSE(registry->SetCharacterTargetPosition(*boris, {1, 0, 1}));
  EXPECT_TRUE(registry->PlayReceivedAnimation(*boris, "Wait"));
  EXPECT_EQ(boris->GetSceneObject().GetComponent<CharacterAnimation>()->animationState,
            CurrentCharacterAnimationState::NotImportant);

  engine::Object::DestroyImmediate(&anna->GetSceneObject());
  // A destroyed avatar leaves the list by itself, and the remaining one stays registered.
  EXPECT_EQ(registry->RegisteredCharacters(), std::vector<RoomObject*>{boris});
}

TEST_F(Registry, StoppingFreezesEveryAvatarAndOnesRegisteredWhileStopped) {
  RoomObject* anna = Figure("anna");
  Step();
  registry->StopAllCharacters();
  auto* annaAnimation = anna->GetSceneObject().GetComponent<CharacterAnimation>();
  EXPECT_FALSE(annaAnimation->IsEnabled());
  EXPECT_TRUE(anna->GetSceneObject().GetComponent<Animator>()->IsPlaybackStopped());
  // Created after the stop, so it must arrive frozen without another call to the manager.
  RoomObject* boris = Figure("boris");
  EXPECT_FALSE(boris->GetSceneObject().GetComponent<Animator>()->IsEnabled());
  registry->UnStopAllCharacters();
  EXPECT_TRUE(annaAnimation->IsEnabled());
  // Releasing also reaches the figure that joined during the stop, and the flag below is cleared
  // so that later ones start moving.
  EXPECT_TRUE(boris->GetSceneObject().GetComponent<Animator>()->IsEnabled());
  EXPECT_FALSE(registry->stopCharactersAnimation);
}

}  // namespace
}  // namespace avatar_test
