/*
 * Takes a render order from the view's controls to the service and back. Choices of quality,
 * resolution and lighting are written to _renderData, and MakeOrderForm reads them there when the
 * order is sent. Manual and automatic orders meet in CheckAndMakeRender, which may first ask about
 * local textures; CheckPermissionForRender then fetches the servers, checks the login, serializes
 * the plan and posts the form, and the reply goes to the base class's AnswerOrderStatus. Product,
 * balance and login events refresh the prices and the fast render panel. Network callbacks test a
 * handle to the controller before using it.
 */
#include "renders/orders/OctaneRenderController.h"

#include <exception>
#include <map>
#include <optional>

#include "content/CatalogLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightsManager.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/UserDataController.h"
#include "net/UserProfileManager.h"
#include "plan/PlanManager.h"
#include "renders/orders/ProductService.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/ui/RenderCameraSettings.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

using engine::ui::DialogManager;

}  // namespace

bool OctaneRenderController::SecureAddress(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  engine::Log::Error("The login token is sent to https addresses only, not to " + url);
  return false;
}

void OctaneRenderController::OnCreate() {
  OctaneRenderBaseController::OnCreate();
  if (OctaneRenderView* view = _renderView.Get()) {
    view->onStart.Add({this, &OctaneRenderController::GetRenderesListForPanel});
    view->onUpdateList.Add({this, &OctaneRenderController::UpdateRenderList});
    // The lambdas stay registered with the view, so they capture a handle and test it on each call
    // instead of relying on this controller still being there.
    const engine::Handle<OctaneRenderController> self(this);
    view->onSelectQuality.Add([self](int quality) {
      if (!self.Exists()) return;
      if (self->_renderData.Exists()) self->_renderData->RenderQuality(quality);
      self->OnUpdateCost();
    });
    view->onSelectResolution.Add([self](std::string resolution) {
      if (!self.Exists()) return;
      // The data is updated before the cost, because OnUpdateCost reads the resolution back from
      // _renderData; in the other order the price shown would be that of the previous resolution.
      if (self->_renderData.Exists()) self->_renderData->RenderResolution(std::move(resolution));
      self->OnUpdateCost();
    });
    view->onUseAutoLight.Add([self](bool use) {
      if (self.Exists() && self->_renderData.Exists()) self->_renderData->SetAutoLighting(use);
    });
  }
  // Sets the flag whatever value it held before. While it is true, CheckPermissionForRender skips
  // the server list and OnPermissionResult treats each readable reply as status 1.
  _testRenderServer = false;
  SubscribeViewer();
}

void OctaneRenderController::OnEnable() {
  if (_renderView.Exists())
    _renderView->LockViewRenderButton(!_renderData.Exists() || !_renderData->LastRender.Exists());
}

void OctaneRenderController::OnStart() {
  OctaneRenderBaseController::OnStart();
  if (ProductSystem::ProductService* products = ProductSystem::ProductService::inst())
    products->OnProductsLoaded.Add({this, &OctaneRenderController::UpdateViewDropdowns});
  // Called once directly as well, since the products may have loaded before the subscription. If
  // they have not, the default names fill the lists until OnProductsLoaded arrives.
  UpdateViewDropdowns();
  if (UserProfileManager* profiles = UserProfileManager::Instance()) {
    const engine::Handle<OctaneRenderController> self(this);
    profiles->onBalanceLoaded.Add([self](UserProfile) {
      if (self.Exists()) self->OnUpdateCost();
    });
    if (_renderView.Exists())
      _renderView->onEnable.Add([] {
        // The profiles are looked up when the view opens, not captured at start, so this lambda
        // depends on no object's lifetime.
        if (UserProfileManager* p = UserProfileManager::Instance()) p->LoadBalanceIfEmpty();
      });
  }
  if (_renderView.Exists()) _renderView->onShowCameraSettings.Add({this, &OctaneRenderController::ShowCameraSettings});
  // The refresh delay counts from here, so the first periodic request waits its full length.
  m_fLastRefreshTime = engine::Time::GetTime();
  if (fastRenderPanel.Exists()) fastRenderPanel->onEnableEvent.Add({this, &OctaneRenderController::SetFastRender});
}

void OctaneRenderController::OnDestroy() {
  if (ProductSystem::ProductService* products = ProductSystem::ProductService::Instance())
    products->OnProductsLoaded.Remove({this, &OctaneRenderController::UpdateViewDropdowns});
  OctaneRenderBaseController::OnDestroy();
}

// Follows unfinished renders while the view is visible. With a delay of 10 and a last refresh at
// 100, time 105 returns early, and time 111 asks for the list if some render is not ready and
// moves the mark to 111. While the view is hidden the mark moves along with each update, so
// reopening it starts a full delay again.
void OctaneRenderController::OnUpdate() {
  const OctaneRenderView* view = _renderView.Get();
  const float now = engine::Time::GetTime();
  if (view && view->GetSceneObject().ActiveSelf() && view->GetSceneObject().ActiveInHierarchy()) {
    if (!(m_fLastRefreshTime < now - m_iListRefreshDelay)) return;
    if (_renderData.Exists() && _renderData->HaveSomeNotReadyRenders())
      StartTask(GetMyRenderesListCoroutine(ListRequest::ByRefresh));
  }
  m_fLastRefreshTime = now;
}

void OctaneRenderController::UpdateViewDropdowns() {
  OctaneRenderView* view = _renderView.Get();
  if (!view) return;
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  // Until the products are loaded the user still gets entries to choose from, taken from the
  // default names.
  if (products && products->ProductsLoaded()) {
    view->FillResolutionDropdown(products->GetRenderResolutionNames());
    view->FillQualityDropdown(products->GetRenderQualityNames());
  } else {
    view->FillResolutionDropdown(defaultResolutionNames);
    view->FillQualityDropdown(defaultQualityNames);
  }
}

void OctaneRenderController::OnUpdateCost() {
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  const UserProfileManager* profiles = UserProfileManager::Instance();
  if (!products || !profiles) return;
  if (OctaneRenderView* view = _renderView.Get()) {
    const std::string resolution = _renderData.Exists() ? _renderData->RenderResolution() : std::string();
    // The quality comes from the view by name, while the resolution comes from the render data;
    // without data the resolution is empty.
    view->SetCost(products->GetRenderPrice(view->GetQualityName(), resolution), profiles->GetUserTotalBalance());
  }
  // The test that the panel exists must stay: without a panel SetFastRender goes straight to an
  // order, so a mere balance reload would start a render.
  if (fastRenderPanel.Exists() && fastRenderPanel->GetSceneObject().ActiveInHierarchy()) SetFastRender();
}

void OctaneRenderController::SetFastRender() {
  const std::optional<FastRenderChoice> choice = ChooseFastRender(ProductSystem::ProductCategory::RENDER);
  if (!choice) return;
  const int quality = choice->quality;
  const std::string& resolution = choice->resolution;
  const bool autoLight = choice->autoLight;
  FastRenderPanel* panel = fastRenderPanel.Get();
  // With no panel to confirm on, calling this method is itself the order.
  if (!panel) {
    MakeAutoRender(quality, resolution, autoLight);
    return;
  }
  const engine::Handle<OctaneRenderController> self(this);
  // Captured by value: resolution is a reference into the local choice, which is gone by the time
  // the button is pressed, so the lambda needs its own copy.
  auto action = [self, quality, resolution, autoLight] {
    if (self.Exists()) self->MakeAutoRender(quality, resolution, autoLight);
  };
  // Login is tested before money, because a guest's balance says nothing useful. A balance of 40
  // against a price of 50 gives the balance message and 50 gives the button, but 0 gives the
  // message even at price 0. Both error states keep the same action, whose AutoRenderMayStart
  // repeats the checks and explains a refusal.
  if (!UserDataController::IsInited())
    panel->SetErrorRenderText("Необходимо авторизоваться!", action);
  else if (choice->balance == 0 || choice->balance < choice->price)
    panel->SetErrorRenderText("Пополните баланс!", action);
  else
    panel->SetFastRenderButton(choice->qualityName, resolution, std::to_string(choice->price),
                               std::to_string(choice->balance), autoLight, action);
}

void OctaneRenderController::MakeAutoRender(int quality, const std::string& resolution, bool autoLight) {
  // Checked before the settings are written, so a refused automatic render leaves the user's own
  // choices in _renderData untouched.
  if (!AutoRenderMayStart(quality, resolution, ProductSystem::ProductCategory::RENDER)) return;
  if (OctaneRenderData* data = _renderData.Get()) {
    data->RenderQuality(quality);
    data->RenderResolution(resolution);
    data->SetAutoLighting(autoLight);
  }
  CheckAndMakeRender();
}

void OctaneRenderController::CheckAndMakeRender() {
  // True means that the question is on screen and this attempt ends; «Продолжить» resumes it
  // through ForceMakeRender. That path skips this check, since the textures are still local and
  // the question would otherwise come up again without end.
  if (CheckLocalTextures()) return;
  StartTask(CheckPermissionForRender());
}

void OctaneRenderController::ForceMakeRender() { StartTask(CheckPermissionForRender()); }

bool OctaneRenderController::CheckLocalTextures() {
  MaterialsManager* materials = MaterialsManager::inst();
  if (!materials) return false;
  const auto local = materials->GetUsedLocalTextures();
  if (local.empty()) return false;
  std::string list;
  // Keys are joined with a separator after each one, so two textures read "wood, tile, " with the
  // trailing comma kept.
  for (const auto& [key, container] : local) list += key + ", ";
  const engine::Handle<OctaneRenderController> self(this);
  OrderAlert("Следующие локальные текстуры не попадут в рендер (замените их на облачные): " + list, "", true, "Продолжить",
        [self] {
          if (self.Exists()) self->ForceMakeRender();
        });
  return true;
}

engine::Task OctaneRenderController::GetServerRendersListCoroutine() {
  const std::string url = HttpConfigController::RenderServers();
  if (!SecureAddress(url)) co_return;
  HttpManager* http = HttpManager::Instance();
  if (!http) {
    engine::Log::Error("No HTTP manager for the render servers");
    co_return;
  }
  HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"},
                      {"Accept", "application/json"},
                      {"Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty()}};
  const engine::Handle<OctaneRenderController> self(this);
  // Declared after the early returns, so a refused address or missing HTTP manager never shows the
  // loader. It lives in the coroutine's frame until the request ends.
  const LoaderShown shown;
  co_await http->GetRequest(
      url, std::move(headers),
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnRecieveRenderServersList(result.text);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnRecieveRenderServersListError(result);
      });
}

void OctaneRenderController::OnRecieveRenderServersListError(const HttpResult& httpResult) {
  // The body of the reply is logged when the error text is empty, so the log line still carries
  // what the server said.
  engine::Log::Error(httpResult.error.empty() ? httpResult.text : httpResult.error);
}

void OctaneRenderController::GetServerRendersList() { StartTask(GetServerRendersListCoroutine()); }

engine::Task OctaneRenderController::CheckPermissionForRender() {
  const engine::Handle<OctaneRenderController> self(this);
  // The list is awaited first so that AnswerOrderStatus knows whether the server works online. A
  // failed list does not stop the order: the previous server choice, or none, is used.
  if (!_testRenderServer) co_await GetServerRendersListCoroutine();
  // The controller may have been destroyed while the list was loading, so the handle is tested
  // before any member is touched again.
  if (!self.Exists()) co_return;
  if (!UserDataController::IsInited()) {
    engine::Log::Error("No user for render");
    ShowLoginAlert();
    UnlockRender();
    co_return;
  }
  const std::string url = HttpConfigController::RenderersUrl();
  if (!SecureAddress(url)) {
    ConnectionAlert();
    co_return;
  }
  HttpManager* http = HttpManager::Instance();
  if (!http || !_mgr.Exists()) {
    engine::Log::Error("No HTTP manager or plan for the render order");
    ConnectionAlert();
    co_return;
  }
  // Done before MakeOrderForm, which puts the render data's JSON into the order.
  if (AutoIntensity* light = AutoIntensity::inst(); light && _renderData.Exists())
    _renderData->SetLightAsDefault(light->LightWasUpdated);

  std::string projectJson;
  try {
    projectJson = _mgr->SerializeToJson(false);
  } catch (const std::exception& e) {
    // Nothing is sent without the project; the user is told instead of waiting for a render.
    engine::Log::Error(std::string("The project cannot be written for the render: ") + e.what());
    OrderAlert("Не удалось подготовить проект для рендера", "Ошибка рендера", false);
    UnlockRender();
    co_return;
  }
  HttpFormFields form = MakeOrderForm(projectJson);

  // Covers the order request alone; the loader of the server list ended with its own coroutine.
  const LoaderShown shown;
  co_await http->PostFormRequest(
      url, std::move(form),
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnPermissionResult(result);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnPermissionResultError(result);
      });
}

// Without render data the form still has all its fields, with quality "0" and empty resolution and
// custom_parameter; the same goes for a missing catalog loader and company. The project is not
// sent as serialized but passes through RenderProjectText first.
HttpFormFields OctaneRenderController::MakeOrderForm(const std::string& projectJson) const {
  HttpFormFields form;
  AddUserFields(form, {"token", "user_id", "companyName"});
  SetFormField(form, "project_json", RenderProjectText::FromProjectJson(projectJson));
  const OctaneRenderData* data = _renderData.Get();
  SetFormField(form, "quality", std::to_string(data ? data->RenderQuality() : 0));
  SetFormField(form, "resolution", data ? data->RenderResolution() : std::string());
  const CatalogLoader* loader = CatalogLoader::Instance();
  SetFormField(form, "company", loader ? loader->GetCompanyName() : std::string());
  SetFormField(form, "custom_parameter", data ? data->GetDataJson() : std::string());
  AddOrderHeaders(form);
  return form;
}

void OctaneRenderController::OnPermissionResult(const HttpResult& httpResult) {
  // The whole answer is inside the try block, so a reply that is not valid JSON ends in the server
  // error alert and is not mistaken for a status.
  try {
    engine::Log::Info(httpResult.text);
    const auto result = engine::JsonUtility::FromJson<RenderPermissionResult>(httpResult.text);
    const int status = _testRenderServer ? 1 : result.status;
    AnswerOrderStatus(status, result.renderId,
                      {"Удалите любой рендер или добавьте количество слотов для рендеров в личном кабинете",
                       "Превышен лимит рендеров", "Пополните баланс, чтобы сделать рендер"});
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error request from server ") + e.what());
    OrderAlert("Произошла ошибка на сервере. Попробуйте позднее", "Ошибка", false);
  }
}

void OctaneRenderController::OnPermissionResultError(const HttpResult& httpResult) {
  ConnectionAlert();
  engine::Log::Error(httpResult.error);
}

void OctaneRenderController::ShowCameraSettings() {
  RenderCameraSettingsController* settings = RenderCameraSettingsController::Instance();
  if (!settings) return;
  const engine::Handle<OctaneRenderController> self(this);
  // The order starts from the camera window's callback, so the question about local textures comes
  // after the cameras have been dealt with.
  settings->ShowRenderCamerasSettingsView([self] {
    if (self.Exists()) self->CheckAndMakeRender();
  });
}

// Resets the status line and the button of the view and sends no request. Without a logged-in user
// even that is skipped and the attempt is logged.
void OctaneRenderController::CancelRender() {
  if (!UserDataController::GetUser() || !UserDataController::IsInited()) {
    engine::Log::Error("No user for cancel render");
    return;
  }
  UnlockRender();
}

void OctaneRenderController::UnlockRender() {
  if (OctaneRenderView* view = _renderView.Get()) {
    view->SetStatus("Рендер не запущен");
    view->LockViewRenderButton(false);
  }
}

engine::Task OctaneRenderController::MakeRequesCoroutine() {
  co_await engine::NextFrame();
  MakeRender();
}

// AnswerOrderStatus in the base class reaches this override through the virtual call, which is how
// a queued order's time gets onto the view. The base call also stores it in lastTimeRender.
std::string OctaneRenderController::SetStatus() {
  std::string text = OctaneRenderBaseController::SetStatus();
  if (_renderView.Exists()) _renderView->SetStatus(text);
  return text;
}

void OctaneRenderController::OnAuthorize(bool /*authorized*/) {
  // The flag is ignored because SetFastRender asks for the login state itself. As in OnUpdateCost,
  // the panel must exist and be visible, or logging in would place an order.
  if (fastRenderPanel.Exists() && fastRenderPanel->GetSceneObject().ActiveInHierarchy()) SetFastRender();
}

}  // namespace DuduverudIzeriv::OctaneNetwork
