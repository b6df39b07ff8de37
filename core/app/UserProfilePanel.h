#pragma once
// UserProfilePanel: the profile side panel (a navigation drawer): the user's block with the
// profile view for a logged-in user, the login and registration buttons for a guest. It hands
// itself as the IUserProfilePanel in its creation step and follows the login state from its start
// step.

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/dialogs/NavDrawer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/UserProfileController.h"

namespace DuduverudIzeriv {

class AuthorizationController;
class CloseButtonRegistrationForm;
class UserIconManager;
class UserIconView;
class UserProfileManager;

class UserProfilePanel : public engine::Component, public IUserProfilePanel {
 public:
  engine::Handle<engine::SceneObject> loginPanel, userPanel;  // one of them is shown
  engine::Handle<engine::ui::NavDrawer> navDrawer;  // the profile side panel
  engine::Handle<engine::ui::Button> authorizationButton, registationButton, backgroundButton;
  engine::Handle<UserIconView> userIcon;
  engine::Handle<engine::Texture2D> defaultUserIconTexture;
  engine::Handle<UserIconManager> userIconManager;
  engine::Handle<UserProfileView> profilePanelView;
  engine::Handle<AuthorizationController> authorizationController;
  engine::Handle<UserProfileController> userProfileController;
  engine::Handle<UserProfileManager> userProfileManager;
  engine::Handle<CloseButtonRegistrationForm> registrationPopup;
  bool IsFirstOpen = true;

  // Shows the block of the current login state and opens the drawer.
  void Open() override;
  void SetIsFirstOpen(bool value) override { IsFirstOpen = value; }
  void Init(bool authorized);
  void ShowRegistrationForm();
  void ShowAuthorizationForm();
  void CloseByBackground();
  void SetActiveLoginButtons();
  void UpdateUserIcon(const UserProfile& profile);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CloseDrawer();
};

}  // namespace DuduverudIzeriv
