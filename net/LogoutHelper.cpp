#include "net/LogoutHelper.h"

#include "net/AuthorizationController.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

void LogoutHelper::OnStart() {
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Add({this, &LogoutHelper::LoginSuccess});
}

void LogoutHelper::OnDestroy() {
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Remove({this, &LogoutHelper::LoginSuccess});
}

void LogoutHelper::LoginSuccess(bool isLogin) {
  if (loginButton.Exists()) loginButton->SetActive(!isLogin);
  if (logoutButton.Exists()) logoutButton->SetActive(isLogin);
  if (!isLogin) return;
  const User* user = UserDataController::GetUser();
  if (user && !user->login.empty() && userName.Exists()) userName->SetText(user->login);
}

void LogoutHelper::ShowShareMenuItems(bool isShow) {
  if (getSharedMenuItem.Exists()) getSharedMenuItem->SetActive(isShow);
  if (shareMenuItem.Exists()) shareMenuItem->SetActive(isShow);
}

}  // namespace DuduverudIzeriv
