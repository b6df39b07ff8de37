/*
 * Keeps a project's sharing controls in step with the store's openedProject and lets the user
 * switch access on or off. A press subscribes to the store's answer events and sends the request;
 * whichever answer comes first removes both subscriptions, and a link answer also redraws the
 * controls. SharePersonManager copies the same access flag when its popup is shown.
 */
#include "core/projects/ShareOkHelper.h"

#include "content/CatalogLoader.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "projects/RoomManagerNetController.h"

namespace DuduverudIzeriv {

namespace {

std::string AppUrl() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->AppUrl() : std::string();
}

}  // namespace

void ShareOkHelper::OnCreate() {}

void ShareOkHelper::OnStart() {
  // The buttons may outlive this helper, so their listeners hold a handle and check it before each
  // call.
  const engine::Handle<ShareOkHelper> self(this);
  if (button.Exists())
    button->onClick.AddListener([self] {
      if (self.Exists()) self->ShareButtonOnClick();
    });
  if (copyLinkButton.Exists())
    copyLinkButton->onClick.AddListener([self] {
      if (self.Exists()) self->CopyLinkButtonOnClick();
    });
  if (copyFullLinkButton.Exists())
    copyFullLinkButton->onClick.AddListener([self] {
      if (self.Exists()) self->OnCopyFullUrlButtonClick();
    });
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  // Set only after the store has been looked up. An OnEnable that comes before OnStart is skipped,
  // and the Refresh below does the first drawing.
  started_ = true;
  Refresh();
}

void ShareOkHelper::OnEnable() {
  if (started_) Refresh();
}

void ShareOkHelper::OnDestroy() { RemoveHandlers(); }

// Without a store the controls stay as they are.
void ShareOkHelper::Refresh() {
  if (const RoomManagerNetController* store = roomManagerNetController.Get())
    SetUISettings(store->openedProject.isAccessLink, store->openedProject.accessLink, AppUrl());
}

void ShareOkHelper::SetUISettings(bool isShared, const std::string& link, const std::string& appUrl) {
  if (isShared) {
    if (outputShareTokenText.Exists()) outputShareTokenText->SetText(link);
    if (shareButtonText.Exists()) shareButtonText->SetText("Закрыть доступ");
    // The full link needs the app URL. When that is empty, the link field is left alone and only
    // the token is shown. With token "abc" the text is the app URL followed by "?project=abc".
    if (outputShareLinkText.Exists() && !appUrl.empty()) {
      outputShareLinkText->SetContentType(engine::ui::ContentType::Standard);
      outputShareLinkText->SetText(appUrl + "?project=" + link);
      if (outputShareLinkGO.Exists()) outputShareLinkGO->SetActive(true);
    }
    // Switched on again because the branch without a canvas group hides these objects when access
    // is closed.
    if (outputShareTokenText.Exists()) outputShareTokenText->GetSceneObject().SetActive(true);
    if (outputShareTokenObject.Exists()) outputShareTokenObject->SetActive(true);
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
      group->alpha = 1;
      group->interactable = true;
    }
    if (status.Exists()) status->SetText(statusShared);
    return;
  }
  if (outputShareTokenText.Exists()) outputShareTokenText->SetText("");
  if (shareButtonText.Exists()) shareButtonText->SetText("Открыть доступ");
  if (outputShareLinkText.Exists()) outputShareLinkText->SetText("");
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
    // The controls stay visible, greyed out.
    group->alpha = 0.5f;
    group->interactable = false;
  } else {
    if (outputShareTokenObject.Exists()) outputShareTokenObject->SetActive(false);
    if (outputShareTokenText.Exists()) outputShareTokenText->GetSceneObject().SetActive(false);
    if (outputShareLinkGO.Exists()) outputShareLinkGO->SetActive(false);
  }
  if (status.Exists()) status->SetText(statusNotShared);
}

void ShareOkHelper::ShareButtonOnClick() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  RoomManagerNetController* store = roomManagerNetController.Get();
  if (!store) return;
  // Clears what an unanswered earlier press left behind, so one answer never runs the handlers
  // twice. Both are added before the request goes out, so that an answer given at once is not
  // missed.
  RemoveHandlers();
  store->OnGetLink.Add({this, &ShareOkHelper::OnGetLink});
  store->OnShareError.Add({this, &ShareOkHelper::OnShareError});
  // Asks for the opposite of the current state: an open project is closed, a closed one opened.
  store->ShareRequest(!store->openedProject.isAccessLink);
}

// Removal has to name the same object and method pairs that ShareButtonOnClick added. OnDestroy
// calls it too, as these handlers are bound to this and not to a checked handle.
void ShareOkHelper::RemoveHandlers() {
  if (RoomManagerNetController* store = roomManagerNetController.Get()) {
    store->OnGetLink.Remove({this, &ShareOkHelper::OnGetLink});
    store->OnShareError.Remove({this, &ShareOkHelper::OnShareError});
  }
}

void ShareOkHelper::OnGetLink(std::string link) {
  RemoveHandlers();
  // The flag comes from the store and only the link from the event, so the same handler can draw
  // either state.
  if (const RoomManagerNetController* store = roomManagerNetController.Get())
    SetUISettings(store->openedProject.isAccessLink, link, AppUrl());
}

void ShareOkHelper::OnShareError() {
  // The controls are not redrawn, so they go on showing the state from before the press.
  RemoveHandlers();
  engine::ui::DialogManager::ShowToast("Не удалось изменить статус проекта");
}

void ShareOkHelper::AccessError() {
  engine::ui::DialogManager::ShowAlert("Прежде чем открывать доступ, необходимо сохранить проект", "OK", {},
                                       "Общий доступ отключен", engine::ui::kIconPanTool);
}

void SharePersonManager::OnStart() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
}

void SharePersonManager::Show() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  // Read before the base class shows the panel, so isShared is already current by then. Without a
  // store it keeps its last value.
  if (const RoomManagerNetController* store = roomManagerNetController.Get()) isShared = store->openedProject.isAccessLink;
  PopupPanel::Show();
}

}  // namespace DuduverudIzeriv
