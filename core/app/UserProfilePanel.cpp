/*
 * Keeps the profile panel in step with the login state. OnStart fills the missing service handles
 * and subscribes to login, logout and profile-loaded events; login leads to Init, logout to
 * SetActiveLoginButtons, and a loaded profile to UpdateUserIcon. Open goes through the same Init
 * before it opens the drawer. The subscriptions made on the services and the view are undone in
 * OnDestroy, so the two methods must change together.
 */
#include "core/app/UserProfilePanel.h"

#include "core/base/Provider.h"
#include "net/AuthorizationController.h"
#include "net/AvtorizationForm.h"
#include "net/RegistrationController.h"
#include "net/UserIconManager.h"
#include "net/UserProfileManager.h"

namespace DuduverudIzeriv {

void UserProfilePanel::OnCreate() {
  // The provider gets a getter that looks the panel up through a handle at each call, not a raw
  // pointer kept from now.
  const engine::Handle<UserProfilePanel> self(this);
  Provider<IUserProfilePanel>::Set([self]() -> IUserProfilePanel* { return self.Get(); });
}

void UserProfilePanel::OnStart() {
  // Handles that are already filled are kept; the shared instances only fill the gaps. This has to
  // come before the subscriptions below, which skip a service whose handle is still empty.
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (!userProfileController.Exists()) userProfileController = UserProfileController::Instance();
  if (!userProfileManager.Exists()) userProfileManager = UserProfileManager::Instance();
  const engine::Handle<UserProfilePanel> self(this);
  if (authorizationButton.Exists())
    authorizationButton->onClick.AddListener([self] {
      if (self.Exists()) self->ShowAuthorizationForm();
    });
  if (registationButton.Exists())
    registationButton->onClick.AddListener([self] {
      if (self.Exists()) self->ShowRegistrationForm();
    });
  if (UserProfileController* controller = userProfileController.Get()) {
    controller->InitProfileView(profilePanelView.Get());
    controller->onLoadedProfileSuccess.Add({this, &UserProfilePanel::UpdateUserIcon});
  }
  if (UserProfileView* view = profilePanelView.Get()) view->onLogout.Add({this, &UserProfilePanel::SetActiveLoginButtons});
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Add({this, &UserProfilePanel::Init});
  if (backgroundButton.Exists()) {
    // The background button ends up with this listener alone, while the two buttons above keep
    // whatever listeners they already had.
    backgroundButton->onClick.RemoveAllListeners();
    backgroundButton->onClick.AddListener([self] {
      if (self.Exists()) self->CloseByBackground();
    });
  }
}

void UserProfilePanel::OnDestroy() {
  // Each Remove names the same object and method pair as its Add in OnStart; a pair changed on one
  // side only would no longer match.
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Remove({this, &UserProfilePanel::Init});
  if (UserProfileController* controller = userProfileController.Get())
    controller->onLoadedProfileSuccess.Remove({this, &UserProfilePanel::UpdateUserIcon});
  if (UserProfileView* view = profilePanelView.Get())
    view->onLogout.Remove({this, &UserProfilePanel::SetActiveLoginButtons});
  // Another panel may have registered itself since; the provider is cleared only while it still
  // answers with this one.
  if (Provider<IUserProfilePanel>::Get() == this) Provider<IUserProfilePanel>::Set({});
}

void UserProfilePanel::Open() {
  // The view hides itself after a failed load; opening the panel brings it back.
  if (UserProfileView* view = profilePanelView.Get())
    if (engine::SceneObject* panel = view->Panel()) panel->SetActive(true);
  // Init reads IsFirstOpen, so the flag may be cleared only after this call.
  Init(AuthorizationController::IsAuthorized());
  if (engine::ui::NavDrawer* drawer = navDrawer.Get()) drawer->Open();
  IsFirstOpen = false;
}

void UserProfilePanel::Init(bool authorized) {
  if (loginPanel.Exists()) loginPanel->SetActive(!authorized);
  if (userPanel.Exists()) userPanel->SetActive(authorized);
  if (!authorized) return;
  UserProfileManager* manager = userProfileManager.Get();
  // On the first opening a profile that is already loaded is shown without a new request. Later
  // openings, or a first one with no profile yet, ask the controller to update it. A login event
  // also comes through here and follows the same choice, as it does not clear the flag.
  if (IsFirstOpen && manager && manager->IsUserProfileLoaded()) {
    if (UserProfileView* view = profilePanelView.Get()) view->SetValues(*manager->GetUserProfile());
    return;
  }
  if (UserProfileController* controller = userProfileController.Get()) controller->UpdateProfile();
}

void UserProfilePanel::CloseDrawer() {
  if (engine::ui::NavDrawer* drawer = navDrawer.Get()) drawer->Close();
}

void UserProfilePanel::ShowRegistrationForm() {
  if (CloseButtonRegistrationForm* popup = registrationPopup.Get()) popup->ShowAndCheck();
  CloseDrawer();
}

void UserProfilePanel::ShowAuthorizationForm() {
  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) forms->ShowAuthorizationForm();
  CloseDrawer();
}

void UserProfilePanel::CloseByBackground() { CloseDrawer(); }

// Runs on logout. It swaps the two blocks and hands the icon manager null in place of a profile,
// but leaves the drawer as it is.
void UserProfilePanel::SetActiveLoginButtons() {
  if (loginPanel.Exists()) loginPanel->SetActive(true);
  if (userPanel.Exists()) userPanel->SetActive(false);
  if (UserIconManager* icons = userIconManager.Get()) icons->SetUserIcon(nullptr);
}

void UserProfilePanel::UpdateUserIcon(const UserProfile& profile) {
  if (UserIconManager* icons = userIconManager.Get()) icons->SetUserIcon(&profile);
}

}  // namespace DuduverudIzeriv
