#pragma once
// The profile on screen: UserProfileView (the profile popup, also the profile block of the side
// panel) shows a loaded profile; UserProfileController (one per scene) loads it when the login
// state changes and when the panel or the popup asks, and logs out. The side panel itself is a
// higher component reached through IUserProfilePanel.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/math/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "net/HttpResult.h"
#include "net/UserProfile.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class AuthorizationController;
class UserProfileManager;

// The profile side panel, as the controller and the account buttons reach it.
class IUserProfilePanel {
 public:
  virtual ~IUserProfilePanel() = default;
  virtual void Open() = 0;
  virtual void SetIsFirstOpen(bool value) = 0;
};

class UserProfileView : public PopupPanel {
 public:
  engine::Handle<engine::Texture2D> defaultIcon;  // may be empty
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<engine::ui::Text> nickname, email, description, role, site, phone, address, company, companySite,
      points, bonusPoints;
  engine::Color defaultIconColor{0.5f, 0.5f, 0.5f, 1};
  std::string defaultText = "не указано";
  engine::Event<> onRefresh;
  engine::Event<> onLogout;

  void SetValues(const UserProfile& profile);
  // Tints the picture grey and empties every text; the picture stays.
  void ClearView();
  void OnLoadSuccess(const UserProfile& profile) { SetValues(profile); }
  // 403 and 401 get their alerts (401 offers the login popup); the view is hidden in every case.
  void OnLoadError(const HttpResult& result);
  void SetUserIcon(const engine::Handle<engine::Texture2D>& texture);
  void LoadDefaultIcon();

  void OnRefresh() { onRefresh.Invoke(); }
  void OnLogout() { onLogout.Invoke(); }
  void OpenAuthorizationWindow();
  void GoToQuenvaleSite();
  void GoToUserWallet();

  // The role's text; `defaultText` for a value outside the roles.
  std::string RoleText(int value) const;

 protected:
  void OnStart() override;
};

class UserProfileController : public MonoSingleton<UserProfileController> {
 public:
  engine::Handle<UserProfileView> userProfileView;
  bool autoReloadProfile = true;
  engine::Handle<UserProfileManager> userProfileManager;
  engine::Handle<AuthorizationController> authorizationController;
  engine::Event<UserProfile> onLoadedProfileSuccess;

  // The side panel's Open.
  void OpenPanel();
  // The popup: reloads the profile (or, without auto-reload and with a held profile, the balance)
  // and shows it on top.
  void Show();
  // Loads the profile; the view is filled by this load's answer only.
  void LoadProfile();
  void LoadBalance();
  // With every change of the login state: true loads, false drops the profile and clears the view.
  void UpdateProfile(bool authorized);
  // A held profile reloads its balance; else a user with a token loads the profile.
  void UpdateProfile();
  void InitProfileView(UserProfileView* view);
  // The server logout, then the local one (also when the server cannot be told); hides the view.
  void Logout();

  void OnLoadSuccess(const UserProfile& profile);
  void OnLoadError(const HttpResult& result);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  UserProfileManager* Manager();
  void Subscribe(UserProfileView* view);
  void RemoveLoadHandlers();
  void OnAuthorized(bool authorized) { UpdateProfile(authorized); }
};

}  // namespace DuduverudIzeriv
