#include "content/CatalogLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/NetSensorInfo.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/ApiCompanyController.h"
#include "content/IConstructorConfigsFile.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "net/CurrentCompany.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

struct TexturesFile : engine::JsonRecord {
  std::vector<CatalogTexture> textures;
  void Fields(engine::JsonFields& f) override { f("textures", textures); }
};

bool IsAbsoluteAddress(const std::string& path) { return path.starts_with("http://") || path.starts_with("https://"); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

}  // namespace

void CatalogLoader::OnCreate() {
  MonoSingleton<CatalogLoader>::OnCreate();
  CurrentCompany::source = &CatalogLoader::CurrentCompanyName;
  CurrentCompany::presentSource = [] { return Instance() != nullptr; };
  CurrentCompany::siteSource = [] {
    const CatalogLoader* loader = Instance();
    return loader ? loader->GetCompanyUrl() : std::string();
  };
  onMainConfigLoaded.Add({this, &CatalogLoader::LoadConstructorConfigs});
  if (companyConfig) {
    mainConfig = companyConfig->companyConfig;
    TakeLists(*mainConfig);
    companyName_ = mainConfig->companyName;
  }
}

void CatalogLoader::OnStart() { LoadCatalogOnStart(); }

void CatalogLoader::OnDestroy() { onMainConfigLoaded.Remove({this, &CatalogLoader::LoadConstructorConfigs}); }

void CatalogLoader::LoadConstructorConfigs() {
  const IConstructorConfigsFile* configs = Provider<IConstructorConfigsFile>::Get();
  if (!configs) return;
  std::string name = configs->ConfigName();
  if (name.empty()) return;
  // The manager is asked for again when the text arrives: it may be gone by then.
  StartTask(LoadConfigFile(std::move(name), [](const std::string& text) {
    if (IConstructorConfigsFile* target = Provider<IConstructorConfigsFile>::Get()) target->ParceFromJson(text);
  }));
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

void CatalogLoader::TakeLists(const MainConfig& config) {
  currentCatalogs = config.currentCatalogs.furnituresCatalogs;
  texutresCatalogs = config.currentCatalogs.texturesCatalog;
  materialsCatalogs = config.currentCatalogs.materialsCatalogs;
  worksCatalogs = config.currentCatalogs.worksCatalogs;
  sensorsCatalogs = config.currentCatalogs.sensorsCatalogs;
}

/* THE START-UP SEQUENCE */

bool CatalogLoader::IsLoading() const { return loadCoroutine_.IsRunning(); }

void CatalogLoader::LoadCatalog() {
  if (IsLoading()) return;
  loadCoroutine_ = StartTask(LoadCatalogAndTextures());
}

engine::Task CatalogLoader::LoadCatalogAndTextures() {
  co_await LoadHttpConfig();
  co_await engine::NextFrame();
  if (loadResult.empty()) co_await LoadMainConfig();
  co_await OnMainCompanyConfigLoaded();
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
  co_await HttpConfigController::LoadServerConfigCoroutine();
}

engine::Task CatalogLoader::LoadMainConfig() {
  if (!mainConfig) mainConfig.emplace();
  co_await LoadConfigFileFromWWW(mainConfig->mainConfigFile, [this](const std::string& text) { SetLoadedCOnfig(text); });
}

void CatalogLoader::SetLoadedCOnfig(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  MainConfig read = mainConfig.value_or(MainConfig{});
  try {
    engine::JsonUtility::FromJsonOverwrite(text, read);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[CatalogLoader] The main configuration cannot be read, the one in force stays: ") +
                       e.what());
    return;
  }
  mainConfig = std::move(read);
  TakeLists(*mainConfig);
  for (auto& entry : currentCatalogs) entry.loaded = false;
  companyName_ = mainConfig->companyName;
}

void CatalogLoader::OnMainCompanyConfigLoadSuccess(const MainConfig& received) {
  mainConfig = received;
  TakeLists(*mainConfig);
  companyName_ = mainConfig->companyName;
  StartTask(OnMainCompanyConfigLoaded());
}

void CatalogLoader::OnMainConfigLoaded() {
  MainConfigLoaded = true;
  onMainConfigLoaded.InvokeGuarded("[CatalogLoader] onMainConfigLoaded");
}

engine::Task CatalogLoader::OnMainCompanyConfigLoaded() {
  OnMainConfigLoaded();
  co_await LoadFurnitureCatalogs();
  if (loadSensorsFromServer && mainConfig && IsAbsoluteAddress(mainConfig->sensorsCatalogRequestUrl)) {
    auto request = engine::WebRequest::Post(mainConfig->sensorsCatalogRequestUrl, {});
    co_await request->SendWebRequest();
    if (request->HasError())
      ErrorServerSensorsRespose(request->Text().empty() ? request->Error() : request->Text());
    else
      GetServerSensorsResponse(request->Text());
  }
  CatalogLoaded = true;
  OnCatalogLoaded();
  // Texture catalogs side by side; their results arrive in any order.
  for (std::size_t i = 0; i < texutresCatalogs.size(); ++i)
    if (!texutresCatalogs[i].path.empty()) StartTask(LoadTexturesCatalog(texutresCatalogs[i]));
}

engine::Task CatalogLoader::LoadFurnitureCatalogs() {
  // By index: a subscriber may replace the list while a catalog loads.
  for (std::size_t i = 0; i < currentCatalogs.size(); ++i) {
    currentCatalogs[i].loaded = false;
    if (currentCatalogs[i].loadFromServer) co_await LoadCatalogCoroutine(currentCatalogs[i]);
  }
}

/* ONE CATALOG */

engine::Task CatalogLoader::LoadCatalogCoroutine(DuduverudIzeriv::LoadCatalog catalog) {
  const std::string path = catalog.path, name = catalog.name;
  const int id = catalog.id;
  bool merged = false;
  co_await LoadConfigFile(path, [&](const std::string& text) {
    FurnitureDataJson data;
    std::string error;
    if (!FurnitureDataJson::TryRead(text, data, error)) {
      engine::Log::Error("[CatalogLoader] The catalog " + path + " cannot be read: " + error);
      return;
    }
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
  // The entry may have moved when the list changed meanwhile: find it again by name and path.
  for (auto& entry : currentCatalogs)
    if (entry.name == name && entry.path == path && merged) entry.loaded = true;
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
  onTexturesLoaded.InvokeGuarded("[CatalogLoader] onTexturesLoaded");
}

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
  it->visible = true;
  StartTask(LoadCatalogCoroutine(*it));
}

engine::Task CatalogLoader::SetCatalogVisibleCoroutine(std::string catalogName, bool visible,
                                                       std::function<void(const DuduverudIzeriv::LoadCatalog&)> onActivated) {
  auto it = std::find_if(currentCatalogs.begin(), currentCatalogs.end(),
                         [&](const auto& entry) { return entry.name == catalogName; });
  if (it == currentCatalogs.end() || it->visible) co_return;
  if (it->loaded) {
    SetCatalogVisible(catalogName, visible);
  } else if (visible) {
    engine::Log::Info("Load invisible catalog " + it->name + "::" + it->path);
    it->visible = true;
    co_await LoadCatalogCoroutine(*it);
  }
  if (onActivated)
    for (const auto& entry : currentCatalogs)
      if (entry.name == catalogName) {
        onActivated(entry);
        break;
      }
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

engine::Task CatalogLoader::ReplaceCatalogs(std::vector<DuduverudIzeriv::LoadCatalog> furnituresCatalogs,
                                            std::vector<DuduverudIzeriv::LoadCatalog> texturesCatalogs) {
  CatalogLoaded = false;
  bool changed = false;
  auto listed = [](const std::vector<DuduverudIzeriv::LoadCatalog>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
  };
  bool replace = furnituresCatalogs.size() > currentCatalogs.size();
  for (const auto& entry : furnituresCatalogs) replace = replace || !listed(currentCatalogs, entry.name);
  if (replace) {
    if (FurnitureData* registry = FurnitureData::inst()) registry->mergeWithDefaultCatalog = false;
    currentCatalogs = std::move(furnituresCatalogs);
    for (auto& entry : currentCatalogs) entry.loaded = false;
    for (std::size_t i = 0; i < currentCatalogs.size(); ++i)
      if (currentCatalogs[i].loadFromServer) co_await LoadCatalogCoroutine(currentCatalogs[i]);
    changed = true;
  }
  for (auto& entry : texturesCatalogs)
    if (!listed(texutresCatalogs, entry.name)) texutresCatalogs.push_back(entry);
  for (std::size_t i = 0; i < texutresCatalogs.size(); ++i) {
    if (texutresCatalogs[i].path.empty() || texutresCatalogs[i].loaded) continue;
    co_await LoadTexturesCatalog(texutresCatalogs[i]);
    changed = true;
  }
  // Always on again: what waits for the catalogs must not wait for ever after a failed file.
  CatalogLoaded = true;
  if (changed) OnCatalogLoaded();
}

engine::Task CatalogLoader::UpdateCatalogs(std::vector<DuduverudIzeriv::LoadCatalog> furnituresCatalogs,
                                           std::vector<DuduverudIzeriv::LoadCatalog> texturesCatalogs) {
  CatalogLoaded = false;
  for (auto& given : furnituresCatalogs) {
    const bool listed = std::any_of(currentCatalogs.begin(), currentCatalogs.end(), [&](const auto& entry) {
      return entry.name == given.name && entry.path == given.path;
    });
    if (!listed) {
      given.loaded = false;
      given.visible = false;
      currentCatalogs.push_back(given);
    }
    co_await SetCatalogVisibleCoroutine(given.name, true);
  }
  for (const auto& entry : texturesCatalogs)
    if (!entry.path.empty()) co_await SetTexturesCatalogVisible(entry);
  CatalogLoaded = true;
  OnCatalogLoaded();
}

void CatalogLoader::GetServerSensorsResponse(const std::string& serverResponse) {
  if (serverResponse.empty()) return;
  try {
    const nlohmann::json reply = nlohmann::json::parse(serverResponse);
    if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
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
  if (name.empty() || name.front() == '/') return false;
  for (const unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::string CatalogLoader::GetPath() const { return HttpConfigController::ResourcesServerAddress() + ServerPath(); }

std::string CatalogLoader::GetUTCTime(std::int64_t secondsSinceEpoch) {
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(secondsSinceEpoch)));
}

std::string CatalogLoader::GetUTCTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return GetUTCTime(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void CatalogLoader::LoadConfigFileFromStreamingAsset(const std::string& configName, std::string& result) const {
  if (!IsSafeConfigName(configName)) return;
  const std::string local = LocalPath() + configName;
  if (!IsSafeConfigName(local)) return;
  const auto path = engine::Paths::StreamingAssetsPath() / local;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  if (const std::optional<std::string> text = engine::ReadTextFile(path)) result += *text;
}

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
  auto request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Error download config " + url + " " + request->Error());
    co_return;
  }
  if (onLoad) onLoad(request->Text());
}

engine::Task CatalogLoader::LoadConfigFileFromWWW(std::string path, std::function<void(const std::string&)> onLoad,
                                                  std::function<void(const std::string&)> onError) {
  std::string url;
  if (IsAbsoluteAddress(path)) {
    url = path + (path.find('?') == std::string::npos ? "?tc=" : "&tc=") + GetUTCTime();
  } else if (IsSafeConfigName(path)) {
    url = HttpConfigController::ResourcesServerAddress() + ServerPath() + "/" + path;
  } else {
    const std::string error = "the name leaves the configuration folder";
    engine::Log::Error("Не загружен каталог с сервера " + path + " " + error);
    if (onError) onError(error);
    co_return;
  }
  auto request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Не загружен каталог с сервера " + url + " " + request->Error());
    if (onError) onError(request->Error());
    co_return;
  }
  if (onLoad) onLoad(request->Text());
}

void CatalogLoader::LoadFromLocalPath(const std::string& configName,
                                      const std::function<void(const std::string&)>& onLoad) const {
  const std::string local = LocalPath() + configName;
  if (IsSafeConfigName(configName) && IsSafeConfigName(local)) {
    std::error_code ec;
    std::filesystem::remove(engine::Paths::PersistentDataPath() / local, ec);
    const auto path = engine::Paths::StreamingAssetsPath() / local;
    if (std::filesystem::is_regular_file(path, ec)) {
      if (const std::optional<std::string> text = engine::ReadTextFile(path)) {
        if (onLoad) onLoad(*text);
        return;
      }
    }
  }
  engine::Log::Error("No local config " + (engine::Paths::StreamingAssetsPath() / local).string());
}

}  // namespace DuduverudIzeriv
