#pragma once
// AppConfigManager: keeps and applies the company's application configuration.

#include <optional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Settings.h"
#include "net/AppConfig.h"

namespace DuduverudIzeriv {

class AppConfigManager : public Singleton<AppConfigManager> {
 public:
  // With a record: stores the company under "CurrentAppConfig" and keeps the record as current.
  void ApplyAppConfig(const AppConfig* appConfig, const std::string& companyName) {
    if (!appConfig) return;
    engine::Settings::SetString("CurrentAppConfig", companyName);
    currentAppConfig_ = *appConfig;
  }
  // A configuration was applied and it asks to start in 3D.
  static bool IsStartIn3dMode() { return currentAppConfig_ && currentAppConfig_->start3dScreen; }
  // A configuration was applied and its users have role prices.
  static bool HasCompanyRolePrice() { return currentAppConfig_ && currentAppConfig_->haveRolePrice; }
  static void ForgetAppConfig() { currentAppConfig_.reset(); }

 private:
  static inline std::optional<AppConfig> currentAppConfig_;
};

}  // namespace DuduverudIzeriv
