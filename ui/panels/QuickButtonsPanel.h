#pragma once
// QuickButtonsPanel: the quick-access buttons.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class QuickButtonsPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> onlineButton;

  // Not built yet: showing the panel; does nothing.
  virtual void ShowIfActive(bool show) { (void)show; }
  // Hides the online button; the argument is not looked at.
  void SetActiveOnlineButton(bool /*active*/) {
    if (onlineButton.Exists()) onlineButton->SetActive(false);
  }
};

}  // namespace DuduverudIzeriv
