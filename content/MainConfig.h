#pragma once
// MainConfig: a company's main configuration: the built-in values, read over by the content
// server's main configuration file (keys are the field names). AvailableCatalogs holds its five
// catalog lists; FactoryOnlineShopConfig its online shop.

#include <memory>
#include <string>
#include <vector>

#include "content/FunctionalityConfig.h"
#include "content/LoadCatalog.h"
#include "content/ProgramSettingsConfig.h"
#include "engine/core/JsonRecord.h"
#include "engine/ui/Sprite.h"
#include "net/AppConfig.h"
#include "prices/model/ExelCatalog.h"

namespace DuduverudIzeriv {

// The five catalog lists of a main configuration.
struct AvailableCatalogs : engine::JsonRecord {
  std::vector<LoadCatalog> furnituresCatalogs;
  std::vector<LoadCatalog> texturesCatalog;
  std::vector<LoadCatalog> materialsCatalogs;
  std::vector<LoadCatalog> worksCatalogs;
  std::vector<LoadCatalog> sensorsCatalogs;

  void Fields(engine::JsonFields& f) override {
    f("furnituresCatalogs", furnituresCatalogs);
    f("texturesCatalog", texturesCatalog);
    f("materialsCatalogs", materialsCatalogs);
    f("worksCatalogs", worksCatalogs);
    f("sensorsCatalogs", sensorsCatalogs);
  }
};

// The company's online shop: its name and its own configuration as JSON text.
struct FactoryOnlineShopConfig : engine::JsonRecord {
  std::string shopName;
  std::string jsonConfig;

  void Fields(engine::JsonFields& f) override {
    f("shopName", shopName);
    f("jsonConfig", jsonConfig);
  }
};

struct MainConfig : engine::JsonRecord {
  // The company's usage-statistics account; a missing section reads as all fields empty.
  struct CompanyAnalytics : engine::JsonRecord {
    std::string productName, bundleIndetifier, standaloneKey, webKey, iosKey, androidKey, defaultKey;

    // Each platform's own key, or defaultKey when that is empty.
    const std::string& AndroidKey() const { return androidKey.empty() ? defaultKey : androidKey; }
    const std::string& IosKey() const { return iosKey.empty() ? defaultKey : iosKey; }
    const std::string& WebKey() const { return webKey.empty() ? defaultKey : webKey; }
    const std::string& StandaloneKey() const { return standaloneKey.empty() ? defaultKey : standaloneKey; }
    bool IsEmpty() const {
      return productName.empty() && bundleIndetifier.empty() && standaloneKey.empty() && webKey.empty() &&
             iosKey.empty() && androidKey.empty() && defaultKey.empty();
    }
    void Fields(engine::JsonFields& f) override {
      f("productName", productName);
      f("bundleIndetifier", bundleIndetifier);
      f("standaloneKey", standaloneKey);
      f("webKey", webKey);
      f("iosKey", iosKey);
      f("androidKey", androidKey);
      f("defaultKey", defaultKey);
    }
  };

  ExelCatalog priceCatalog;
  FactoryOnlineShopConfig shopConfig;
  FunctionalityConfig functionalityConfig;
  ProgramSettingsConfig programSettingsConfig;
  AppConfig appConfig;
  std::string localPath = "Configs/";
  std::string serverPath = "CatalogsJson/";
  std::string mainConfigFile = "MainConfig.json";
  // The company icon as base64 PNG text.
  std::string textureData;
  std::string companyName;
  std::string companyEmail;
  bool availableCustomCatalogs = false;
  // The company's card: web address, phone, postal address and description.
  std::string companyUrl;
  // The company icon; not written.
  std::shared_ptr<engine::ui::Sprite> icon;
  std::string appUrl;
  std::string phone, address, description;
  std::string exportXmlUrl;
  std::string sensorsCatalogRequestUrl;
  AvailableCatalogs currentCatalogs;
  std::string apiKey;
  CompanyAnalytics companyAnalytics;

  // mainConfigFile without "CompanyConfig.json" when it holds that, else without ".json".
  std::string GetCompanyPath() const {
    for (const char* cut : {"CompanyConfig.json", ".json"}) {
      if (const auto at = mainConfigFile.find(cut); at != std::string::npos) {
        std::string path = mainConfigFile;
        path.erase(at, std::char_traits<char>::length(cut));
        return path;
      }
    }
    return mainConfigFile;
  }

  void Fields(engine::JsonFields& f) override {
    f("priceCatalog", priceCatalog);
    f("shopConfig", shopConfig);
    f("functionalityConfig", functionalityConfig);
    f("programSettingsConfig", programSettingsConfig);
    f("appConfig", appConfig);
    f("localPath", localPath);
    f("serverPath", serverPath);
    f("mainConfigFile", mainConfigFile);
    f("textureData", textureData);
    f("companyName", companyName);
    f("companyEmail", companyEmail);
    f("availableCustomCatalogs", availableCustomCatalogs);
    f("companyUrl", companyUrl);
    f("appUrl", appUrl);
    f("phone", phone);
    f("address", address);
    f("description", description);
    f("exportXmlUrl", exportXmlUrl);
    f("sensorsCatalogRequestUrl", sensorsCatalogRequestUrl);
    f("currentCatalogs", currentCatalogs);
    f("apiKey", apiKey);
    f("companyAnalytics", companyAnalytics);
  }
};

}  // namespace DuduverudIzeriv
