// Tests of the animation player and its menu: the buttons shown for each state and call,
// collected notifications, and replays of received plays and lamps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/ui/Button.h"
#include "furniture/animation/AnimationController.h"
#include "furniture/animation/AnimationMenu.h"
#include "furniture/animation/AnimatorAnimation.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/IAnimationServices.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/animation/AnimationTestSupport.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using testing::AnimationFixture;
using State = FurnitureAnimationState;
using TargetPtr = std::shared_ptr<AnimationTarget>;

// Stands in for a lamp on a piece of furniture: it lights nothing and keeps each sync it receives,
// so a test can count them and read their codes.
class Lamp : public engine::Component, public ILightAnimation {
 public:
  std::vector<AnimationSync> applied;
  void SyncLight(const AnimationSync& sync) override { applied.push_back(sync); }
};

// Adds a player and a menu with four buttons to the base fixture's room object, and gives its
// model two doors. Tests drive the player through clicks or syncs, step frames, then read the
// buttons and the doors.
class AnimationControllerTest : public AnimationFixture {
 protected:
  AnimationController* player = nullptr;
  AnimationMenu* menu = nullptr;
  // The order is shared by Shown and Click, so index 0 is "F" and index 3 is "B" in every test.
  engine::SceneObject* buttons[4] = {};  // play forward, play, pause, play backward
  // The fixture shares these with the tween's list, so asking them whether they are opened reads
  // the very targets being animated.
  TargetPtr left, right;
  FurnitureAnimation* animation = nullptr;

  void SetUp() override {
    // Has to come first: it creates the model that the doors are hung on and registers the room
    // object under its id.
    AnimationFixture::SetUp();
    engine::SceneObject* ui = engine::SceneObject::Create("Плеер");
    player = ui->AddComponent<AnimationController>();
    menu = ui->AddComponent<AnimationMenu>();
    const char* names[] = {"forward", "play", "pause", "backward"};
    for (int i = 0; i < 4; ++i) {
      buttons[i] = Child(ui, names[i]);
      buttons[i]->AddComponent<engine::ui::Button>();
    }
    // The buttons and initAtStart are all assigned before the first frame is stepped at the end of
    // this method.
    menu->playForwardButton = buttons[0];
    menu->playButton = buttons[1];
    menu->pauseButton = buttons[2];
    menu->playReverceButton = buttons[3];
    menu->initAtStart = true;
    // Door puts the hinge 0.25 to the left of x, so the hinges stand at -0.25 and 0.75, each
    // turning 90 degrees about y.
    left = Door(model, "Левая", 0);
    right = Door(model, "Правая", 1);
    Authored(model, {left, right});
    // Authored adds this component, so it can be fetched only after that call.
    animation = model->GetComponent<FurnitureAnimation>();
    Frames(1);
  }

  // "F", "P", "S" (pause), "B" for each shown button, in that order.
  std::string Shown() const {
    std::string out;
    const char letters[] = {'F', 'P', 'S', 'B'};
    for (int i = 0; i < 4; ++i)
      if (buttons[i]->ActiveSelf()) out += letters[i];
    return out;
  }
  // Raises the click event directly, without asking whether the button is shown.
  void Click(int i) { buttons[i]->GetComponent<engine::ui::Button>()->onClick.Invoke(); }
};

TEST_F(AnimationControllerTest, ChoosingAPieceShowsTheButtonsItsStateAllows) {
  struct Case {
    State state;
    const char* shown;
  };
  const Case cases[] = {{State::Closed, "F"},       {State::Opend, "B"},        {State::Opening, "S"},
                        {State::Closing, "S"},      {State::PauseOpening, "P"}, {State::PauseClosing, "P"},
                        {State::Pause, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The state is written straight into the field, with no play behind it. This reaches the
    // paused and moving states without stepping frames, and choosing the piece afterwards must
    // bring the buttons in line with it.
    animation->currentState = c.state;
    player->SetAnimationController(animation);
    EXPECT_EQ(Shown(), c.shown);
  }
  EXPECT_EQ(player->FurAnimation(), animation);
  // Giving up the piece must also clear the buttons the last case left behind.
  player->SetAnimationController(nullptr);
  EXPECT_EQ(Shown(), "");
}

TEST_F(AnimationControllerTest, PlayPauseAndResumeThroughTheButtons) {
  // The player is not given the animation here: it has to arrive by way of the furniture
  // controller.
  ASSERT_TRUE(fc->IsSetAnimation(true));
  EXPECT_EQ(player->FurAnimation(), animation);
  EXPECT_EQ(Shown(), "F");
  Click(0);
  EXPECT_EQ(animation->GetCurrentState(), State::Opening);
  EXPECT_EQ(Shown(), "S");
  // Three frames are 0.3 s, so the pause falls in the middle of the opening.
  Frames(3);
  Click(2);
  EXPECT_EQ(animation->GetCurrentState(), State::PauseOpening);
  EXPECT_EQ(Shown(), "P");
  Click(1);
  EXPECT_EQ(animation->GetCurrentState(), State::Opening);
  EXPECT_EQ(Shown(), "S");
  // The default of 12 frames is 1.2 s, enough for the resumed opening to finish. No click follows,
  // so the change of buttons must come from the completion itself.
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  EXPECT_EQ(Shown(), "B");  // the opening completed
  Click(3);
  EXPECT_EQ(Shown(), "S");
  Frames();
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_EQ(Shown(), "F");
  player->StopAnimation();
  EXPECT_EQ(Shown(), "FS");
}

TEST_F(AnimationControllerTest, WithoutACurrentAnimationTheButtonsDoNothing) {
  // Puts one known button up, so that any call below that touched the menu would change what is
  // shown.
  menu->ActivatePlayForward();
  // The unary plus turns each captureless lambda into a plain function pointer. Without it every
  // lambda has a type of its own and the braced list could not be deduced.
  for (auto call : {+[](AnimationController& p) { p.PlayAnimation(); }, +[](AnimationController& p) { p.ReverceAnimation(); },
                    +[](AnimationController& p) { p.PauseAnimation(); }, +[](AnimationController& p) { p.RewindAnimation(); },
                    +[](AnimationController& p) { p.StopAnimation(); }, +[](AnimationController& p) { p.ToggleAnimation(); }})
    call(*player);
  EXPECT_EQ(Shown(), "F");
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
}

// The steps build on one another: each expectation is the previous set of buttons changed by one
// operation, so they cannot be reordered.
TEST_F(AnimationControllerTest, MenuOperationsShowAndHideTheirButtons) {
  menu->SetActiveButtons(true);
  EXPECT_EQ(Shown(), "FPSB");
  menu->SetPause();
  EXPECT_EQ(Shown(), "FPB");
  // From "FPB" the play button goes and the pause button comes back, giving "FSB".
  menu->SetPlay();
  EXPECT_EQ(Shown(), "FSB");
  // Both direction buttons go, which leaves pause alone.
  menu->SetPlayBackward();
  EXPECT_EQ(Shown(), "S");
  // Unlike the Set operations before it, this one leaves a single button: pause is hidden as
  // backward appears.
  menu->ActivatePlayBackward();
  EXPECT_EQ(Shown(), "B");
  menu->DisableAll();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(AnimationMenu::inst(), menu);
}

// Furniture and lamps notify by separate routes, and the player must pass both on through its one
// event while remembering the latest.
TEST_F(AnimationControllerTest, EveryNotificationOfFurnitureAndLampsIsCollected) {
  std::vector<std::string> heard;
  player->onAnimation.Add([&](const AnimationSync& s) { heard.push_back(s.ToString()); });
  // Plays only the left door, so its name and the code 0 for opening appear in the notification.
  animation->PlayAnimationOnTargetObject(&left->target->GetSceneObject());
  // Raised on the interface's shared event with no lamp in the scene, so the player must be
  // listening to the event and not to a particular lamp.
  ILightAnimation::onAnimation.Invoke(AnimationSync{"lamp", "", 1});
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], ro->id.ToStringD() + ":Левая:0");
  EXPECT_EQ(heard[1], "lamp::1");
  ASSERT_TRUE(player->animationSync.has_value());
  // The lamp came second and has replaced the door's notification.
  EXPECT_EQ(player->animationSync->animationId, "lamp");
}

// Code 0 opens and code 1 closes. Each replay is followed by 12 frames, since the doors have to
// finish turning before their state is read.
TEST_F(AnimationControllerTest, AReceivedPlayIsReplayedOnTheRoomObjectsAnimation) {
  player->SyncAnimation(AnimationSync{ro->id.ToStringD(), "", 0});
  Frames();
  EXPECT_TRUE(left->IsOpened() && right->IsOpened());
  player->SyncAnimation(AnimationSync{ro->id.ToStringD(), "", 1});
  Frames();
  EXPECT_TRUE(left->IsClosed() && right->IsClosed());
  // A named part toggles whatever the code; a name that is not there falls back to the code.
  player->SyncAnimation(AnimationSync{ro->id.ToStringD(), "Правая", 1});
  Frames();
  EXPECT_TRUE(right->IsOpened() && left->IsClosed());
  // No door has this name, so code 1 applies to the whole piece: the right door closes and the
  // left one stays closed.
  player->SyncAnimation(AnimationSync{ro->id.ToStringD(), "Нет такой", 1});
  Frames();
  EXPECT_TRUE(right->IsClosed() && left->IsClosed());
  // The last notification replays.
  player->animationSync = AnimationSync{ro->id.ToStringD(), "Левая", 0};
  player->TestSyncAnimation();
  Frames();
  EXPECT_TRUE(left->IsOpened());
  // No expectation follows: the call only has to return when there is no notification.
  player->SyncAnimation(nullptr);
}

TEST_F(AnimationControllerTest, ThePlayerIsTheControllerTheOnlineModeReplaysThrough) {
  // The test does not set this provider itself; it must already yield the player made in SetUp.
  IAnimationSyncController* controller = Provider<IAnimationSyncController>::Get();
  ASSERT_EQ(controller, player);
  const AnimationSync received{ro->id.ToStringD(), "Левая", 0};
  EXPECT_EQ(received.ToString(), ro->id.ToStringD() + ":Левая:0");
  // Goes through the interface pointer, as a caller that knows nothing of the player class would.
  controller->SyncAnimation(received);
  Frames();
  EXPECT_TRUE(left->IsOpened() && right->IsClosed());
}

TEST_F(AnimationControllerTest, FailedReplaysAreLoggedWithTheIdAndChangeNothing) {
  testing_support::LogCapture log;
  // A new id that was never registered, so the lookup by id must come back with nothing.
  const std::string unknown = engine::Guid::NewGuid().ToStringD();
  player->SyncAnimation(AnimationSync{unknown, "", 0});
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No room object for animation " + unknown));
  player->SyncAnimation(AnimationSync{"", "", 0});
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No room object for animation "));
  // Gives a play started by mistake the time to open the door, which the next check would then
  // catch.
  Frames();
  EXPECT_TRUE(left->IsClosed());
  // A room object whose furniture has neither an animation nor a lamp.
  engine::SceneObject* shelf = engine::SceneObject::Create("Полка");
  auto* shelfRo = shelf->AddComponent<testing::IdRoomObject>();
  // A replay finds its room object by id, so the shelf has to be registered before the syncs
  // below.
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(shelfRo, shelfRo->id));
  shelfRo->own = Child(shelf, "model")->AddComponent<FurnitureController>();
  player->SyncAnimation(AnimationSync{shelfRo->id.ToStringD(), "", 0});
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No FurnitureAnimation no LightAnimation " + shelfRo->id.ToStringD()));
  // With a lamp: applied by code, the name ignored.
  auto* lamp = shelfRo->own->GetSceneObject().AddComponent<Lamp>();
  player->SyncAnimation(AnimationSync{shelfRo->id.ToStringD(), "model", 1});
  ASSERT_EQ(lamp->applied.size(), 1u);
  EXPECT_EQ(lamp->applied[0].animationType, 1);
  // The fixture's TearDown removes only its own room object, so this registration is taken back
  // here.
  EntitiesManager::RemoveObject(shelfRo->id);
}

// Here the unsupported replay must reach the caller as an exception, where the failures of the
// test above are only logged.
TEST_F(AnimationControllerTest, AReplayOnAnAnimatorSystemRaisesUnsupported) {
  engine::SceneObject* lampObject = engine::SceneObject::Create("Торшер");
  auto* lampRo = lampObject->AddComponent<testing::IdRoomObject>();
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(lampRo, lampRo->id));
  engine::SceneObject* lampModel = Child(lampObject, "model");
  lampRo->own = lampModel->AddComponent<FurnitureController>();
  // Added ahead of FurnitureAnimation, so the animator is already on the object when that
  // component is created. There is no tween on this model for it to use instead.
  lampModel->AddComponent<AnimatorAnimation>();
  lampModel->AddComponent<FurnitureAnimation>();
  EXPECT_THROW(player->SyncAnimation(AnimationSync{lampRo->id.ToStringD(), "", 0}), NotSupportedError);
  // EXPECT_THROW catches the error, so this line is still reached and the extra room object does
  // not stay registered.
  EntitiesManager::RemoveObject(lampRo->id);
}

}  // namespace
}  // namespace DuduverudIzeriv
