#pragma once
// CompanyConfig: the loaded configuration of the client company; its main configuration record.

#include "content/MainConfig.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct CompanyConfig : engine::JsonRecord {
  MainConfig companyConfig;

  void Fields(engine::JsonFields& f) override { f("companyConfig", companyConfig); }
};

}  // namespace DuduverudIzeriv
