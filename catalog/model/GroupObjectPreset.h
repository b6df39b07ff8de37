#pragma once
// GroupObjectPreset: a named module text of a group object; the first default one applies at once.

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct GroupObjectPreset : engine::JsonRecord {
  std::string name;
  std::string preset;
  bool isDefault = false;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("preset", preset);
    f("isDefault", isDefault);
  }
};

}  // namespace DuduverudIzeriv
