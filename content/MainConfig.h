#pragma once
// MainConfig: a company's main configuration: the built-in values, read over by the content
// server's main configuration file (keys are the field names, in declaration order; a key missing
// from a text keeps its field). AvailableCatalogs holds its five catalog lists;
// FactoryOnlineShopConfig its online shop. The company picture is carried as base64 PNG in
// textureData and held decoded in icon.

#include <cstdint>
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

// A company's catalog as a catalog list names it; no part of the program fills or reads it.
struct CompanyCatalogInfo : engine::JsonRecord {
  std::string name;
  std::string company;
  bool needAuthorization = false;
  bool needConfirm = false;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("company", company);
    f("needAuthorization", needAuthorization);
    f("needConfirm", needConfirm);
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

  // How an engine object field is written: a number that means nothing in another run.
  struct ObjectReference : engine::JsonRecord {
    std::int32_t instanceID = 0;
    void Fields(engine::JsonFields& f) override { f("instanceID", instanceID); }
  };

  ExelCatalog priceCatalog;
  FactoryOnlineShopConfig shopConfig;
  FunctionalityConfig functionalityConfig;
  ProgramSettingsConfig programSettingsConfig;
  AppConfig appConfig;
  std::string localPath = "Configs/";
  std::string serverPath = "CatalogsJson/";
  std::string mainConfigFile = "MainConfig.json";
  // Kept as read; the program does not use it.
  std::string pathToVersion;
  // The company icon as base64 PNG text.
  std::string textureData;
  std::string companyName;
  std::string companyEmail;
  bool availableCustomCatalogs = false;
  // The company's card: web address, phone, postal address and description.
  std::string companyUrl;
  // The company icon, rebuilt from textureData after each read; written as an object reference
  // without the picture (iconReference), the picture itself goes in textureData.
  std::shared_ptr<engine::ui::Sprite> icon;
  ObjectReference iconReference;
  std::string appUrl;
  std::string phone, address, description;
  // Kept as read; the program does not use it.
  std::string publicCompanyName;
  std::string exportXmlUrl;
  std::string sensorsCatalogRequestUrl;
  AvailableCatalogs currentCatalogs;
  std::string apiKey;
  CompanyAnalytics companyAnalytics;

  // Reads `json` over this record (keys missing from it keep their fields), then rebuilds icon
  // from textureData. An empty text changes nothing; one that does not read throws
  // std::runtime_error and changes nothing either.
  void ParsFromJson(const std::string& json);
  // The whole record as JSON, textureData refreshed from icon first.
  std::string ParseToJson();
  // Only currentCatalogs as JSON, textureData refreshed from icon first.
  std::string ParseCatalogsToJson();
  // textureData becomes base64 PNG of icon's texture, when there is one.
  void SerializeIcon();
  // icon from textureData (PNG or JPEG, at most 8192 pixels a side and 64 MB); an empty
  // textureData, or one that is no such image (logged), keeps icon.
  void ParseIcon();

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
    f("pathToVersion", pathToVersion);
    f("textureData", textureData);
    f("companyName", companyName);
    f("companyEmail", companyEmail);
    f("availableCustomCatalogs", availableCustomCatalogs);
    f("companyUrl", companyUrl);
    f("icon", iconReference);
    f("appUrl", appUrl);
    f("phone", phone);
    f("address", address);
    f("description", description);
    f("publicCompanyName", publicCompanyName);
    f("exportXmlUrl", exportXmlUrl);
    f("sensorsCatalogRequestUrl", sensorsCatalogRequestUrl);
    f("currentCatalogs", currentCatalogs);
    f("apiKey", apiKey);
    f("companyAnalytics", companyAnalytics);
  }
};

}  // namespace DuduverudIzeriv
