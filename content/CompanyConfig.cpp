#include "content/CompanyConfig.h"

#include <algorithm>
#include <system_error>

#include "content/ConfigResponse.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The entry of that name in `list`, made and appended when missing, filled from `other`.
void Merge(std::vector<LoadCatalog>& list, const LoadCatalog& other) {
  auto it = std::find_if(list.begin(), list.end(), [&](const LoadCatalog& c) { return c.name == other.name; });
  if (it != list.end()) {
    it->CopyFromOtherCatalog(other);
    return;
  }
  LoadCatalog fresh;
  fresh.CopyFromOtherCatalog(other);
  list.push_back(fresh);
}

}  // namespace

std::string CompanyConfig::ToJson() { return engine::JsonUtility::ToJson(*this); }

engine::Task CompanyConfig::OnLoadConfigFromServer(std::string result) {
  ConfigResponse response;
  try {
    response = ConfigResponse::Parse(result);
  } catch (const std::exception& error) {
    OnErrorLoadConfigFromServer(error.what());
    co_return;
  }
  const std::string iconName = response.company_info ? response.company_info->icon_name : std::string();
  engine::Log::Info(iconName);
  const auto icon = companyConfig.icon;
  try {
    companyConfig = response.ToConfig();
  } catch (const std::exception& error) {
    OnErrorLoadConfigFromServer(error.what());
    co_return;
  }
  companyConfig.icon = icon;
  co_await LoadIconFromServer(iconName);
}

void CompanyConfig::OnErrorLoadConfigFromServer(const std::string& error) { engine::Log::Error(error); }
void CompanyConfig::OnErrorLoadIconFromServer(const std::string& error) { engine::Log::Error(error); }
void CompanyConfig::onErrorSaveConfigToServer(const std::string& error) { engine::Log::Error(error); }
void CompanyConfig::OnSaveConfigToServer(const std::string& result) { engine::Log::Info(result); }

engine::Task CompanyConfig::LoadIconFromServer(std::string iconName) {
  auto request = engine::WebRequest::Get(HttpConfigController::CompanyConfigurationUrl(companyConfig.mainConfigFile) +
                                         "/icon");
  co_await request->SendWebRequest();
  if (request->HasError()) {
    OnErrorLoadIconFromServer(request->Error());
    co_return;
  }
  OnLoadIconFromServer(iconName.empty() ? "test" : iconName, request->Bytes());
}

fs::path CompanyConfig::IconFile(const std::string& iconName) const {
  const fs::path root =
      iconsRoot.empty() ? engine::Paths::PersistentDataPath() / "Assets" / "TexturesFromServe" / "ConfigIcons" : iconsRoot;
  const fs::path folder = engine::Paths::SafeChildPath(root, companyConfig.companyName);
  return engine::Paths::SafeChildPath(folder, iconName + ".png");
}

void CompanyConfig::OnLoadIconFromServer(const std::string& IconName, const std::vector<std::uint8_t>& data) {
  if (data.empty()) {
    engine::Log::Info("empty data icon");
    return;
  }
  const fs::path file = IconFile(IconName);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec || !fs::is_directory(file.parent_path(), ec)) {
    engine::Log::Error("The icon folder cannot be made: " + file.parent_path().string());
    return;
  }
  std::string error;
  if (!engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                               &error)) {
    engine::Log::Error("The icon cannot be written: " + file.string() + " " + error);
    return;
  }
  engine::Log::Info("ok");
}

void CompanyConfig::CopyCatalogsFromOtherConfigs() {
  for (const CompanyConfig* other : copyCatalogsFromConfigs) {
    if (!other) continue;
    const MainConfig& from = other->companyConfig;
    std::vector<LoadCatalog>& furnitures = companyConfig.currentCatalogs.furnituresCatalogs;
    for (const LoadCatalog& catalog : from.currentCatalogs.furnituresCatalogs) {
      Merge(furnitures, catalog);
      LoadCatalog& entry =
          *std::find_if(furnitures.begin(), furnitures.end(), [&](const LoadCatalog& c) { return c.name == catalog.name; });
      std::vector<std::string> names = entry.routerConfig.factoriesNames;
      for (const std::string& name : from.priceCatalog.factoryName) AddOnce(names, name);
      for (const auto& router : from.priceCatalog.exelRouters)
        for (const std::string& name : router.factory) AddOnce(names, name);
      entry.routerConfig.factoriesNames = names;
      entry.routerConfig.name = from.priceCatalog.name;
    }
    for (const LoadCatalog& texture : from.currentCatalogs.texturesCatalog)
      Merge(companyConfig.currentCatalogs.texturesCatalog, texture);
  }
}

}  // namespace DuduverudIzeriv
