#include "net/RegistrationController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/ApiUserController.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/ServerErrorsHandler.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

template <class T>
T* FindInWorld() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<T>() : nullptr;
}

void Alert(const std::string& text, const std::string& title) {
  engine::ui::DialogManager::ShowAlert(text, "OK", {}, title, engine::ui::kIconPanTool);
}

}  // namespace

void RegistrationController::OnStart() {
  ServerAddress = HttpConfigController::ServerAddress();
  if (!apiUserController.Exists()) apiUserController = FindInWorld<ApiUserController>();
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
}

void RegistrationController::RegistrationRequest(const RegistrationData& data) {
  registrationData = data;
  if (!apiUserController.Exists()) apiUserController = FindInWorld<ApiUserController>();
  ApiUserController* api = apiUserController.Get();
  if (!api) {
    OnErrorRegister("no account client", "");
    return;
  }
  engine::Handle<RegistrationController> self(this);
  StartTask(api->register_(
      data.email, data.password, data.name, data.login,
      [self](const std::string& message) {
        if (self.Exists()) self->OnSuccessRegister(message);
      },
      [self](const std::string& error, const std::string& message) {
        if (self.Exists()) self->OnErrorRegister(error, message);
      }));
}

void RegistrationController::OnSuccessRegister(const std::string& message) {
  Alert(message, "Регистрация");
  isRegisetred = RegistrationResult::Success;
  AuthorizationController* login =
      authorizationController.Exists() ? authorizationController.Get() : AuthorizationController::Instance();
  if (login) login->LoginRequest(registrationData.email, registrationData.password);
  registrationData.password.clear();  // not kept once it has been used
  OnRegistered.Invoke(static_cast<int>(RegistrationResult::Success));
}

void RegistrationController::OnErrorRegister(const std::string& error, const std::string& message) {
  registrationData.password.clear();
  engine::Log::Error(error);
  if (error.find("400") == std::string::npos) {
    isRegisetred = RegistrationResult::Error;
    OnRegistered.Invoke(static_cast<int>(RegistrationResult::Error));
    if (ServerErrorsHandler* errors = ServerErrorsHandler::Instance()) errors->RouteError(error);
    return;
  }
  Alert(message, "Ошибка");
  isRegisetred = RegistrationResult::DuplicateLogin;
  OnRegistered.Invoke(static_cast<int>(RegistrationResult::DuplicateLogin));
}

void CloseButtonRegistrationForm::OnCreate() {
  if (!panel.Exists()) panel = engine::Handle<engine::SceneObject>(&GetSceneObject());
}

void CloseButtonRegistrationForm::CloseRegistrationForml() {
  if (firstName.Exists()) firstName->SetText("");
  if (email.Exists()) email->SetText("");
  Hide();
}

void RegistrationForm::OnStart() {
  if (!registrationController.Exists()) registrationController = FindInWorld<RegistrationController>();
  if (RegistrationController* controller = registrationController.Get())
    controller->OnRegistered.Add({this, &RegistrationForm::Registered});
}

void RegistrationForm::CheckField() {
  auto empty = [](const engine::Handle<engine::ui::InputField>& field) {
    return !field.Exists() || field->GetText().empty();
  };
  const char* title = nullptr;
  if (empty(firstName))
    title = "Необходимо ввести имя пользователя";
  else if (empty(email))
    title = "Необходимо ввести email";
  else if (empty(login))
    title = "Необходимо ввести Логин";
  else if (empty(password))
    title = "Необходимо ввести пароль";
  if (title) {
    Alert("Повторите ввод", title);
    return;
  }
  SendData();
}

void RegistrationForm::SendData() {
  if (notComfirmedPassword.Exists()) notComfirmedPassword->SetActive(false);
  if (notUniqueLogin.Exists()) notUniqueLogin->SetActive(false);
  data = RegistrationData{};
  data.name = firstName.Exists() ? firstName->GetText() : std::string();
  data.email = email.Exists() ? email->GetText() : std::string();
  data.login = login.Exists() ? login->GetText() : std::string();
  data.password = password.Exists() ? password->GetText() : std::string();
  const std::string confirmation = confirmPassword.Exists() ? confirmPassword->GetText() : std::string();
  if (confirmation != data.password) {
    if (notComfirmedPassword.Exists()) notComfirmedPassword->SetActive(true);
    return;
  }
  if (password.Exists()) password->SetText("");
  if (confirmPassword.Exists()) confirmPassword->SetText("");
  if (RegistrationController* controller = registrationController.Get()) controller->RegistrationRequest(data);
  SmallLoader::Show();
}

void RegistrationForm::Registered(int result) {
  engine::Log::Info("Registerd " + std::to_string(result));
  SmallLoader::Hide();
  if (result != static_cast<int>(RegistrationResult::Success)) return;
  if (panel.Exists()) panel->Hide();
  engine::ui::DialogManager::ShowToast("Peгистрация прошла успешно");
}

void RegistrationForm::Show() {
  if (panel.Exists()) panel->Show();
}

}  // namespace DuduverudIzeriv
