#pragma once
// The accounts on the main screen: AdminApiStarter starts the login by the saved token once the
// content's main configuration has named the company; the account buttons
// (UserAccountStatusView, UserAccountStatusController) show "Гость" or the login name and open
// the login popup for a guest and the profile side panel for a user with a token; InstallAccounts
// builds them, the login popup, the registration popup and the profile side panel.

#include <string>
#include <vector>

#include "core/base/StartScene.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class AuthorizationController;
class AuthorizationFormController;
class CatalogLoader;
class RoomsListPanel;

class AdminApiStarter : public engine::Component {
 public:
  engine::Handle<AuthorizationController> authorizationController;
  engine::Handle<CatalogLoader> catalogLoader;
  bool started = false;

  // Once: the token store takes the content's company, then the login by the saved token runs.
  void StartNetworkConnection();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task Authorize();
};

class UserAccountStatusView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> userName;
  engine::Event<> onClickAccountButton;

  void OnClickAccountButton() { onClickAccountButton.Invoke(); }
  void SetUserName(const std::string& name) {
    if (userName.Exists()) userName->SetText(name);
  }
};

class UserAccountStatusController : public engine::Component {
 public:
  std::vector<engine::Handle<UserAccountStatusView>> userAccountStatusViews;
  engine::Handle<RoomsListPanel> roomsListPanel;  // may be absent

  // Raised with every change of the login state.
  void UpdateStatus(bool loginSuccess);
  // A user with a token: the profile; a guest: the login popup.
  void OnShowProfile();

 protected:
  void OnStart() override;
};

// Who is saving a project or taking part online: the held user's id, the content's company and
// this device's identifier (the machine's id, hashed with the program's name so that it names
// the program's use of the machine only). Hands itself as the IProjectUser at its creation step.
class ProjectUser : public engine::Component, public IProjectUser {
 public:
  std::optional<std::string> UserID() const override;
  std::optional<std::string> CompanyName() const override;
  std::string DeviceUniqueIdentifier() const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// The account button at the top middle of the main screen, the login popup and the starter.
void InstallAccounts(StartScene& scene);

}  // namespace DuduverudIzeriv
