#include "net/AdminPanelAuthorizationController.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "net/JsonReply.h"
#include "engine/core/Log.h"
#include "engine/core/SecretMask.h"
#include "engine/core/Settings.h"
#include "net/CloseButtonAvtorizationForm.h"
#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

using JsonReply::Object;
using JsonReply::Text;
std::int64_t Integer(const nlohmann::json& o, const char* key) { return JsonReply::WholeNumber(o, key); }

}  // namespace

AdminPanelAuthorizationData AdminPanelAuthorizationData::FromJson(const std::string& json) {
  const nlohmann::json o = Object(json);
  AdminPanelAuthorizationData d;
  d.id = Integer(o, "id");
  d.access_token = Text(o, "access_token");
  d.name = Text(o, "name");
  d.email = Text(o, "email");
  d.token_type = Text(o, "token_type");
  d.expires_in = Integer(o, "expires_in");
  return d;
}

AdminPanelRegistrationDataWrapper AdminPanelRegistrationDataWrapper::FromJson(const std::string& json) {
  const nlohmann::json o = Object(json);
  AdminPanelRegistrationDataWrapper w;
  const auto found = o.find("response");
  if (found == o.end() || found->is_null()) return w;
  if (!found->is_object()) throw std::runtime_error("\"response\" is not an object");
  const nlohmann::json& r = *found;
  AdminPanelRegistrationData& d = w.response;
  d.id = Integer(r, "id");
  for (auto [key, field] :
       {std::pair{"name", &d.name}, {"email", &d.email}, {"email_verified_at", &d.email_verified_at},
        {"remember_password", &d.remember_password}, {"role", &d.role}, {"phone", &d.phone},
        {"company_email", &d.company_email}, {"remember_passwsiteord", &d.remember_passwsiteord},
        {"address", &d.address}, {"description", &d.description}, {"link_ios", &d.link_ios},
        {"link_android", &d.link_android}, {"link_pc", &d.link_pc}, {"link_web", &d.link_web},
        {"hash_active", &d.hash_active}, {"token", &d.token}, {"api_key", &d.api_key}, {"created_at", &d.created_at},
        {"updated_at", &d.updated_at}})
    *field = Text(r, key);
  for (auto [key, field] : {std::pair{"balance", &d.balance}, {"is_visible_link_ios", &d.is_visible_link_ios},
                            {"is_visible_link_android", &d.is_visible_link_android},
                            {"is_visible_link_pc", &d.is_visible_link_pc},
                            {"is_visible_link_web", &d.is_visible_link_web}, {"is_active", &d.is_active}})
    *field = Integer(r, key);
  return w;
}

HttpWWWController* AdminPanelAuthorizationController::Transport() {
  return httpController.Exists() ? httpController.Get() : HttpWWWController::Inst();
}

void AdminPanelAuthorizationController::SetToken(const std::string& token) {
  token_ = token;
  if (!token.empty()) engine::SecretMask::Register(token);
}

void AdminPanelAuthorizationController::OnStart() { StartTask(Start()); }

engine::Task AdminPanelAuthorizationController::Start() {
  ServerAddress = HttpConfigController::ServerAddress();
  SetToken(engine::Settings::GetString(TokenUtils::kTokenKey, ""));
  SmallLoader::Show();
  co_await Account();
}

void AdminPanelAuthorizationController::LoginRequest(const std::string& mail, const std::string& pass) {
  email = mail;
  password = pass;
  SmallLoader::Show();
  HttpWWWController* transport = Transport();
  HttpParams form{{"email", email}, {"password", password}};
  password.clear();
  if (!transport) {
    LoginErrorHandler(HttpResult("", "no transport"));
    return;
  }
  engine::Handle<AdminPanelAuthorizationController> self(this);
  StartTask(transport->PostForm(
      HttpConfigController::AdminPanelAuthorizationUrl(), std::move(form),
      [self](const HttpResult& r) {
        if (self.Exists()) self->LoginResultHandler(r);
      },
      [self](const HttpResult& r) {
        if (self.Exists()) self->LoginErrorHandler(r);
      }));
}

void AdminPanelAuthorizationController::LoginResultHandler(const HttpResult& result) {
  AdminPanelAuthorizationData data;
  try {
    data = AdminPanelAuthorizationData::FromJson(result.text);
  } catch (const std::exception& e) {
    HttpResult failed = result;
    failed.error = std::string("the login reply cannot be read: ") + e.what();
    LoginErrorHandler(failed);
    return;
  }
  SmallLoader::Hide();
  SetToken(data.access_token);
  engine::Settings::SetString(TokenUtils::kTokenKey, token_);
  isAuthorized = true;
  AccountRequest();
  OnAuthorized.Invoke(true);
  OnLogin.Invoke(true);
}

void AdminPanelAuthorizationController::LoginErrorHandler(const HttpResult& result) {
  engine::Log::Error("error " + result.error);
  SmallLoader::Hide();
  isAuthorized = false;
  if (result.error.find("connect") != std::string::npos) {
    if (!OnConnectionError.Empty()) OnConnectionError.Invoke(true);
    return;
  }
  OnAuthorized.Invoke(false);
}

void AdminPanelAuthorizationController::AccountRequest() {
  SmallLoader::Show();
  StartTask(Account());
}

engine::Task AdminPanelAuthorizationController::Account() {
  engine::Handle<AdminPanelAuthorizationController> self(this);
  if (HttpWWWController* transport = Transport()) {
    co_await transport->Get(
        HttpConfigController::GetAdminPanelUserData(token_), {},
        [self](const HttpResult& r) {
          if (self.Exists()) self->AccountResultHandler(r);
        },
        [self](const HttpResult& r) {
          if (self.Exists()) self->AccountErrorHandler(r);
        });
  } else {
    AccountErrorHandler(HttpResult("", "no transport"));
  }
  authorizationComplite = true;
}

void AdminPanelAuthorizationController::AccountResultHandler(const HttpResult& result) {
  AdminPanelRegistrationDataWrapper account;
  try {
    account = AdminPanelRegistrationDataWrapper::FromJson(result.text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[AdminPanelAuthorizationController] the account reply cannot be read: ") + e.what());
    AccountErrorHandler(result);
    return;
  }
  SmallLoader::Hide();
  isAuthorized = true;
  engine::Log::Info(std::to_string(account.response.id));
  OnAuthorized.Invoke(true);
}

void AdminPanelAuthorizationController::AccountErrorHandler(const HttpResult&) {
  SmallLoader::Hide();
  isAuthorized = false;
  OnAuthorized.Invoke(false);
}

void AdminPanelAuthorizationController::Logout() {
  engine::Settings::SetString(TokenUtils::kTokenKey, "");
  token_.clear();
  isAuthorized = false;
  UserDataController::ResetUser();
  OnAuthorized.Invoke(false);
  OnLogin.Invoke(false);
}

void AdminPanelAuthorizationController::ShowAuthorizationForm() {
  if (closeButtonAvtorizationForm.Exists()) closeButtonAvtorizationForm->Show();
}

void AdminPanelAuthorizationController::TestLogin() {
  if (testEmail.empty() || testPassword.empty()) {
    engine::Log::Warning("[AdminPanelAuthorizationController] no test account is set");
    return;
  }
  LoginRequest(testEmail, testPassword);
}

}  // namespace DuduverudIzeriv
