#pragma once
// RouterConfig: the price router a content catalog uses: the name of the price catalog to make
// the active one, and its factories.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct RouterConfig : engine::JsonRecord {
  std::string name;
  std::vector<std::string> factoriesNames;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("factoriesNames", factoriesNames);
  }
};

}  // namespace DuduverudIzeriv
