#pragma once
// Registration: the form in its popup (RegistrationForm, CloseButtonRegistrationForm) and the
// controller that sends it through ApiUserController and, on success, logs the new user in with
// the e-mail and password just typed. A refusal of the data (HTTP 400) shows the server's field
// messages; any other failure goes to the server error handler.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class ApiUserController;
class AuthorizationController;
class CloseButtonAvtorizationForm;
class HttpConfigController;
class HttpWWWController;

struct RegistrationData : engine::JsonRecord {
  std::string login;
  std::string langKey = "en";
  std::string email;
  std::string password;
  std::string name;
  void Fields(engine::JsonFields& f) override {
    f("login", login);
    f("langKey", langKey);
    f("email", email);
    f("password", password);
    f("name", name);
  }
};

enum class RegistrationResult : int { DuplicateLogin = 0, Success = 1, Error = 2 };

class RegistrationController : public engine::Component {
 public:
  engine::Handle<ApiUserController> apiUserController;  // looked up in the scene when not set
  engine::Handle<HttpWWWController> httpController;
  engine::Event<int> OnRegistered;
  engine::Handle<AuthorizationController> authorizationController;
  engine::Handle<HttpConfigController> httpConfigController;
  RegistrationData registrationData;
  RegistrationResult isRegisetred = RegistrationResult::Error;
  std::string ServerAddress;

  void RegistrationRequest(const RegistrationData& data);
  void OnSuccessRegister(const std::string& message);
  void OnErrorRegister(const std::string& error, const std::string& message);

 protected:
  void OnStart() override;
};

class CloseButtonRegistrationForm : public PopupPanel {
 public:
  engine::Handle<CloseButtonAvtorizationForm> authorizationForm;
  engine::Handle<engine::ui::InputField> firstName, email, password;
  RegistrationData data;

  // Empties the name and e-mail fields (the password keeps its text) and hides the popup.
  void CloseRegistrationForml();
  void ShowAndCheck() { Show(); }

 protected:
  void OnCreate() override;
};

class RegistrationForm : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> firstName, email, login, password, confirmPassword;
  engine::Handle<engine::SceneObject> notComfirmedPassword;
  engine::Handle<engine::SceneObject> notUniqueLogin;
  engine::Handle<engine::SceneObject> registrationForm;
  engine::Handle<RegistrationController> registrationController;  // looked up when not set
  engine::Handle<CloseButtonRegistrationForm> panel;
  RegistrationData data;

  // The send button: the first empty field stops with an alert; else SendData.
  void CheckField();
  void SendData();
  void Registered(int result);
  void Show();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
