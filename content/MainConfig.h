#pragma once
// MainConfig: a company's main configuration from the content server (the sections used so far).

#include <string>

#include "core/app/FunctionalityConfig.h"
#include "core/app/ProgramSettingsConfig.h"
#include "engine/core/JsonRecord.h"
#include "net/AppConfig.h"

namespace DuduverudIzeriv {

struct MainConfig : engine::JsonRecord {
  std::string companyName;
  FunctionalityConfig functionalityConfig;
  ProgramSettingsConfig programSettingsConfig;
  AppConfig appConfig;

  void Fields(engine::JsonFields& f) override {
    f("companyName", companyName);
    f("functionalityConfig", functionalityConfig);
    f("programSettingsConfig", programSettingsConfig);
    f("appConfig", appConfig);
  }
};

}  // namespace DuduverudIzeriv
