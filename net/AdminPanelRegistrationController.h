#pragma once
// AdminPanelRegistrationController: registers a user with the admin panel's API and, on success,
// logs the new user in with the password that was typed (never one from the reply). The test
// account is empty unless a developer sets it.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/HttpResult.h"
#include "net/RegistrationController.h"

namespace DuduverudIzeriv {

class AdminPanelAuthorizationController;
class HttpWWWController;

class AdminPanelRegistrationController : public engine::Component {
 public:
  engine::Event<int> OnRegistered;  // a RegistrationResult
  engine::Handle<AdminPanelAuthorizationController> authorizationController;  // the scene's when not set
  engine::Handle<HttpWWWController> httpController;                           // the scene's when not set
  std::string json;
  RegistrationResult isRegisetred = RegistrationResult::Error;
  std::string ServerAddress;
  std::string testName, testEmail, testPassword;

  void RegistrationRequest(const std::string& name, const std::string& email, const std::string& password);
  // `typedPassword`: the password of that request, which the login that follows uses.
  void RegistrationResultHandler(const HttpResult& result, const std::string& typedPassword);
  void RegistrationErrorHandler(const HttpResult& result);
  void TestRegistration();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
