#include "core/app/Accounts.h"

#include "content/CatalogLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "net/AuthorizationController.h"
#include "net/AvtorizationForm.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "projects/RoomManagerNetController.h"
#include "projects/RoomsListPanel.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

void AdminApiStarter::OnStart() {
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (CatalogLoader* loader = catalogLoader.Get()) {
    loader->onMainConfigLoaded.Add({this, &AdminApiStarter::StartNetworkConnection});
    if (loader->MainConfigLoaded) StartNetworkConnection();
  }
}

void AdminApiStarter::OnDestroy() {
  if (CatalogLoader* loader = catalogLoader.Get())
    loader->onMainConfigLoaded.Remove({this, &AdminApiStarter::StartNetworkConnection});
}

void AdminApiStarter::StartNetworkConnection() {
  if (started) return;
  started = true;
  if (CatalogLoader* loader = catalogLoader.Get()) TokenUtils::CompanyName = loader->CompanyName();
  StartTask(Authorize());
}

engine::Task AdminApiStarter::Authorize() {
  if (AuthorizationController* login = authorizationController.Get()) co_await login->StartAuthorization();
}

void UserAccountStatusController::OnStart() {
  if (AuthorizationController* login = AuthorizationController::Instance())
    login->OnAuthorized.Add({this, &UserAccountStatusController::UpdateStatus});
  for (auto& view : userAccountStatusViews)
    if (view.Exists()) view->onClickAccountButton.Add({this, &UserAccountStatusController::OnShowProfile});
}

void UserAccountStatusController::UpdateStatus(bool loginSuccess) {
  if (RoomManagerNetController* store = RoomManagerNetController::Instance()) {
    store->ResetProjectsRequestTimeout();
    if (!loginSuccess) store->ClearProjects();
  }
  std::string name = "Гость";
  const User* user = UserDataController::GetUser();
  if (loginSuccess && user && !user->login.empty()) name = user->login;
  for (auto& view : userAccountStatusViews)
    if (view.Exists()) view->SetUserName(name);
}

void UserAccountStatusController::OnShowProfile() {
  if (UserDataController::IsInited()) return;  // the profile side panel is not built in this program
  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) forms->ShowAuthorizationForm();
}

namespace {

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
  rect->SetSizeDelta({-16, 0});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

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

}  // namespace

void InstallAccounts(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<AdminApiStarter>();

  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("AccountCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);

  // The account button, top left.
  engine::SceneObject& button = CreateLabelledButton(canvasObject, "Гость", {10, -12}, {0, 1});
  auto* buttonRect = engine::ui::RectTransform::Of(button);
  buttonRect->SetPivot({0, 1});
  buttonRect->SetSizeDelta({220, 36});
  auto* view = button.AddComponent<UserAccountStatusView>();
  view->userName = button.GetComponentInChildren<engine::ui::Text>();
  const engine::Handle<UserAccountStatusView> viewHandle(view);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->OnClickAccountButton();
  });
  auto* status = managers.AddComponent<UserAccountStatusController>();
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
  engine::SceneObject& warning = engine::ui::CreateUIObject("Warning", &popupObject.GetTransform());
  Place(warning, {0.5f, 1}, {0, -150}, {320, 28});
  Label(warning, "Text", "Неверный email или пароль", 16).SetColor(engine::Color(0.8f, 0.1f, 0.1f, 1));
  warning.SetActive(false);
  auto* form = popupObject.AddComponent<AvtorizationForm>();
  form->email = popup->email;
  form->password = popup->password;
  form->warning = &warning;
  form->panel = popup;
  form->authorizatoinController = AuthorizationController::Instance();
  const engine::Handle<AvtorizationForm> formHandle(form);
  const engine::Handle<CloseButtonAvtorizationForm> popupHandle(popup);
  CreateLabelledButton(popupObject, "Войти", {20, 20}, {0, 0}).AddComponent<engine::ui::Button>()->onClick.AddListener(
      [formHandle] {
        if (formHandle.Exists()) formHandle->CheckField();
      });
  CreateLabelledButton(popupObject, "Закрыть", {-20, 20}, {1, 0})
      .AddComponent<engine::ui::Button>()
      ->onClick.AddListener([popupHandle] {
        if (popupHandle.Exists()) popupHandle->CloseAvtorizationForm();
      });
  popupObject.SetActive(false);

  if (AuthorizationFormController* forms = AuthorizationFormController::Instance()) forms->authorizationFormPopup = popup;
  if (AuthorizationController* login = AuthorizationController::Instance()) login->closeButtonAvtorizationForm = popup;
}

}  // namespace DuduverudIzeriv
