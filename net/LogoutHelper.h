#pragma once
// LogoutHelper: switches the login and logout entries of a menu with the login state and shows the
// user's login name. It follows the login controller's OnAuthorized from its start step.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class AuthorizationController;

class LogoutHelper : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> userName;
  engine::Handle<AuthorizationController> authorizationController;  // the scene's one when not set
  engine::Handle<engine::SceneObject> loginButton, logoutButton, shareMenuItem, getSharedMenuItem;

  // False: the login entry; true: the logout entry and the held user's login name, when it has one.
  void LoginSuccess(bool isLogin);
  void ShowShareMenuItems(bool isShow);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
