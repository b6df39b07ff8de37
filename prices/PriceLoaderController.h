#pragma once
// PriceLoaderController: brings price lists into the running program. It owns the price-loading
// dialog and every flow that fetches a company's prices: by a price key the user types, the
// company's retail price, its price template, the price of the user's role, and the user's
// personal prices (uploads, the personal price list with its change marks, the update pass, the
// routing of each answer with its messages, and the auto-update that polls the list after an
// Excel upload). What it fetches goes to the price manager (ExelManager) by router name.
//
// With `useAdminApi` on the flows use the price API (ApiPriceNetController); off, the legacy price
// server (the form to HttpConfigController::PriceServerAddress()) and the price manager's own
// loads from the content server. The build's price-catalog configuration may set it (the price
// manager's `useAdminApi`, which then wins over this component's own value).
//
// Settings: "PersonalPrices" (the routers holding personal prices, {"routers":[...]}) and
// "RolePrice_<company>" (the PriceResponse of the last Excel price file downloaded through the
// price API, field-based JSON).
//
// The company of every request is the content loader's current company (CatalogLoader). Main
// thread only; each request runs in a task started on this component. The creation step fills
// the price manager's hooks (personal prices, role prices, uploads, reset).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "net/PriceResponse.h"
#include "prices/model/ExelCatalog.h"

namespace DuduverudIzeriv {

class ApiPriceController;
class ApiPriceNetController;
class CatalogLoader;
class ExelManager;
class PriceLoaderView;
struct PriceData;

// The routers whose prices come from the personal account.
struct PersonalPriceRouters : engine::JsonRecord {
  std::vector<std::string> routers;
  void AddRouter(const std::string& router);
  bool ContainsRouter(const std::string& router) const;
  void RemoveRouter(const std::string& router);
  bool HaveRouters() const { return !routers.empty(); }
  void Fields(engine::JsonFields& f) override { f("routers", routers); }
};

// The legacy price server's answer.
struct PriceRequestResult : engine::JsonRecord {
  std::string result;
  std::string message;
  std::string routerName;
  std::string file;
  std::string format;
  std::vector<std::uint8_t> bytes;
  std::string priceJson;
  void Fields(engine::JsonFields& f) override {
    f("result", result);
    f("message", message);
    f("routerName", routerName);
    f("file", file);
    f("format", format);
    f("bytes", bytes);
    f("priceJson", priceJson);
  }
  // The answer in `text`; nullopt when the text gives no record (not a JSON object).
  static std::optional<PriceRequestResult> Read(const std::string& text);
};

class PriceLoaderController : public MonoSingleton<PriceLoaderController> {
 public:
  static constexpr const char* kPersonalPricesKey = "PersonalPrices";
  static constexpr const char* kRolePriceKey = "RolePrice_";
  // Auto-update limits: it stops after this long, or after this many failed list requests in a row.
  static constexpr float kAutoUpdateLimitSeconds = 600.0f;
  static constexpr int kAutoUpdateMaxFailures = 3;
  // An Excel price file picked on the device is uploaded only up to this size.
  static constexpr std::size_t kMaxUploadBytes = 32u << 20;

  /* FIELDS */
  engine::Handle<PriceLoaderView> priceLoaderView;
  engine::Handle<ApiPriceController> apiPriceController;
  engine::Handle<ApiPriceNetController> apiPriceNetController;
  bool useAdminApi = true;
  // The value in force: the price manager's configured one when it has one, else useAdminApi.
  bool UseAdminApi() const;
  float autoUpdatePersonalPriceRate = 30.0f;  // seconds
  bool needAutoUpdate = false;
  engine::TaskHandle autoUpdateTask;
  bool priceLoaded = false;
  PersonalPriceRouters personalPriceRouters;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<CatalogLoader> catalogLoader;
  std::optional<PriceListResponse> currentPersonalPriceList;
  std::optional<PriceResponse> currentCompanyRolePriceResponse;
  std::function<void(bool)> onHaveUpdateRolePrice;

  /* ENTRY POINTS OF THE PRICE CONTROLS */
  void LoadPriceFile();
  void UpdatePriceFromJson();
  void DownloadOrdynaryPrice();
  void DownloadExportPrice();
  void UpdateDefaultPriceFromJson();
  void DownloadCompanyRolePriceFile();
  void UpdatePersonalPriceByJsonFromAdminApi();

  /* CALLED BY OTHER COMPONENTS */
  void DownloadPrice(const std::string& key);
  void UpdatePriceFromJson(const std::string& key);
  void UpdateRolePriceFromAdminApi(std::function<void(bool)> callback);
  void LoadRetailPriceInfoWithJsonFromAdminApi();
  engine::Task LoadRetailPriceInfoWithJsonFromAdminApiTask();
  bool UpdateCurrentPriceByJson(const PriceResponse& priceResponse);
  void DownloadPriceFile(const PriceResponse& priceResponse);

  /* PRICE API FLOWS */
  void DownloadPriceFromAdminApi(const std::string& key);
  void DownloadRetailPriceInfoFromAdminApi();
  void LoadTemplatePriceInfoWithJsonByAdminApi();
  void UpdateKeyPriceByJsonFromAdminApi(const std::string& priceKey);

  /* EVENT HANDLERS */
  void UpdateRetailPrice();
  void OnSuccessUpdateRolePriceInfoWithFile(const PriceResponse& priceResponse);
  void OnSuccessDownloadPriceInfoWithFile(const PriceResponse& priceResponse);
  void OnSuccessDownloadExcelPrice(const PriceResponse& priceResponse, const std::vector<std::uint8_t>& data);
  // Asks the desktop's save dialog ("Сохранить файл с ценами", the pattern as its filter, the name
  // with the pattern's extension suggested) where to keep a downloaded price file and writes the
  // bytes there; `saved` then gets the path written, or "" when nothing was (a cancel; no dialog,
  // told in a toast; a failed write, told with the toast "Ошибка").
  void SaveExcelPriceFileToLocal(const std::vector<std::uint8_t>& data, const std::string& name,
                                 const std::string& pattern, std::function<void(const std::string& path)> saved = {});
  // The stored "RolePrice_<company>" record; nullopt when none (or it cannot be read).
  std::optional<PriceResponse> StoredRolePrice() const;

  /* PERSONAL PRICES (PriceLoaderPersonal.cpp) */
  void UpdatePricesFromPersonalPrice();
  void UpdatePricesFromPersonalPrice(bool checkAuthorization);
  void UpdatePricesFromPersonalPrices();
  void UploadPersonalJsonPrice(const std::string& json, const std::string& routerName, const std::string& companyName);
  void UploadPersonalExсelPrice(const std::string& base64, const std::string& routerName,
                                const std::string& companyName, const std::string& fileName);
  engine::Task UploadPersonalExсelPriceTask(std::string base64, std::string routerName, std::string companyName,
                                            std::string fileName);
  void AutoUpdatePricesFromPersonalPrice(ExelCatalog::ExelRouter& router);
  void AutoUpdatePricesFromPersonalPrice(const std::string& routerName);
  engine::Task UpdatePricesFromPersonalPricesTask(std::string routerName, std::string companyName);
  engine::Task UpdatePricesFromPersonalPricesTask(bool showLoader);
  bool HavePersonalPriceForRouter(const std::string& routerName) const;
  void ResetChachedPrice();
  void StopAutoUpdate();
  void LaunchAutoUpdatePrice(const std::string& companyName);
  engine::Task GetPersonalPriceList(std::string companyName, bool withMeta);
  void SetPersonalPriceList(PriceListResponse list);
  bool ArePeronsalPricesHaveUpdate(PriceListResponse& list);
  engine::Task UpdatePricesFromPersonalPricesTaskV2();
  engine::Task DownloadAndUpdatePersonalPrices();
  void RoutePersonalPriceResponce(PriceResponse priceResponse);
  void ErrorLoadingPersonalPrices(const std::string& error);
  void OnSuccessUploadPersonalXlsPrice(const std::string& reply);
  void OnErrorUploadPersonalXlsPrice(const std::string& error);
  void LoadPersonalPriceRoutersFromPlayerPrefs();
  void SavePersonalPriceRoutersToPlayerPrefs();
  void AddPersonalPriceRouter(const std::string& router);
  void RemovePersonalPriceRouter(const std::string& router);

  /* LEGACY PRICE SERVER (PriceLoaderLegacy.cpp) */
  void DownloadPriceFromOldServer(const std::string& key);
  void UpdateJsonPriceByKeyFromOldServer(const std::string& key);
  void OnResultPrice(const HttpResult& httpResult);
  void OnErrorPrice(const HttpResult& httpResult);
  void UpdatePriceFromJson(const HttpResult& httpResult);
  engine::Task DownloadPriceFile(std::string filePath);
  engine::Task DownloadJsonPrice(std::string filePath, std::string routerName);
  void OnEmptyKey();
  void OnPriceDownloadStatusError(const std::string& message);
  void UpdatePriceFromJson(const PriceData& data);
  void OnLoadPriceDataXls(const PriceData& data);
  void OnResultPrice(const std::vector<std::uint8_t>& file);
  void OnErrorPrice(const std::string& httpResult);

  // The current company (CatalogLoader::CompanyName); empty without a content loader.
  std::string CompanyName() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ApiPriceNetController* Api();
  // The price manager's personal-price, role-price, upload and reset hooks (once per manager).
  void FillPriceManagerHooks();
  void StoreRolePrice(const PriceResponse& priceResponse);
  // Steps 2-4 of the Excel file chain.
  void TakeInExcelPrice(const PriceResponse& priceResponse, const std::vector<std::uint8_t>& data);
  void PostToOldServer(const std::string& key, bool json);
  engine::Task AutoUpdatePrice(std::string companyName, int generation);
  // The fetch of one personal price (through the account or the device) with the routing callbacks.
  engine::Task FetchPersonalPrice(std::string companyName, std::string routerName, bool loggedIn,
                                  bool clearNeedUpdate);
  bool subscribed_ = false;
  // Failed list requests in a row while the auto-update runs, and whether it told the user.
  int listFailures_ = 0;
  bool autoUpdateToldFailure_ = false;
  int autoUpdateGeneration_ = 0;
};

}  // namespace DuduverudIzeriv
