/*
 * Orders panoramas from the render service and fetches, flags and deletes the finished ones. An
 * order runs from CheckAndMakeRender through the local-texture warning to
 * CheckPermissionForRender, which posts the form and hands the answer to OnPermissionResult or
 * OnPermissionResultError. Lists arrive through coroutines that raise events for the listeners,
 * and OnUpdate repeats the list request while some panorama is not ready. Requests outlast the
 * call that started them, so the controller's own callbacks hold a handle to it and do nothing
 * once it is gone.
 */
#include "renders/panoramas/OctanePanoramaRenderController.h"

#include <exception>
#include <map>

#include "content/CatalogLoader.h"
#include "engine/core/Json.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightsManager.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/HttpUtils.h"
#include "net/UserDataController.h"
#include "net/UserProfileManager.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "renders/orders/ProductService.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/orders/RenderRecords.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/ui/RenderCameraSettings.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

using engine::ui::DialogManager;
using PanoramaSystem::Panorama;
using PanoramaSystem::PanoramaResultEntry;

// The login token goes to https addresses only.
bool SecurePanoramaAddress(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  engine::Log::Error("The login token is sent to https addresses only, not to " + url);
  return false;
}

// A panorama id goes into a path only as one plain segment.
bool PlainPanoramaId(const std::string& id) {
  // Separators, query and fragment marks, percent signs and ".." could make the address point at
  // another resource: "a/b" and ".." are refused, "ab-12" passes. An empty id is refused too,
  // since the address would then name the whole collection.
  if (!id.empty() && id.find_first_of("/?#\\%") == std::string::npos && id.find("..") == std::string::npos) return true;
  engine::Log::Error("The panorama id \"" + id + "\" is not a plain id; nothing is sent");
  return false;
}

std::string PanoramaCompanyName() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->GetCompanyName() : std::string();
}

// A list reply: an array of panorama objects. Custom parameters sent as an object are kept as
// their JSON text; an entry whose fields have other types makes the reply unreadable.
std::vector<PanoramaResultEntry> ReadPanoramaEntries(const std::string& text) {
  const nlohmann::json list = engine::JsonParse(text);
  if (!list.is_array()) throw engine::JsonError("the reply is not a JSON array");
  std::vector<PanoramaResultEntry> out;
  out.reserve(list.size());
  // Taken by value because the list is const and the entry may be rewritten below.
  for (nlohmann::json item : list) {
    if (!item.is_object()) throw engine::JsonError("an entry of the reply is not an object");
    auto custom = item.find("customParameters");
    // An object such as {"quality":"1"} becomes a string holding that same text, so the record
    // finds one JSON type whichever form the service sent. A value that is already a string stays
    // as it is.
    if (custom != item.end() && (custom->is_object() || custom->is_array())) *custom = custom->dump();
    // FromJson takes text, hence the entry is written out again before it is read into the record.
    out.push_back(engine::JsonUtility::FromJson<PanoramaResultEntry>(item.dump()));
  }
  return out;
}

// The list requests answer with HttpResponse while the handlers take HttpResult; the status code
// is set separately because OnRendersListError tests it for 403.
HttpResult ResultOf(const HttpResponse& response) {
  HttpResult result(response.text, response.error);
  result.responseCode = response.responseCode;
  return result;
}

}  // namespace

// These keys match PanoramaWebRequest::CustomParameters, which reads the same text on the render
// node. Rename a key in both places or the two no longer meet.
void OctanePanoramaRenderController::PanoramaWebParams::Fields(engine::JsonFields& f) {
  f("camPos", camPos);
  f("quality", quality);
  f("resolution", resolution);
  f("renderAutoLighting", renderAutoLighting);
  f("renderDefaultLightIntensity", renderDefaultLightIntensity);
}

// The handle caches the search through the world; the search is repeated only when the cached
// controller no longer exists.
OctanePanoramaRenderController* OctanePanoramaRenderController::Inst() {
  if (!s_panController.Exists())
    s_panController = engine::World::Current().FindObjectOfType<OctanePanoramaRenderController>();
  return s_panController.Get();
}

void OctanePanoramaRenderController::OnStart() {
  OctaneRenderBaseController::OnStart();
  OctanePanoramaView* panel = view.Get();
  if (panel) {
    panel->InitViewerButton();
    panel->InitPanoramaVrButton();
    // The price depends on quality and resolution, so a change of either one recalculates it.
    panel->onUpdateQuality.Add({this, &OctanePanoramaRenderController::OnUpdateCost});
    panel->onUpdateResolution.Add({this, &OctanePanoramaRenderController::OnUpdateCost});
    panel->onEnable.Add({this, &OctanePanoramaRenderController::OnEnableView});
    panel->onShowCameraSettings.Add({this, &OctanePanoramaRenderController::ShowCameraSettings});
  }
  // A manager that is already set wins; the shared instance is just the fallback.
  if (!_octanePanoramasManager.Exists()) _octanePanoramasManager = PanoramaSystem::OctanePanoramasManager::Instance();
  if (PanoramaSystem::OctanePanoramasManager* mgr = _octanePanoramasManager.Get(); mgr && panel) {
    mgr->OnSuccessGetRenders.Add({panel, &OctanePanoramaView::UpdateMyPanoramas});
    mgr->onSuccessGetPanoramasTemaptes.Add({panel, &OctanePanoramaView::UpdateTempaltes});
  }
  if (UserProfileManager* profiles = UserProfileManager::Instance()) {
    // The profile manager may outlive this controller, so the listener holds a handle and checks
    // it before the call.
    const engine::Handle<OctanePanoramaRenderController> self(this);
    profiles->onBalanceLoaded.Add([self](UserProfile) {
      if (self.Exists()) self->OnUpdateCost();
    });
  }
  if (fastRenderPanel.Exists())
    fastRenderPanel->onEnableEvent.Add({this, &OctanePanoramaRenderController::SetFastRender});
}

void OctanePanoramaRenderController::OnDestroy() {
  // Another controller may be the cached one by now, and its entry must stay.
  if (s_panController.Get() == this) s_panController.Reset();
  OctaneRenderBaseController::OnDestroy();
}

void OctanePanoramaRenderController::OnEnableView() {
  // Opening the panel restarts the wait, so the first automatic refresh comes a full delay later.
  m_fLastRefreshTime = engine::Time::GetTime();
  OnUpdateCost();
  // The cost above is shown with the balance known so far; when a balance is loaded,
  // onBalanceLoaded runs OnUpdateCost again.
  if (UserProfileManager* profiles = UserProfileManager::Instance()) profiles->LoadBalanceIfEmpty();
}

void OctanePanoramaRenderController::OnUpdateCost() {
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  const UserProfileManager* profiles = UserProfileManager::Instance();
  if (!products || !profiles) return;
  if (OctanePanoramaView* panel = view.Get())
    panel->SetCost(products->GetPanoramaPrice(panel->GetSelectedQualityName(), panel->GetSelectedResolution()),
                   profiles->GetUserTotalBalance());
  // The fast panel shows price and balance as well, so it is rebuilt with them, but only while it
  // is visible.
  if (fastRenderPanel.Exists() && fastRenderPanel->GetSceneObject().ActiveInHierarchy()) SetFastRender();
}

// The fast panel words its offer by login state. The argument is ignored because SetFastRender
// asks UserDataController itself.
void OctanePanoramaRenderController::OnAuthorize(bool /*authorized*/) {
  if (fastRenderPanel.Exists() && fastRenderPanel->GetSceneObject().ActiveInHierarchy()) SetFastRender();
}

void OctanePanoramaRenderController::OnUpdate() {
  const PanoramaSystem::PanoramaManager* scenePanoramas = PanoramaSystem::PanoramaManager::Instance();
  const OctanePanoramaView* panel = view.Get();
  // Polling runs only while both the scene's panoramas and the panel are active, so a closed panel
  // causes no requests.
  if (!scenePanoramas || !scenePanoramas->GetSceneObject().ActiveInHierarchy() || !panel ||
      !panel->GetSceneObject().ActiveSelf() || !panel->GetSceneObject().ActiveInHierarchy())
    return;
  const float now = engine::Time::GetTime();
  // With a delay of 10 and a last refresh at 100, nothing happens up to and including 110; the
  // first frame after that goes on.
  if (!(m_fLastRefreshTime < now - m_iListRefreshDelay)) return;
  if (_octanePanoramasManager.Exists() && _octanePanoramasManager->HaveSomeNotReadyPanorams())
    GetRenderesList(ListRequest::ByRefresh);
  // Set even when no request was made, so the manager is asked about unfinished panoramas once per
  // delay and not in each frame.
  m_fLastRefreshTime = now;
}

void OctanePanoramaRenderController::ShowCameraSettings() {
  RenderCameraSettingsController* settings = RenderCameraSettingsController::Instance();
  if (!settings) return;
  const engine::Handle<OctanePanoramaRenderController> self(this);
  settings->ShowRenderCamerasSettingsView([self] {
    if (self.Exists()) self->MakeRenderFromCameraPosition();
  });
}

void OctanePanoramaRenderController::MakeRenderFromCameraPosition() {
  // The order reads the view's choice between room centre and camera position, so the view is
  // switched before MakeRender.
  if (view.Exists()) view->UseCameraPosition();
  if (_octanePanoramasManager.Exists()) _octanePanoramasManager->MakeRender();
}

void OctanePanoramaRenderController::ClosePanoramaViewer() {
  if (view.Exists()) view->OnClosePanoramaButtonClick();
}

void OctanePanoramaRenderController::CheckAndMakeRender(Panorama* pan) {
  if (!pan) return;
  // Stored before the texture check, because the alert's button continues through ForceMakeRender,
  // which takes the panorama from here.
  _currentPanorama = pan;
  // True means that the alert is on screen and the order now waits for the user.
  if (CheckLocalTextures()) return;
  StartTask(CheckPermissionForRender(pan));
}

void OctanePanoramaRenderController::ForceMakeRender() {
  // The marker may have been removed while the alert was open; then there is nothing left to
  // order.
  if (!_currentPanorama.Exists()) return;
  StartTask(CheckPermissionForRender(_currentPanorama));
}

// Returns true when the user was warned and the caller must stop. No materials manager or no local
// texture in use returns false, and the order goes straight on.
bool OctanePanoramaRenderController::CheckLocalTextures() {
  MaterialsManager* materials = MaterialsManager::inst();
  if (!materials) return false;
  const auto local = materials->GetUsedLocalTextures();
  if (local.empty()) return false;
  std::string list;
  for (const auto& [key, container] : local) list += key + ", ";
  const engine::Handle<OctanePanoramaRenderController> self(this);
  OrderAlert("Следующие локальные текстуры не попадут в панораму (замените их на облачные): " + list, "", true,
                "Продолжить", [self] {
                  if (self.Exists()) self->ForceMakeRender();
                });
  return true;
}

engine::Vector3 OctanePanoramaRenderController::GetCameraPosition(const engine::Vector3& worlPosition) const {
  // The choice is a member set by CheckPermissionForRender just before the form is built; a call
  // at another time uses the choice of the last order.
  if (!_useRoomCenterPosition) return worlPosition;
  // The method is const, so a missing _mgr is replaced for this call only and not stored.
  const PlanManager* plan = _mgr.Exists() ? _mgr.Get() : PlanManager::Inst.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  const PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return worlPosition;
  const engine::Vector3 centre = floor->GetClosestRoomCenter(worlPosition);
  // Only x and z come from the room. With _distanceFromFloor at 1.5, a marker at (3, 0, 4) whose
  // closest centre is (2.5, 0, 3) gives (2.5, 1.5, 3).
  return {centre.x, _distanceFromFloor, centre.z};
}

// Without a panel the order still gets values: quality "0", an empty resolution and automatic
// lighting on.
void OctanePanoramaRenderController::InitPanoramaParams(PanoramaWebParams& data) const {
  const OctanePanoramaView* panel = view.Get();
  data.quality = std::to_string(panel ? panel->GetSelectedQualityLevel() : 0);
  data.resolution = panel ? panel->GetSelectedResolution() : std::string();
  data.SetAutoLighting(panel ? panel->IsAutoLighting() : true);
}

// Checks login, address and plan in turn, writes the project, then posts the order. The panorama
// comes as a handle by value because it can be destroyed while the coroutine waits.
engine::Task OctanePanoramaRenderController::CheckPermissionForRender(engine::Handle<Panorama> pan) {
  const engine::Handle<OctanePanoramaRenderController> self(this);
  if (!UserDataController::IsInited()) {
    engine::Log::Error("No user for render");
    ShowLoginAlert();
    co_return;
  }
  if (!_mgr.Exists()) _mgr = PlanManager::Inst;
  const std::string url = HttpConfigController::PanoramasUrl();
  HttpManager* http = HttpManager::Instance();
  if (!SecurePanoramaAddress(url) || !http || !_mgr.Exists()) {
    // SecurePanoramaAddress has logged its own refusal, so only the other two causes are logged
    // here.
    if (!http || !_mgr.Exists()) engine::Log::Error("No HTTP manager or plan for the panorama order");
    if (pan.Exists()) pan->DeletePanorama();
    ConnectionAlert();
    co_return;
  }
  std::string projectJson;
  try {
    // Writing the project can throw. Caught here, it ends the order with the marker removed and an
    // alert, before the loader appears or anything is sent.
    projectJson = _mgr->SerializeToJson(false);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The project cannot be written for the panorama: ") + e.what());
    if (pan.Exists()) pan->DeletePanorama();
    OrderAlert("Не удалось подготовить проект для рендера", "Ошибка рендера", false);
    co_return;
  }
  // Must precede MakeOrderForm, whose GetCameraPosition reads this flag.
  _useRoomCenterPosition = view.Exists() && view->IsUseRoomPosition();
  HttpFormFields form = MakeOrderForm(projectJson, _mgr->GetCurrentProjectName(),
                                      pan.Exists() ? pan->GetTransform().GetPosition() : engine::Vector3{});

  // Marks the panorama as being ordered. OnPermissionResult clears the flag; the failure path
  // deletes the marker instead.
  if (pan.Exists()) pan->SetRenderProcessFlag(true);
  // Lives in the coroutine frame, so it stays until the request has finished and goes on any way
  // out.
  const LoaderShown shown;
  HttpCallback onAnswer = [self, pan](const HttpResult& result) {
    // The marker may be gone by the time the answer arrives; the handlers accept a null panorama
    // for that reason.
    if (self.Exists()) self->OnPermissionResult(result, pan.Get());
  };
  HttpCallback onFailure = [self, pan](const HttpResult& result) {
    if (self.Exists()) self->OnPermissionResultError(result, pan.Get());
  };
  co_await http->PostFormRequest(url, std::move(form), std::move(onAnswer), std::move(onFailure));
}

HttpFormFields OctanePanoramaRenderController::MakeOrderForm(const std::string& projectJson,
                                                             const std::string& projectName,
                                                             const engine::Vector3& markerPosition) const {
  HttpFormFields form;
  AddUserFields(form, {"token", "user_id", "companyName"});
  SetFormField(form, "project_name", projectName);
  SetFormField(form, "user_id", UserDataController::UserID());
  SetFormField(form, "company", PanoramaCompanyName());
  SetFormField(form, "project_json", RenderProjectText::FromProjectJson(projectJson));
  PanoramaWebParams params;
  // Settings of a fast render replace the panel's quality, resolution and lighting. Light state
  // and camera position below are filled in the same way for both kinds of order.
  if (_fastPanoramaSettings) {
    params.resolution = _fastPanoramaSettings->resolution;
    params.quality = _fastPanoramaSettings->quality;
    params.renderAutoLighting = _fastPanoramaSettings->renderAutoLighting;
  } else {
    InitPanoramaParams(params);
  }
  const AutoIntensity* light = AutoIntensity::inst();
  // Without an AutoIntensity the light counts as not updated.
  params.SetLightAsDefault(light && light->LightWasUpdated);
  params.camPos = GetCameraPosition(markerPosition);
  SetFormField(form, "custom_parameter", engine::JsonUtility::ToJson(params));
  AddOrderHeaders(form);
  return form;
}

void OctanePanoramaRenderController::OnPermissionResult(const HttpResult& result, Panorama* pan) {
  // Cleared first, so that no way out of this method leaves the marker in the ordering state.
  if (pan) pan->SetRenderProcessFlag(false);
  // Error statuses of the service arrive here too: a refused account is told, not read as a reply.
  if (result.responseCode == 403) {
    OrderAlert("Подтвердите свой email", "Аккаунт не активирован", false);
    engine::Log::Error("The panorama order was refused (403): " + result.text);
    if (pan) pan->DeletePanorama();
    return;
  }
  try {
    const auto reply = engine::JsonUtility::FromJson<RenderPermissionResult>(result.text);
    engine::Log::Info("status = " + std::to_string(reply.status));
    // The test switch turns any readable answer into 2, queued. The reply is parsed before that,
    // so an unreadable one still ends in the error alert.
    const int status = _testRenderServer ? 2 : reply.status;
    // The texts serve the refusals: message and title for no free panorama slot, then the message
    // for a low balance.
    AnswerOrderStatus(status, reply.renderId,
                      {"Удалите любую панораму или добавьте количество слотов для панорам в личном кабинете",
                       "Превышен лимит панорам", "Пополните баланс, чтобы сделать панораму"});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error request from server ") + e.what());
    OrderAlert("Произошла ошибка на сервере. Попробуйте позднее", "Ошибка", false);
  }
  // The hidden marker has served its order whatever the answer was.
  if (pan) pan->DeletePanorama();
}

// Reached when the request itself failed. The marker goes first, then a 403 gets the account
// message and anything else the general connection alert.
void OctanePanoramaRenderController::OnPermissionResultError(const HttpResult& result, Panorama* pan) {
  if (pan) pan->DeletePanorama();
  if (result.responseCode == 403)
    OrderAlert("Подтвердите свой email", "Аккаунт не активирован", false);
  else
    ConnectionAlert();
  engine::Log::Error(result.error);
}

void OctanePanoramaRenderController::SetFastRender() {
  const std::optional<FastRenderChoice> choice = ChooseFastRender(ProductSystem::ProductCategory::PANORAMA);
  // No choice means nothing to offer, and the panel keeps what it shows.
  if (!choice) return;
  const int quality = choice->quality;
  const std::string& resolution = choice->resolution;
  const bool autoLight = choice->autoLight;
  FastRenderPanel* panel = fastRenderPanel.Get();
  if (!panel) {
    // With no panel to press a button on, the order is started at once.
    MakeAutoRender(quality, resolution, autoLight);
    return;
  }
  const engine::Handle<OctanePanoramaRenderController> self(this);
  // Captures copies, since the button may be pressed long after the local choice is gone.
  auto action = [self, quality, resolution, autoLight] {
    if (self.Exists()) self->MakeAutoRender(quality, resolution, autoLight);
  };
  if (!UserDataController::IsInited())
    panel->SetErrorPanoramaText("Необходимо авторизоваться!", action);
  else if (choice->balance == 0 || choice->balance < choice->price)
    panel->SetErrorPanoramaText("Пополните баланс!", action);
  else
    panel->SetFastPanoramaRenderButton(choice->qualityName, resolution, std::to_string(choice->price),
                                       std::to_string(choice->balance), autoLight, action);
}

void OctanePanoramaRenderController::MakeAutoRender(int quality, const std::string& resolution, bool autoLight) {
  if (!AutoRenderMayStart(quality, resolution, ProductSystem::ProductCategory::PANORAMA)) return;
  PanoramaWebParams fast;
  fast.quality = std::to_string(quality);
  fast.resolution = resolution;
  fast.SetAutoLighting(autoLight);
  // The override lasts just for the MakeRender call. MakeOrderForm uses it if the form is built
  // within that call; a form built later takes the panel's values.
  _fastPanoramaSettings = fast;
  if (_octanePanoramasManager.Exists()) _octanePanoramasManager->MakeRender();
  _fastPanoramaSettings.reset();
}

// The three origins (user, panel, refresh) send the same request; they differ in what
// GuestListRequest decides for a guest.
void OctanePanoramaRenderController::GetRenderesList() { GetRenderesList(ListRequest::ByUser); }

void OctanePanoramaRenderController::GetRenderesListForPanel() { GetRenderesList(ListRequest::ByPanel); }

void OctanePanoramaRenderController::GetRenderesList(ListRequest by) {
  // Any list request restarts the refresh wait, so a manual one is not followed at once by an
  // automatic one.
  m_fLastRefreshTime = engine::Time::GetTime();
  StartTask(GetRenderesListCoroutine(by));
}

void OctanePanoramaRenderController::GetPanoramasTempaltesList() {
  // Puts the mark far ahead so that OnUpdate does not replace the templates with the user's own
  // list. Asked for at time 50, the mark is 100050, and polling rests until that plus the delay
  // has passed, unless GetRenderesList or opening the panel resets it.
  m_fLastRefreshTime = engine::Time::GetTime() + 100000;
  StartTask(GetCompanyTemplatesPanoramasCoroutine());
}

engine::Task OctanePanoramaRenderController::GetRenderesListCoroutine(ListRequest by) {
  const engine::Handle<OctanePanoramaRenderController> self(this);
  // A guest has no list of their own: depending on the origin they are asked to log in, get the
  // company templates or get nothing. No request for the user's list is sent in any of these
  // cases.
  if (!UserDataController::IsInited()) {
    switch (GuestListRequest(by)) {
      case GuestAnswer::Ask:
        AskGuestForList(
            "Необходимо авторизоваться для того, чтобы получить список ваших панорам. Авторизоваться сейчас?", [self] {
              // Handed to the question as its way to the templates, which need no login.
              if (self.Exists()) self->GetPanoramasTempaltesList();
            });
        break;
      case GuestAnswer::Templates:
        GetPanoramasTempaltesList();
        break;
      case GuestAnswer::Nothing:
        break;
    }
    co_return;
  }
  // The company name becomes a path segment, so it is percent-encoded; a space in it would
  // otherwise break the address.
  const std::string url = HttpConfigController::PanoramasUrl() + "/" + engine::PercentEncode(PanoramaCompanyName());
  // A refused address ends here with a log entry; neither list event is raised.
  if (!SecurePanoramaAddress(url)) co_return;
  const LoaderShown shown;
  HttpResponseCallback onSuccess = [self](const HttpResponse& response) {
    if (self.Exists()) self->OnRendersListResult(ResultOf(response));
  };
  HttpResponseCallback onError = [self](const HttpResponse& response) {
    if (self.Exists()) self->OnRendersListError(ResultOf(response));
  };
  co_await Http::Get(url, Http::GetDefaultHeaders(UserDataController::GetJwtTokenOrEmpty()), std::move(onSuccess),
                     std::move(onError));
}

engine::Task OctanePanoramaRenderController::GetCompanyTemplatesPanoramasCoroutine() {
  const engine::Handle<OctanePanoramaRenderController> self(this);
  const std::string url = HttpConfigController::PanoramaTemplatesByCompanyUrl(PanoramaCompanyName());
  // Logged out the templates are asked for without headers; a token goes over https only.
  HttpHeaders headers;
  if (UserDataController::IsInited()) {
    if (!SecurePanoramaAddress(url)) co_return;
    headers = Http::GetDefaultHeaders(UserDataController::GetJwtTokenOrEmpty());
  }
  const LoaderShown shown;
  HttpResponseCallback onSuccess = [self](const HttpResponse& response) {
    if (self.Exists()) self->OnPanoramasTemplatesListResult(ResultOf(response));
  };
  HttpResponseCallback onError = [self](const HttpResponse& response) {
    // Templates share the error handler with the user's list, so listeners of
    // onPanoramaListLoadedError hear of both failures.
    if (self.Exists()) self->OnRendersListError(ResultOf(response));
  };
  co_await Http::Get(url, std::move(headers), std::move(onSuccess), std::move(onError));
}

// The whole reply is read before the event is raised, so listeners never get part of a list. An
// unreadable reply is only logged: the event stays silent and onPanoramaListLoadedError is not
// raised either.
void OctanePanoramaRenderController::ReadList(const HttpResult& result, engine::Event<const Entries&>& event) {
  try {
    const Entries entries = ReadPanoramaEntries(result.text);
    // The entries live only for this call; a listener that needs them later must copy them. A
    // standard exception thrown by a listener is caught below as well.
    event.Invoke(entries);
  } catch (const std::exception& e) {
    (void)e;
    engine::Log::Exception(std::current_exception(), GetTypeName());
  }
}

void OctanePanoramaRenderController::OnRendersListResult(const HttpResult& result) {
  ReadList(result, onPanoramaListLoaded);
}

void OctanePanoramaRenderController::OnPanoramasTemplatesListResult(const HttpResult& result) {
  ReadList(result, onPanoramaTemplatesLoaded);
}

void OctanePanoramaRenderController::OnRendersListError(const HttpResult& result) {
  // The account message comes in addition: logging and the error event follow for a 403 too.
  if (result.responseCode == 403) OrderAlert("Подтвердите свой email", "Аккаунт не активирован", false);
  engine::Log::Error(result.error);
  onPanoramaListLoadedError.Invoke(result.error);
}

// Company and user are not used; the id alone forms the address, and the login token names the
// account.
void OctanePanoramaRenderController::OnConfirmDeleteRender(const std::string& id, const std::string& /*company*/,
                                                           const std::string& /*userId*/,
                                                           std::function<void()> onDeleted) {
  StartTask(DeleteRender(id, std::move(onDeleted)));
}

// The id and callback are taken by value, because references to the caller's objects could dangle
// while the coroutine waits. A refused id or address ends it with a log entry, without calling
// onDeleted.
engine::Task OctanePanoramaRenderController::DeleteRender(std::string id, std::function<void()> onDeleted) {
  if (!PlainPanoramaId(id)) co_return;
  const std::string url = HttpConfigController::PanoramasUrl() + "/" + engine::PercentEncode(id);
  if (!SecurePanoramaAddress(url)) co_return;
  const engine::Handle<OctanePanoramaRenderController> self(this);
  const LoaderShown shown;
  // Named before the wait: the callbacks outlive the awaited expression's temporaries.
  std::function<void(const std::string&)> onSuccess = [self, onDeleted = std::move(onDeleted)](const std::string& text) {
    if (!self.Exists()) return;
    // The toast and the event come before the caller's own callback. If the controller is gone,
    // neither happens, although the panorama has been deleted.
    self->OnRenderDeleted(text);
    if (onDeleted) onDeleted();
  };
  HttpCallback onError = [self](const HttpResult& result) {
    // A failed request may carry no error text; then the reply body is reported instead.
    if (self.Exists()) self->OnRenderDeleteError(result.error.empty() ? result.text : result.error);
  };
  co_await Http::Delete(url, Http::GetDefaultHeaders(UserDataController::GetJwtTokenOrEmpty()), std::move(onSuccess),
                        std::move(onError));
}

void OctanePanoramaRenderController::OnRenderDeleted(const std::string& text) {
  DialogManager::ShowToast("Рендер удален");
  // Listeners receive the body of the service's reply, not the id of the deleted panorama.
  onPanoramaDeleted.Invoke(text);
}

void OctanePanoramaRenderController::OnRenderDeleteError(const std::string& text) {
  DialogManager::ShowToast("Ошибка удаления рендера");
  engine::Log::Error(text);
  // The user sees a general toast; the actual text goes to the log and the listeners.
  onPanoramaDeleteError.Invoke(text);
}

// Common end of the four template and public switches. With a refused address neither callback
// runs, so a caller must not wait for one of them.
void OctanePanoramaRenderController::Flag(const std::string& url, const std::string& jwtToken,
                                          ResponseCallback onSuccess, ResponseCallback onError) {
  if (!SecurePanoramaAddress(url)) return;
  StartTask(Http::Put(url, Http::GetDefaultHeaders(jwtToken), std::move(onSuccess), std::move(onError)));
}

void OctanePanoramaRenderController::MakePanoramaTemplate(const std::string& jwtToken, const std::string& id,
                                                          ResponseCallback onSuccess, ResponseCallback onError) {
  // The id is checked before the address is built from it. A refused id is logged and returns
  // without calling onSuccess or onError.
  if (PlainPanoramaId(id))
    Flag(HttpConfigController::MakePanoramaTemplateUrl(id), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctanePanoramaRenderController::MakePanoramaNotTemplate(const std::string& jwtToken, const std::string& id,
                                                             ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainPanoramaId(id))
    Flag(HttpConfigController::MakePanoramaNotTemplateUrl(id), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctanePanoramaRenderController::MakePanoramaPublic(const std::string& jwtToken, const std::string& id,
                                                        ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainPanoramaId(id))
    Flag(HttpConfigController::MakePanoramaPublicUrl(id), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctanePanoramaRenderController::MakePanoramaNotPublic(const std::string& jwtToken, const std::string& id,
                                                           ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainPanoramaId(id))
    Flag(HttpConfigController::MakePanoramaNotPulicUrl(id), jwtToken, std::move(onSuccess), std::move(onError));
}

namespace {

// Wraps a caller's callback into one that reads the reply first. An unreadable reply is logged and
// reaches neither onSuccess nor onError; an empty onSuccess is allowed. Exceptions from the
// callback itself are caught here as well.
HttpResponseCallback PanoramaEntriesReader(OctanePanoramaRenderController::EntriesCallback onSuccess) {
  return [onSuccess = std::move(onSuccess)](const HttpResponse& response) {
    try {
      std::vector<PanoramaResultEntry> list = ReadPanoramaEntries(response.text);
      if (onSuccess) onSuccess(std::move(list));
    } catch (const std::exception& e) {
      (void)e;
      // A free function has no GetTypeName, so the log tag is written out.
      engine::Log::Exception(std::current_exception(), "OctanePanoramaRenderController");
    }
  };
}

}  // namespace

// Unlike GetCompanyTemplatesPanoramasCoroutine, this needs an https address in every case, shows
// no loader and raises no event. The callbacks get no handle check here, so whatever they capture
// must outlive the request or be checked by the caller.
void OctanePanoramaRenderController::GetTemplatePanoramas(const std::string& company, const std::string& jwtToken,
                                                          EntriesCallback onSuccess, ResponseCallback onError) {
  const std::string url = HttpConfigController::PanoramaTemplatesByCompanyUrl(company);
  if (!SecurePanoramaAddress(url)) return;
  StartTask(Http::Get(url, Http::GetDefaultHeaders(jwtToken), PanoramaEntriesReader(std::move(onSuccess)),
                      std::move(onError)));
}

void OctanePanoramaRenderController::GetPublicPanoramas(int page, int perPage, const std::string& jwtToken,
                                                        EntriesCallback onSuccess, ResponseCallback onError) {
  // Page 2 with 20 per page gives "?page=2&count=20". Both numbers are passed on as they come,
  // without a range check.
  const std::string url = HttpConfigController::PublicPanoramasUrl() + "?page=" + std::to_string(page) +
                          "&count=" + std::to_string(perPage);
  if (!SecurePanoramaAddress(url)) return;
  StartTask(Http::Get(url, Http::GetDefaultHeaders(jwtToken), PanoramaEntriesReader(std::move(onSuccess)),
                      std::move(onError)));
}

void OctanePanoramaRenderController::ClearItems() {
  // This and the calls below forward to the view and do nothing without one.
  if (view.Exists()) view->ClearItems();
}
void OctanePanoramaRenderController::ClearTemplatesItems() {
  if (view.Exists()) view->ClearTemplatesItems();
}
void OctanePanoramaRenderController::SetContainer(engine::Transform* container) {
  if (view.Exists())
    view->SetContainer(container ? engine::ui::RectTransform::Of(container->GetSceneObject()) : nullptr);
}
// No view counts as not shown.
bool OctanePanoramaRenderController::IsViewShowen() const { return view.Exists() && view->IsShown(); }

}  // namespace DuduverudIzeriv::OctaneNetwork
