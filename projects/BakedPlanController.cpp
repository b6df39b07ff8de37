/*
 * Connects the bake window's view with the REST server: view events start tasks that send a
 * request, and the answers end in a dialog, in the model or back in the view. An order runs from
 * CheckPermission through CheckPermissionForBakedPlan to OnPermissionResult, which hands an
 * accepted one to MakeBakedPlan and reloads the list. The plan's name ties the steps together,
 * since the cloud project, an earlier bake and the scene to delete are found by it. Dialog and
 * tile callbacks hold handles and test them, because the controller or the tile may be gone when a
 * button is pressed.
 */
#include "projects/BakedPlanController.h"

#include <exception>

#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanLoader.h"
#include "projects/BakedPlanRecords.h"
#include "projects/BakedPlanView.h"
#include "projects/BakingHttpClient.h"
#include "projects/RoomManagerNetController.h"

namespace DuduverudIzeriv {

namespace {

using engine::ui::DialogManager;

// A message with one button.
void Message(const std::string& body, const std::string& title) { DialogManager::ShowAlert(body, "OK", {}, title); }

// The confirm button opens the login and nothing more; the interrupted request is not resumed, so
// the user starts it again after logging in.
void AskToLogIn(const std::string& body) {
  DialogManager::ShowAlert(body, "Авторизация", [] { AuthorizationController::ShowAAuthorization(); },
                           "Необходима авторизация", "", "Нет");
}

// The token is read anew for each request, so a login made in between is picked up. Without a
// token the header is just "Bearer " with nothing after it.
void SetHeaders(engine::WebRequest& request) {
  request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request.SetRequestHeader("Accept", "application/json");
  request.SetRequestHeader("Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty());
}

// Feeds the log lines of the list and delete requests; an order takes its company from the catalog
// loader instead.
std::string UserCompany() {
  const User* user = UserDataController::GetUser();
  return user ? user->companyName : std::string();
}

// The technical reason goes to the log, while the user sees a general text.
void ServerFault(const std::string& what) {
  engine::Log::Error("Error request from server " + what);
  Message("Произошла ошибка на сервере. Попробуйте позднее", "Ошибка");
}

}  // namespace

// The bindings are pairs of object and method, which is what lets OnDestroy remove exactly the
// ones added here.
void BakedPlanController::OnStart() {
  if (BakedPlanView* view = bakedPlanView.Get()) {
    view->onShow.Add({this, &BakedPlanController::GetScenes});
    view->onUpdateBakedPlansList.Add({this, &BakedPlanController::GetScenes});
    // The start button leads to the permission check, not straight to the bake; MakeBakedPlan runs
    // after the server has accepted the order.
    view->onStartBaking.Add({this, &BakedPlanController::CheckPermission});
    view->onCancelBaking.Add({this, &BakedPlanController::CancelBaking});
    view->onUpdatePlatformList.Add({this, &BakedPlanController::OnUpdatePlatformList});
    view->onDeleteBakingPlan.Add({this, &BakedPlanController::OnDeleteBakedPlan});
  }
  // Called once by hand so that the model has its platforms, which go out with an order, even if
  // no toggle is ever touched.
  OnUpdatePlatformList();
}

// Has to mirror the list in OnStart: a binding added there but not removed here would leave the
// view calling a destroyed controller.
void BakedPlanController::OnDestroy() {
  if (BakedPlanView* view = bakedPlanView.Get()) {
    view->onShow.Remove({this, &BakedPlanController::GetScenes});
    view->onUpdateBakedPlansList.Remove({this, &BakedPlanController::GetScenes});
    view->onStartBaking.Remove({this, &BakedPlanController::CheckPermission});
    view->onCancelBaking.Remove({this, &BakedPlanController::CancelBaking});
    view->onUpdatePlatformList.Remove({this, &BakedPlanController::OnUpdatePlatformList});
    view->onDeleteBakingPlan.Remove({this, &BakedPlanController::OnDeleteBakedPlan});
  }
}

std::string BakedPlanController::CurrentProjectName() const {
  return pmgr.Exists() ? pmgr->GetCurrentProjectName() : std::string();
}

// For example {0x1F, 0x8B} gives "1F-8B", and no bytes give an empty string.
std::string BakedPlanController::ToHexDashed(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte cover two digits and a dash, one more than needed because the first
  // byte has no dash.
  out.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += '-';
    // The upper four bits come first: 0x1F >> 4 is 1 and 0x1F & 0xF is 15, which gives "1F".
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

void BakedPlanController::OnUpdatePlatformList() {
  BakedPlanModel* model = bakedPlanModel.Get();
  const BakedPlanView* view = bakedPlanView.Get();
  // Without the model or the view the model keeps the platforms it had.
  if (!model || !view) return;
  model->SetBakedPlatforms(view->IsWindowsPlatformOn(), view->IsAndroidPlatformOn(), view->IsiOsPlatformOn(),
                           view->IsWebPlatformOn());
}

/* ORDER */

void BakedPlanController::CheckPermission() {
  // The plan is matched with the cloud projects by exact name, and the first match is taken.
  const std::string name = CurrentProjectName();
  std::string projectId;
  const RoomManagerNetController* cloud = roomManagerNetController.Get();
  const ProjectData* found = nullptr;
  if (cloud)
    for (const ProjectData& project : cloud->projects)
      if (project.name == name) {
        found = &project;
        break;
      }
  // An id of 0 counts as no id: a project with id 42 sends "42", while id 0 or no match sends an
  // empty text and the order goes on.
  if (found && found->id != 0) {
    engine::Log::Info("CheckPermission bakeid " + std::to_string(found->id));
    projectId = std::to_string(found->id);
  } else {
    engine::Log::Info("CheckPermission empty id");
  }
  StartTask(CheckPermissionForBakedPlan(projectId, true));
}

// May run twice for one order. With checkId true it stops at a name that is already in the bake
// list; if the user then agrees, it starts again with checkId false and goes on to send. The
// second run carries the id from the bake list as projectId in place of the cloud project's id.
engine::Task BakedPlanController::CheckPermissionForBakedPlan(std::string projectId, bool checkId) {
  if (!UserDataController::IsInited()) {
    engine::Log::Error("No user for render");
    AskToLogIn("Необходимо авторизоваться для того, чтобы сделать рендер. Авторизоваться сейчас?");
    co_return;
  }
  const std::string name = CurrentProjectName();
  if (checkId && bakedPlanModel.Exists()) {
    // An empty id means that no bake of this name is listed, and the order continues below.
    const std::string listId = bakedPlanModel->GetIdForPlan(name);
    if (!listId.empty()) {
      // Looked up by name, as the list id was found.
      if (bakedPlanModel->IsProjectBaked(name)) {
        // The answer comes after this task has ended, so the button starts a new task through a
        // handle. A bake still waiting in the queue offers no such choice.
        const engine::Handle<BakedPlanController> self(this);
        DialogManager::ShowAlert("Проект с таким именем уже существует. Продолжить?", "Да", [self, listId] {
          if (self.Exists()) self->StartTask(self->CheckPermissionForBakedPlan(listId, false));
        }, "Внимание", "", "Нет");
      } else {
        DialogManager::ShowAlert("Проект уже поставлен в очередь.", "Подождать", {}, "Внимание");
      }
      co_return;
    }
  }
  // The plan's JSON is compressed and then written as hexadecimal text, since binary data would
  // not fit a text form field. Gzip data begins with the bytes 1F 8B, so the field begins with
  // "1F-8B-".
  std::string projectJson;
  try {
    const std::string json = pmgr.Exists() ? pmgr->SerializeToJson(false) : std::string();
    const std::optional<std::vector<std::uint8_t>> bytes = Network::OnlineUtils::StrToGzipArray(json);
    if (bytes) projectJson = ToHexDashed(*bytes);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[BakedPlanController] The plan cannot be written: ") + e.what());
    co_return;
  }
  // This is the JSON last stored by the model; the toggles are not read again here.
  const std::string platforms = bakedPlanModel.Exists() ? bakedPlanModel->BakedPlatformsJson : std::string();
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string company = loader ? loader->CompanyName() : std::string();
  auto request = engine::WebRequest::Post(HttpConfigController::BakedScenesUrl(), {{"project_json", projectJson},
                                                                                  {"scene_name", name},
                                                                                  {"custom_parameters", platforms},
                                                                                  {"project_id", projectId},
                                                                                  {"company", company}});
  SetHeaders(*request);
  co_await request->SendWebRequest();
  if (request->HasError())
    OnPermissionResultError(request->ResponseCode(), request->Error());
  else
    OnPermissionResult(request->Text());
}

void BakedPlanController::OnPermissionResult(const std::string& body) {
  BakedPlanPermissionResult result;
  try {
    // An empty answer is thrown so that it ends in the same server-fault message as broken JSON.
    if (body.empty()) throw std::runtime_error("an empty answer");
    engine::JsonUtility::FromJsonOverwrite(body, result);
  } catch (const std::exception& e) {
    ServerFault(e.what());
    return;
  }
  // 0 is a refusal, 1 and 2 both mean that the order was accepted, and 3 means that the limit is
  // reached. Any other status passes without a message.
  switch (result.status) {
    case 0:
      Message("Создание статичного проекта недоступно для данного пользователя", "Ошибка");
      break;
    case 1:
    case 2:
      Message("Проект поставлен в очередь", "Проект обрабатывается");
      // The job is sent under the scene name in the server's answer, not under the local project
      // name. The list is reloaded afterwards so that it can show the new order.
      MakeBakedPlan(result.sceneName);
      GetScenes();
      break;
    case 3:
      Message("Превышен лимит статичных проектов", "Удалите любой статичный проект прежде чем начать новый");
      break;
    default:
      break;
  }
}

// 403 is shown as an unconfirmed email and 401 as a missing login; any other code is shown as a
// connection failure.
void BakedPlanController::OnPermissionResultError(long code, const std::string& error) {
  engine::Log::Error(error);
  if (code == 403)
    DialogManager::ShowAlert("Подтвердите свой email", "OK", {}, "Аккаунт не активирован");
  else if (code == 401)
    AskToLogIn("Необходимо авторизоваться. Авторизоваться сейчас?");
  else
    Message("Ошибка подключения к серверу", "Ошибка");
}

void BakedPlanController::MakeBakedPlan(const std::string& bakedPlanId) {
  if (testPermissions) return;
  const auto user = UserDataController::GetUserDataForRender();
  // Without the user's render data or a baking client nothing is sent, and the method returns
  // without a message.
  if (!user || !bakingHttpClient.Exists()) return;
  // A missing key becomes an empty text in the request and does not stop the order.
  auto value = [&](const char* key) {
    const auto it = user->find(key);
    return it == user->end() ? std::string() : it->second;
  };
  bakingHttpClient->SendBakeRequest(pmgr.Get(), value("user_id"), bakedPlanId, value("companyName"));
}

/* LIST */

void BakedPlanController::GetScenes() {
  // The login is checked here because GetScenesTask has no check of its own.
  if (!UserDataController::IsInited()) {
    AskToLogIn("Необходимо авторизоваться для того, чтобы получить список планировок. Авторизоваться сейчас?");
    return;
  }
  StartTask(GetScenesTask());
}

engine::Task BakedPlanController::GetScenesTask() {
  engine::Log::Info(UserCompany());
  auto request = engine::WebRequest::Get(HttpConfigController::BakedScenesUrl());
  SetHeaders(*request);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    Message("Ошибка получения списка проектов", "Ошибка");
    engine::Log::Error(request->Error());
    co_return;
  }
  OnListScenesResult(request->Text());
}

// The list is taken whole or not at all: one unreadable element throws, the server-fault message
// is shown, and the model and the tiles stay as they were.
void BakedPlanController::OnListScenesResult(const std::string& body) {
  engine::Log::Info(body);
  std::vector<BakedPlanInfo> infos;
  try {
    nlohmann::json value;
    std::string error;
    if (!engine::TryJsonParse(body, value, &error)) throw std::runtime_error(error);
    if (!value.is_array()) throw std::runtime_error("the list is not a JSON array");
    for (const auto& element : value) {
      BakedPlanInfo info;
      engine::JsonUtility::FromJsonOverwrite(element.dump(), info);
      infos.push_back(std::move(info));
    }
  } catch (const std::exception& e) {
    ServerFault(e.what());
    return;
  }
  if (!bakedPlanModel.Exists()) return;
  // The new list has to be in the model before the lines below work on it; the tiles are filled
  // from the model's copy because infos is moved away here.
  bakedPlanModel->bakedScenes = std::move(infos);
  bakedPlanModel->SetBakedPlansId();
  const engine::Handle<BakedPlanController> self(this);
  if (bakedPlanView.Exists())
    bakedPlanView->FillBakedItems(*bakedPlanModel->bakedScenes, [self](BakedPlanViewItem* tile) {
      if (self.Exists()) self->OnSelectItem(tile);
    });
}

/* OPEN */

void BakedPlanController::OnSelectItem(BakedPlanViewItem* tile) {
  if (!tile) return;
  const engine::Handle<BakedPlanController> self(this);
  // The tile is held by a handle, since it may be gone by the time the question is answered.
  const engine::Handle<BakedPlanViewItem> item(tile);
  DialogManager::ShowAlert("Открыть статичную планировку " + tile->Title(), "Да", [self, item] {
    if (self.Exists() && item.Exists()) self->StartBakedPlan(item.Get());
  }, "Внимание", "", "Нет");
}

// Each source that starts a loading ends the method, so the next one is tried just when the one
// before does not hold the plan.
void BakedPlanController::StartBakedPlan(BakedPlanViewItem* tile) {
  if (!tile) return;
  const std::string title = tile->Title();
  BakedPlanLoader* loader = BakedPlanLoader::inst();
  if (loader) {
    // Asked only for what it holds, so that a fallback shows no "not found" alert.
    for (const BakedPlan& plan : loader->GetBakedPlans())
      if (plan.bakeId == tile->Id() && loader->LoadBakedPlanById(tile->Id())) return;
    if (loader->GetBakedPlanForPlan(title) && loader->LoadBakedPlan(title)) return;
  }
  // The last resort is the address in the server's list, found by title; it is also the way for a
  // bake the loader has not listed.
  const BakedPlanInfo* entry = bakedPlanModel.Exists() ? bakedPlanModel->GetPlanWithName(title) : nullptr;
  const std::string url = entry ? entry->sceneUrl : std::string();
  // rfind with position 0 tests the beginning of the text. A missing list entry leaves the address
  // empty, so it stops here as well.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    engine::Log::Error("Cant start baked scene " + title);
    return;
  }
  if (loader) loader->LoadBakedPlanFromUrl(url, title);
}

// Goes straight to the loader by name, so an unknown name does show its "not found" alert.
void BakedPlanController::StartBakedPlan(const std::string& planName) {
  if (BakedPlanLoader* loader = BakedPlanLoader::inst()) loader->LoadBakedPlan(planName);
}

/* DELETE */

void BakedPlanController::OnDeleteBakedPlan(BakedPlanViewItem* tile) {
  if (!tile) return;
  // The view and the tile are captured, not the controller, so the action depends on nothing else.
  const engine::Handle<BakedPlanView> view = bakedPlanView;
  const engine::Handle<BakedPlanViewItem> item(tile);
  // The tile is not removed yet; DeleteSceneTask runs this action after the server has confirmed
  // the delete.
  onDeleteCallback = [view, item] {
    if (view.Exists() && item.Exists()) view->RemoveBakedPlanItem(item.Get());
  };
  StartTask(DeleteSceneTask(tile->Title()));
}

void BakedPlanController::DeleteScene() { StartTask(DeleteSceneTask(CurrentProjectName())); }

engine::Task BakedPlanController::DeleteSceneTask(std::string sceneName) {
  if (!UserDataController::IsInited()) {
    DialogManager::ShowToast("Необходимо авторизоваться для получения списка проектов");
    co_return;
  }
  engine::Log::Info(UserCompany());
  const std::string url = HttpConfigController::BakedSceneUrl(sceneName);
  auto request = engine::WebRequest::Delete(url);
  SetHeaders(*request);
  engine::Log::Info(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    // A failed delete drops the action, so the tile stays and a later delete does not run it by
    // mistake.
    onDeleteCallback = nullptr;
    Message("Ошибка удаления проекта", "Ошибка");
    engine::Log::Error(request->Error());
    co_return;
  }
  // The action is moved out and the member cleared before the call, so an action set during the
  // call is not wiped afterwards. The explicit null is needed because a moved-from std::function
  // has an unspecified state.
  std::function<void()> pending = std::move(onDeleteCallback);
  onDeleteCallback = nullptr;
  if (pending) pending();
  engine::Log::Info(request->Text());
}

void BakedPlanController::GetNotCompletedBakedPlans() {
  // The old form post of the login token is not sent any more.
  if (!UserDataController::IsInited()) DialogManager::ShowToast("Необходимо авторизоваться для получения списка проектов");
}

}  // namespace DuduverudIzeriv
