/*
 * Shows the player's four buttons in the combinations its states need and forwards clicks to the
 * AnimationController. The Activate methods offer a direction to play, while the Set methods
 * reflect an animation that is running or paused. Missing button objects are skipped.
 */
#include "furniture/animation/AnimationMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "furniture/animation/AnimationController.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

void Show(const engine::Handle<engine::SceneObject>& button, bool shown) {
  if (engine::SceneObject* o = button.Get()) o->SetActive(shown);
}

template <class Action>
void Bind(const engine::Handle<engine::SceneObject>& button, Action action) {
  engine::SceneObject* o = button.Get();
  engine::ui::Button* b = o ? o->GetComponent<engine::ui::Button>() : nullptr;
  if (!b) return;
  // The player is looked up at each click, so buttons may be bound before it exists.
  b->onClick.AddListener([action] {
    if (AnimationController* player = AnimationController::inst()) action(*player);
  });
}

}  // namespace

void AnimationMenu::OnEnable() {
  instance = this;
  // The player may have taken its animation while the menu was still hidden (the ring's first
  // show): the buttons follow that animation's state now.
  if (AnimationController* player = AnimationController::inst())
    if (FurnitureAnimation* current = player->FurAnimation()) player->SetAnimationController(current);
}

void AnimationMenu::OnStart() {
  if (initAtStart) InitButtons();
}

void AnimationMenu::DisableAll() { SetActiveButtons(false); }

void AnimationMenu::ActivatePlayForward() {
  DisableAll();
  Show(playForwardButton, true);
  Show(pauseButton, false);
}

void AnimationMenu::ActivatePlayBackward() {
  DisableAll();
  Show(playReverceButton, true);
  Show(pauseButton, false);
}

// Touches only the play and pause pair; the direction buttons keep their state unless the caller
// hides them first, as SetAnimationController does.
void AnimationMenu::SetPlay() {
  Show(playButton, false);
  Show(pauseButton, true);
}

void AnimationMenu::SetPause() {
  Show(playButton, true);
  Show(pauseButton, false);
}

void AnimationMenu::SetPlayForward() {
  Show(playReverceButton, false);
  Show(playForwardButton, false);
  Show(playButton, false);
  Show(pauseButton, true);
}

// Either direction leaves pause as the only button while the parts move.
void AnimationMenu::SetPlayBackward() { SetPlayForward(); }

void AnimationMenu::SetActiveButtons(bool active) {
  Show(playForwardButton, active);
  Show(playButton, active);
  Show(pauseButton, active);
  Show(playReverceButton, active);
}

void AnimationMenu::InitButtons() {
  // The forward button opens and the reverse one closes, while playButton rewinds. Listeners are
  // added at each call, so a second call would make one click act twice.
  Bind(playForwardButton, [](AnimationController& p) { p.PlayAnimation(); });
  Bind(playButton, [](AnimationController& p) { p.RewindAnimation(); });
  Bind(playReverceButton, [](AnimationController& p) { p.ReverceAnimation(); });
  Bind(pauseButton, [](AnimationController& p) { p.PauseAnimation(); });
}

}  // namespace DuduverudIzeriv
