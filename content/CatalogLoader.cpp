/*
 * Brings the company's main configuration and then the furniture, texture, material, work and
 * sensor catalogs into the program, from packed files, a local content folder or the content
 * server. LoadCatalog runs the start-up chain: server addresses, main configuration, furniture
 * catalogs in turn, then the side files next to each other. Texts reach a callback through
 * LoadConfigFile or LoadConfigFileFromWWW, and the callback hands them to FurnitureData or to a
 * provider. The loaded and visible marks live in the working lists that TakeLists copies out of
 * mainConfig; as these lists can change during a wait, entries are found again by name and path.
 */
#include "content/CatalogLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/NetSensorInfo.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/ApiCompanyController.h"
#include "content/IConstructorConfigsFile.h"
#include "content/IContentReceivers.h"
#include "content/LocalContent.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Handle.h"
#include "net/CurrentCompany.h"
#include "net/HttpConfigController.h"
#include "net/NetworkingUtils.h"
#include "net/ServerErrorsHandler.h"

namespace DuduverudIzeriv {

namespace {

// Shape of a texture catalog file: a JSON object whose "textures" array fills the vector.
struct TexturesFile : engine::JsonRecord {
  std::vector<CatalogTexture> textures;
  void Fields(engine::JsonFields& f) override { f("textures", textures); }
};

bool IsAbsoluteAddress(const std::string& path) { return path.starts_with("http://") || path.starts_with("https://"); }

std::string ConfigAddress(const std::string& path, const std::string& serverPath);

// A file of at most the loader's size cap; nullopt with the reason when it is missing, no regular
// file or larger.
std::optional<std::string> ReadConfigFile(const std::filesystem::path& path, std::string& error) {
  std::optional<std::string> text = engine::ReadRegularFile(path, CatalogLoader::kMaxConfigFileBytes, &error);
  // Drops a UTF-8 byte order mark. A file holding nothing else thus becomes an empty text, which
  // LoadConfigFile and LoadCompanyConfigFileFromStreamingAsset treat like an absent file.
  if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

// The local file a "file://" address names; empty for any other address.
std::filesystem::path FileOfAddress(const std::string& address) {
  if (!address.starts_with("file://")) return {};
  return std::filesystem::path(address.substr(7));
}

// Folds A to Z only and leaves other bytes alone, so UTF-8 letters outside ASCII are not damaged
// but also keep their case.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

// One text from the content server, or from the content root's folder for a "file://" address
// (read directly, arriving in a later frame like any download).
engine::Task FetchText(std::string url, std::string& text, std::string& error) {
  // text and error refer to variables in the awaiting coroutine, so this task has to be awaited
  // and not started on its own. Callers judge failure by a non-empty error alone.
  if (LocalContent::IsLocal(url)) {
    co_await engine::NextFrame();
    std::optional<std::string> read = LocalContent::Read(url, CatalogLoader::kMaxConfigFileBytes, error);
    if (read && read->starts_with("\xEF\xBB\xBF")) read->erase(0, 3);
    if (read) text = std::move(*read);
    co_return;
  }
  auto request = engine::WebRequest::Get(std::move(url));
  co_await request->SendWebRequest();
  // An error without words still needs a text, or callers would take the failed request for an
  // empty but successful answer.
  if (request->HasError()) error = request->Error().empty() ? "the request failed" : request->Error();
  else text = request->Text();
}

}  // namespace

// Connects CurrentCompany to the loader and puts the built-in configuration, if there is one, in
// force. mainConfigRead_ is not raised here: it marks a configuration received at run time, and
// LoadMainConfig uses it to decide whether a failure must be shown.
void CatalogLoader::OnCreate() {
  MonoSingleton<CatalogLoader>::OnCreate();
  CurrentCompany::source = &CatalogLoader::CurrentCompanyName;
  // These lambdas ask Instance() at each call instead of capturing this, so they do not rely on
  // this object still being there.
  CurrentCompany::presentSource = [] { return Instance() != nullptr; };
  CurrentCompany::siteSource = [] {
    const CatalogLoader* loader = Instance();
    return loader ? loader->GetCompanyUrl() : std::string();
  };
  if (companyConfigMobile) companyConfig = companyConfigMobile;
  if (companyConfig) {
    mainConfig = companyConfig->companyConfig;
    TakeLists(*mainConfig);
    companyName_ = mainConfig->companyName;
  }
}

void CatalogLoader::OnStart() {
  if (companyConfig) ApplyFeatureConfig(companyConfig->companyConfig.functionalityConfig);
  LoadCatalogOnStart();
}

void CatalogLoader::ApplyFeatureConfig(const FunctionalityConfig& config) {
  if (IFunctionalitySettings* features = Provider<IFunctionalitySettings>::Get()) features->SetConfig(config);
}

void CatalogLoader::OnDisable() {
  if (mainConfig)
    for (auto& entry : mainConfig->currentCatalogs.furnituresCatalogs) entry.visible = false;
}

std::string CatalogLoader::CompanyName() const {
  if (!companyName_.empty()) return companyName_;
  return mainConfig ? mainConfig->companyName : std::string();
}

std::string CatalogLoader::CurrentCompanyName() {
  const CatalogLoader* loader = Instance();
  return loader ? loader->CompanyName() : std::string();
}

std::vector<DuduverudIzeriv::LoadCatalog> CatalogLoader::CatalogsCanBeSelected() const {
  std::vector<DuduverudIzeriv::LoadCatalog> result;
  for (const auto& entry : currentCatalogs)
    if (entry.canBeSelected) result.push_back(entry);
  return result;
}

// Searches mainConfig's list, not currentCatalogs, so the entry returned does not carry marks set
// during loading. The name must match exactly, the native name only up to ASCII case: "SOFA" finds
// a nativeCatalogName "Sofa" but not a name "Sofa". The pointer leads into mainConfig and does not
// survive its replacement.
const DuduverudIzeriv::LoadCatalog* CatalogLoader::GetFurnitureCatalog(const std::string& catalogName) const {
  if (!mainConfig) return nullptr;
  const std::string lower = Lower(catalogName);
  for (const auto& entry : mainConfig->currentCatalogs.furnituresCatalogs)
    if (entry.name == catalogName || Lower(entry.nativeCatalogName) == lower) return &entry;
  return nullptr;
}

const DuduverudIzeriv::LoadCatalog* CatalogLoader::GetTexturesCatalog(const std::string& catalogName) const {
  if (!mainConfig) return nullptr;
  for (const auto& entry : mainConfig->currentCatalogs.texturesCatalog)
    if (entry.name == catalogName) return &entry;
  return nullptr;
}

// Copies the lists out of the configuration, replacing the working lists together with their
// loaded and visible marks. From then on the two are separate: loading changes the working copies,
// and config is left as it came.
void CatalogLoader::TakeLists(const MainConfig& config) {
  currentCatalogs = config.currentCatalogs.furnituresCatalogs;
  texutresCatalogs = config.currentCatalogs.texturesCatalog;
  materialsCatalogs = config.currentCatalogs.materialsCatalogs;
  worksCatalogs = config.currentCatalogs.worksCatalogs;
  sensorsCatalogs = config.currentCatalogs.sensorsCatalogs;
}

/* THE START-UP SEQUENCE */

bool CatalogLoader::IsLoading() const { return loadCoroutineSet_ && loadCoroutine.IsRunning(); }

// Ignored while a load runs. loadCoroutineSet_ is cleared by OnMainCompanyConfigLoaded once the
// side files are started, which lets a new load begin from then on.
void CatalogLoader::LoadCatalog() {
  if (IsLoading()) return;
  loadCoroutineSet_ = true;
  loadCoroutine = StartTask(LoadCatalogAndTextures());
}

// Loads from a configuration handed in as text, without downloading the main one. Text that cannot
// be read leaves the earlier configuration in force, and the catalogs are loaded from that.
void CatalogLoader::ApplyCompanyConfig(const std::string& json) {
  SetLoadedCOnfig(json);
  StartTask(OnMainCompanyConfigLoaded());
}

engine::Task CatalogLoader::LoadCatatlogAfterDelay(float delay) {
  co_await engine::WaitForSeconds(delay);
  loadCatatlogAfterDelay = {};
  LoadCatalog();
}

void CatalogLoader::RequestMainCatalogFromSite() {
  loadCatatlogAfterDelay = StartTask(LoadCatatlogAfterDelay(5.0f));
  // No hosting page runs this build: nothing answers "loadMainCatalog", the timer starts the load.
  engine::Log::Info("[CatalogLoader] No hosting page to ask for the main configuration (loadMainCatalog); "
                    "the catalogs load in 5 seconds");
}

// An empty or unreadable json still leads to LoadCatalog, which then works with the configuration
// in force. A good one is in place before the load starts, so its mainConfigFile names the file
// LoadMainConfig asks for.
void CatalogLoader::SetMainCatalogFromSite(const std::string& json) {
  if (json.empty()) {
    engine::Log::Error("Empty main config from site");
  } else if (ReadOverMainConfig(json)) {
    TakeLists(*mainConfig);
    ApplyFeatureConfig(mainConfig->functionalityConfig);
    companyName_ = mainConfig->companyName;
  }
  LoadCatalog();
  // Otherwise the five-second timer would run out and ask for the load again.
  StopTask(loadCatatlogAfterDelay);
  loadCatatlogAfterDelay = {};
}

// The order matters: the server addresses have to be known before LoadMainConfig forms a download
// address, and the main configuration before the catalogs it lists. A main configuration that
// fails to load does not end the chain, which goes on with what is in force.
engine::Task CatalogLoader::LoadCatalogAndTextures() {
  co_await LoadHttpConfig();
  co_await engine::NextFrame();
  // A company configuration read from the packed folder has filled loadResult, and then the
  // download is left out.
  if (loadResult.empty()) co_await LoadMainConfig();
  co_await OnMainCompanyConfigLoaded();
  // Runs after the first complete pass; a configuration received here replaces the one in force
  // and starts another OnMainCompanyConfigLoaded pass.
  if (loadMainConfigFromaAdminPanel && ApiCompanyController::Instance() && mainConfig) {
    co_await ApiCompanyController::LoadMainConfigFromServer(
        mainConfig->mainConfigFile, [this](const MainConfig& received) { OnMainCompanyConfigLoadSuccess(received); },
        {});
  }
}

engine::Task CatalogLoader::LoadHttpConfig() {
  if (!HttpConfigController::Inst()) {
    engine::Log::Warning("[CatalogLoader] No server configuration controller; the built-in server addresses stay");
    co_return;
  }
  const std::string address = HttpConfigController::ServerConfigAddress();
  if (!LocalContent::IsLocal(address)) {
    co_await HttpConfigController::LoadServerConfigCoroutine();
    co_return;
  }
  // A content root in a local folder: its server configuration is read from there.
  std::string text, error;
  co_await FetchText(address, text, error);
  if (!error.empty()) {
    engine::Log::Warning("[HttpConfig] The server configuration could not be read; the configured addresses stay: " +
                         address + " " + error);
    co_return;
  }
  HttpConfigController::SetHttpConfig(text);
}

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The HTTP status of a request layer's error ("HTTP/1.1 404 Not Found"), or 0 for any other error.
int HttpStatusOf(const std::string& requestError) {
  if (!requestError.starts_with("HTTP/")) return 0;
  const std::size_t space = requestError.find(' ');
  if (space == std::string::npos) return 0;
  int status = 0;
  // Reads up to three digits after the first space: "HTTP/1.1 404 Not Found" gives 4, 40, 404. A
  // non-digit among them makes the whole result 0.
  for (std::size_t i = space + 1; i < requestError.size() && i < space + 4; ++i) {
    if (requestError[i] < '0' || requestError[i] > '9') return 0;
    status = status * 10 + (requestError[i] - '0');
  }
  return status;
}

}  // namespace

// Picks the words shown to the person. An empty or unreadable file is settled by the failure kind
// alone; a failed request is sorted by its error text: certificate, bad name, local folder, then
// status, where 404 has its own text, 403 gives "(ошибка 403)" and 500 falls through to the
// general one.
std::string CatalogLoader::MainConfigNotLoadedText(MainConfigFailure failure, const std::string& requestError,
                                                   bool localFolder) {
  switch (failure) {
    case MainConfigFailure::Empty:
      return "Каталог не загружен: файл настроек каталога пуст. Попробуйте ещё раз позже, а если ошибка "
             "повторится — сообщите о ней поставщику программы.";
    case MainConfigFailure::Unreadable:
      return "Каталог не загружен: файл настроек каталога повреждён и не читается. Сообщите об этом поставщику "
             "программы.";
    case MainConfigFailure::Request:
      break;
  }
  if (ServerErrorsHandler::IsCertificateError(requestError)) return ServerErrorsHandler::kCatalogCertificateText;
  if (requestError == kUnsafeNameError)
    return "Каталог не загружен: имя файла настроек каталога записано неверно. Сообщите об этом поставщику "
           "программы.";
  if (localFolder)
    return "Каталог не загружен: в папке с содержимым каталога нет файла его настроек или он не читается. "
           "Проверьте папку, с которой запущена программа.";
  const int status = HttpStatusOf(requestError);
  if (status == 404)
    return "Каталог не загружен: на сервере нет файла настроек каталога. Сообщите об этом поставщику программы: "
           "возможно, в ней указан неверный адрес сервера.";
  if (status >= 400 && status < 500)
    return "Каталог не загружен: сервер отказал в выдаче настроек каталога (ошибка " + std::to_string(status) +
           "). Сообщите об этом поставщику программы.";
  // No answer, no connection, a server fault: the request layer's words said for a person.
  return "Каталог не загружен. " + ServerErrorsHandler::UserText(requestError);
}

// Downloads the main configuration and puts it in force through SetLoadedCOnfig. The callbacks
// only note what went wrong in locals of this coroutine, which live on because the load is
// awaited; the choice between a log line and an alert is made once, afterwards.
engine::Task CatalogLoader::LoadMainConfig() {
  if (!mainConfig) mainConfig.emplace();
  const bool local = LocalContent::IsLocal(ConfigAddress(mainConfig->mainConfigFile, ServerPath()));
  std::optional<MainConfigFailure> failure;
  std::string requestError;
  co_await LoadConfigFileFromWWW(
      mainConfig->mainConfigFile,
      [&](const std::string& text) {
        if (IsBlank(text)) failure = MainConfigFailure::Empty;
        else if (!SetLoadedCOnfig(text)) failure = MainConfigFailure::Unreadable;
      },
      [&](const std::string& error) {
        failure = MainConfigFailure::Request;
        requestError = error;
      });
  if (!failure) co_return;
  const std::string text = MainConfigNotLoadedText(*failure, requestError, local);
  // A configuration read earlier in this run, or a built-in one listing catalogs, stays in force
  // with its catalogs: the person still has a catalog, so the failure is only logged. So it is in
  // a headless run: an alert there would wait for a click nobody gives.
  if (mainConfigRead_ || !currentCatalogs.empty()) {
    engine::Log::Warning("[CatalogLoader] The main configuration was not refreshed, the one in force stays: " + text);
    co_return;
  }
  if (const engine::RenderSystem* screen = engine::RenderSystem::Current(); screen && screen->DrawsForNobody()) {
    engine::Log::Warning("[CatalogLoader] " + text);
    co_return;
  }
  // Without it the catalog column stays empty: the person is told why, in words they can act on.
  engine::Log::Error("[CatalogLoader] " + text);
  ServerErrorsHandler::ShowAlert(text);
}

// Parses into a copy of the configuration in force, so that text failing halfway leaves mainConfig
// untouched and fields the parser does not set keep their present values. The working lists are
// not renewed here; callers follow with TakeLists.
bool CatalogLoader::ReadOverMainConfig(const std::string& text) {
  MainConfig read = mainConfig.value_or(MainConfig{});
  try {
    read.ParsFromJson(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[CatalogLoader] The main configuration cannot be read, the one in force stays: ") +
                       e.what());
    return false;
  }
  mainConfig = std::move(read);
  mainConfigRead_ = true;
  return true;
}

// Puts a received text in force completely: configuration, working lists, feature settings and
// company name. Returns false with nothing changed when the text is blank or cannot be parsed.
bool CatalogLoader::SetLoadedCOnfig(const std::string& text) {
  if (IsBlank(text)) return false;
  if (!ReadOverMainConfig(text)) return false;
  TakeLists(*mainConfig);
  ApplyFeatureConfig(mainConfig->functionalityConfig);
  // The marks came with the configuration and would otherwise pass for catalogs already loaded,
  // which SetCatalogVisible would merely show instead of fetching.
  for (auto& entry : currentCatalogs) entry.loaded = false;
  companyName_ = mainConfig->companyName;
  return true;
}

void CatalogLoader::OnMainCompanyConfigLoadSuccess(const MainConfig& received) {
  mainConfig = received;
  mainConfigRead_ = true;
  TakeLists(*mainConfig);
  companyName_ = mainConfig->companyName;
  StartTask(OnMainCompanyConfigLoaded());
}

// The flag goes up before the event, so subscribers that test it see it set.
void CatalogLoader::OnMainConfigLoaded() {
  MainConfigLoaded = true;
  onMainConfigLoaded.InvokeGuarded("[CatalogLoader] onMainConfigLoaded");
}

// The second half of a load, shared by the start-up chain, ApplyCompanyConfig and a configuration
// received from the server. Furniture files are awaited one after another; the sensors request and
// the side files start only after them, so their data arrive after the furniture of this pass.
engine::Task CatalogLoader::OnMainCompanyConfigLoaded() {
  OnMainConfigLoaded();
  co_await LoadFurnitureCatalogs();
  // Not awaited: the answer arrives whenever it does.
  if (loadSensorsFromServer && mainConfig) {
    if (IsAbsoluteAddress(mainConfig->sensorsCatalogRequestUrl)) {
      // The reply may come after the loader is gone; the handle lets both callbacks notice that.
      const engine::Handle<CatalogLoader> self(this);
      NetworkingUtils::PostRequest(
          mainConfig->sensorsCatalogRequestUrl, {},
          [self](const std::string& reply) {
            if (self.Exists()) self->GetServerSensorsResponse(reply);
          },
          [self](const std::string& error) {
            if (self.Exists()) self->ErrorServerSensorsRespose(error);
          },
          *this);
    } else
      ErrorServerSensorsRespose("no http or https address: \"" + mainConfig->sensorsCatalogRequestUrl + "\"");
  }
  // Raised even if a catalog failed, since LoadCatalogCoroutine reports a failure only in the log
  // and by leaving the entry's loaded mark off.
  CatalogLoaded = true;
  engine::Log::Info("[CatalogLoader] Furniture catalogs loaded");
  OnCatalogLoaded();
  LoadSideFiles();
  loadCoroutineSet_ = false;
}

// Starts each listed file as its own task and returns without waiting. Entries with an empty path
// are passed over, and so are the two configuration files when their provider is absent or names
// no file.
void CatalogLoader::LoadSideFiles() {
  // Side by side; their results arrive in any order.
  for (const auto& entry : texutresCatalogs)
    if (!entry.path.empty()) StartTask(LoadTexturesCatalog(entry));
  for (const auto& entry : materialsCatalogs)
    if (!entry.path.empty()) StartTask(LoadMaterialsCatalog(entry.path));
  for (const auto& entry : worksCatalogs)
    if (!entry.path.empty()) StartTask(LoadWorksCatalog(entry.path));
  for (const auto& entry : sensorsCatalogs)
    if (!entry.path.empty()) StartTask(LoadSensorsCatalog(entry.path));
  if (const IConstructorConfigsFile* configs = Provider<IConstructorConfigsFile>::Get())
    if (std::string name = configs->ConfigName(); !name.empty()) StartTask(LoadScalePreserverConfig(std::move(name)));
  if (const IPlanAttributesFile* attributes = Provider<IPlanAttributesFile>::Get())
    if (std::string name = attributes->ConfigName(); !name.empty()) StartTask(LoadPlanAttributesConfig(std::move(name)));
}

engine::Task CatalogLoader::LoadMaterialsCatalog(std::string catalog) {
  // Without a receiver the file is not even fetched.
  if (!Provider<IEstimateCatalogs>::Get()) co_return;
  // The manager is asked for again when the text arrives: it may be gone by then.
  co_await LoadConfigFile(std::move(catalog), [](const std::string& text) {
    if (IEstimateCatalogs* target = Provider<IEstimateCatalogs>::Get()) target->MergeMaterials(text);
  });
}

engine::Task CatalogLoader::LoadWorksCatalog(std::string catalog) {
  if (!Provider<IEstimateCatalogs>::Get()) co_return;
  co_await LoadConfigFile(std::move(catalog), [](const std::string& text) {
    if (IEstimateCatalogs* target = Provider<IEstimateCatalogs>::Get()) target->MergeWorks(text);
  });
}

engine::Task CatalogLoader::LoadSensorsCatalog(std::string catalog) {
  if (!Provider<ISensorsCatalog>::Get()) co_return;
  co_await LoadConfigFile(std::move(catalog), [](const std::string& text) {
    if (ISensorsCatalog* target = Provider<ISensorsCatalog>::Get()) target->MergeSensors(text);
  });
}

engine::Task CatalogLoader::LoadScalePreserverConfig(std::string config) {
  co_await LoadConfigFile(std::move(config), [](const std::string& text) {
    if (IConstructorConfigsFile* target = Provider<IConstructorConfigsFile>::Get()) target->ParceFromJson(text);
  });
}

engine::Task CatalogLoader::LoadPlanAttributesConfig(std::string config) {
  co_await LoadConfigFile(std::move(config), [](const std::string& text) {
    if (IPlanAttributesFile* target = Provider<IPlanAttributesFile>::Get()) target->ParceFromJson(text);
  });
}

engine::Task CatalogLoader::LoadFurnitureCatalogs() {
  // By index: a subscriber may replace the list while a catalog loads.
  for (std::size_t i = 0; i < currentCatalogs.size(); ++i) {
    currentCatalogs[i].loaded = false;
    // Awaited in turn, so the files merge into the registry in list order. The entry goes in by
    // value, and no reference into the list has to outlive the wait.
    if (currentCatalogs[i].loadFromServer) co_await LoadCatalogCoroutine(currentCatalogs[i]);
  }
}

/* ONE CATALOG */

engine::Task CatalogLoader::LoadCatalogCoroutine(DuduverudIzeriv::LoadCatalog catalog) {
  const std::string path = catalog.path, name = catalog.name;
  const int id = catalog.id;
  // Set inside the callback, which LoadConfigFile does not call on a failure; false after the wait
  // therefore covers a missing file, unreadable text and a missing registry alike.
  bool merged = false;
  co_await LoadConfigFile(path, [&](const std::string& text) {
    FurnitureDataJson data;
    std::string error;
    if (!FurnitureDataJson::TryRead(text, data, error)) {
      engine::Log::Error("[CatalogLoader] The catalog " + path + " cannot be read: " + error);
      return;
    }
    // Name and id come from the list entry and not from the file. The id later ties registry
    // catalogs to their entry: SetCatalogVisible compares it with ConfigId.
    data.catalogName = name;
    data.id = id;
    FurnitureData* registry = FurnitureData::inst();
    if (!registry) {
      engine::Log::Error("[CatalogLoader] No catalog registry for the catalog " + path);
      return;
    }
    registry->MergeFromJsonData(std::move(data));
    merged = true;
  });
  if (!merged) co_return;
  std::size_t catalogs = 0;
  if (FurnitureData* registry = FurnitureData::inst())
    for (Catalog* catalog : registry->Catalogs()) catalogs += catalog->ConfigId() == id ? 1 : 0;
  engine::Log::Info("[CatalogLoader] Catalog " + name + " (id " + std::to_string(id) + ") loaded from " + path + ": " +
                    std::to_string(catalogs) + " registry catalogs");
  // The entry may have moved when the list changed meanwhile: find it again by name and path.
  for (auto& entry : currentCatalogs)
    if (entry.name == name && entry.path == path) entry.loaded = true;
}

// Loads the file catalogName but marks the entry given by catalog, so another file can stand in
// for the entry's own. Success marks the entry both loaded and visible; the overload above leaves
// visible alone.
engine::Task CatalogLoader::LoadCatalogCoroutine(std::string catalogName, DuduverudIzeriv::LoadCatalog catalog) {
  const std::string name = catalog.name, path = catalog.path;
  bool merged = false;
  co_await LoadConfigFile(catalogName, [&](const std::string& text) {
    FurnitureDataJson data;
    std::string error;
    if (!FurnitureDataJson::TryRead(text, data, error)) {
      engine::Log::Error("[CatalogLoader] The catalog " + catalogName + " cannot be read: " + error);
      return;
    }
    FurnitureData* registry = FurnitureData::inst();
    if (!registry) {
      engine::Log::Error("[CatalogLoader] No catalog registry for the catalog " + catalogName);
      return;
    }
    registry->MergeFromJsonData(std::move(data));
    merged = true;
  });
  if (!merged) co_return;
  for (auto& entry : currentCatalogs)
    if (entry.name == name && entry.path == path) {
      entry.loaded = true;
      entry.visible = true;
    }
}

engine::Task CatalogLoader::LoadTexturesCatalog(DuduverudIzeriv::LoadCatalog catalog) {
  const std::string path = catalog.path, name = catalog.name;
  const bool merge = !catalog.replaceCatatogs;
  bool merged = false;
  co_await LoadConfigFile(path, [&](const std::string& text) {
    TexturesFile file;
    try {
      engine::JsonUtility::FromJsonOverwrite(text, file);
    } catch (const std::exception& e) {
      engine::Log::Error("[CatalogLoader] The texture catalog " + path + " cannot be read: " + e.what());
      return;
    }
    if (FurnitureData* registry = FurnitureData::inst()) {
      registry->MergeFromTexturesJson(std::move(file.textures), merge);
      merged = true;
    }
  });
  if (!merged) co_return;
  for (auto& entry : texutresCatalogs)
    if (entry.name == name && entry.path == path) entry.loaded = true;
  // Raised only after a successful merge, with the loaded mark already set.
  onTexturesLoaded.InvokeGuarded("[CatalogLoader] onTexturesLoaded");
}

// Shows a loaded catalog at once by switching the registry catalogs whose ConfigId equals the
// entry's id. One not yet loaded is fetched by a task of its own, and the call returns without
// waiting for it.
void CatalogLoader::SetCatalogVisible(const std::string& catalogName, bool visible) {
  auto it = std::find_if(currentCatalogs.begin(), currentCatalogs.end(),
                         [&](const auto& entry) { return entry.name == catalogName; });
  if (it == currentCatalogs.end() || it->visible) return;
  if (it->loaded) {
    it->visible = visible;
    if (FurnitureData* registry = FurnitureData::inst())
      for (Catalog* catalog : registry->Catalogs())
        if (catalog->ConfigId() == it->id) catalog->SetVisible(visible);
    return;
  }
  if (!visible) return;
  engine::Log::Info("Load invisible catalog " + it->name + "::" + it->path);
  // Marked before the load so that a repeated call during the wait returns at the visible check
  // and starts no second load.
  it->visible = true;
  StartTask(LoadCatalogCoroutine(*it));
}

engine::Task CatalogLoader::SetCatalogVisibleCoroutine(std::string catalogName, bool visible,
                                                       std::function<void(const DuduverudIzeriv::LoadCatalog&)> onActivated) {
  auto it = std::find_if(currentCatalogs.begin(), currentCatalogs.end(),
                         [&](const auto& entry) { return entry.name == catalogName; });
  if (it == currentCatalogs.end()) co_return;
  co_await SetCatalogVisibleCoroutine(*it, visible, std::move(onActivated));
}

// Awaitable form of SetCatalogVisible: the caller resumes when the file has been merged or has
// failed. lc is a copy used only as a key; the state is read from the listed entry. An entry
// already visible ends the task without onActivated.
engine::Task CatalogLoader::SetCatalogVisibleCoroutine(DuduverudIzeriv::LoadCatalog lc, bool visible,
                                                       std::function<void(const DuduverudIzeriv::LoadCatalog&)> onActivated) {
  // The listed entry of that name and path; the list may change while the catalog loads, so it
  // is found again afterwards.
  auto listed = [&]() -> DuduverudIzeriv::LoadCatalog* {
    for (auto& entry : currentCatalogs)
      if (entry.name == lc.name && entry.path == lc.path) return &entry;
    return nullptr;
  };
  DuduverudIzeriv::LoadCatalog* entry = listed();
  if (!entry || entry->visible) co_return;
  if (!entry->loaded) {
    if (!visible) co_return;
    engine::Log::Info("Load invisible catalog " + entry->name + "::" + entry->path);
    entry->visible = true;
    // After this wait entry may dangle, which is why it is not touched again and listed() searches
    // anew.
    co_await LoadCatalogCoroutine(*entry);
  } else {
    entry->visible = visible;
    if (FurnitureData* registry = FurnitureData::inst())
      for (Catalog* catalog : registry->Catalogs())
        if (catalog->ConfigId() == entry->id) catalog->SetVisible(visible);
  }
  if (!onActivated) co_return;
  // Called after a failed load too; the callback sees that from loaded being false in the entry it
  // gets.
  if (const DuduverudIzeriv::LoadCatalog* now = listed()) onActivated(*now);
}

engine::Task CatalogLoader::SetTexturesCatalogVisible(DuduverudIzeriv::LoadCatalog catalog) {
  auto it = std::find_if(texutresCatalogs.begin(), texutresCatalogs.end(),
                         [&](const auto& entry) { return entry.name == catalog.name && entry.path == catalog.path; });
  const bool loaded = it != texutresCatalogs.end() ? it->loaded : catalog.loaded;
  if (!loaded) {
    co_await LoadTexturesCatalog(catalog);
  } else if (it != texutresCatalogs.end()) {
    it->visible = true;
  }
}

// Compares counts, then names. With three catalogs listed, a project naming four needs
// replacement; one naming two needs it only if either name is not listed. An empty project list
// needs none.
bool CatalogLoader::ReplacementNeeded(const std::vector<DuduverudIzeriv::LoadCatalog>& furnituresCatalogs) const {
  if (!furnituresCatalogs.empty() && currentCatalogs.size() < furnituresCatalogs.size()) return true;
  // A project naming only catalogs that are listed (fewer of them, or the same) needs none.
  std::unordered_set<std::string_view> listed;
  for (const auto& entry : currentCatalogs) listed.insert(entry.name);
  return std::any_of(furnituresCatalogs.begin(), furnituresCatalogs.end(),
                     [&](const auto& given) { return !listed.count(given.name); });
}

// Brings the lists in line with a project. The furniture list is swapped whole and reloaded, while
// texture catalogs are only added, by name. An absent optional, or lists that ask for nothing new,
// leave the lists alone and raise no event.
engine::Task CatalogLoader::ReplaceCatalogs(std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> furnituresCatalogs,
                                            std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> texturesCatalogs) {
  CatalogLoaded = false;
  bool replaced = false, appended = false;
  if (furnituresCatalogs && ReplacementNeeded(*furnituresCatalogs)) {
    // The next merged catalog file starts the registry over.
    if (FurnitureData* registry = FurnitureData::inst()) registry->mergeWithDefaultCatalog = false;
    // The stored loaded marks tell what the saving run had in memory, not what this one has.
    currentCatalogs = std::move(*furnituresCatalogs);
    for (auto& entry : currentCatalogs) entry.loaded = false;
    replaced = true;
    for (std::size_t i = 0; i < currentCatalogs.size(); ++i)
      if (currentCatalogs[i].loadFromServer) co_await LoadCatalogCoroutine(currentCatalogs[i]);
  }
  if (texturesCatalogs && !texturesCatalogs->empty()) {
    for (const auto& given : *texturesCatalogs)
      if (std::none_of(texutresCatalogs.begin(), texutresCatalogs.end(),
                       [&](const auto& entry) { return entry.name == given.name; })) {
        texutresCatalogs.push_back(given);
        appended = true;
      }
    // Covers earlier entries too if their load has not succeeded. These tasks are not awaited, so
    // CatalogLoaded may be true before their textures arrive.
    for (const auto& entry : texutresCatalogs)
      if (!entry.path.empty() && !entry.loaded) StartTask(LoadTexturesCatalog(entry));
  }
  // Always on again: what waits for the catalogs must not wait for ever after a failed file.
  CatalogLoaded = true;
  if (replaced || appended) OnCatalogLoaded();
}

// Adds to the present lists instead of replacing them, keyed by name and path, then has the given
// furniture catalogs shown and the texture catalogs loaded. Furniture is awaited one by one;
// texture tasks run on by themselves.
engine::Task CatalogLoader::UpdateCatalogs(std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> furnituresCatalogs,
                                           std::optional<std::vector<DuduverudIzeriv::LoadCatalog>> texturesCatalogs) {
  CatalogLoaded = false;
  // A new entry comes in as not loaded and not shown whatever the saving run had marked, so that
  // showing it loads it.
  auto use = [](std::vector<DuduverudIzeriv::LoadCatalog>& listed, const DuduverudIzeriv::LoadCatalog& given) {
    // Returned by value, since a later push_back may move the list's storage.
    for (const auto& entry : listed)
      if (entry.name == given.name && entry.path == given.path) return entry;
    DuduverudIzeriv::LoadCatalog added = given;
    added.loaded = added.visible = false;
    listed.push_back(added);
    return added;
  };
  std::vector<DuduverudIzeriv::LoadCatalog> furniture, textures;
  if (furnituresCatalogs)
    for (const auto& given : *furnituresCatalogs) furniture.push_back(use(currentCatalogs, given));
  if (texturesCatalogs)
    for (const auto& given : *texturesCatalogs) textures.push_back(use(texutresCatalogs, given));
  bool changed = false;
  // changed has to be settled before the wait: SetCatalogVisibleCoroutine sets visible, and
  // afterwards the entry would look as if nothing had happened.
  for (const auto& entry : furniture) {
    // Only an entry that is not shown yet is loaded or shown; a visible one stays as it is.
    for (const auto& listed : currentCatalogs)
      if (listed.name == entry.name && listed.path == entry.path && !listed.visible) changed = true;
    co_await SetCatalogVisibleCoroutine(entry, true, {});
  }
  for (const auto& entry : textures) {
    if (entry.path.empty()) continue;
    for (const auto& listed : texutresCatalogs)
      if (listed.name == entry.name && listed.path == entry.path && (!listed.loaded || !listed.visible)) changed = true;
    StartTask(SetTexturesCatalogVisible(entry));
  }
  CatalogLoaded = true;
  if (changed) OnCatalogLoaded();
}

void CatalogLoader::GetServerSensorsResponse(const std::string& serverResponse) {
  if (serverResponse.empty()) return;
  try {
    const nlohmann::json reply = nlohmann::json::parse(serverResponse);
    if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    // Collected in full before the merge: a record that does not convert throws, and the registry
    // then receives nothing of this reply.
    std::vector<std::pair<std::string, NetSensorInfo>> dictionary;
    for (const auto& [key, value] : reply.items()) dictionary.emplace_back(key, value.get<NetSensorInfo>());
    if (FurnitureData* registry = FurnitureData::inst()) registry->MergeServerSensorsResponse(dictionary);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[GetServerSensorsResponse] ") + e.what() + "\n" + serverResponse);
  }
}

void CatalogLoader::ErrorServerSensorsRespose(const std::string& serverResponse) {
  engine::Log::Error("Error load sensors catalog " + serverResponse);
}

/* FILES */

bool CatalogLoader::IsSafeConfigName(const std::string& name) {
  // Rules for a name that will be joined to a folder or address: relative, without control
  // characters, backslashes or colons, and with no ".." between slashes. "sets/a.json" and "a..b"
  // pass; "/a", "C:a" and "sets/../a" do not. A bad name is refused, not repaired.
  if (name.empty() || name.front() == '/') return false;
  for (const unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    // For "sets/a/b" the parts are 0 to 4, 5 to 6 and 7 to 8. At the last one find gives npos, min
    // turns that into the length 8, and start becomes 9, which ends the loop.
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::string CatalogLoader::GetPath() const { return HttpConfigController::ResourcesServerAddress() + ServerPath(); }

std::string CatalogLoader::GetUTCTime(std::int64_t secondsSinceEpoch) {
  // Keeps the low 32 bits as a signed number: 2147483647 stays as it is, 2147483648 becomes
  // "-2147483648".
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(secondsSinceEpoch)));
}

std::string CatalogLoader::GetUTCTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return GetUTCTime(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Appends the packed copy of a file to result. A bad name or a missing file leaves result
// unchanged without a log line, and LoadConfigFile takes an empty result as the sign to ask the
// server. A file that exists but cannot be read is logged as well.
void CatalogLoader::LoadConfigFileFromStreamingAsset(const std::string& configName, std::string& result) const {
  if (!IsSafeConfigName(configName)) return;
  const std::string local = LocalPath() + configName;
  // Checked again because LocalPath() is part of the name now: an absolute right side would make
  // the path operator drop the packed folder altogether.
  if (!IsSafeConfigName(local)) return;
  std::string folder = engine::Paths::StreamingAssetsPath().string();
  std::filesystem::path path = std::filesystem::path(folder) / local;
  if (folder.find("://") != std::string::npos) {
    // A packed folder given as an address: only a local one ("file://") is read, through the file
    // layer with its size cap.
    path = FileOfAddress(path.string());
    if (path.empty()) {
      engine::Log::Error("Error download config from " + folder + "/" + local + "only local folders are read");
      return;
    }
  }
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  if (const std::optional<std::string> text = ReadConfigFile(path, error))
    result += *text;
  else
    engine::Log::Error("Error download config from " + path.string() + error);
}

// A packed copy goes first and spares the download; an empty one counts as absent. onLoad runs at
// most once and not at all on a failure, which is only logged, so callers needing the outcome note
// it inside the callback.
engine::Task CatalogLoader::LoadConfigFile(std::string configName, std::function<void(const std::string&)> onLoad) {
  if (!IsSafeConfigName(configName)) {
    engine::Log::Error("Error download config " + configName + ": the name leaves the configuration folder");
    co_return;
  }
  std::string buffer;
  LoadConfigFileFromStreamingAsset(configName, buffer);
  if (!buffer.empty()) {
    if (onLoad) onLoad(buffer);
    co_return;
  }
  const std::string url = GetPath() + "/" + configName;
  std::string text, error;
  co_await FetchText(url, text, error);
  if (!error.empty()) {
    engine::Log::Error("Error download config " + url + " " + error);
    co_return;
  }
  if (onLoad) onLoad(text);
}

namespace {

// The address of a main configuration name: an "http://" or "https://" address with "?tc=" and
// the time, or a safe name on the content server; empty for any other name.
std::string ConfigAddress(const std::string& path, const std::string& serverPath) {
  // The time makes the address differ from one second to the next, so a copy cached under an
  // earlier address is not used. An address that already has a "?" gets "&tc=" instead.
  if (IsAbsoluteAddress(path))
    return path + (path.find('?') == std::string::npos ? "?tc=" : "&tc=") + CatalogLoader::GetUTCTime();
  if (CatalogLoader::IsSafeConfigName(path)) return HttpConfigController::ResourcesServerAddress() + serverPath + "/" + path;
  return {};
}

}  // namespace

// Takes a full web address as well as a safe name, and does not look for a packed copy. Failures
// end in the log; the overload with onError lets a caller act on them.
engine::Task CatalogLoader::LoadConfigFileFromWWW(std::string path, std::function<void(const std::string&)> onLoad) {
  const std::string url = ConfigAddress(path, ServerPath());
  if (url.empty()) {
    engine::Log::Error("Не загружен каталог с сервера " + path + " the name leaves the configuration folder");
    co_return;
  }
  std::string text, error;
  co_await FetchText(url, text, error);
  if (!error.empty()) {
    engine::Log::Error("Не загружен каталог с сервера " + url + " " + error);
    co_return;
  }
  if (onLoad) onLoad(text);
}

// Calls one of onLoad and onError, where given, and not both. path is taken by value, which
// LoadMainConfig relies on: it passes mainConfig's own field, and its onLoad replaces mainConfig
// while this task still runs.
engine::Task CatalogLoader::LoadConfigFileFromWWW(std::string path, std::function<void(const std::string&)> onLoad,
                                                  std::function<void(const std::string&)> onError) {
  const std::string url = ConfigAddress(path, ServerPath());
  if (url.empty()) {
    // MainConfigNotLoadedText compares with this exact text, so nothing may be added to it here.
    const std::string error = kUnsafeNameError;
    engine::Log::Error("Не загружен каталог с сервера " + path + " " + error);
    if (onError) onError(error);
    co_return;
  }
  engine::Log::Info("[CatalogLoader] Loading " + url);
  std::string text, error;
  co_await FetchText(url, text, error);
  if (!error.empty()) {
    engine::Log::Error("Не загружен каталог с сервера " + url + " " + error);
    if (onError) onError(error);
    co_return;
  }
  // Address and length only: a main configuration carries the company's key.
  engine::Log::Info("[CatalogLoader] Loaded " + url + ": " + std::to_string(text.size()) + " characters");
  if (onLoad) onLoad(text);
}

engine::Task CatalogLoader::LoadConfigFileFromData(std::string configName,
                                                   std::function<void(const std::string&)> onLoad) {
  // The "file:///" address of the installation folder's copy, read through the file layer.
  const std::filesystem::path path = engine::Paths::ApplicationDataPath() / LocalPath() / configName;
  std::string error;
  std::optional<std::string> text;
  if (!IsSafeConfigName(configName) || !IsSafeConfigName(LocalPath()))
    error = "the name leaves the configuration folder";
  else
    text = ReadConfigFile(path, error);
  if (!text) {
    engine::Log::Error("Error download company config " + configName + " " + error);
    co_return;
  }
  if (onLoad) onLoad(*text);
}

// Reads the company's configuration from the packed folder. Without a usable one it starts the
// delayed load; otherwise the text also stays in loadResult, which keeps LoadCatalogAndTextures
// from downloading the main configuration.
engine::Task CatalogLoader::LoadCompanyConfigFileFromStreamingAsset(std::function<void(const std::string&)> onLoad) {
  std::string text;
  if (IsSafeConfigName(LocalPath())) {
    const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / LocalPath() / "CompanyConfig.json";
    std::string error;
    if (std::optional<std::string> read = ReadConfigFile(path, error)) text = std::move(*read);
  }
  if (text.empty()) {
    RequestMainCatalogFromSite();
    co_return;
  }
  loadResult = text;
  if (onLoad) onLoad(loadResult);
}

void CatalogLoader::LoadFromLocalPath(const std::string& configName,
                                      const std::function<void(const std::string&)>& onLoad) const {
  const std::string local = LocalPath() + configName;
  if (IsSafeConfigName(configName) && IsSafeConfigName(local)) {
    std::error_code ec;
    // The user's copy goes first; once it is gone, CompareDate can only answer with the packed
    // one. ec takes any failure, and a copy that was not there is no error.
    std::filesystem::remove(engine::Paths::PersistentDataPath() / local, ec);
    std::string error;
    if (const std::optional<std::string> text = ReadConfigFile(engine::Paths::StreamingAssetsPath() / local, error)) {
      if (onLoad) onLoad(*text);
      return;
    }
  }
  engine::Log::Error("No local config " + (engine::Paths::StreamingAssetsPath() / local).string());
}

// Gives the path of the newer of the user's and the packed copy. If only one has a readable time
// it wins, if neither has, the result is empty, and on equal times the user's copy is taken.
std::string CatalogLoader::CompareDate(const std::string& configName) const {
  const std::string local = LocalPath() + configName;
  if (!IsSafeConfigName(configName) || !IsSafeConfigName(local)) return {};
  const std::filesystem::path persistent = engine::Paths::PersistentDataPath() / local;
  const std::filesystem::path packed = engine::Paths::StreamingAssetsPath() / local;
  std::error_code e1, e2;
  const auto persistentTime = std::filesystem::last_write_time(persistent, e1);
  const auto packedTime = std::filesystem::last_write_time(packed, e2);
  if (e1 && e2) return {};
  if (e1) return packed.string();
  if (e2) return persistent.string();
  return (persistentTime >= packedTime ? persistent : packed).string();
}

bool CatalogLoader::RewriteNotCorrectConfig(const std::string& configName, const std::string& text) const {
  const std::string local = LocalPath() + configName;
  if (!IsSafeConfigName(configName) || !IsSafeConfigName(local)) {
    engine::Log::Error("[CatalogLoader] Not written: the name " + configName + " leaves the configuration folder");
    return false;
  }
  // Written over the old copy in one step: a failed write keeps the old one.
  std::string error;
  if (!engine::WriteTextFile(engine::Paths::PersistentDataPath() / local, text, &error)) {
    engine::Log::Error("[CatalogLoader] " + local + " could not be written: " + error);
    return false;
  }
  return true;
}

// Writes the configuration in force, not the text it was read from, under its own mainConfigFile
// name.
bool CatalogLoader::SaveMainConfigToPersistanceDataPath() {
  if (!mainConfig) {
    engine::Log::Error("[CatalogLoader] No main configuration to save");
    return false;
  }
  const std::string local = LocalPath() + mainConfig->mainConfigFile;
  // mainConfigFile may be a full web address, as ConfigAddress allows; its colon makes the check
  // refuse it here.
  if (!IsSafeConfigName(local)) {
    engine::Log::Error("[CatalogLoader] Not written: the name " + local + " leaves the data folder");
    return false;
  }
  std::string error;
  if (!engine::WriteTextFile(engine::Paths::PersistentDataPath() / local, mainConfig->ParseToJson(), &error)) {
    engine::Log::Error("[CatalogLoader] " + local + " could not be written: " + error);
    return false;
  }
  return true;
}

}  // namespace DuduverudIzeriv
