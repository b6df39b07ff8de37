#pragma once
// CloseButtonAvtorizationForm: the login form popup.

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class CloseButtonAvtorizationForm : public engine::Component {
 public:
  // Called when the user closes the form.
  engine::Delegate<void()> OnClose;

  virtual void Show() { GetSceneObject().SetActive(true); }
};

}  // namespace DuduverudIzeriv
