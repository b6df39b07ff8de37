#pragma once
// The admin panel's own login (its older API): AdminPanelAuthorizationController logs in by e-mail
// and password, asks for the account behind its token and logs out, with its own login state and
// callback lists. One per scene (MonoSingleton of its own, beside the main login controller).
//
// The admin token travels in the account address, as that API wants it; it is registered with the
// log's secret mask before any address holding it is built, so no log line shows it. The password
// is kept only until the login request is sent. The test account is empty unless a developer sets it.

#include <cstdint>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

class CloseButtonAvtorizationForm;
class HttpWWWController;

// The login reply.
struct AdminPanelAuthorizationData {
  std::int64_t id = 0;
  std::string access_token, name, email, token_type;
  std::int64_t expires_in = 0;
  // Throws std::runtime_error on a reply that cannot be read.
  static AdminPanelAuthorizationData FromJson(const std::string& json);
};

// The admin panel's user record (the account and registration replies wrap it in `response`).
struct AdminPanelRegistrationData {
  std::int64_t id = 0;
  std::string name, email, email_verified_at, remember_password, role;
  std::int64_t balance = 0;
  std::string phone, company_email, remember_passwsiteord, address, description;
  std::string link_ios;
  std::int64_t is_visible_link_ios = 0;
  std::string link_android;
  std::int64_t is_visible_link_android = 0;
  std::string link_pc;
  std::int64_t is_visible_link_pc = 0;
  std::string link_web;
  std::int64_t is_visible_link_web = 0;
  std::int64_t is_active = 0;
  std::string hash_active, token, api_key, created_at, updated_at;
};

struct AdminPanelRegistrationDataWrapper {
  AdminPanelRegistrationData response;
  // Throws std::runtime_error on a reply that cannot be read.
  static AdminPanelRegistrationDataWrapper FromJson(const std::string& json);
};

class AdminPanelAuthorizationController : public MonoSingleton<AdminPanelAuthorizationController> {
 public:
  engine::Event<bool> OnAuthorized;
  engine::Event<bool> OnLogin;
  engine::Event<bool> OnConnectionError;
  engine::Handle<CloseButtonAvtorizationForm> closeButtonAvtorizationForm;
  engine::Handle<HttpWWWController> httpController;  // the scene's transport when not set
  std::string ServerAddress;
  std::string json;
  std::string email;
  std::string password;  // emptied once the login request is sent
  std::string cacheBuster;
  bool isAuthorized = false;
  // The account request has finished.
  static inline bool authorizationComplite = false;
  // The developer's test account; empty (and TestLogin refused) unless set.
  std::string testEmail, testPassword;

  const std::string& Token() const { return token_; }
  void LoginRequest(const std::string& email, const std::string& password);
  void AccountRequest();
  void Logout();
  void ShowAuthorizationForm();
  void TestLogin();

  void LoginResultHandler(const HttpResult& result);
  void LoginErrorHandler(const HttpResult& result);
  void AccountResultHandler(const HttpResult& result);
  void AccountErrorHandler(const HttpResult& result);

 protected:
  void OnStart() override;

 private:
  HttpWWWController* Transport();
  engine::Task Start();
  engine::Task Account();
  void SetToken(const std::string& token);
  std::string token_;
};

}  // namespace DuduverudIzeriv
