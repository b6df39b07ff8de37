#pragma once
// HelpClickGuard: on the help's panel. The help closes on a press (the closing area beside the
// window, the right arrow past the last slide); the rest of that click must not reach what lay
// under the help. When the panel goes while a mouse button is held, a transparent blocker over
// the screen takes the pointer until the button is released.

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class HelpClickGuard : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> blocker;

  static bool AnyMouseButton() {
    for (int button = 0; button < 3; ++button)
      if (engine::Input::GetMouseButton(button) || engine::Input::GetMouseButtonUp(button)) return true;
    return false;
  }

 protected:
  void OnDisable() override {
    if (blocker.Exists() && AnyMouseButton()) blocker->SetActive(true);
  }
};

// The blocker itself: it goes once no mouse button is held or released in the frame.
class HelpClickBlocker : public engine::Component {
 protected:
  void OnUpdate() override {
    if (!HelpClickGuard::AnyMouseButton()) GetSceneObject().SetActive(false);
  }
};

}  // namespace DuduverudIzeriv
