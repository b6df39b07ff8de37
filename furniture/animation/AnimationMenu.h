#pragma once
// AnimationMenu: the animation player's four buttons (play forward, play, pause, play backward)
// and which of them show. Lifecycle: OnEnable makes it the instance and shows the buttons of the
// player's current animation, OnStart binds the buttons when initAtStart is set.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class AnimationMenu : public Singleton<AnimationMenu> {
 public:
  // Scene objects carrying buttons.
  engine::Handle<engine::SceneObject> playForwardButton;
  engine::Handle<engine::SceneObject> playButton;
  engine::Handle<engine::SceneObject> pauseButton;
  engine::Handle<engine::SceneObject> playReverceButton;
  bool initAtStart = false;

  void DisableAll();
  // All hidden, then play forward shown.
  void ActivatePlayForward();
  // All hidden, then play backward shown.
  void ActivatePlayBackward();
  // Play hidden, pause shown.
  void SetPlay();
  // Play shown, pause hidden.
  void SetPause();
  // Play backward, play forward and play hidden; pause shown.
  void SetPlayForward();
  void SetPlayBackward();
  void SetActiveButtons(bool active);
  // Play forward opens, play resumes, play backward closes, pause pauses (through the player).
  void InitButtons();

 protected:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
