#include "net/AuthorizationController.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/ApiUserController.h"
#include "net/AvtorizationForm.h"
#include "net/CurrentCompany.h"
#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"
#include "net/TokenUtils.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

void AuthorizationController::OnCreate() { MonoSingleton<AuthorizationController>::OnCreate(); }

void AuthorizationController::OnStart() {
  if (authAtStart) StartTask(StartAuthorization());
}

ApiUserController* AuthorizationController::Api() {
  if (!apiUserController.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) apiUserController = world->FindObjectOfType<ApiUserController>();
  return apiUserController.Get();
}

engine::Task AuthorizationController::StartAuthorization() {
  engine::Handle<AuthorizationController> self(this);
  ApiUserController* api = Api();
  ServerAddress = HttpConfigController::ServerAddress();
  if (!UserDataController::GetJwtTokenOrEmpty().empty() && api && !ServerAddress.empty()) {
    SmallLoader::Show();
    co_await AuthByTokenRequest();
    co_return;
  }
  authorizationComplite = true;
}

engine::Task AuthorizationController::AuthByTokenRequest() {
  engine::Handle<AuthorizationController> self(this);
  if (ApiUserController* api = Api()) {
    co_await api->authorizeByToken(
        UserDataController::GetJwtTokenOrEmpty(), CurrentCompany::Name(),
        [self](const User& user) {
          if (self.Exists()) self->LoginResultHandler(user);
        },
        [self](const HttpResult& result) {
          if (self.Exists()) self->LoginErrorHandler(result);
        });
  }
  authorizationComplite = true;
}

void AuthorizationController::LoginRequest(const std::string& email, const std::string& password) {
  SmallLoader::Show();
  ApiUserController* api = Api();
  if (!api) {
    engine::Log::Error("[AuthorizationController] no account client in the scene");
    LoginErrorHandler(HttpResult("", "no account client"));
    return;
  }
  engine::Handle<AuthorizationController> self(this);
  StartTask(api->authorize(
      email, password, CurrentCompany::Name(),
      [self](const User& user) {
        if (self.Exists()) self->LoginResultHandler(user);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->LoginErrorHandler(result);
      }));
}

void AuthorizationController::LoginResultHandler(const User& user) {
  SmallLoader::Hide();
  UserDataController::SetJwtToken(user.Token());
  isAuthorized = true;
  UserDataController::SetUserData(user);
  OnAuthorized.Invoke(true);
  OnLogin.Invoke(true);
}

void AuthorizationController::LoginErrorHandler(const HttpResult& result) {
  const bool refused = result.responseCode == 401 || result.responseCode == 403;
  if (refused) {
    UserDataController::ResetUser();
  } else {
    // The server did not judge the token: it stays saved, only this run is logged out.
    engine::Log::Warning("[AuthorizationController] the login failed (" + std::to_string(result.responseCode) + " " +
                         result.error + "); the saved login is kept");
    if (UserData* holder = UserData::Inst()) holder->SetUser(std::nullopt);
  }
  SmallLoader::Hide();
  isAuthorized = false;
  OnAuthorized.Invoke(false);
  if (refused) UserDataController::DeleteToken();
  if (result.responseCode == 403)
    engine::ui::DialogManager::ShowAlert("Подтвердите свой email", "OK", {}, "Аккаунт не активирован");
  else if (result.responseCode == 401)
    engine::ui::DialogManager::ShowAlert("Ошибка авторизации", "OK", {}, "Ошибка авторизации");
}

void AuthorizationController::Logout() {
  isAuthorized = false;
  UserDataController::ResetUser();
  OnAuthorized.Invoke(false);
  OnLogin.Invoke(false);
}

void AuthorizationController::LogoutRequest() {
  ApiUserController* api = Api();
  const std::string token = UserDataController::GetJwtTokenOrEmpty();
  if (!api || token.empty()) {
    Logout();
    return;
  }
  SmallLoader::Show();
  engine::Handle<AuthorizationController> self(this);
  StartTask(api->logout(
      token,
      [self](const std::string& text) {
        if (self.Exists()) self->OnSucccessLogout(text);
      },
      [self](const std::string& text) {
        if (self.Exists()) self->OnErrorLogout(text);
      }));
}

void AuthorizationController::OnSucccessLogout(const std::string&) {
  SmallLoader::Hide();
  engine::Settings::SetString(TokenUtils::kTokenKey, "");
  Logout();
}

void AuthorizationController::OnErrorLogout(const std::string& text) {
  SmallLoader::Hide();
  engine::Log::Error("[AuthorizationController] the server logout failed: " + text);
  Logout();
}

void AuthorizationController::AccountRequest() {
  SmallLoader::Show();
  StartTask(Account());
}

engine::Task AuthorizationController::Account() {
  engine::Handle<AuthorizationController> self(this);
  HttpWWWController* transport = httpController.Exists() ? httpController.Get() : HttpWWWController::Inst();
  if (ServerAddress.empty()) ServerAddress = HttpConfigController::ServerAddress();
  if (transport) {
    HttpHeaders headers;
    headers["Authorization"] = "Bearer " + UserDataController::GetJwtTokenOrEmpty();
    headers["Accept"] = "application/json, text/plain, */*";
    headers["Accept-Language"] = "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4";
    co_await transport->Get(
        ServerAddress + "/account", std::move(headers),
        [self](const HttpResult& result) {
          if (!self.Exists()) return;
          SmallLoader::Hide();
          User user;
          try {
            user = engine::JsonUtility::FromJson<User>(result.text);
          } catch (const std::exception& e) {
            engine::Log::Error(std::string("[AuthorizationController] the account reply cannot be read: ") + e.what());
            self->isAuthorized = false;
            self->OnAuthorized.Invoke(false);
            return;
          }
          self->isAuthorized = true;
          engine::Settings::SetString(UserDataController::kAccountKey, result.text);
          self->OnAuthorized.Invoke(true);
          UserDataController::SetUserData(user);
        },
        [self](const HttpResult& result) {
          if (!self.Exists()) return;
          engine::Log::Error(result.error + " / " + result.text);
          SmallLoader::Hide();
          self->isAuthorized = false;
          self->OnAuthorized.Invoke(false);
        });
  } else {
    SmallLoader::Hide();
  }
  authorizationComplite = true;
}

void AuthorizationController::ShowAuthorizationForm() {
  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) {
    forms->ShowAuthorizationForm();
    return;
  }
  if (closeButtonAvtorizationForm.Exists()) closeButtonAvtorizationForm->ShowOnTop();
}

void AuthorizationController::ShowAAuthorization() {
  if (AuthorizationController* controller = Instance()) controller->ShowAuthorizationForm();
}

}  // namespace DuduverudIzeriv
