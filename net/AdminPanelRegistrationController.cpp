#include "net/AdminPanelRegistrationController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AdminPanelAuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"
#include "net/ServerErrorsHandler.h"

namespace DuduverudIzeriv {

void AdminPanelRegistrationController::OnStart() { ServerAddress = HttpConfigController::ServerAddress(); }

void AdminPanelRegistrationController::RegistrationRequest(const std::string& name, const std::string& email,
                                                           const std::string& password) {
  HttpWWWController* transport = httpController.Exists() ? httpController.Get() : HttpWWWController::Inst();
  if (!transport) {
    RegistrationErrorHandler(HttpResult("", "no transport"));
    return;
  }
  engine::Handle<AdminPanelRegistrationController> self(this);
  StartTask(transport->PostForm(
      HttpConfigController::AdminPanelRegistrationUrl(), {{"name", name}, {"email", email}, {"password", password}},
      [self, password](const HttpResult& r) {
        if (self.Exists()) self->RegistrationResultHandler(r, password);
      },
      [self](const HttpResult& r) {
        if (self.Exists()) self->RegistrationErrorHandler(r);
      }));
}

void AdminPanelRegistrationController::RegistrationResultHandler(const HttpResult& result,
                                                                 const std::string& typedPassword) {
  json = result.text;
  if (result.text.find("Email address is already in use") != std::string::npos) {
    engine::ui::DialogManager::ShowAlert("Необходимо ввести другой email", "OK", {}, "Email занят",
                                         engine::ui::kIconPanTool);
    return;
  }
  AdminPanelRegistrationDataWrapper reply;
  try {
    reply = AdminPanelRegistrationDataWrapper::FromJson(result.text);
  } catch (const std::exception& e) {
    HttpResult failed = result;
    failed.error = std::string("the registration reply cannot be read: ") + e.what();
    RegistrationErrorHandler(failed);
    return;
  }
  engine::Log::Info(reply.response.email);
  isRegisetred = RegistrationResult::Success;
  AdminPanelAuthorizationController* login =
      authorizationController.Exists() ? authorizationController.Get() : AdminPanelAuthorizationController::Instance();
  if (login) login->LoginRequest(reply.response.email, typedPassword);
  OnRegistered.Invoke(static_cast<int>(RegistrationResult::Success));
}

void AdminPanelRegistrationController::RegistrationErrorHandler(const HttpResult& result) {
  engine::Log::Error("error " + result.error);
  // The status is in the transport's error text ("HTTP/1.1 400 …"); an older server wrote it in the body.
  const bool refused = result.responseCode == 400 || result.error.find("400") != std::string::npos ||
                       result.text.find("400") != std::string::npos;
  if (!refused) {
    isRegisetred = RegistrationResult::Error;
    OnRegistered.Invoke(static_cast<int>(RegistrationResult::Error));
    if (ServerErrorsHandler* errors = ServerErrorsHandler::Instance()) errors->RouteFailure(result);
    return;
  }
  isRegisetred = RegistrationResult::DuplicateLogin;
  OnRegistered.Invoke(static_cast<int>(RegistrationResult::DuplicateLogin));
}

void AdminPanelRegistrationController::TestRegistration() {
  if (testName.empty() || testEmail.empty() || testPassword.empty()) {
    engine::Log::Warning("[AdminPanelRegistrationController] no test account is set");
    return;
  }
  RegistrationRequest(testName, testEmail, testPassword);
}

}  // namespace DuduverudIzeriv
