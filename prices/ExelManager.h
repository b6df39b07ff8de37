#pragma once
// ExelManager: the price manager of the scene. It holds the price catalogs (from the price-catalog
// configuration "Configs/PriceCatalogs.json" of the read-only data folder: each router entry names
// its object and its router type), and when the content loader reports the catalogs loaded it
// activates the company's price catalog, binds every catalog item and module to the router of its
// factory, restores the stored markups and reads every router's prices: its cache file
// "<persistent>/JsonPrices<router>.json" first, else its price file packed into the application,
// else the same file on the resources server, else the personal prices. The price loader and the
// upload view apply new price lists through it by router name.
//
// Main thread only. The loads are frame-driven tasks of this component, one per router.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "prices/model/ExelCatalog.h"
#include "scene/records/RouterConfig.h"
#include "prices/model/ExportModuleData.h"
#include "prices/OrderPanel.h"
#include "prices/PriceCategoryView.h"
#include "prices/model/JsonPriceData.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

struct Furniture;
class IExelReader;
class IExportNomenclature;
class IFurnitureCalculator;
class RoomTestGUI;
class IFurniturePricesView;

class ExelManager : public MonoSingleton<ExelManager> {
 public:
  using ExelRouter = ExelCatalog::ExelRouter;
  // Makes the router component of a type on its scene object.
  using RouterFactory = std::function<engine::Component*(engine::SceneObject&)>;

  static constexpr const char* kPriceCatalogsFile = "Configs/PriceCatalogs.json";
  static constexpr const char* kPricesUpdatedText = "Цены успешно обновлены";
  static constexpr const char* kPricesNotUpdatedText = "Не удалось обновить цены";
  // The desktop's open dialogs of a price file.
  static constexpr const char* kJsonPriceDialogTitle = "TestPriceJson";
  static constexpr const char* kJsonPriceDialogFilter = "Json files(*.json)|*.json";
  static constexpr const char* kExcelPriceDialogTitle = "Выберите файл с ценами";
  static constexpr const char* kExcelPriceDialogFilter = "Excel files|*.xls;*.xlsx|Csv files|*.csv";
  static constexpr const char* kPriceFileUnreadableText = "Не удалось прочитать файл";
  static constexpr const char* kPriceFileLockedText = "Файл занят другой программой";
  // Largest price file taken from the disk.
  static constexpr std::size_t kMaxPickedPriceFileBytes = std::size_t{64} << 20;
  static constexpr const char* kPricesNotFoundText = "Цены не найдены для: ";

  /* EVENTS */
  engine::Event<> onInited;  // raised once after each binding, then emptied
  engine::Event<bool> onHasUpdatesPrices;
  engine::Event<> onPricesUpdated;
  engine::Event<> onCatalogsPriceInited;

  /* STATE */
  bool IsInited = false;
  bool PopupForNotFoundedPrice = false;
  bool DisableNotFoundedPriceRouter = false;
  bool RemovePricesRouters = false;
  // The build's choice of the price loader's source, from the member "useAdminApi" of the
  // price-catalog configuration: on, the price API; off, the legacy price server and this
  // manager's own loads from the content server. None when the configuration does not say.
  std::optional<bool> useAdminApi;
  // The price catalogs of the scene, in configuration order (shared with the saved full list).
  std::vector<std::shared_ptr<ExelCatalog>> catalogs;
  std::vector<std::shared_ptr<ExelCatalog>> cachedExcelCatalogs;
  // The missing-price texts already shown, in order of first report.
  std::vector<std::string> notFoundedMessages;
  // Each piece's (by GUID) latest missing-price report.
  std::unordered_map<std::string, NotFoundItmesPrice> notFoundedFurnitures;
  // The price category chooser and the order panel; found in the scene when not set.
  engine::Handle<PriceCategoryController> priceCategoryController;
  engine::Handle<OrderPanel> orderPanel;

  // Hooks the price loader fills (personal, role and uploaded prices); while one is empty its
  // step is logged and skipped.
  std::function<void(ExelRouter& router)> autoUpdatePricesFromPersonalPrice;
  std::function<void()> resetChachedPrice;
  std::function<void(const std::string& text, const std::string& routerName, const std::string& company)>
      uploadPersonalJsonPrice;
  std::function<void(const std::string& base64, const std::string& routerName, const std::string& company,
                     const std::string& fileName)>
      uploadPersonalExcelPrice;
  std::function<bool()> hasCompanyRolePrice;
  std::function<void(std::function<void(bool)> onHasUpdate)> updateRolePriceFromAdminApi;

  ExelCatalog* CurrentExelCatalog() const { return currentExelCatalog_.get(); }
  std::string ExelRouterServerPath() const;
  const std::vector<std::string>& NotFoundedPriceMessages() const { return notFoundedMessages; }

  /* ROUTER TYPES AND THE PRICE-CATALOG CONFIGURATION */
  // Router types by name; "Quenvale3dPriceRouter" is known from the start.
  static void RegisterRouterType(const std::string& typeName, RouterFactory factory);
  static bool IsRouterType(const std::string& typeName);
  // Estimate exporter types by name (an IExelExporter component). A catalog's "exelExport" entry
  // ({"object": name, "type": type}) gets its object, a child of this manager's object, as soon as
  // its type is known: at once, or when the type is registered later (the exports register theirs
  // in their creation step, after the price catalogs were read).
  static void RegisterExporterType(const std::string& typeName, RouterFactory factory);
  // Makes the exporter objects whose types are known now; an unknown type waits and is logged
  // once the catalogs are loaded.
  void ResolveExporters(bool logUnknown = false);
  // Reads the price catalogs from a configuration text, making each named router object (a child
  // of this manager's object, shared by entries of the same name) with its router type. An
  // unknown type or a text that does not read is logged; the entry stays without a router.
  // A router entry's "settings" object is handed to its router (IRouterSettings) when the router
  // is made; a router that takes none, or settings it refuses, are logged and change nothing.
  // A top-level "useAdminApi" (true or false) sets useAdminApi; another value is logged and
  // changes nothing.
  bool LoadPriceCatalogs(const std::string& text);
  // The configuration file of the read-only data folder. When the folder has none and the content
  // root is a web address (the data folder served), the file is fetched from that root and bound
  // when it arrives (at once when the catalogs are loaded already); otherwise, or when the fetch
  // fails, there are no catalogs (logged).
  void LoadPriceCatalogsFromDataFolder();

  /* BINDING */
  void Init();
  void ReInit();
  void InitCatalogs();
  void UpdateFurnituresCalculators();
  bool TryFindRouterForFurniture(Furniture& furniture, const std::function<void(ExelRouter&)>& onFinded = {});
  IFurnitureCalculator* GetCurrentFurnitureCalculator(const std::string& factory);
  bool InitRoutersFromConfiguration(const RouterConfig& routerConfig);
  void RemoveNotWorkingRouters();
  void RestoreCachedCatalogs();
  void SetRouter(engine::SceneObject* router);
  IExportNomenclature* GetExportNomenclature();
  void CheckRolePriceUpdate();
  void OnHasUpdateRolePrice(bool haveUpdate) { onHasUpdatesPrices.Invoke(haveUpdate); }
  void OnInited();
  // Sets the markup (an integer text) on every router of the active catalog and stores it under
  // each router's key; a text that is not an integer changes nothing ("markup must be int").
  void SetRouterMarkup(const std::string& markup);
  // Keeps the latest missing-price report of a piece.
  void HandleNotFoundedItems(const NotFoundItmesPrice& report);
  // The latest missing-price report of the piece with that GUID; null when none.
  const NotFoundItmesPrice* GetNotFoundedItem(const std::string& id) const;

  /* PRICE LIST VIEW AND CATEGORIES */
  // The price list view (the price windows hand it); null while there is none.
  static IFurniturePricesView* FurniturePricesView();
  // Hands the view the union of the active catalog's price lists (a later router's price of a
  // key wins) with the last router's markup; then the price categories.
  void ShowPricesView(const std::string& factory = "");
  void FactorySelected(const std::string& factory) { ShowPricesView(factory); }
  void HidePriceView();
  void SetPriceCategories();
  void OnSelectPriceCategory(const std::string& category);

  /* NOMENCLATURE AND ESTIMATE EXPORT */
  // Clears the active router's recorded nomenclature and reprices every placed piece.
  void UpdatePrice();
  // The estimate exporter object of the first price catalog whose factories name the company.
  engine::SceneObject* GetExcelExporter(const std::string& companyName) const;
  void ExportExcel();
  void LoadExportTemplates();
  bool HaveExcelExport() const;
  void InitEstimateExportButton();

  /* PRICE FILES (ExelManagerPrices.cpp) */
  // "<persistent>/JsonPrices<router>.json".
  static std::string CachePath(const std::string& routerName);
  void ReadPrices();
  bool TryReadPricesFromCache(const std::string& filePath, IExelReader& reader);
  engine::Task TryLoadJsonPrice(std::shared_ptr<ExelCatalog> catalog, std::size_t router);
  static JsonPriceData GetJsonPriceData(const std::string& json);
  void ReadPrice();
  void ReadPrice(ExelCatalog& exel);
  engine::Task StartLoadTextFromFile(std::shared_ptr<ExelCatalog> catalog);
  void ReadPrices(const std::string& json, const std::string& routerName);
  bool ApplyJsonPriceForRouter(const std::string& routerName, std::string priceJson);
  bool UpdateRouterPrice(const std::string& routerName, const std::string& json);
  bool UpdatePriceCache(const std::string& routerName, const std::string& priceJson);
  ExelRouter* ApplyExcelPriceForRouter(const std::string& routerName, const std::string& pathToExcel);
  ExelRouter* UpdateRouterPriceFromExcel(const std::string& routerName, const std::string& pathToExcel);
  std::optional<std::string> GetJsonPrice(const std::string& routerName);
  bool SavePricesToJson(const std::string& json, const std::string& routerName, bool gzip = true);
  void SaveAndLoadPriceFromJson(const std::string& json, const std::string& routerName);
  void UpdatePriceFromJson(const std::string& json);
  ExelRouter* UpdatePriceFromFile(const std::string& filepath);
  ExelRouter* UpdatePriceFromFile(const std::string& filepath, const std::string& company);
  ExelRouter* FindExelRouter(const std::string& routerName);
  ExelRouter* FindWorkingExelRouterByTag(const std::string& tagName);
  void ResetCurrentActiveExelRoutre(const std::string& tag);
  bool CheckRouterIfNeedToUpdate(const std::string& routerName);
  void ResetUpdatedFromServerRouters();
  void ClearJsonFilePrices(bool clear);
  void ResetPrice();
  void DeleteAllCurrentRoutersJsonPrices();
  void DelteRelatedRoutersJsonPrices(const std::string& tag);
  void CopyPriceFile();
  void UploadJsonPriceToServer();
  void UploadRouterJsonPriceToServer(ExelRouter& exelRouter);
  void UpdatePriceFromExcelRemote(const std::string& base64, const std::string& filePath);
  // The desktop's open dialog for a JSON price file, applied with UpdatePriceFromJson; for a
  // spreadsheet ("Выберите файл с ценами"), uploaded with UpdatePriceFromExcelRemote unless another
  // program holds it. A cancel changes nothing; no dialog, a file that cannot be read or one
  // that is held are told in a toast.
  void TestUpdatePriceFromJson();
  void TestUpdatePriceFromExcelRemote();
  engine::Task LoadPriceFromServer();
  void LoadPriceTemplatesFromServer();
  void LoadFileFromServer();
  // Refreshes the prices of every placed piece of the editor.
  void RefreshRoomPrices();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The catalogs' set-up (Init) or only the binding (ReInit), then the events; always ends inited.
  void Bind(bool withCatalogs);
  ExelRouter* ActiveRouter();
  void SubscribeRouter(ExelRouter& entry);
  void RestoreMarkup(ExelRouter& entry);
  // Sets the active catalog's active router and marks it working.
  void MakeActive(ExelRouter& entry);
  // A text from the packed data folder, or the resources server; empty when neither gave one.
  engine::Task LoadPriceText(std::string serverPath, std::string& text);
  engine::Task FetchPriceCatalogs(std::string url);
  static void ApplyRouterSettings(engine::SceneObject& router, const nlohmann::ordered_json& settings);
  std::shared_ptr<ExelCatalog> currentExelCatalog_;
  bool subscribed_ = false;
  std::vector<engine::Handle<engine::Component>> subscribedRouters_;
  std::map<std::string, engine::Handle<engine::SceneObject>> routerObjects_;
  // Exporter entries whose object is not made yet: the catalog, the object's name and its type.
  struct PendingExporter {
    std::weak_ptr<ExelCatalog> catalog;
    std::string object;
    std::string type;
  };
  std::vector<PendingExporter> pendingExporters_;
  // The texts of notFoundedMessages, for the look-up.
  std::unordered_set<std::string> notFoundedMessageSet_;
};

}  // namespace DuduverudIzeriv
