#pragma once
// CatalogLoader: loads the company's configuration and catalogs at start-up.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/CompanyConfig.h"
#include "catalog/model/FurnitureDataJson.h"
#include "content/MainConfig.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

class CatalogLoader : public MonoSingleton<CatalogLoader> {
 public:
  using FurnitureDataJson = DuduverudIzeriv::FurnitureDataJson;

  // True once the furniture catalogs of the start-up load are in memory.
  bool CatalogLoaded = false;
  // The company's main configuration; empty until it is loaded.
  std::optional<MainConfig> mainConfig;
  // The client company's loaded configuration; empty until it is loaded. Held by pointer so this
  // library never builds the record (its sections live in the application core).
  std::shared_ptr<const CompanyConfig> companyConfig;
  // The client company's logo; empty until it is loaded.
  std::shared_ptr<engine::ui::Sprite> companyLogo;
  // Called each time the catalogs have finished loading.
  engine::Event<> OnLoaded;
  // Raised when the main configuration is loaded.
  engine::Event<> onMainConfigLoaded;

  // Reads the named configuration file from the read-only data folder and calls `onLoad` with
  // its text; nothing is called when no text was obtained (no download from the content server
  // so far).
  virtual engine::Task LoadConfigFile(std::string configName, std::function<void(const std::string&)> onLoad);
  // Once the main configuration is loaded (onMainConfigLoaded): the constructors' configuration
  // file, when a manager names one (IConstructorConfigsFile), read and handed to it.
  void LoadConstructorConfigs();

  std::shared_ptr<engine::ui::Sprite> GetCompanyLogo() const { return companyLogo; }
  std::string CompanyName() const { return mainConfig ? mainConfig->companyName : std::string(); }
  // The main configuration's statistics section, or null when there is none.
  const MainConfig::CompanyAnalytics* CompanyAnalytics() const {
    return mainConfig && !mainConfig->companyAnalytics.IsEmpty() ? &mainConfig->companyAnalytics : nullptr;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
