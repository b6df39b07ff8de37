#pragma once
// CloseButtonAvtorizationForm: the login popup (a PopupPanel; without a panel of its own the
// popup is its own scene object).

#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class CloseButtonAvtorizationForm : public PopupPanel {
 public:
  engine::Handle<engine::ui::InputField> email;
  engine::Handle<engine::ui::InputField> password;
  // Called when the user closes the form.
  engine::Delegate<void()> OnClose;

  // Empties both fields, calls OnClose when set and hides the popup.
  void CloseAvtorizationForm();

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
