#pragma once
// UIColorsPresets and UIColorsPreset: the records of the colour preset file.
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv {

struct UIColorsPreset : engine::JsonRecord {
  std::string name;
  std::vector<engine::Color> colors;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("colors", colors);
  }
};

struct UIColorsPresets : engine::JsonRecord {
  std::vector<UIColorsPreset> uiColorsPresets;
  void Fields(engine::JsonFields& f) override { f("uiColorsPresets", uiColorsPresets); }
};

}  // namespace DuduverudIzeriv
