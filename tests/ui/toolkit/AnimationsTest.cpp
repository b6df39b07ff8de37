/*
 * Steps a simulated world in short frames and checks the UI animations: sliding panels, an alpha
 * fade, a button punch, a folding box and a turning arrow. A test sets the component's fields,
 * lets it start, then compares positions, scales, colours or event counts partway and at the end.
 * Time moves through Step() alone, so the results do not hang on the machine's speed. Several
 * tests interrupt an animation, and the outcome differs: a slide or fade jumps to its end, a
 * collapse drops its end event, and a punch goes back to its start scale.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/ArrowAnimation.h"
#include "ui/toolkit/ButtonScaleAnimation.h"
#include "ui/toolkit/CollapseExpandAnimation.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/UIAlphaTween.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

class Animations : public ::testing::Test {
 protected:
  Animations() {
    drive.SetScreen(1280, 720);
    world.Step(0.02f);
  }
  // A 300 by 100 panel at (50, 40).
  ShowHideAnimation* MakePanel(ShowHideDirection direction, bool horizontal, float distance) {
    // The fields are set after AddComponent(), so step the world or call Init() afterwards: the
    // hidden position is worked out from the direction, the distance and the panel's size.
    SceneObject& o = engine::ui::CreateUIObject("panel", nullptr);
    RectTransform& rect = engine::ui::EnsureRectTransform(o);
    rect.SetSizeDelta({300, 100});
    rect.SetAnchoredPosition({50, 40});
    auto* anim = o.AddComponent<ShowHideAnimation>();
    anim->direction = direction;
    anim->horizontalOffset = horizontal;
    anim->offsetDistance = distance;
    return anim;
  }
  Vector2 Pos(ShowHideAnimation* a) { return a->rectTransform->GetAnchoredPosition(); }
  // Runs whole frames until the time is reached, so it may overshoot by up to a frame. Checks
  // should leave that much room around an animation's end.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  }

  engine::World world;
  engine::InputDriver drive;
};

TEST_F(Animations, PanelStartsHiddenAndSlidesInWithOneShotActions) {
  ShowHideAnimation* panel = MakePanel(ShowHideDirection::Left, true, 20);
  world.Step(0.02f);
  // The hidden place is the panel's width plus the extra distance to the left: 50 - (300 + 20) =
  // -270.
  EXPECT_FLOAT_EQ(Pos(panel).x, 50 - 320);
  EXPECT_FALSE(panel->IsShown());

  int shown = 0, starts = 0;
  // Actions in onShow are used up by the slide that runs them, so the second Show() below leaves
  // the count at 1.
  panel->onShow.Add([&] { ++shown; });
  auto sub = panel->onStartShowing.Subscribe([&] { ++starts; });
  panel->Show();
  EXPECT_TRUE(panel->IsShown());  // the state changes when the slide starts
  // The slide is still going after 0.2 s and done after another 0.1 s, so its end action falls
  // between the two checks.
  Run(0.2f);
  EXPECT_EQ(shown, 0);
  Run(0.1f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(Pos(panel).x, 50);
  panel->Show();  // again: ends in place, and the list added before was used up
  Run(0.3f);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(Pos(panel).x, 50);
}

TEST_F(Animations, DirectionSignsTheChosenAxis) {
  // With no extra distance the offset is the panel's own size. Sideways, Left subtracts the width
  // while Right and Down add it; vertically, Down subtracts the height while Up and Left add it.
  struct Case {
    ShowHideDirection direction;
    bool horizontal;
    Vector2 hidden;
  } cases[] = {
      {ShowHideDirection::Left, true, {50 - 300, 40}},  {ShowHideDirection::Right, true, {50 + 300, 40}},
      {ShowHideDirection::Down, true, {50 + 300, 40}},  {ShowHideDirection::Up, false, {50, 40 + 100}},
      {ShowHideDirection::Down, false, {50, 40 - 100}}, {ShowHideDirection::Left, false, {50, 40 + 100}},
  };
  for (const Case& c : cases) {
    // Puts both inputs in one number: the last digit is 1 for a horizontal case and 0 for a
    // vertical one.
    SCOPED_TRACE(static_cast<int>(c.direction) * 10 + c.horizontal);
    ShowHideAnimation* panel = MakePanel(c.direction, c.horizontal, 0);
    // Called directly, with no frame stepped, so the panel must be at its hidden place as soon as
    // this returns.
    panel->Init();
    EXPECT_FLOAT_EQ(Pos(panel).x, c.hidden.x);
    EXPECT_FLOAT_EQ(Pos(panel).y, c.hidden.y);
  }
}

TEST_F(Animations, HideActionsWaitForACompletedHide) {
  ShowHideAnimation* panel = MakePanel(ShowHideDirection::Left, true, 0);
  world.Step(0.02f);
  int hidden = 0;
  // The action is kept, not dropped. It runs when a later hide completes, which is why the count
  // reaches 1 below although the second Hide() is given no action.
  panel->Hide([&] { ++hidden; });  // already hidden: nothing now
  Run(0.5f);
  EXPECT_EQ(hidden, 0);
  panel->Show();
  Run(0.3f);
  panel->Hide();
  Run(0.1f);
  EXPECT_EQ(hidden, 0);
  panel->StopCurrentTween();  // completes the slide: its end actions run now
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(Pos(panel).x, 50 - 300);
  EXPECT_FALSE(panel->IsSliding());
}

TEST_F(Animations, DeactivatesAtTheEndOfAHideOnlyWithBothSwitches) {
  for (bool both : {false, true}) {
    SCOPED_TRACE(both);
    ShowHideAnimation* panel = MakePanel(ShowHideDirection::Left, true, 0);
    panel->activateSceneObject = true;
    panel->deactivateSceneObject = both;
    // Starts shown, so that Hide() has a slide to run and an end at which to deactivate.
    panel->showAtStart = true;
    world.Step(0.02f);
    panel->Hide();
    Run(0.3f);
    EXPECT_EQ(panel->GetSceneObject().ActiveSelf(), !both);
    // Must reactivate the object within the call, since no frame is stepped before the check.
    panel->Show();
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  }
}

TEST_F(Animations, ScreenResizeMovesOnlyAHiddenPanel) {
  SceneObject& parent = engine::ui::CreateUIObject("parent", nullptr);
  ShowHideAnimation* hidden = MakePanel(ShowHideDirection::Left, true, 0);
  ShowHideAnimation* shown = MakePanel(ShowHideDirection::Left, true, 0);
  shown->showAtStart = true;
  (void)parent;
  world.Step(0.02f);
  // Widening the panels alone is not the trigger; the changed screen size makes the next frame
  // work out the offsets again. The hidden panel moves to 50 - 500 = -450, while the shown one
  // stays and just has its hidden place updated.
  hidden->rectTransform->SetSizeDelta({500, 100});
  shown->rectTransform->SetSizeDelta({500, 100});
  drive.SetScreen(1920, 1080);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(Pos(hidden).x, 50 - 500);
  EXPECT_FLOAT_EQ(Pos(shown).x, 50);
  EXPECT_FLOAT_EQ(shown->OffsetPosition().x, 50 - 500);
  // The frame above already handled the new screen size, so a further call reports false.
  EXPECT_FALSE(hidden->OnScreenResized());
}

TEST_F(Animations, AlphaFadeEndsAtTheTargetWhenDisabled) {
  SceneObject& o = engine::ui::CreateUIObject("label", nullptr);
  auto* image = o.AddComponent<engine::ui::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* fade = o.AddComponent<UIAlphaTween>();
  fade->target = image;
  // The start alpha is applied at once, before a frame passes. Disabling the component partway
  // then jumps to 1 and leaves the other channels alone.
  fade->StartTween();
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.2f);
  Run(0.5f);
  EXPECT_GT(image->GetColor().a, 0.2f);
  EXPECT_LT(image->GetColor().a, 1.0f);
  fade->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(image->GetColor().b, 0.6f);
}

TEST_F(Animations, ButtonPunchAlwaysStartsFromTheStartScale) {
  SceneObject* o = SceneObject::Create("button");
  o->GetTransform().SetLocalScale({2, 2, 1});
  auto* punch = o->AddComponent<ButtonScaleAnimation>();
  punch->Animate();
  world.Step(0.06f);
  EXPECT_LT(o->GetTransform().GetLocalScale().x, 2.0f);
  // Interrupts a punch that has already shrunk the button. It has to restart from 2, not from the
  // smaller scale, or quick presses would shrink the button a little more each time.
  punch->Animate();
  EXPECT_FLOAT_EQ(o->GetTransform().GetLocalScale().x, 2.0f);
  engine::Time::SetTimeScale(0);  // runs on unscaled time
  Run(0.4f);
  // The time scale is global, so it is put back before later tests run.
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(o->GetTransform().GetLocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(o->GetTransform().GetLocalScale().z, 1.0f);
}

TEST_F(Animations, CollapseAndExpandWithTheirEvents) {
  SceneObject& o = engine::ui::CreateUIObject("box", nullptr);
  RectTransform& rect = engine::ui::EnsureRectTransform(o);
  rect.SetSizeDelta({200, 300});
  auto* fold = o.AddComponent<CollapseExpandAnimation>();
  fold->target = &rect;
  fold->duration = 0.2f;
  fold->collapseSize = {200, 40};
  world.Step(0.02f);
  EXPECT_TRUE(fold->IsExpanded());
  int collapsed = 0, expanded = 0;
  auto s1 = fold->onCollapsed.Subscribe([&] { ++collapsed; });
  auto s2 = fold->onExpanded.Subscribe([&] { ++expanded; });
  // Halfway through the 0.2 s fold the direction is reversed. The cut-off collapse must not raise
  // its event, so the count stays 0 until the full collapse at the end.
  fold->Collapse();
  Run(0.1f);
  fold->Expand();  // stops the collapse without its end
  Run(0.3f);
  EXPECT_TRUE(fold->IsExpanded());
  EXPECT_EQ(collapsed, 0);
  EXPECT_EQ(expanded, 1);
  fold->Collapse();
  Run(0.3f);
  EXPECT_TRUE(fold->IsCollapsed());
  EXPECT_EQ(collapsed, 1);
}

TEST_F(Animations, ArrowTurnsBetweenItsAngles) {
  SceneObject& o = engine::ui::CreateUIObject("arrow", nullptr);
  auto* image = o.AddComponent<engine::ui::Image>();
  auto* arrow = o.AddComponent<ArrowAnimation>();
  arrow->arrow = image;
  // The flag starts false, so the first call turns to the shown angle, 270 degrees, and the second
  // back to 90.
  arrow->ShowHide();
  EXPECT_TRUE(arrow->show);
  Run(0.6f);
  EXPECT_NEAR(o.GetTransform().GetLocalEulerAngles().z, 270, 0.01);
  arrow->ShowHide();
  Run(0.6f);
  EXPECT_NEAR(o.GetTransform().GetLocalEulerAngles().z, 90, 0.01);
}

}  // namespace
