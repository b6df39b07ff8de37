#pragma once
// AuthorizationController: who is logged in and how: the login at start by the saved token (when
// `authAtStart` is set, or started by the content's company once its main configuration is
// loaded), the login by the form, the logout and the account request. One per scene
// (MonoSingleton).
//
// A failed login drops the held user. The saved token is deleted only when the server refused it
// (401 or 403); without an answer or on a server fault it is kept for the next start, and the
// user is logged out for this run. The logout tells the server first and logs out locally in
// every case.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

class ApiUserController;
class CloseButtonAvtorizationForm;
class HttpConfigController;
class HttpWWWController;

class AuthorizationController : public MonoSingleton<AuthorizationController> {
 public:
  engine::Handle<ApiUserController> apiUserController;  // looked up in the scene when not set
  engine::Handle<HttpWWWController> httpController;
  // The new logged-in state after every login, account reply, failure and logout.
  engine::Event<bool> OnAuthorized;
  // True after a successful login, false after a logout.
  engine::Event<bool> OnLogin;
  // For a server that cannot be reached; this controller does not raise it.
  engine::Event<bool> OnConnectionError;
  engine::Handle<HttpConfigController> httpConfigController;
  engine::Handle<CloseButtonAvtorizationForm> closeButtonAvtorizationForm;
  bool authAtStart = false;
  std::string ServerAddress;
  bool isAuthorized = false;
  // The login at start has finished, successfully or not.
  static inline bool authorizationComplite = false;

  static bool IsAuthorized() { return Instance() && Instance()->isAuthorized; }

  void LoginRequest(const std::string& email, const std::string& password);
  engine::Task StartAuthorization();
  engine::Task AuthByTokenRequest();
  // The local logout: the server is not told.
  void Logout();
  // Tells the server, then logs out locally (also when the server cannot be told).
  void LogoutRequest();
  void AccountRequest();
  void ResetToken() { UserDataController::DeleteToken(); }
  void ShowAuthorizationForm();
  void OpenAuthorizationWindow() { ShowAuthorizationForm(); }
  static void ShowAAuthorization();

  void LoginResultHandler(const User& user);
  void LoginErrorHandler(const HttpResult& result);
  void OnSucccessLogout(const std::string& text);
  void OnErrorLogout(const std::string& text);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ApiUserController* Api();
  engine::Task Account();
};

}  // namespace DuduverudIzeriv
