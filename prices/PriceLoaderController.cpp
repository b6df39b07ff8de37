/*
 * Turns a button press, a hook call or an event into a price request and hands the result to the
 * price manager. JSON answers are applied at once through UpdateCurrentPriceByJson. Excel prices
 * from the price API take two requests, one for the PriceResponse and one for the file it
 * describes; TakeInExcelPrice then offers the save dialog, applies the kept file if the view asks
 * for it, and stores the response in the settings. A role-price check compares the server's answer
 * with that stored response. OnStart finds the collaborators, and several flows reach the manager
 * through the held handle alone.
 */
#include "prices/PriceLoaderController.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>

#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "net/ApiPriceController.h"
#include "net/AppConfig.h"
#include "net/AuthorizationController.h"
#include "net/UserDataController.h"
#include "prices/ApiPriceNetController.h"
#include "prices/ExelManager.h"
#include "prices/IPriceFunctionality.h"
#include "prices/PriceLoaderMessages.h"
#include "prices/PriceLoaderView.h"

namespace DuduverudIzeriv {

using namespace price_messages;

namespace {

using KeyAction = void (PriceLoaderController::*)(const std::string&);
using Action = void (PriceLoaderController::*)();

// The price dialog with its buttons bound to the controller (the export button only when given;
// the personal-account one always updates from the personal price), under the given text.
void ShowPriceChoice(PriceLoaderController& controller, PriceLoaderView* view, KeyAction personal, Action ordinary,
                     Action exportPrice, void (PriceLoaderView::*setText)()) {
  if (!view) return;
  // The callbacks run on later clicks, so they hold a handle and test it: a click after the
  // controller is gone does nothing.
  const engine::Handle<PriceLoaderController> self(&controller);
  // A null action becomes an empty function. The JSON dialog passes nullptr for the export price,
  // so the view receives no callback for it.
  auto bind = [self](Action action) -> std::function<void()> {
    if (!action) return {};
    return [self, action] {
      if (self.Exists()) (self.Get()->*action)();
    };
  };
  view->SetCallbacks(
      [self, personal](const std::string& key) {
        if (self.Exists()) (self.Get()->*personal)(key);
      },
      bind(ordinary), bind(exportPrice), bind(&PriceLoaderController::UpdatePricesFromPersonalPrice));
  view->Show();
  (view->*setText)();
}

// With no IPriceFunctionality provided the answer is false, and LoadPriceFile then goes straight
// to the ordinary price without opening the dialog.
bool CanDownloadPersonPrice() {
  const IPriceFunctionality* f = Provider<IPriceFunctionality>::Get();
  return f && f->CanDownloadPersonPriceFlag();
}
bool CanUpdateePersonalPricFromJson() {
  const IPriceFunctionality* f = Provider<IPriceFunctionality>::Get();
  return f && f->CanUpdateePersonalPricFromJsonFlag();
}
// Also false without a provider, in which case UpdateRetailPrice starts no request.
bool DefaultRetailPrice() {
  const IPriceFunctionality* f = Provider<IPriceFunctionality>::Get();
  return f && f->DefaultRetailPriceFlag();
}

}  // namespace

/* PersonalPriceRouters */

void PersonalPriceRouters::AddRouter(const std::string& router) {
  // Keeps the list free of duplicates. RemoveRouter erases the first match alone, so a router
  // added twice would still count as personal after its removal.
  if (!ContainsRouter(router)) routers.push_back(router);
}
bool PersonalPriceRouters::ContainsRouter(const std::string& router) const {
  return std::find(routers.begin(), routers.end(), router) != routers.end();
}
void PersonalPriceRouters::RemoveRouter(const std::string& router) {
  const auto it = std::find(routers.begin(), routers.end(), router);
  // A router that is not in the list is ignored; erasing the end iterator would be undefined
  // behaviour.
  if (it != routers.end()) routers.erase(it);
}

/* LIFECYCLE */

void PriceLoaderController::OnCreate() {
  MonoSingleton<PriceLoaderController>::OnCreate();
  // Done at creation so that the hooks are there before OnStart runs. If the manager does not
  // exist yet, this call does nothing and OnStart repeats it.
  FillPriceManagerHooks();
}

void PriceLoaderController::FillPriceManagerHooks() {
  engine::Handle<PriceLoaderController> self(this);
  ExelManager* manager = ExelManager::Instance();
  // The hook tested here is the last one assigned below, so finding it set means the whole group
  // has been filled. A new hook must be added before it, or the test no longer stands for the full
  // set.
  if (!manager || manager->updateRolePriceFromAdminApi) return;
  manager->autoUpdatePricesFromPersonalPrice = [self](ExelCatalog::ExelRouter& router) {
    if (self.Exists()) self->AutoUpdatePricesFromPersonalPrice(router);
  };
  manager->resetChachedPrice = [self] {
    if (self.Exists()) self->ResetChachedPrice();
  };
  manager->uploadPersonalJsonPrice = [self](const std::string& text, const std::string& router,
                                            const std::string& company) {
    if (self.Exists()) self->UploadPersonalJsonPrice(text, router, company);
  };
  manager->uploadPersonalExcelPrice = [self](const std::string& base64, const std::string& router,
                                             const std::string& company, const std::string& fileName) {
    if (self.Exists()) self->UploadPersonalExсelPrice(base64, router, company, fileName);
  };
  manager->hasCompanyRolePrice = [] { return AppConfigQueries::HasCompanyRolePrice(); };
  manager->updateRolePriceFromAdminApi = [self](std::function<void(bool)> onHasUpdate) {
    if (self.Exists()) self->UpdateRolePriceFromAdminApi(std::move(onHasUpdate));
  };
}

void PriceLoaderController::OnStart() {
  if (!apiPriceController.Exists()) apiPriceController = ApiPriceController::Instance();
  if (!apiPriceNetController.Exists()) apiPriceNetController = ApiPriceNetController::Instance();
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  // Has an effect when the manager was missing at creation; otherwise the guard inside returns at
  // once.
  FillPriceManagerHooks();
  // Read before the subscription below, because UpdateRetailPrice looks at these routers to decide
  // whether the retail price may be loaded over the personal ones.
  LoadPersonalPriceRoutersFromPlayerPrefs();
  // The flag keeps a repeated start from adding the handler twice, and tells OnDestroy whether
  // there is anything to remove.
  if (ExelManager* manager = exelManager.Get(); manager && !subscribed_) {
    manager->onCatalogsPriceInited.Add({this, &PriceLoaderController::UpdateRetailPrice});
    subscribed_ = true;
  }
}

void PriceLoaderController::OnDestroy() {
  if (ExelManager* manager = exelManager.Get(); manager && subscribed_)
    manager->onCatalogsPriceInited.Remove({this, &PriceLoaderController::UpdateRetailPrice});
  subscribed_ = false;
  // The instance is cleared by its own object alone, so destroying a duplicate leaves the
  // registered controller in place.
  if (Instance() == this) ClearInstance();
}

std::string PriceLoaderController::CompanyName() const {
  // The held loader comes first. The lookup below serves calls made before OnStart has filled the
  // handle, and without any loader the name is empty.
  if (const CatalogLoader* loader = catalogLoader.Get()) return loader->CompanyName();
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->CompanyName() : std::string();
}

ApiPriceNetController* PriceLoaderController::Api() {
  // Looks the client up again when the handle is empty or its object is gone, so a client created
  // after OnStart is still found. Callers must handle null; the error is already logged here.
  if (!apiPriceNetController.Exists()) apiPriceNetController = ApiPriceNetController::Instance();
  ApiPriceNetController* api = apiPriceNetController.Get();
  if (!api) engine::Log::Error("[PriceLoaderController] No price API client in the scene");
  return api;
}

bool PriceLoaderController::UseAdminApi() const {
  const ExelManager* manager = exelManager.Get();
  if (!manager) manager = ExelManager::Instance();
  // Tests whether a value is configured, not whether it is true: a configured false wins over this
  // component's own true.
  if (manager && manager->useAdminApi) return *manager->useAdminApi;
  return useAdminApi;
}

void PriceLoaderController::UpdateRetailPrice() {
  // Runs when the manager reports its catalog prices ready. One router with personal prices is
  // enough to hold the retail load back, whichever router the retail price is for.
  if (DefaultRetailPrice() && !personalPriceRouters.HaveRouters()) LoadRetailPriceInfoWithJsonFromAdminApi();
}

/* THE DIALOG */

void PriceLoaderController::LoadPriceFile() {
  if (!CanDownloadPersonPrice()) {
    DownloadOrdynaryPrice();
    return;
  }
  // The typed key goes to DownloadPrice, the other two buttons to the ordinary and export
  // downloads. Whether the API or the legacy server is used is decided on the click, not when the
  // dialog opens.
  ShowPriceChoice(*this, priceLoaderView.Get(), &PriceLoaderController::DownloadPrice,
                  &PriceLoaderController::DownloadOrdynaryPrice, &PriceLoaderController::DownloadExportPrice,
                  &PriceLoaderView::SetLoadPriceText);
}

void PriceLoaderController::UpdatePriceFromJson() {
  if (!CanUpdateePersonalPricFromJson()) {
    UpdateDefaultPriceFromJson();
    return;
  }
  // UpdatePriceFromJson is overloaded; the KeyAction parameter type selects the version taking a
  // key string, not this one without parameters.
  ShowPriceChoice(*this, priceLoaderView.Get(), &PriceLoaderController::UpdatePriceFromJson,
                  &PriceLoaderController::UpdateDefaultPriceFromJson, nullptr, &PriceLoaderView::SetUpdateJsonText);
}

/* API OR LEGACY */

void PriceLoaderController::DownloadPrice(const std::string& key) {
  if (UseAdminApi())
    DownloadPriceFromAdminApi(key);
  else
    DownloadPriceFromOldServer(key);
}

void PriceLoaderController::DownloadOrdynaryPrice() {
  if (UseAdminApi()) {
    DownloadRetailPriceInfoFromAdminApi();
    return;
  }
  // The legacy path leaves the whole download to the manager, so the dialog is closed here at
  // once. The API path above returns before this and leaves the dialog as it is.
  if (ExelManager* manager = exelManager.Get()) manager->LoadPriceTemplatesFromServer();
  if (PriceLoaderView* view = priceLoaderView.Get()) view->Hide();
}

void PriceLoaderController::DownloadExportPrice() {
  if (UseAdminApi()) {
    engine::Log::Info("Download export price from admin api");
    LoadTemplatePriceInfoWithJsonByAdminApi();
    return;
  }
  if (ExelManager* manager = exelManager.Get()) manager->LoadExportTemplates();
}

void PriceLoaderController::UpdateDefaultPriceFromJson() {
  if (UseAdminApi()) {
    LoadRetailPriceInfoWithJsonFromAdminApi();
    return;
  }
  // The task is started on the manager, whose coroutine it is, so it is not tied to this
  // controller.
  if (ExelManager* manager = exelManager.Get()) manager->StartTask(manager->LoadPriceFromServer());
}

void PriceLoaderController::UpdatePriceFromJson(const std::string& key) {
  if (UseAdminApi())
    UpdateKeyPriceByJsonFromAdminApi(key);
  else
    UpdateJsonPriceByKeyFromOldServer(key);
}

/* PRICE API FLOWS */

namespace {

// The shared start of the three Excel flows: loader, request, the file chain or the error toast.
void StartExcelFlow(PriceLoaderController& loader, PriceType type, const std::string& key, const char* errorToast) {
  // A free function cannot call the private Api(), so the client is looked up directly. The test
  // precedes ShowLoader, since an early return after it would leave the loader on screen.
  ApiPriceNetController* api = ApiPriceNetController::Instance();
  if (!api) return;
  ShowLoader();
  engine::Handle<PriceLoaderController> self(&loader);
  const std::string toast = errorToast;
  loader.StartTask(api->LoadPriceInfo(
      loader.CompanyName(), ContentFormat::EXCEL, type, key,
      [self](const PriceResponse& price) {
        // The loader stays up here on purpose: the file request follows, and the later steps of
        // the chain hide it on success and on failure.
        if (self.Exists()) self->OnSuccessDownloadPriceInfoWithFile(price);
      },
      [toast](const std::string&) {
        HideLoader();
        Toast(toast);
      }));
}

}  // namespace

void PriceLoaderController::DownloadPriceFromAdminApi(const std::string& key) {
  StartExcelFlow(*this, PriceType::KEY_PRICE, key, "Ошибка! Проверьте ключ");
}

void PriceLoaderController::DownloadRetailPriceInfoFromAdminApi() {
  StartExcelFlow(*this, PriceType::RETAIL, "", "Ошибка");
}

void PriceLoaderController::LoadTemplatePriceInfoWithJsonByAdminApi() {
  StartExcelFlow(*this, PriceType::TEMPLATE, "", "Ошибка");
}

void PriceLoaderController::UpdateKeyPriceByJsonFromAdminApi(const std::string& priceKey) {
  ApiPriceNetController* api = Api();
  if (!api) return;
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceInfo(
      CompanyName(), ContentFormat::JSON, PriceType::KEY_PRICE, priceKey,
      [self](const PriceResponse& price) {
        if (!self.Exists()) return;
        // The user typed a key and waits for an answer, so both outcomes are told. False means
        // that the answer held no JSON, that there is no manager, or that the manager did not
        // apply the price.
        Toast(self->UpdateCurrentPriceByJson(price) ? "Цены обновлены" : "Ошибка! Не удалось обновить цены");
      },
      [](const std::string&) { Toast("Ошибка! Проверьте ключ"); }));
}

void PriceLoaderController::UpdatePersonalPriceByJsonFromAdminApi() {
  ApiPriceNetController* api = Api();
  if (!api) return;
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceInfo(
      CompanyName(), ContentFormat::JSON, PriceType::PERSONAL, "",
      [self](const PriceResponse& price) {
        // An answer that could not be applied passes without a toast here, unlike the key flow
        // above.
        if (self.Exists() && self->UpdateCurrentPriceByJson(price)) Toast("Цены обновлены");
      },
      [](const std::string&) { Toast("Ошибка! Проверьте ключ"); }));
}

void PriceLoaderController::LoadRetailPriceInfoWithJsonFromAdminApi() {
  ApiPriceNetController* api = Api();
  if (!api) return;
  Toast("Идет загрузка цен");
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceInfo(
      CompanyName(), ContentFormat::JSON, PriceType::RETAIL, "",
      [self](const PriceResponse& price) {
        if (!self.Exists()) return;
        // A price that was not applied is visible in the log alone; the toast is kept for success.
        const bool applied = self->UpdateCurrentPriceByJson(price);
        engine::Log::Info(std::string("LoadRetailPriceInfoWithJsonFromAdminApi result ") + (applied ? "True" : "False"));
        if (applied) Toast("Цены обновлены");
      },
      [](const std::string&) { Toast("Ошибка загрузки цен"); }));
}

// The awaitable form of the retail load, for callers that must continue after the price has been
// handled. It shows no toasts: the result and a failed request go to the log.
engine::Task PriceLoaderController::LoadRetailPriceInfoWithJsonFromAdminApiTask() {
  ApiPriceNetController* api = Api();
  if (!api) co_return;
  engine::Handle<PriceLoaderController> self(this);
  co_await api->LoadPriceInfo(
      CompanyName(), ContentFormat::JSON, PriceType::RETAIL, "",
      [self](const PriceResponse& price) {
        if (!self.Exists()) return;
        const bool applied = self->UpdateCurrentPriceByJson(price);
        engine::Log::Info(std::string("LoadRetailPriceInfoWithJsonFromAdminApi result ") + (applied ? "True" : "False"));
      },
      [](const std::string& error) { engine::Log::Error("Ошибка загрузки цен " + error); });
}

bool PriceLoaderController::UpdateCurrentPriceByJson(const PriceResponse& priceResponse) {
  // An answer without JSON leaves the current prices untouched and counts as not applied.
  if (priceResponse.json.empty()) return false;
  ExelManager* manager = exelManager.Exists() ? exelManager.Get() : ExelManager::Instance();
  return manager && manager->ApplyJsonPriceForRouter(priceResponse.routerName, priceResponse.json);
}

/* THE EXCEL FILE CHAIN */

void PriceLoaderController::OnSuccessDownloadPriceInfoWithFile(const PriceResponse& priceResponse) {
  ApiPriceNetController* api = Api();
  if (!api) {
    // StartExcelFlow left the loader on screen, so this early exit has to take it down.
    HideLoader();
    return;
  }
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceFile(
      priceResponse,
      [self](const PriceResponse& price, const std::vector<std::uint8_t>& data) {
        if (self.Exists()) self->OnSuccessDownloadExcelPrice(price, data);
      },
      [](const std::string&) {
        HideLoader();
        Toast("Ошибка");
      }));
}

void PriceLoaderController::OnSuccessDownloadExcelPrice(const PriceResponse& priceResponse,
                                                        const std::vector<std::uint8_t>& data) {
  // The loader goes before the save dialog opens, so that it does not cover the time the user
  // spends choosing a path.
  HideLoader();
  TakeInExcelPrice(priceResponse, data);
}

void PriceLoaderController::TakeInExcelPrice(const PriceResponse& priceResponse, const std::vector<std::uint8_t>& data) {
  engine::Handle<PriceLoaderController> self(this);
  // A router "R1" with format "xlsx" gives the pattern "*.xlsx" and the suggested file name
  // "R1.xlsx". The router name is copied into the callback because the response is a reference
  // that may be gone when the dialog answers.
  SaveExcelPriceFileToLocal(data, priceResponse.routerName, "*." + priceResponse.format,
                            [self, router = priceResponse.routerName](const std::string& path) {
                              // An empty path means that nothing was written, so there is no file
                              // to apply.
                              if (!self.Exists() || path.empty()) return;
                              const PriceLoaderView* view = self->priceLoaderView.Get();
                              // The view decides whether a saved file also becomes the current
                              // price. Without a view the file is just kept on disk.
                              if (view && view->UpdateAfterLoadStatus())
                                if (ExelManager* manager = self->exelManager.Get())
                                  manager->ApplyExcelPriceForRouter(router, path);
                            });
  // Does not depend on the dialog's answer: a cancelled save still records this response as the
  // one later role-price checks compare with.
  StoreRolePrice(priceResponse);
}

void PriceLoaderController::SaveExcelPriceFileToLocal(const std::vector<std::uint8_t>& data, const std::string& name,
                                                      const std::string& pattern,
                                                      std::function<void(const std::string&)> saved) {
  std::string suggested = name.empty() ? std::string("Прайс") : name;
  // Drops the asterisk and keeps the extension: an empty name with "*.xlsx" suggests "Прайс.xlsx".
  // A bare "*" adds nothing.
  if (pattern.size() > 1 && pattern.front() == '*') suggested += pattern.substr(1);
  UtilsFiles::OpenFileDialog(
      kSavePriceFileTitle, pattern, true,
      [data, saved = std::move(saved)](const FileDialogAnswer& answer) {
        std::string written;
        if (answer.Chosen()) {
          std::ofstream out(answer.path, std::ios::binary | std::ios::trunc);
          out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
          // Closed before the test because buffered bytes are flushed here; a full disk may show
          // up at this point and not in write().
          out.close();
          if (out) {
            written = answer.path;
          } else {
            engine::Log::Error("[PriceLoaderController] The price file cannot be written to " + answer.path);
            Toast("Ошибка");
          }
        } else {
          ToastWhenNoFileDialog(answer);
        }
        // Called on cancel and on failure too, with an empty path, so the receiver must test it.
        if (saved) saved(written);
      },
      suggested);
}

void PriceLoaderController::StoreRolePrice(const PriceResponse& priceResponse) {
  engine::Settings::SetString(kRolePriceKey + CompanyName(), engine::JsonUtility::ToJson(priceResponse));
}

std::optional<PriceResponse> PriceLoaderController::StoredRolePrice() const {
  const std::string key = kRolePriceKey + CompanyName();
  if (!engine::Settings::HasKey(key)) return std::nullopt;
  const std::string text = engine::Settings::GetString(key);
  if (text.empty()) return std::nullopt;
  // A damaged record is logged and treated as none, so a bad settings value cannot stop a
  // role-price check.
  try {
    return engine::JsonUtility::FromJson<PriceResponse>(text);
  } catch (const std::exception& e) {
    engine::Log::Error("[PriceLoaderController] The stored role price cannot be read: " + std::string(e.what()));
    return std::nullopt;
  }
}

/* ROLE PRICE */

void PriceLoaderController::UpdateRolePriceFromAdminApi(std::function<void(bool)> callback) {
  if (!UserDataController::IsAuthorized()) return;
  ApiPriceNetController* api = Api();
  if (!api) return;
  // One callback is held at a time, so a newer check replaces the callback of one still running.
  // It is stored after the authorization and client tests; when either fails, the previous
  // callback stays and the new one is not called.
  onHaveUpdateRolePrice = std::move(callback);
  ShowLoader();
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadRolePriceInfo(
      CompanyName(), ContentFormat::EXCEL,
      [self](const PriceResponse& price) {
        if (self.Exists()) self->OnSuccessUpdateRolePriceInfoWithFile(price);
      },
      [self](const std::string&) {
        HideLoader();
        Toast("Ошибка получения данных о ценах!");
        // A failed request is reported as "no update". currentCompanyRolePriceResponse is not
        // touched, which lets DownloadCompanyRolePriceFile tell this case from a real answer.
        if (self.Exists() && self->onHaveUpdateRolePrice) self->onHaveUpdateRolePrice(false);
      }));
}

void PriceLoaderController::OnSuccessUpdateRolePriceInfoWithFile(const PriceResponse& priceResponse) {
  const std::optional<PriceResponse> stored = StoredRolePrice();
  engine::Log::Info("[PriceLoaderController] Stored role price: " +
                    (stored ? engine::JsonUtility::ToJson(*stored) : std::string("none")));
  // An update needs a stored response for the same router with an earlier time. Nothing stored,
  // equal times or another router all give false, so the first check for a company reports no
  // update.
  const bool haveUpdate = stored && stored->updatedTime < priceResponse.updatedTime &&
                          stored->routerName == priceResponse.routerName;
  // Set before the callback runs, because the callback given by DownloadCompanyRolePriceFile reads
  // it to start the download.
  currentCompanyRolePriceResponse = priceResponse;
  // No download follows a check without an update: the loader is not left spinning.
  if (!haveUpdate) HideLoader();
  if (onHaveUpdateRolePrice) onHaveUpdateRolePrice(haveUpdate);
}

void PriceLoaderController::DownloadCompanyRolePriceFile() {
  if (!UserDataController::IsAuthorized()) {
    Ask("Необходимо авторизоваться для того, чтобы получить цены из личного кабинета. Авторизоваться сейчас?",
        "Необходима авторизация", "Авторизация", [] { AuthorizationController::ShowAAuthorization(); }, "Нет", {});
    return;
  }
  // A response left by an earlier check is used directly, which saves a second request.
  if (currentCompanyRolePriceResponse) {
    DownloadPriceFile(*currentCompanyRolePriceResponse);
    return;
  }
  engine::Handle<PriceLoaderController> self(this);
  // The flag is ignored because the user asked for the file itself, whether or not it is newer.
  // After a failed request the response is still empty and no download starts.
  UpdateRolePriceFromAdminApi([self](bool) {
    if (self.Exists() && self->currentCompanyRolePriceResponse)
      self->DownloadPriceFile(*self->currentCompanyRolePriceResponse);
  });
}

void PriceLoaderController::DownloadPriceFile(const PriceResponse& priceResponse) {
  ApiPriceNetController* api = Api();
  if (!api) return;
  ShowLoader();
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceFile(
      priceResponse,
      [self](const PriceResponse& price, const std::vector<std::uint8_t>& data) {
        // Hidden before the handle is tested, so the loader goes away even when the controller no
        // longer exists.
        HideLoader();
        if (!self.Exists()) return;
        self->TakeInExcelPrice(price, data);
        // Once the file has arrived the response is used up, and the next
        // DownloadCompanyRolePriceFile asks the server again. A failed download keeps it, so a
        // retry goes straight to the file.
        self->currentCompanyRolePriceResponse.reset();
      },
      [](const std::string&) {
        HideLoader();
        Toast("Ошибка скачивания файла с ценами");
      }));
}

}  // namespace DuduverudIzeriv
