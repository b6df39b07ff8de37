#pragma once
// FurnitureComposition: a ready composition of a composite item (the composite record as JSON text).

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct FurnitureComposition : engine::JsonRecord {
  std::string name;
  std::string composition;
  bool isDefault = false;
  bool isStatic = true;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("composition", composition);
    f("isDefault", isDefault);
    f("isStatic", isStatic);
  }
};

}  // namespace DuduverudIzeriv
