#pragma once
// AuthorizationController: the login controller.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class AuthorizationController : public engine::Component {
 public:
  // Set when the start-up login by saved token has finished, successfully or not.
  static inline bool authorizationComplite = false;
  bool isAuthorized = false;
  // Raised after a login attempt from the login form, with its success.
  engine::Event<bool> OnLogin;
  // Raised by ShowAuthorizationForm: the login form listens and opens.
  engine::Event<> OnShowAuthorizationForm;

  // Opens the login form.
  void ShowAuthorizationForm() { OnShowAuthorizationForm.Invoke(); }
};

}  // namespace DuduverudIzeriv
