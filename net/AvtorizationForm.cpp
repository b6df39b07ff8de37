#include "net/AvtorizationForm.h"

#include "core/utils/UtilsUrls.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

void CloseButtonAvtorizationForm::OnCreate() {
  if (!panel.Exists()) panel = engine::Handle<engine::SceneObject>(&GetSceneObject());
}

void CloseButtonAvtorizationForm::CloseAvtorizationForm() {
  if (email.Exists()) email->SetText("");
  if (password.Exists()) password->SetText("");
  if (OnClose) OnClose();
  Hide();
}

void AvtorizationForm::OnStart() {
  if (!authorizatoinController.Exists()) authorizatoinController = AuthorizationController::Instance();
  if (AuthorizationController* controller = authorizatoinController.Get()) {
    controller->OnAuthorized.Add({this, &AvtorizationForm::Authorized});
    controller->OnLogin.Add({this, &AvtorizationForm::Login});
    controller->OnConnectionError.Add({this, &AvtorizationForm::FailedConnection});
  }
}

void AvtorizationForm::CheckField() {
  if (!email.Exists() || email->GetText().empty()) {
    engine::ui::DialogManager::ShowAlert("Повторите ввод", "OK", {}, "Необходимо ввести email", engine::ui::kIconPanTool);
    return;
  }
  if (!password.Exists() || password->GetText().empty()) {
    engine::ui::DialogManager::ShowAlert("Повторите ввод", "OK", {}, "Необходимо ввести пароль", engine::ui::kIconPanTool);
    return;
  }
  SendData();
}

void AvtorizationForm::SendData() {
  AvtorizationData data;
  data.username = email.Exists() ? email->GetText() : std::string();
  data.password = password.Exists() ? password->GetText() : std::string();
  data.rememberMe = rememberMe.Exists() && rememberMe->GetIsOn();
  if (warning.Exists()) warning->SetActive(false);
  SmallLoader::Show();
  if (AuthorizationController* controller = authorizatoinController.Get())
    controller->LoginRequest(data.username, data.password);
}

void AvtorizationForm::Authorized(bool authorized) {
  SmallLoader::Hide();
  if (authorized) {
    if (email.Exists()) email->SetText("");
    if (password.Exists()) password->SetText("");
    if (panel.Exists()) panel->Hide();
    return;
  }
  if (warning.Exists()) warning->SetActive(true);
  if (password.Exists()) password->SetText("");
}

void AvtorizationForm::Login(bool login) {
  engine::ui::DialogManager::ShowToast(login ? "Вход выполнен" : "Выход выполнен");
}

void AvtorizationForm::FailedConnection(bool failed) {
  SmallLoader::Hide();
  if (failed)
    engine::ui::DialogManager::ShowAlert("Проверьте интернет-соединение", "OK", {}, "Не удалось соединиться с сервером",
                                         engine::ui::kIconPanTool);
}

void AvtorizationForm::Logout() {
  if (AuthorizationController* controller = authorizatoinController.Get()) controller->LogoutRequest();
}

void AvtorizationForm::GoToResetPassword() { UtilsUrls::OpenUrl(HttpConfigController::AdminPanelResetPassword()); }

void AvtorizationForm::Show() {
  if (panel.Exists()) panel->Show();
}

void AuthorizationFormController::ShowAuthorizationForm() {
  if (authorizationFormPopup.Exists()) authorizationFormPopup->ShowOnTop();
}

}  // namespace DuduverudIzeriv
