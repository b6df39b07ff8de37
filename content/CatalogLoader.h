#pragma once
// CatalogLoader: brings the company's content in at start. The start-up sequence (LoadCatalog):
// the server configuration, one frame, the content server's main configuration file read over the
// built-in values, onMainConfigLoaded, the furniture catalogs one after another into FurnitureData,
// the sensors request, CatalogLoaded and OnLoaded, then the texture, material, works and sensors
// catalogs and the constructors' and plan attributes' files side by side; with
// loadMainConfigFromaAdminPanel, the REST configuration and a second catalog load. Each file is
// read from the read-only data folder (localPath) first, else from the content server. Without a
// reachable server every download fails with a logged error (the main configuration's failure
// also told to the person in an alert) and the sequence still ends with CatalogLoaded, so what
// waits for it goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "content/CompanyConfig.h"
#include "content/LoadCatalog.h"
#include "content/MainConfig.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

class CatalogLoader : public MonoSingleton<CatalogLoader> {
 public:
  using FurnitureDataJson = DuduverudIzeriv::FurnitureDataJson;

  // The company's main configuration in force; empty until one is set.
  std::optional<MainConfig> mainConfig;
  // Start the whole sequence at start.
  bool loadCatalog = false;
  // Also ask the server for the sensors catalog.
  bool loadSensorsFromServer = false;
  // After the configuration files, also take the main configuration from the REST server.
  bool loadMainConfigFromaAdminPanel = false;
  // The catalog update manager's default for updating catalogs at start.
  bool updateCatalogsAtStartBeforeLoading = false;
  // Raised when the furniture catalogs are loaded.
  engine::Event<> OnLoaded;
  // The client company's configuration asset; its main configuration is taken on creation.
  std::shared_ptr<const CompanyConfig> companyConfig;
  // One asset per build, set with the scene; on creation the phone and tablet build's one
  // (companyConfigMobile), when set, becomes companyConfig.
  std::shared_ptr<const CompanyConfig> companyConfigMobile, companyConfigWeb, companyConfigStandalone,
      companyConfigStandaloneMac;
  // The five catalog lists of the configuration in force.
  std::vector<DuduverudIzeriv::LoadCatalog> currentCatalogs;
  std::vector<DuduverudIzeriv::LoadCatalog> texutresCatalogs;
  std::vector<DuduverudIzeriv::LoadCatalog> materialsCatalogs;
  std::vector<DuduverudIzeriv::LoadCatalog> worksCatalogs;
  std::vector<DuduverudIzeriv::LoadCatalog> sensorsCatalogs;
  // The client company's logo; empty until it is loaded.
  std::shared_ptr<engine::ui::Sprite> companyLogo;
  // Raised each time a texture catalog has been merged.
  engine::Event<> onTexturesLoaded;
  // Raised when the main configuration is in force.
  engine::Event<> onMainConfigLoaded;
  // A main configuration text read ahead of the sequence; when set the sequence skips the download.
  std::string loadResult;
  // The delayed start of the sequence while the hosting page is asked for the main configuration.
  engine::TaskHandle loadCatatlogAfterDelay;
  // True once the furniture catalogs of the start-up load are in memory.
  bool CatalogLoaded = false;
  bool MainConfigLoaded = false;

  /* QUERIES */
  std::string CompanyName() const;
  void CompanyName(const std::string& value) { companyName_ = value; }
  static std::string CurrentCompanyName();
  std::shared_ptr<engine::ui::Sprite> GetCompanyLogo() const { return companyLogo; }
  const std::vector<DuduverudIzeriv::LoadCatalog>& CurrentCatalogs() const { return currentCatalogs; }
  std::string GetCompanyName() const { return mainConfig ? mainConfig->companyName : std::string(); }
  // The main configuration's texture catalog list, or null when there is no main configuration.
  const std::vector<DuduverudIzeriv::LoadCatalog>* GetAllTexturesCatalogs() const {
    return mainConfig ? &mainConfig->currentCatalogs.texturesCatalog : nullptr;
  }
  std::string LocalPath() const { return mainConfig ? mainConfig->localPath : std::string("Configs/"); }
  std::string ServerPath() const { return mainConfig ? mainConfig->serverPath : std::string("CatalogsJson/"); }
  std::string AppUrl() const { return mainConfig ? mainConfig->appUrl : std::string(); }
  std::string CompanyPath() const { return mainConfig ? mainConfig->GetCompanyPath() : std::string(); }
  std::string GetCompanyUrl() const { return mainConfig ? mainConfig->companyUrl : std::string(); }
  std::shared_ptr<engine::ui::Sprite> CompanyIcon() const { return mainConfig ? mainConfig->icon : nullptr; }
  const ExelCatalog* CompanyPriceCatalog() const { return mainConfig ? &mainConfig->priceCatalog : nullptr; }
  const FactoryOnlineShopConfig* GetOnlineShop() const { return mainConfig ? &mainConfig->shopConfig : nullptr; }
  // The main configuration's statistics section, or null when there is none.
  const MainConfig::CompanyAnalytics* CompanyAnalytics() const {
    return mainConfig && !mainConfig->companyAnalytics.IsEmpty() ? &mainConfig->companyAnalytics : nullptr;
  }
  bool UpdateCatalogsAtStartBeforeLoading() const { return updateCatalogsAtStartBeforeLoading; }
  // The furniture catalogs whose canBeSelected is on, in list order (empty, never missing).
  std::vector<DuduverudIzeriv::LoadCatalog> CatalogsCanBeSelected() const;
  // The first furniture catalog of the main configuration named `catalogName`, or whose
  // nativeCatalogName equals it ignoring letter case; null when there is none.
  const DuduverudIzeriv::LoadCatalog* GetFurnitureCatalog(const std::string& catalogName) const;
  const DuduverudIzeriv::LoadCatalog* GetTexturesCatalog(const std::string& catalogName) const;

  /* THE START-UP SEQUENCE */
  // Starts the sequence unless it runs (from the start until the end of OnMainCompanyConfigLoaded).
  void LoadCatalog();
  void LoadCatalogOnStart() {
    if (loadCatalog) LoadCatalog();
  }
  bool IsLoading() const;
  // A main configuration was read in this run (from the content server or a local content folder).
  bool MainConfigRead() const { return mainConfigRead_; }
  engine::Task LoadCatalogAndTextures();
  engine::Task LoadHttpConfig();
  // The main configuration from the content server. When it cannot be taken (no answer, an error
  // status, a refused certificate, an empty or unreadable text) while the person has no catalog (no
  // main configuration read before in this run, none built in that lists furniture catalogs), the
  // person is told in the server errors' alert why the catalog was not loaded
  // (MainConfigNotLoadedText); otherwise the one in force stays and the failure is only logged. A
  // run drawing headless (no window, nobody to read the alert or put it away) only logs it.
  engine::Task LoadMainConfig();
  // Why a main configuration could not be taken.
  enum class MainConfigFailure { Request, Empty, Unreadable };
  // What a person reads when the main configuration could not be taken: that the catalog was not
  // loaded, why, and what to do. `requestError` is the request layer's words for a failed request
  // (a refused certificate gives ServerErrorsHandler::kCatalogCertificateText); `localFolder`: the
  // content root is a local folder.
  static std::string MainConfigNotLoadedText(MainConfigFailure failure, const std::string& requestError = {},
                                             bool localFolder = false);
  // The error a configuration name that leaves its folder gives.
  static constexpr const char* kUnsafeNameError = "the name leaves the configuration folder";
  engine::Task OnMainCompanyConfigLoaded();
  // Reads a main configuration text over the one in force, takes its lists and hands its feature
  // configuration to the feature flag manager; an empty text or one that cannot be read changes
  // nothing (the latter is logged). Whether the text was taken.
  bool SetLoadedCOnfig(const std::string& text);
  // SetLoadedCOnfig, then the catalogs load again.
  void ApplyCompanyConfig(const std::string& json);
  // The REST configuration's success: the received configuration goes in force and the catalogs
  // load again.
  void OnMainCompanyConfigLoadSuccess(const MainConfig& received);
  void OnMainConfigLoaded();
  void OnCatalogLoaded() { OnLoaded.Invoke(); }
  // Waits `delay` seconds, then LoadCatalog().
  engine::Task LoadCatatlogAfterDelay(float delay);
  // Asks the hosting page for the main configuration ("loadMainCatalog"); the sequence starts
  // after 5 seconds unless the answer (SetMainCatalogFromSite) starts it first. A desktop build
  // has no hosting page, so the timer starts it.
  void RequestMainCatalogFromSite();
  // The hosting page's main configuration: read over the one in force (the entries' loaded marks
  // stay), then LoadCatalog(); an empty text is logged and the one in force loads.
  void SetMainCatalogFromSite(const std::string& json);

  /* ONE CATALOG */
  // Fetches the entry's path and merges it under the entry's name and id; the entry is marked
  // loaded when it merged.
  engine::Task LoadCatalogCoroutine(DuduverudIzeriv::LoadCatalog catalog);
  // Fetches the file `catalogName` and merges it under its own name and id; the listed entry is
  // marked loaded and visible when it merged.
  engine::Task LoadCatalogCoroutine(std::string catalogName, DuduverudIzeriv::LoadCatalog catalog);
  engine::Task LoadTexturesCatalog(DuduverudIzeriv::LoadCatalog catalog);
  // The side files: each fetched and handed to its manager (IEstimateCatalogs, ISensorsCatalog,
  // IConstructorConfigsFile, IPlanAttributesFile); without the manager nothing is fetched.
  engine::Task LoadMaterialsCatalog(std::string catalog);
  engine::Task LoadWorksCatalog(std::string catalog);
  engine::Task LoadSensorsCatalog(std::string catalog);
  engine::Task LoadScalePreserverConfig(std::string config);
  engine::Task LoadPlanAttributesConfig(std::string config);
  // Shows a listed furniture catalog, loading it first when it is not; never hides a visible one.
  void SetCatalogVisible(const std::string& catalogName, bool visible);
  // Finds the listed furniture entry by name and runs the entry form.
  engine::Task SetCatalogVisibleCoroutine(std::string catalogName, bool visible,
                                          std::function<void(const DuduverudIzeriv::LoadCatalog&)> onActivated = {});
  // An entry that is already visible: nothing, no call back. Not loaded: with `visible` it is
  // marked visible, loaded, and `onActivated` called; without, nothing. Loaded: its visibility
  // and that of its registry catalogs (by ConfigId) take `visible`, then `onActivated`. The entry
  // is the listed one of that name and path; one not listed is left alone.
  engine::Task SetCatalogVisibleCoroutine(DuduverudIzeriv::LoadCatalog lc, bool visible,
                                          std::function<void(const DuduverudIzeriv::LoadCatalog&)> onActivated);
  // Loads the texture catalog unless it is loaded, else marks it visible.
  engine::Task SetTexturesCatalogVisible(DuduverudIzeriv::LoadCatalog catalog);
  // A project's catalogs instead of the current ones (either list may be missing). The furniture
  // list is replaced when the given one is longer or names a catalog the current one lacks: the
  // registry then starts over with the next merged file, and the given entries that load from the
  // server are loaded in turn. Texture entries of a new name are added, and every texture entry not
  // loaded starts loading. CatalogLoaded is off meanwhile; OnLoaded only after a replacement or an
  // added texture entry.
  engine::Task ReplaceCatalogs(std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> furnituresCatalogs,
                               std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> texturesCatalogs);
  bool ReplacementNeeded(const std::vector<DuduverudIzeriv::LoadCatalog>& furnituresCatalogs) const;
  // A project's catalogs beside the current ones (either list may be missing): entries of a new
  // name and path are added; each given furniture entry is then shown in turn (loaded when it is
  // not), and each texture entry with a path starts loading or showing. OnLoaded only when an
  // entry was not shown or loaded before.
  engine::Task UpdateCatalogs(std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> furnituresCatalogs,
                              std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> texturesCatalogs);
  void GetServerSensorsResponse(const std::string& serverResponse);
  void ErrorServerSensorsRespose(const std::string& serverResponse);

  /* FILES */
  // The packed copy (read-only data folder + localPath + name) first, the content server second;
  // `onLoad` is not called when neither gave text ("Error download config …" logged). A name that
  // is absolute or climbs out of its folder is refused with an error.
  virtual engine::Task LoadConfigFile(std::string configName, std::function<void(const std::string&)> onLoad);
  // Appends the packed copy's text (or nothing) to `result`.
  void LoadConfigFileFromStreamingAsset(const std::string& configName, std::string& result) const;
  // An "http://" or "https://" address + "?tc=" + GetUTCTime(); any other name from the content
  // server (resources address + serverPath + "/" + name). A failure is logged and onLoad not called.
  engine::Task LoadConfigFileFromWWW(std::string path, std::function<void(const std::string&)> onLoad);
  // The same, logging the address before and the address and text length after (never the text:
  // a main configuration carries the company's key); a failure also calls onError.
  engine::Task LoadConfigFileFromWWW(std::string path, std::function<void(const std::string&)> onLoad,
                                     std::function<void(const std::string&)> onError);
  // The installation folder's copy (ApplicationDataPath / localPath / name), or
  // "Error download company config …" logged.
  engine::Task LoadConfigFileFromData(std::string configName, std::function<void(const std::string&)> onLoad);
  // The packed company configuration (read-only data folder / localPath / "CompanyConfig.json"):
  // kept in loadResult (the sequence then skips the main configuration download) and handed to
  // onLoad; when there is none, RequestMainCatalogFromSite().
  engine::Task LoadCompanyConfigFileFromStreamingAsset(std::function<void(const std::string&)> onLoad);
  // The read-only data folder's copy, else "No local config …" logged.
  void LoadFromLocalPath(const std::string& configName, const std::function<void(const std::string&)>& onLoad) const;
  // Of the copies under the user's data folder and the read-only data folder (folder / localPath /
  // name), the path of the one written last; with one of them, that one; with neither, "".
  std::string CompareDate(const std::string& configName) const;
  // Writes `text` as the user's data folder's copy in place of the one there. False (logged) when
  // the name is not safe or the file cannot be written.
  bool RewriteNotCorrectConfig(const std::string& configName, const std::string& text) const;
  // The main configuration as JSON (its icon in textureData) to the user's data folder /
  // localPath + mainConfigFile. False (logged) when there is none or it cannot be written.
  bool SaveMainConfigToPersistanceDataPath();
  // The largest configuration or catalog file read from disk.
  static constexpr std::size_t kMaxConfigFileBytes = 256u << 20;
  // The resources server address followed by serverPath.
  std::string GetPath() const;
  // Whole seconds since 1970-01-01 00:00 UTC, cut to 32 bits, as decimal text.
  static std::string GetUTCTime();
  static std::string GetUTCTime(std::int64_t secondsSinceEpoch);
  // A configuration file name that stays inside its folder: relative, no "..", no backslash, no
  // colon, no control character.
  static bool IsSafeConfigName(const std::string& name);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void TakeLists(const MainConfig& config);
  // Hands the company's feature configuration to the feature flag manager (IFunctionalitySettings).
  static void ApplyFeatureConfig(const FunctionalityConfig& config);
  // Reads the text over the main configuration in force; false (logged) when it does not read.
  bool ReadOverMainConfig(const std::string& text);
  engine::Task LoadFurnitureCatalogs();
  void LoadSideFiles();
  std::string companyName_;
  engine::TaskHandle loadCoroutine;
  // Set from LoadCatalog() until the end of OnMainCompanyConfigLoaded.
  bool loadCoroutineSet_ = false;
  // A main configuration was read in this run (downloaded, from the hosting page, or received).
  bool mainConfigRead_ = false;
};

}  // namespace DuduverudIzeriv
