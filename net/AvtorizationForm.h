#pragma once
// The login form in its popup (AvtorizationForm) and the manager that shows the popup
// (AuthorizationFormController). The form follows the login controller's events, to which it adds
// itself at its start step.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "net/CloseButtonAvtorizationForm.h"

namespace DuduverudIzeriv {

class AuthorizationController;

// The form's record; only `username` and `password` are sent.
struct AvtorizationData : engine::JsonRecord {
  std::string username;
  std::string password;
  bool rememberMe = false;
  void Fields(engine::JsonFields& f) override {
    f("username", username);
    f("password", password);
    f("rememberMe", rememberMe);
  }
};

class AvtorizationForm : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> email;
  engine::Handle<engine::ui::InputField> password;
  engine::Handle<engine::SceneObject> warning;
  engine::Handle<engine::ui::Toggle> rememberMe;
  engine::Handle<AuthorizationController> authorizatoinController;
  engine::Handle<CloseButtonAvtorizationForm> panel;

  // The login button: an empty e-mail or password stops with an alert; else SendData.
  void CheckField();
  void SendData();
  void Authorized(bool authorized);
  void Login(bool login);
  void FailedConnection(bool failed);
  void Logout();
  void GoToResetPassword();
  void Show();

 protected:
  void OnStart() override;
};

class AuthorizationFormController : public MonoSingleton<AuthorizationFormController> {
 public:
  engine::Handle<CloseButtonAvtorizationForm> authorizationFormPopup;
  // Shows the login popup on top of the current popups.
  void ShowAuthorizationForm();
};

}  // namespace DuduverudIzeriv
