/*
 * Connects the program to the user's account and builds the account screens. AdminApiStarter waits
 * for the company configuration and then starts the authorization; its result reaches
 * UserAccountStatusController, which updates the account button and the cloud projects. A click on
 * that button opens the profile panel or the login form, depending on whether user data is there.
 * InstallAccounts creates the components and popups in dependency order, since the later ones are
 * given references to the earlier ones. Button listeners hold handles, so a click after a target
 * is destroyed does nothing.
 */
#include "core/app/Accounts.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "core/app/UserProfilePanel.h"
#include "core/projects/ShareOkHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "net/AuthorizationController.h"
#include "net/AvtorizationForm.h"
#include "net/LogoutHelper.h"
#include "net/RegistrationController.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "net/UserIconManager.h"
#include "net/UserProfileController.h"
#include "engine/ui/dialogs/NavDrawer.h"
#include "projects/RoomManagerNetController.h"
#include "projects/RoomsListPanel.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

void ProjectUser::OnCreate() {
  const engine::Handle<ProjectUser> self(this);
  // The provider stores a function, not a pointer, and the handle is resolved at each request. A
  // request after this component is destroyed gets null.
  Provider<IProjectUser>::Set([self]() -> IProjectUser* { return self.Get(); });
}

void ProjectUser::OnDestroy() {
  // Another ProjectUser may have registered itself since, and its entry must survive the end of
  // this one, so the provider is cleared only while it still answers with this object.
  if (Provider<IProjectUser>::Get() == this) Provider<IProjectUser>::Set({});
}

std::optional<std::string> ProjectUser::UserID() const {
  // No user data object means that the identifier is unknown, which callers get as nullopt and not
  // as an empty string.
  if (!UserData::Inst()) return std::nullopt;
  return UserDataController::UserID();
}

std::optional<std::string> ProjectUser::CompanyName() const {
  const CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) return std::nullopt;
  return loader->CompanyName();
}

std::string ProjectUser::DeviceUniqueIdentifier() const {
  // The identifier is worked out on the first call and kept for the life of the process, an empty
  // result included. Its prefix, seeds and order of hashing must stay as they are, or the same
  // machine gets a different identifier.
  static const std::string id = [] {
    std::string machine;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
      std::ifstream file(path);
      // getline drops the line end, so only the id itself is hashed. A file that is missing or has
      // an empty first line passes the turn to the next path.
      if (file && std::getline(file, machine) && !machine.empty()) break;
    }
    // Without this exit, machines that have no id would hash the bare prefix and share one
    // identifier. They get an empty string instead.
    if (machine.empty()) return std::string();
    // FNV-1a of the program's name and the machine's id, twice with different seeds: 128 bits.
    auto fnv = [&](std::uint64_t hash) {
      // FNV-1a takes the xor first and the multiplication second; the product wraps modulo 2^64,
      // which is defined for unsigned types. The bytes are read as unsigned char so that values
      // above 127 are not sign-extended into the upper bits of the hash.
      for (unsigned char ch : std::string("interior-designer:") + machine) hash = (hash ^ ch) * 1099511628211ull;
      return hash;
    };
    // Two 64-bit hashes of 16 hex digits each and the closing zero: 16 + 16 + 1 = 33. The zero
    // padding in the format keeps the length at 32 even when a hash starts with zeros.
    char text[33];
    // The first seed is the standard 64-bit FNV offset basis, 0xcbf29ce484222325. The second is
    // the same number with its 32-bit halves swapped, which makes the two halves of the identifier
    // differ for the same input.
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(fnv(14695981039346656037ull)),
                  static_cast<unsigned long long>(fnv(0x84222325cbf29ce4ull)));
    return std::string(text);
  }();
  return id;
}

void AdminApiStarter::OnStart() {
  // Handles already set on the component are kept; the shared instances fill in just the missing
  // ones.
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (CatalogLoader* loader = catalogLoader.Get()) {
    // The configuration may have been loaded before this component started, and then the event
    // alone would be missed. Subscribing and then testing the flag covers both orders, and the
    // started flag stops a second run.
    loader->onMainConfigLoaded.Add({this, &AdminApiStarter::StartNetworkConnection});
    if (loader->MainConfigLoaded) StartNetworkConnection();
  }
}

void AdminApiStarter::OnDestroy() {
  if (CatalogLoader* loader = catalogLoader.Get())
    loader->onMainConfigLoaded.Remove({this, &AdminApiStarter::StartNetworkConnection});
}

void AdminApiStarter::StartNetworkConnection() {
  // The load event can come again, or follow the direct call from OnStart; the login must still be
  // started once.
  if (started) return;
  started = true;
  // The company name is set before the login task starts, so that code run by the login already
  // finds it in TokenUtils.
  if (CatalogLoader* loader = catalogLoader.Get()) TokenUtils::CompanyName = loader->CompanyName();
  StartTask(Authorize());
}

engine::Task AdminApiStarter::Authorize() {
  // With no authorization controller the task ends at once and no login takes place.
  if (AuthorizationController* login = authorizationController.Get()) co_await login->StartAuthorization();
}

// Subscribes to the views present in the list at this moment, so a view has to be added before
// OnStart runs; InstallAccounts does so right after creating the component.
void UserAccountStatusController::OnStart() {
  if (AuthorizationController* login = AuthorizationController::Instance())
    login->OnAuthorized.Add({this, &UserAccountStatusController::UpdateStatus});
  for (auto& view : userAccountStatusViews)
    if (view.Exists()) view->onClickAccountButton.Add({this, &UserAccountStatusController::OnShowProfile});
}

void UserAccountStatusController::UpdateStatus(bool loginSuccess) {
  if (RoomManagerNetController* store = RoomManagerNetController::Instance()) {
    // The request timeout is reset after a success and after a failure, because in both cases the
    // user whose projects are asked for may have changed. After a failure the list is emptied too,
    // so that the projects of an earlier user do not stay on view.
    store->ResetProjectsRequestTimeout();
    if (!loginSuccess) store->ClearProjects();
  }
  // The guest name remains after a failed login, when there is no user record and when the
  // record's login is empty. A successful login as "anna" shows "anna".
  std::string name = "Гость";
  const User* user = UserDataController::GetUser();
  if (loginSuccess && user && !user->login.empty()) name = user->login;
  for (auto& view : userAccountStatusViews)
    if (view.Exists()) view->SetUserName(name);
}

void UserAccountStatusController::OnShowProfile() {
  // Loaded user data is the test for being logged in here. Without it the click leads to the login
  // form, and the profile panel is not opened.
  if (UserDataController::IsInited()) {
    if (UserProfileController* profile = UserProfileController::Instance()) profile->OpenPanel();
    return;
  }
  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) forms->ShowAuthorizationForm();
}

namespace {

// Uses one point as both anchors and as the pivot. The object therefore has a fixed size that does
// not follow the parent, and `at` is the distance between that point of the parent and the same
// point of the object. Negative y goes down: anchor {0.5, 1} with y = -56 puts the top edge 56
// below the parent's top.
engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 at,
                                 engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, int size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // The anchors stretch the text over its parent and the negative width takes 16 off for side
  // margins, so a 320 wide field leaves 304 for its text.
  rect->SetSizeDelta({-16, 0});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // The text must not take the pointer, or it would catch clicks meant for the button or field
  // under it.
  label->SetRaycastTarget(false);
  return *label;
}

// Makes an input field 320 by 40 with its top edge at `y` from the panel's top. The typed text and
// the hint are two labels over the same area, and the field is given both.
engine::ui::InputField& Field(engine::SceneObject& panel, const char* name, const char* hint, float y) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &panel.GetTransform());
  Place(o, {0.5f, 1}, {0, y}, {320, 40});
  engine::ui::RectTransform::Of(o)->SetPivot({0.5f, 1});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* field = o.AddComponent<engine::ui::InputField>();
  field->textComponent = &Label(o, "Text", "", 18);
  engine::ui::Text& placeholder = Label(o, "Placeholder", hint, 18);
  placeholder.SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1));
  field->placeholder = &placeholder;
  return *field;
}

engine::SceneObject& Panel(engine::SceneObject& parent, const char* name, engine::Vector2 anchorMin,
                           engine::Vector2 anchorMax, engine::Color color) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  // A zero size delta makes the panel fill exactly the area between its anchors; {0, 0} and {1, 1}
  // cover the whole parent.
  rect->SetSizeDelta({0, 0});
  o.AddComponent<engine::ui::Image>()->SetColor(color);
  return o;
}

// A one-line value of the profile view, `y` below the top of `parent`.
engine::Handle<engine::ui::Text> Row(engine::SceneObject& parent, const char* name, float y, int size = 18) {
  // The row object carries the place and size, and the handle returned is that of the text inside
  // it. The text is empty until the owner of the handle fills it.
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {0, 1}, {16, y}, {340, 28});
  engine::ui::RectTransform::Of(o)->SetPivot({0, 1});
  return &Label(o, "Text", "", size);
}

// CreateLabelledButton gives the object with its caption; the Button component that takes the
// clicks is added here, so a caller must not add another.
engine::ui::Button& ButtonOf(engine::SceneObject& parent, const char* label, engine::Vector2 at, engine::Vector2 anchor) {
  return *CreateLabelledButton(parent, label, at, anchor).AddComponent<engine::ui::Button>();
}

// A button of a popup's bottom row, `at` from the corner (or edge middle) `anchor`: it stands on
// that corner, inside the popup.
engine::ui::Button& BottomButton(engine::SceneObject& popup, const char* label, engine::Vector2 at, engine::Vector2 anchor) {
  engine::SceneObject& o = CreateLabelledButton(popup, label, at, anchor);
  // With the pivot on the anchor, {-20, 20} from {1, 0} leaves a gap of 20 on the right and at the
  // bottom whatever the caption's width. With the anchor {0.5, 0} the button is centred.
  engine::ui::RectTransform::Of(o)->SetPivot(anchor);
  return *o.AddComponent<engine::ui::Button>();
}

// The registration popup over the middle of the screen.
CloseButtonRegistrationForm& BuildRegistrationPopup(engine::SceneObject& canvasObject,
                                                   CloseButtonAvtorizationForm* loginPopup) {
  engine::SceneObject& popupObject = engine::ui::CreateUIObject("RegistrationForm", &canvasObject.GetTransform());
  Place(popupObject, {0.5f, 0.5f}, {0, 0}, {380, 420});
  engine::ui::RectTransform::Of(popupObject)->SetPivot({0.5f, 0.5f});
  popupObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  engine::SceneObject& title = engine::ui::CreateUIObject("Title", &popupObject.GetTransform());
  Place(title, {0.5f, 1}, {0, -12}, {320, 36});
  Label(title, "Text", "Регистрация", 22);
  auto* popup = popupObject.AddComponent<CloseButtonRegistrationForm>();
  // Links this popup to the login popup, which therefore has to be built first.
  popup->authorizationForm = loginPopup;
  auto* form = popupObject.AddComponent<RegistrationForm>();
  // The popup and the form are two components that work on the same input fields, so a value typed
  // once is seen by both. The login and the repeated password belong to the form alone. Fields
  // follow at steps of 48, which is 40 of height and a gap of 8.
  form->firstName = popup->firstName = &Field(popupObject, "Name", "Имя", -56);
  form->email = popup->email = &Field(popupObject, "Email", "Email", -104);
  form->login = &Field(popupObject, "Login", "Логин", -152);
  form->password = popup->password = &Field(popupObject, "Password", "Пароль", -200);
  form->confirmPassword = &Field(popupObject, "ConfirmPassword", "Пароль", -248);
  form->password->SetContentType(engine::ui::ContentType::Password);
  form->confirmPassword->SetContentType(engine::ui::ContentType::Password);
  engine::SceneObject& differs = engine::ui::CreateUIObject("NotConfirmedPassword", &popupObject.GetTransform());
  Place(differs, {0.5f, 1}, {0, -296}, {320, 28});
  Label(differs, "Text", "Пароли не совпадают", 16).SetColor(engine::Color(0.8f, 0.1f, 0.1f, 1));
  // The message about differing passwords starts hidden, and the form gets its object to control
  // it.
  differs.SetActive(false);
  form->notComfirmedPassword = &differs;
  form->registrationForm = &popupObject;
  form->panel = popup;
  const engine::Handle<RegistrationForm> formHandle(form);
  const engine::Handle<CloseButtonRegistrationForm> popupHandle(popup);
  BottomButton(popupObject, "Зарегистрироваться", {20, 20}, {0, 0}).onClick.AddListener([formHandle] {
    if (formHandle.Exists()) formHandle->CheckField();
  });
  BottomButton(popupObject, "Закрыть", {-20, 20}, {1, 0}).onClick.AddListener([popupHandle] {
    if (popupHandle.Exists()) popupHandle->CloseRegistrationForml();
  });
  // The popup is hidden once everything is wired. The canvas owns it, so the reference returned is
  // valid as long as the canvas keeps the popup.
  popupObject.SetActive(false);
  return *popup;
}

// The sharing popup of the open cloud project: its state, the share switch, the token and the link.
SharePersonManager& BuildSharePopup(engine::SceneObject& canvasObject) {
  engine::SceneObject& popupObject = engine::ui::CreateUIObject("SharePanel", &canvasObject.GetTransform());
  Place(popupObject, {0.5f, 0.5f}, {0, 0}, {420, 300});
  engine::ui::RectTransform::Of(popupObject)->SetPivot({0.5f, 0.5f});
  popupObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  // This popup is made inactive before its components are added, unlike the registration and login
  // popups, which are hidden last. The search for the caption further down depends on knowing
  // that.
  popupObject.SetActive(false);
  auto* popup = popupObject.AddComponent<SharePersonManager>();
  popup->panel = &popupObject;
  engine::SceneObject& title = engine::ui::CreateUIObject("Title", &popupObject.GetTransform());
  Place(title, {0.5f, 1}, {0, -12}, {360, 36});
  Label(title, "Text", "Общий доступ", 22);
  auto* helper = popupObject.AddComponent<ShareOkHelper>();
  helper->sharePersonManager = popup;
  helper->status = Row(popupObject, "Status", -56);
  helper->statusShared = "Проект открыт по ссылке";
  helper->statusNotShared = "Проект закрыт для других";
  engine::SceneObject& token = engine::ui::CreateUIObject("Token", &popupObject.GetTransform());
  Place(token, {0.5f, 1}, {0, -96}, {380, 92});
  engine::ui::RectTransform::Of(token)->SetPivot({0.5f, 1});
  // The token and the link share one container, so hiding either output hides both. Its height of
  // 92 holds two fields of 40 at 0 and -48, which end at 88.
  helper->outputShareTokenObject = &token;
  helper->outputShareTokenText = &Field(token, "TokenText", "", 0);
  helper->outputShareLinkGO = &token;
  helper->outputShareLinkText = &Field(token, "LinkText", "", -48);
  // The group sits on the container and so covers the two fields together, without touching the
  // status line or the buttons.
  helper->canvasGroup = token.AddComponent<engine::ui::CanvasGroup>();
  // The switch stands in the popup's bottom left corner, wide enough for either of its captions.
  engine::SceneObject& toggle = CreateLabelledButton(popupObject, "ShareSwitch", {20, 20}, {0, 0});
  engine::ui::RectTransform::Of(toggle)->SetPivot({0, 0});
  engine::ui::RectTransform::Of(toggle)->SetSizeDelta({200, 36});
  helper->button = toggle.AddComponent<engine::ui::Button>();
  // The popup is inactive by now, so the search has to be told to look at inactive objects too, or
  // the caption would not be found.
  helper->shareButtonText = toggle.GetComponentInChildren<engine::ui::Text>(true);
  const engine::Handle<SharePersonManager> popupHandle(popup);
  BottomButton(popupObject, "Закрыть", {-20, 20}, {1, 0}).onClick.AddListener([popupHandle] {
    if (popupHandle.Exists()) popupHandle->Hide();
  });
  return *popup;
}

// The profile side panel: a drawer on the left over a dimmed background.
void BuildProfilePanel(engine::SceneObject& managers, engine::SceneObject& canvasObject,
                       CloseButtonRegistrationForm& registrationPopup, SharePersonManager& sharePopup) {
  engine::SceneObject& drawerObject = engine::ui::CreateUIObject("UserProfileDrawer", &canvasObject.GetTransform());
  auto* drawerRect = engine::ui::RectTransform::Of(drawerObject);
  drawerRect->SetAnchorMin({0, 0});
  drawerRect->SetAnchorMax({1, 1});
  drawerRect->SetSizeDelta({0, 0});
  engine::SceneObject& background = Panel(drawerObject, "Background", {0, 0}, {1, 1}, engine::Color(0, 0, 0, 0.4f));
  // The dimmed background is itself a button, handed to UserProfilePanel below. It is created
  // before the side panel, so the side panel lies on top of it and clicks there do not land on the
  // background.
  auto* backgroundButton = background.AddComponent<engine::ui::Button>();
  engine::SceneObject& side = engine::ui::CreateUIObject("Side", &drawerObject.GetTransform());
  auto* sideRect = engine::ui::RectTransform::Of(side);
  sideRect->SetAnchorMin({0, 0});
  // Both anchors are on the left edge but span the full height, so the size {380, 0} means a width
  // of 380 and the height of the screen.
  sideRect->SetAnchorMax({0, 1});
  sideRect->SetPivot({0, 0.5f});
  sideRect->SetSizeDelta({380, 0});
  side.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* drawer = drawerObject.AddComponent<engine::ui::NavDrawer>();

  // A guest: the login and registration buttons.
  engine::SceneObject& loginPanel = engine::ui::CreateUIObject("LoginPanel", &side.GetTransform());
  // The guest's and the user's panels start at the same corner of the drawer, so they are meant to
  // be visible one at a time; UserProfilePanel receives both.
  Place(loginPanel, {0, 1}, {0, 0}, {380, 120});
  engine::ui::RectTransform::Of(loginPanel)->SetPivot({0, 1});
  engine::ui::Button& loginButton = ButtonOf(loginPanel, "Войти", {16, -20}, {0, 1});
  engine::ui::Button& registrationButton = ButtonOf(loginPanel, "Регистрация", {16, -68}, {0, 1});

  // A user: the badge, the login name, the profile and its buttons.
  engine::SceneObject& userPanel = engine::ui::CreateUIObject("UserPanel", &side.GetTransform());
  Place(userPanel, {0, 1}, {0, 0}, {380, 560});
  engine::ui::RectTransform::Of(userPanel)->SetPivot({0, 1});
  engine::SceneObject& badge = engine::ui::CreateUIObject("UserIcon", &userPanel.GetTransform());
  Place(badge, {0, 1}, {16, -16}, {64, 64});
  engine::ui::RectTransform::Of(badge)->SetPivot({0, 1});
  badge.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.75f, 0.82f, 0.95f, 1));
  auto* iconView = badge.AddComponent<UserIconView>();
  engine::SceneObject& avatar = engine::ui::CreateUIObject("Avatar", &badge.GetTransform());
  Place(avatar, {0.5f, 0.5f}, {0, 0}, {64, 64});
  iconView->userAvatar = avatar.AddComponent<engine::ui::RawImage>();
  // The initials are created after the avatar at the same place and size, so they are drawn above
  // it.
  engine::SceneObject& initials = engine::ui::CreateUIObject("ShortName", &badge.GetTransform());
  Place(initials, {0.5f, 0.5f}, {0, 0}, {64, 64});
  iconView->userShortName = &Label(initials, "Text", "", 24);
  // Replaces the left alignment that Label sets, since the initials belong in the middle of the
  // badge.
  iconView->userShortName->alignment = engine::ui::TextAnchor::MiddleCenter;
  auto* icons = side.AddComponent<UserIconManager>();
  icons->userIcons.push_back(iconView);

  engine::SceneObject& viewObject = engine::ui::CreateUIObject("UserProfileView", &userPanel.GetTransform());
  // The badge ends at 16 + 64 = 80, and the profile starts 10 below that.
  Place(viewObject, {0, 1}, {0, -90}, {380, 460});
  engine::ui::RectTransform::Of(viewObject)->SetPivot({0, 1});
  auto* view = viewObject.AddComponent<UserProfileView>();
  // The profile view and the badge share one image, so a picture set through either is seen in
  // both.
  view->icon = iconView->userAvatar;
  // The nickname has a larger font and a step of 32; the rows after it follow at 28, their own
  // height. The last one starts at -284 and ends at -312, just above the buttons at -320. A new
  // row means moving the buttons and checking the 460 height of the view.
  view->nickname = Row(viewObject, "Nickname", 0, 22);
  view->email = Row(viewObject, "Email", -32);
  view->role = Row(viewObject, "Role", -60);
  view->phone = Row(viewObject, "Phone", -88);
  view->address = Row(viewObject, "Address", -116);
  view->site = Row(viewObject, "Site", -144);
  view->description = Row(viewObject, "Description", -172);
  view->company = Row(viewObject, "Company", -200);
  view->companySite = Row(viewObject, "CompanySite", -228);
  view->points = Row(viewObject, "Points", -256);
  view->bonusPoints = Row(viewObject, "BonusPoints", -284);
  const engine::Handle<UserProfileView> viewHandle(view);
  ButtonOf(viewObject, "Обновить", {16, -320}, {0, 1}).onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->OnRefresh();
  });
  engine::ui::Button& logoutButton = ButtonOf(viewObject, "Выйти", {150, -320}, {0, 1});
  logoutButton.onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->OnLogout();
  });
  const engine::Handle<SharePersonManager> shareHandle(&sharePopup);
  const engine::Handle<engine::ui::NavDrawer> drawerHandle(drawer);
  engine::ui::Button& shareButton = ButtonOf(viewObject, "Общий доступ", {16, -368}, {0, 1});
  shareButton.onClick.AddListener([shareHandle, drawerHandle] {
    // The drawer covers the whole canvas and was created after the sharing popup, so it would lie
    // over the popup if it stayed open.
    if (drawerHandle.Exists()) drawerHandle->Close();
    if (shareHandle.Exists()) shareHandle->Show();
  });

  // The menu entries follow the login state.
  auto* entries = side.AddComponent<LogoutHelper>();
  // The helper is given the buttons' scene objects, not their Button components, so that whole
  // entries can be shown or hidden.
  entries->loginButton = &loginButton.GetSceneObject();
  entries->logoutButton = &logoutButton.GetSceneObject();
  entries->shareMenuItem = &shareButton.GetSceneObject();

  // The panel's logic sits on the managers object and not on the drawer, because the drawer is
  // inactive while closed.
  auto* panel = managers.AddComponent<UserProfilePanel>();
  panel->loginPanel = &loginPanel;
  panel->userPanel = &userPanel;
  panel->navDrawer = drawer;
  panel->authorizationButton = &loginButton;
  panel->registationButton = &registrationButton;
  panel->backgroundButton = backgroundButton;
  panel->userIcon = iconView;
  panel->userIconManager = icons;
  panel->profilePanelView = view;
  panel->registrationPopup = &registrationPopup;
  // The panel starts in the guest state, with the login buttons ready and the drawer closed.
  userPanel.SetActive(false);
  drawerObject.SetActive(false);
}

}  // namespace

// The steps depend on each other: the login popup comes before the registration popup that refers
// to it, and both the registration and sharing popups come before the profile panel, which takes
// them as references.
void InstallAccounts(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<AdminApiStarter>();
  managers.AddComponent<ProjectUser>();

  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("AccountCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);

  // The account button, in the top row left of the plan's mode and view buttons (the top left
  // row's buttons run from the left corner towards the middle).
  engine::SceneObject& button = CreateLabelledButton(canvasObject, "Гость", {-400, -12}, {1, 1});
  auto* buttonRect = engine::ui::RectTransform::Of(button);
  // The pivot is the top right corner, so the button's right edge stays 400 from the right side of
  // the screen and its 220 of width grows to the left, up to 620.
  buttonRect->SetPivot({1, 1});
  buttonRect->SetSizeDelta({220, 36});
  auto* view = button.AddComponent<UserAccountStatusView>();
  view->userName = button.GetComponentInChildren<engine::ui::Text>();
  const engine::Handle<UserAccountStatusView> viewHandle(view);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->OnClickAccountButton();
  });
  auto* status = managers.AddComponent<UserAccountStatusController>();
  // The controller finds its views through this list, so it has to be filled before OnStart
  // subscribes to them.
  status->userAccountStatusViews.push_back(viewHandle);

  // The login popup: e-mail, password, the login and close buttons.
  engine::SceneObject& popupObject = engine::ui::CreateUIObject("AvtorizationForm", &canvasObject.GetTransform());
  Place(popupObject, {0.5f, 0.5f}, {0, 0}, {380, 260});
  engine::ui::RectTransform::Of(popupObject)->SetPivot({0.5f, 0.5f});
  popupObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  engine::SceneObject& title = engine::ui::CreateUIObject("Title", &popupObject.GetTransform());
  Place(title, {0.5f, 1}, {0, -12}, {320, 36});
  Label(title, "Text", "Вход", 22);
  auto* popup = popupObject.AddComponent<CloseButtonAvtorizationForm>();
  popup->email = &Field(popupObject, "Email", "Email", -56);
  popup->password = &Field(popupObject, "Password", "Пароль", -106);
  popup->password->SetContentType(engine::ui::ContentType::Password);
  engine::SceneObject& warning = engine::ui::CreateUIObject("Warning", &popupObject.GetTransform());
  Place(warning, {0.5f, 1}, {0, -150}, {320, 28});
  Label(warning, "Text", "Неверный email или пароль", 16).SetColor(engine::Color(0.8f, 0.1f, 0.1f, 1));
  warning.SetActive(false);
  auto* form = popupObject.AddComponent<AvtorizationForm>();
  // The form reads the same two input fields that the popup holds; creating separate ones would
  // leave the form with empty values.
  form->email = popup->email;
  form->password = popup->password;
  form->warning = &warning;
  form->panel = popup;
  // The shared controller is taken as it is at this moment, so it should exist before
  // InstallAccounts is called. The same goes for the two controllers that receive the popup
  // further down.
  form->authorizatoinController = AuthorizationController::Instance();
  const engine::Handle<AvtorizationForm> formHandle(form);
  const engine::Handle<CloseButtonAvtorizationForm> popupHandle(popup);
  BottomButton(popupObject, "Войти", {20, 20}, {0, 0}).onClick.AddListener([formHandle] {
    if (formHandle.Exists()) formHandle->CheckField();
  });
  // The button is made together with the rest of the row, but its listener waits until the
  // registration popup exists.
  engine::ui::Button& toRegistration = BottomButton(popupObject, "Регистрация", {0, 20}, {0.5f, 0});
  BottomButton(popupObject, "Закрыть", {-20, 20}, {1, 0}).onClick.AddListener([popupHandle] {
    if (popupHandle.Exists()) popupHandle->CloseAvtorizationForm();
  });
  popupObject.SetActive(false);

  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) forms->authorizationFormPopup = popup;
  if (AuthorizationController* login = AuthorizationController::Instance()) login->closeButtonAvtorizationForm = popup;

  // The cloud projects store that the sharing popup asks; made here unless the project storage made one.
  if (!RoomManagerNetController::Instance()) managers.AddComponent<RoomManagerNetController>();
  CloseButtonRegistrationForm& registration = BuildRegistrationPopup(canvasObject, popup);
  // A guest without an account registers from the login form.
  const engine::Handle<CloseButtonRegistrationForm> registrationHandle(&registration);
  // Both popups stand in the middle of the screen, so the login popup is closed before the
  // registration one opens.
  toRegistration.onClick.AddListener([popupHandle, registrationHandle] {
    if (popupHandle.Exists()) popupHandle->CloseAvtorizationForm();
    if (registrationHandle.Exists()) registrationHandle->ShowAndCheck();
  });
  SharePersonManager& share = BuildSharePopup(canvasObject);
  BuildProfilePanel(managers, canvasObject, registration, share);
}

}  // namespace DuduverudIzeriv
