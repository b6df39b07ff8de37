#pragma once
// MainConfig: a company's main configuration from the content server (the sections used so far).

#include <string>

#include "content/FunctionalityConfig.h"
#include "content/ProgramSettingsConfig.h"
#include "engine/core/JsonRecord.h"
#include "net/AppConfig.h"

namespace DuduverudIzeriv {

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

  std::string companyName;
  // The company's card: web address, phone, e-mail, postal address and description.
  std::string companyUrl, phone, companyEmail, address, description;
  FunctionalityConfig functionalityConfig;
  ProgramSettingsConfig programSettingsConfig;
  AppConfig appConfig;
  CompanyAnalytics companyAnalytics;

  void Fields(engine::JsonFields& f) override {
    f("companyName", companyName);
    f("companyUrl", companyUrl);
    f("phone", phone);
    f("companyEmail", companyEmail);
    f("address", address);
    f("description", description);
    f("functionalityConfig", functionalityConfig);
    f("programSettingsConfig", programSettingsConfig);
    f("appConfig", appConfig);
    f("companyAnalytics", companyAnalytics);
  }
};

}  // namespace DuduverudIzeriv
