/*
 * Fills the profile popup from a loaded profile and ties its refresh and logout actions to the
 * network managers. The controller listens to the view's events and to the login controller's
 * OnAuthorized, then asks UserProfileManager to load. The answer comes back through handlers that
 * LoadProfile attaches to the manager's events, and ends in SetValues on success or the view's own
 * OnLoadError on failure. Those handlers serve one answer and are then removed, so a new load has
 * to attach them again. OnStart must run before login changes are noticed.
 */
#include "net/UserProfileController.h"

#include "core/base/Provider.h"
#include "core/utils/UtilsUrls.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "net/CurrentCompany.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "net/UserProfileManager.h"

namespace DuduverudIzeriv {

namespace {

// A label handle may be empty, in which case the text is dropped, so a scene can leave out labels
// it does not show.
void Put(engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

/* UserProfileView */

void UserProfileView::OnStart() { LoadDefaultIcon(); }

// The cast accepts an integer that matches no role; such a value passes through the switch and
// reaches the fallback below it.
std::string UserProfileView::RoleText(int value) const {
  switch (static_cast<UserRole>(value)) {
    case UserRole::USER: return "Пользователь";
    case UserRole::SELLER: return "Продавец";
    case UserRole::DEALER: return "Дилер";
    case UserRole::FACTORY: return "Фабрика";
    case UserRole::ADMINISTRATOR: return "Администратор";
  }
  return defaultText;
}

void UserProfileView::SetValues(const UserProfile& profile) {
  // Replaces an empty text with defaultText. Name, email and the two point counts bypass it, so an
  // empty name stays blank and zero points show as "0".
  auto orDefault = [this](const std::string& text) { return text.empty() ? defaultText : text; };
  Put(nickname, profile.name);
  Put(email, profile.email);
  Put(points, std::to_string(profile.points));
  Put(bonusPoints, std::to_string(profile.bonusPoints));
  Put(description, orDefault(profile.description));
  Put(site, orDefault(profile.site));
  Put(phone, orDefault(profile.phone));
  Put(address, orDefault(profile.address));
  Put(role, RoleText(profile.role));
  if (profile.icon.Exists())
    SetUserIcon(profile.icon);
  else
    LoadDefaultIcon();
  // With the content loaded, the company is the company whose configuration is in force.
  if (CurrentCompany::Present()) {
    // The configured company replaces the profile's own here. Its name is written unchanged, while
    // an empty site still falls back to defaultText.
    Put(company, CurrentCompany::Name());
    Put(companySite, orDefault(CurrentCompany::Site()));
  } else {
    Put(company, orDefault(profile.company));
    Put(companySite, orDefault(profile.companySite));
  }
}

void UserProfileView::ClearView() {
  if (engine::ui::RawImage* picture = icon.Get()) picture->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
  for (auto* label : {&nickname, &email, &description, &role, &site, &phone, &address, &company, &companySite, &points,
                      &bonusPoints})
    Put(*label, "");
}

void UserProfileView::SetUserIcon(const engine::Handle<engine::Texture2D>& texture) {
  engine::ui::RawImage* picture = icon.Get();
  if (!picture) return;
  // White undoes the grey left by ClearView or LoadDefaultIcon, so the user's picture is not shown
  // tinted.
  picture->SetColor(engine::Color(1, 1, 1, 1));
  engine::Texture2D* t = texture.Get();
  // The size is read from the texture itself; with an empty handle a default vector is passed
  // instead of reading through null.
  picture->SetTexture(engine::Handle<engine::Object>(t),
                      t ? engine::Vector2{static_cast<float>(t->GetWidth()), static_cast<float>(t->GetHeight())}
                        : engine::Vector2{});
}

void UserProfileView::LoadDefaultIcon() {
  engine::ui::RawImage* picture = icon.Get();
  if (!picture) return;
  picture->SetColor(defaultIconColor);
  engine::Texture2D* t = defaultIcon.Get();
  picture->SetTexture(engine::Handle<engine::Object>(t),
                      t ? engine::Vector2{static_cast<float>(t->GetWidth()), static_cast<float>(t->GetHeight())}
                        : engine::Vector2{});
}

void UserProfileView::OnLoadError(const HttpResult& result) {
  if (result.responseCode == 403) {
    engine::ui::DialogManager::ShowAlert("Подтвердите свой email", "OK", {}, "Аккаунт не активирован");
  } else if (result.responseCode == 401) {
    engine::ui::DialogManager::ShowAlert("Необходимо авторизоваться. Авторизоваться сейчас?", "Авторизация",
                                         &AuthorizationController::ShowAAuthorization, "Необходима авторизация");
  }
  // Reached for other codes too: a 500, or a status of 0, closes the view without an alert.
  Hide();
}

void UserProfileView::OpenAuthorizationWindow() { AuthorizationController::ShowAAuthorization(); }

void UserProfileView::GoToQuenvaleSite() { UtilsUrls::OpenUrl(HttpConfigController::AdminPanel()); }

void UserProfileView::GoToUserWallet() { UtilsUrls::OpenUrl(HttpConfigController::AdminPanelWallet()); }

/* UserProfileController */

UserProfileManager* UserProfileController::Manager() {
  // Looked up on first use and again once the stored handle no longer refers to a live manager.
  // The result can still be null, so callers check it.
  if (!userProfileManager.Exists()) userProfileManager = UserProfileManager::Instance();
  return userProfileManager.Get();
}

void UserProfileController::OnStart() {
  Manager();
  // Covers a view assigned on the scene object; one that arrives later is subscribed through
  // InitProfileView.
  if (UserProfileView* view = userProfileView.Get()) Subscribe(view);
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Add({this, &UserProfileController::OnAuthorized});
}

void UserProfileController::OnDestroy() {
  // Removal is matched by the same object and method pair that OnStart added, so the two must be
  // changed together.
  if (AuthorizationController* login = authorizationController.Get())
    login->OnAuthorized.Remove({this, &UserProfileController::OnAuthorized});
  RemoveLoadHandlers();
}

void UserProfileController::Subscribe(UserProfileView* view) {
  view->onRefresh.Add({this, &UserProfileController::LoadProfile});
  view->onLogout.Add({this, &UserProfileController::Logout});
}

// A null view empties the stored handle and subscribes nothing; later answers then skip the view.
void UserProfileController::InitProfileView(UserProfileView* view) {
  userProfileView = view;
  if (view) Subscribe(view);
}

void UserProfileController::OpenPanel() {
  if (IUserProfilePanel* panel = Provider<IUserProfilePanel>::Get()) panel->Open();
}

void UserProfileController::Show() {
  UserProfileManager* manager = Manager();
  // With autoReloadProfile on, a held profile makes no difference and the full load runs. With it
  // off, a held profile costs a balance request, and a missing one still takes the full load.
  if (!autoReloadProfile && manager && manager->IsUserProfileLoaded())
    LoadBalance();
  else
    LoadProfile();
  if (UserProfileView* view = userProfileView.Get()) view->ShowOnTop();
}

void UserProfileController::LoadProfile() {
  UserProfileManager* manager = Manager();
  if (!manager) return;
  manager->LoadProfile();
  // One answer fills the view: either handler removes both.
  RemoveLoadHandlers();
  // The earlier pair is gone by now, so pressing refresh twice before an answer leaves one pair
  // attached rather than two.
  manager->onProfileLoaded.Add({this, &UserProfileController::OnLoadSuccess});
  manager->onProfileLoadError.Add({this, &UserProfileController::OnLoadError});
}

void UserProfileController::LoadBalance() {
  if (UserProfileManager* manager = Manager()) manager->LoadBalance();
}

// Uses the stored handle instead of Manager(), so the call from OnDestroy does not look up a
// manager just to detach from it.
void UserProfileController::RemoveLoadHandlers() {
  if (UserProfileManager* manager = userProfileManager.Get()) {
    // Remove reports whether it found an entry; looping until it finds none also clears a handler
    // that was added more than once.
    while (manager->onProfileLoaded.Remove({this, &UserProfileController::OnLoadSuccess})) {
    }
    while (manager->onProfileLoadError.Remove({this, &UserProfileController::OnLoadError})) {
    }
  }
}

void UserProfileController::OnLoadSuccess(const UserProfile& profile) {
  // This runs while the manager is still invoking onProfileLoaded, so the event has to tolerate a
  // handler being removed during the call.
  RemoveLoadHandlers();
  if (UserProfileView* view = userProfileView.Get()) {
    view->ClearView();
    view->SetValues(profile);
  }
  // Raised after the view is filled, so listeners that look at it find the new values.
  if (!onLoadedProfileSuccess.Empty()) onLoadedProfileSuccess.Invoke(profile);
}

void UserProfileController::OnLoadError(const HttpResult& result) {
  RemoveLoadHandlers();
  if (UserProfileView* view = userProfileView.Get()) view->OnLoadError(result);
}

void UserProfileController::UpdateProfile(bool authorized) {
  if (authorized) {
    LoadProfile();
    return;
  }
  // Dropping the held profile makes IsUserProfileLoaded false, so the next Show takes the full
  // load instead of the balance.
  if (UserProfileManager* manager = Manager()) manager->ResetProfile();
  if (IUserProfilePanel* panel = Provider<IUserProfilePanel>::Get()) panel->SetIsFirstOpen(false);
  if (UserProfileView* view = userProfileView.Get()) view->ClearView();
}

void UserProfileController::UpdateProfile() {
  UserProfileManager* manager = Manager();
  // The held profile is tested first, without asking for authorization. With neither a profile nor
  // a token, nothing is requested.
  if (manager && manager->IsUserProfileLoaded())
    LoadBalance();
  else if (UserDataController::IsAuthorized())
    LoadProfile();
}

// An empty handle falls back to the instance for this call without storing it. The held profile is
// not dropped here; that happens in UpdateProfile(false), reached through OnAuthorized.
void UserProfileController::Logout() {
  if (AuthorizationController* login =
          authorizationController.Exists() ? authorizationController.Get() : AuthorizationController::Instance())
    login->LogoutRequest();
  if (UserProfileView* view = userProfileView.Get()) view->Hide();
}

}  // namespace DuduverudIzeriv
