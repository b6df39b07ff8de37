// Tests of the furniture animation: its state machine over a tween system, callbacks, lifting
// while moving, notifications with the room object's id, replays of received plays, the
// set-up and the furniture component's hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "furniture/animation/AnimatorAnimation.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/animation/AnimationTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::AnimationFixture;
using State = FurnitureAnimationState;
using TargetPtr = std::shared_ptr<AnimationTarget>;

// Drives a FurnitureAnimation that sits over a TweenAnimation with two doors, and checks its
// state, callbacks, notifications and door poses. SetUp must build the doors, then the tween, then
// step one frame, because tests call Open straight away and rely on the bindings made in that
// frame. From there a test makes a call and advances time with Frames: without a count it runs
// long enough for a play to end, while 3 frames leave it half way. Jumps and resets are checked
// with no frame in between. Reports from the static onAnimation event gather in the shared
// reported list.
class FurnitureAnimationTest : public AnimationFixture {
 protected:
  TargetPtr left, right;
  TweenAnimation* tween = nullptr;
  FurnitureAnimation* animation = nullptr;
  std::vector<AnimationSync> reported;
  engine::Subscription listening;

  void SetUp() override {
    AnimationFixture::SetUp();
    left = Door(model, "Левая", 0);
    right = Door(model, "Правая", 1);
    tween = Authored(model, {left, right});
    animation = model->GetComponent<FurnitureAnimation>();
    // The event is static, so a play of another FurnitureAnimation in the same test would land in
    // this list too. Subscribing before the set-up frame also pins that set-up reports nothing:
    // the count of 3 after Open would be off otherwise.
    listening = FurnitureAnimation::onAnimation.Subscribe([this](const AnimationSync& s) { reported.push_back(s); });
    Frames(1);  // the first frame: set-up and bindings
  }
};

// The stop callback marks the open end and the start callback the closed end, not the beginning of
// a play. So the opening raises stop once, and the whole round trip raises start once, when the
// doors are back.
TEST_F(FurnitureAnimationTest, OpeningAndClosingRunThroughTheStates) {
  int started = 0, stopped = 0;
  animation->SetOnStartEvent([&] { ++started; });
  animation->SetOnStopEvent([&] { ++stopped; });
  EXPECT_EQ(animation->AnimatorController(), tween);
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  animation->Open();
  EXPECT_EQ(animation->GetCurrentState(), State::Opening);
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  EXPECT_TRUE(animation->Opened());
  EXPECT_EQ(stopped, 1);  // once for both doors
  animation->Close();
  EXPECT_EQ(animation->GetCurrentState(), State::Closing);
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_FALSE(animation->Opened());
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(left->IsClosed() && right->IsClosed());
}

// A call against the running direction does not reverse the play. It resets the furniture within
// the call, with no frame needed, and drops the rest of the play.
TEST_F(FurnitureAnimationTest, CloseRightAfterOpenSnapsEverythingClosed) {
  animation->Open();
  Frames(3);
  animation->Close();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_FALSE(animation->Opened());
  EXPECT_TRUE(left->IsClosed() && right->IsClosed());
  // A tween left over from the interrupted opening would move the doors or the state during these
  // frames.
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  // And the other way round: opening while closing resets.
  animation->Open();
  Frames();
  animation->Close();
  Frames(3);
  // This Open is spent on the reset: the state ends at Closed, not Opening.
  animation->Open();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_TRUE(left->IsClosed());
}

// Pause remembers that it interrupted an opening by using a state of its own, PauseOpening, and
// Rewind resumes from that one. A pause taken at rest gives plain Pause, which Rewind leaves as it
// is.
TEST_F(FurnitureAnimationTest, PauseAndRewindFollowTheTable) {
  struct Case {
    const char* name;
    bool play;  // open first
    int framesBefore;
    State afterPause, afterRewind;
  };
  const Case cases[] = {{"while opening", true, 3, State::PauseOpening, State::Opening},
                        {"when opened", true, 12, State::Pause, State::Pause},
                        {"when closed", false, 0, State::Pause, State::Pause}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ends in Opening or Pause, so the state and the flag are written back by
    // hand. Neither write moves a door, which is why the tween is reset as well.
    animation->currentState = State::Closed;
    animation->opend = false;
    tween->Reset();
    if (c.play) animation->Open();
    Frames(c.framesBefore);
    animation->Pause();
    EXPECT_EQ(animation->GetCurrentState(), c.afterPause);
    animation->Rewind();
    EXPECT_EQ(animation->GetCurrentState(), c.afterRewind);
  }
  // Without a pause before it, Rewind has nothing to resume and the state stays.
  animation->currentState = State::Opend;
  animation->Rewind();
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
}

// Reset is guarded by the state: when Closed it returns without raising the start callback, so a
// caller may reset twice without a second notice.
TEST_F(FurnitureAnimationTest, ResetDoesNothingWhenClosedAndOtherwiseEndsClosed) {
  int started = 0;
  animation->SetOnStartEvent([&] { ++started; });
  animation->Reset();
  EXPECT_EQ(started, 0);
  animation->Open();
  Frames();
  animation->Reset();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_TRUE(left->IsClosed());
  // A lower bound only: the number of start calls during a reset is not fixed by this test.
  EXPECT_GE(started, 1);
}

// A jump reduces its target to one of the two ends. Opend, Opening and PauseOpening lead to the
// open end, Closed and Closing to the closed one, and Pause moves nothing. Callbacks come only
// when the end changes: from closed to PauseOpening gives Opend with one stop call and no start
// call, while from opened to Opend gives neither.
TEST_F(FurnitureAnimationTest, JumpsReachTheirStateWithoutPlaying) {
  struct Case {
    const char* name;
    bool openFirst;  // played open before the jump
    State target;
    State ends;
    bool open;
    int started, stopped;  // callbacks the jump itself raises
  };
  const Case cases[] = {
      {"closed, to opened", false, State::Opend, State::Opend, true, 0, 1},
      {"closed, to opening", false, State::Opening, State::Opend, true, 0, 1},
      {"closed, to paused opening", false, State::PauseOpening, State::Opend, true, 0, 1},
      {"opened, to closed", true, State::Closed, State::Closed, false, 1, 0},
      {"opened, to closing", true, State::Closing, State::Closed, false, 1, 0},
      {"opened, to opened", true, State::Opend, State::Opend, true, 0, 0},
      {"closed, to closed", false, State::Closed, State::Closed, false, 0, 0},
      {"opened, to a pause", true, State::Pause, State::Opend, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must start closed whatever the last one left behind, and this runs while no
    // counters are attached.
    animation->ResetAnimImmidiate();
    if (c.openFirst) {
      animation->Open();
      Frames();
      ASSERT_EQ(animation->GetCurrentState(), State::Opend);
    }
    int started = 0, stopped = 0;
    // Attached after the preparing Open has finished, so its stop call is not counted as the
    // jump's.
    animation->SetOnStartEvent([&] { ++started; });
    animation->SetOnStopEvent([&] { ++stopped; });
    animation->RunToStateImmidiate(c.target);
    // No frame has passed: the parts are there already.
    EXPECT_EQ(animation->GetCurrentState(), c.ends);
    EXPECT_EQ(animation->Opened(), c.open);
    EXPECT_EQ(left->IsOpened(), c.open);
    EXPECT_EQ(right->IsOpened(), c.open);
    EXPECT_EQ(left->IsClosed(), !c.open);
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(stopped, c.stopped);
    // Nothing keeps playing afterwards.
    Frames();
    EXPECT_EQ(animation->GetCurrentState(), c.ends);
    EXPECT_EQ(left->IsOpened(), c.open);
    // The callbacks hold references to counters that die with this pass of the loop. Left in
    // place, the reset at the top of the next pass would call into them.
    animation->SetOnStartEvent({});
    animation->SetOnStopEvent({});
  }
}

// Unlike the jumps above, which start at rest, this one has running tweens to stop.
TEST_F(FurnitureAnimationTest, AResetJumpStopsAPlayHalfWay) {
  animation->Open();
  Frames(3);
  // Guards the premise: if 3 frames were enough to finish, the rest would test a reset from Opend
  // instead.
  ASSERT_EQ(animation->GetCurrentState(), State::Opening);
  animation->ResetAnimImmidiate();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_TRUE(left->IsClosed() && right->IsClosed());
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_TRUE(left->IsClosed());
}

// With detachWhileAnimation set, the piece is taken out of its parent for the length of a play and
// put back under currentPerent at the end. Every way of ending a play has to restore it, or the
// piece would stay behind when its holder moves.
TEST_F(FurnitureAnimationTest, ADetachingPieceLeavesItsParentWhileMovingAndComesBack) {
  engine::SceneObject* drawerUnit = Child(model, "Тумба");
  TargetPtr drawer = Door(drawerUnit, "Ящик", 0, AnimationType::Move);
  drawer->changeValue = {0, 0, -0.3f};
  Authored(drawerUnit, {drawer});
  auto* inner = drawerUnit->GetComponent<FurnitureAnimation>();
  inner->detachWhileAnimation = true;
  engine::SceneObject* holder = Child(room, "подставка");
  // Moved before the first frame, because set-up records the parent to return to. The check of
  // currentPerent below finds the holder, not the model the piece was made under.
  drawerUnit->GetTransform().SetParent(&holder->GetTransform(), true);
  Frames(1);
  EXPECT_EQ(inner->currentPerent, &holder->GetTransform());
  inner->Open();
  // Under the nearest furniture component above it: none here, so the scene root.
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), nullptr);
  Frames();
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), &holder->GetTransform());
  // Jumps bring it back at once, whichever way.
  inner->RunToStateImmidiate(State::Opend);
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), &holder->GetTransform());
  inner->ResetAnimImmidiate();
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), &holder->GetTransform());
  // A reset completes at once, and with it the return; the delayed return finds it back.
  inner->Close();
  inner->Reset();
  EXPECT_EQ(inner->GetCurrentState(), State::Closed);
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), &holder->GetTransform());
  Frames(2);
  EXPECT_EQ(drawerUnit->GetTransform().GetParent(), &holder->GetTransform());
}

// The text form is the id, the part's name and the code, joined by colons. The name is empty when
// the whole furniture plays, which gives the double colon in "::0".
TEST_F(FurnitureAnimationTest, NotificationsCarryTheRoomObjectsId) {
  animation->Open();
  // The doors report before the furniture as a whole, so the entry without a name is the last.
  ASSERT_EQ(reported.size(), 3u);  // two doors and the opening
  for (const AnimationSync& s : reported) {
    EXPECT_EQ(s.animationId, ro->id.ToStringD());
    EXPECT_EQ(s.animationType, 0);
  }
  EXPECT_EQ(reported.back().ToString(), ro->id.ToStringD() + "::0");
  reported.clear();
  animation->PlayAnimationOnTargetObject(&right->target->GetSceneObject());
  ASSERT_EQ(reported.size(), 1u);
  // Code 1 is the closing one: Open has already sent this door towards open, so playing it alone
  // turns it back.
  EXPECT_EQ(reported[0].ToString(), ro->id.ToStringD() + ":Правая:1");
}

// Replaying must not echo a received play in full to the listeners. An ordinary Open reports 3
// plays; here the lock swallows one and 2 remain. The replay does not set Opening either, so the
// state stays Closed until the end callback makes it Opend.
TEST_F(FurnitureAnimationTest, AReplayIsNotReportedAgainAndLeavesTheStateToTheCallbacks) {
  animation->SyncAnimation(nullptr, 0, ro->id.ToStringD());
  EXPECT_EQ(reported.size(), 2u);  // the first of three plays is locked
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  Frames();
  EXPECT_TRUE(left->IsOpened() && right->IsOpened());
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  animation->SyncAnimation(nullptr, 1, "");
  Frames();
  EXPECT_TRUE(left->IsClosed());
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  // A code that is neither 0 nor 1 leaves the doors as they are.
  animation->SyncAnimation(nullptr, 7, "");  // unknown code
  Frames();
  EXPECT_TRUE(left->IsClosed());
  // With a target: that part toggles whatever the code.
  animation->SyncAnimation(left->target.Get(), 1, "");
  Frames();
  EXPECT_TRUE(left->IsOpened());
  EXPECT_TRUE(right->IsClosed());
}

// The same target can be found by its moving transform, by an object attached to it or by its root
// object. Over another kind of system the look-up answers null and attaching does nothing, so
// callers need not ask for the kind first.
TEST_F(FurnitureAnimationTest, TargetLookUpsAnswerOnlyForATweenSystem) {
  engine::SceneObject* handle = Child(model, "Ручка");
  animation->AttachChildToAnimation(left->target.Get(), &handle->GetTransform());
  EXPECT_EQ(animation->GetAnimationTagert(left->target.Get()), left);
  EXPECT_EQ(animation->GetAnimationTagertByChild(&handle->GetTransform()), left);
  left->RootObject = model;
  EXPECT_EQ(animation->GetAnimationTargertByRootObject(model), left);
  engine::SceneObject* lamp = Child(room, "Лампа");
  lamp->AddComponent<AnimatorAnimation>();
  auto* other = lamp->AddComponent<FurnitureAnimation>();
  // Called directly instead of stepping a frame, so the system is bound before the look-ups.
  other->Initialize();
  EXPECT_EQ(other->GetAnimationTagert(left->target.Get()), nullptr);
  other->AttachChildToAnimation(left->target.Get(), &handle->GetTransform());  // nothing happens
}

// Initialize creates the system named by animationSystem when the object has none. A tween added
// this way gets setCallbackAutomaticly, as nobody has authored its callbacks.
TEST_F(FurnitureAnimationTest, SetUpAddsTheSystemItsKindAsks) {
  struct Case {
    const char* name;
    AnimationSystem kind;
  };
  for (const Case& c : {Case{"tween", AnimationSystem::Tween}, Case{"animator", AnimationSystem::Animator}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* o = Child(room, c.name);
    auto* a = o->AddComponent<FurnitureAnimation>();
    a->animationSystem = c.kind;
    a->Initialize();
    ASSERT_NE(a->AnimatorController(), nullptr);
    if (c.kind == AnimationSystem::Tween) {
      auto* added = o->GetComponent<TweenAnimation>();
      ASSERT_NE(added, nullptr);
      EXPECT_TRUE(added->setCallbackAutomaticly);
    } else {
      EXPECT_NE(o->GetComponent<AnimatorAnimation>(), nullptr);
    }
    a->Initialize();  // once only
    // Counted through the interface, so a second system of either kind would show.
    EXPECT_EQ(o->GetComponents<IAnimation>().size(), 1u);
  }
}

// CreateTweenAnimation adds both the furniture animation and its tween to a bare module, and
// ResetAnimation brings the parts back within the call. The fixture's own furniture, authored with
// an animation, reports that one instead.
TEST_F(FurnitureAnimationTest, TheFurnitureComponentMakesAndResetsItsAnimation) {
  engine::SceneObject* module = Child(room, "Модуль");
  auto* moduleFc = module->AddComponent<FurnitureController>();
  moduleFc->CreateTweenAnimation();
  FurnitureAnimation* made = moduleFc->FurnAnim();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->animationSystem, AnimationSystem::Tween);
  auto* madeTween = module->GetComponent<TweenAnimation>();
  ASSERT_NE(madeTween, nullptr);
  EXPECT_TRUE(madeTween->setCallbackAutomaticly);
  engine::SceneObject* box = Child(module, "Ящик");
  auto drawer = std::make_shared<AnimationTarget>(&box->GetTransform(), AnimationType::Move);
  drawer->deltaValue = {0, 0, -0.3f};
  // Added before the first frame, so the drawer is among the targets when the set-up runs.
  made->AddAnimation(drawer);
  Frames(1);
  made->Open();
  Frames();
  EXPECT_TRUE(made->Opened());
  moduleFc->ResetAnimation();
  EXPECT_FALSE(made->Opened());
  // The drawer had moved by -0.3 along z; no frame has run since the reset.
  EXPECT_TRUE(box->GetTransform().GetLocalPosition() == engine::Vector3(0, 0, 0));
  EXPECT_TRUE(fc->IsSetAnimation(false));
  EXPECT_EQ(fc->FurnAnim(), animation);
}

}  // namespace
}  // namespace DuduverudIzeriv
