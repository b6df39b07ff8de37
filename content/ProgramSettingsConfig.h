#pragma once
// ProgramSettingsConfig: the company's program settings as read from "programSettingsConfig".

#include <cstdint>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct ProgramSettingsConfig : engine::JsonRecord {
  bool collapseItemsPanels = false;
  std::int32_t uiColorPresetIndex = 0;
  bool disableTextureMipmapInWeb = false;

  void Fields(engine::JsonFields& f) override {
    f("collapseItemsPanels", collapseItemsPanels);
    f("uiColorPresetIndex", uiColorPresetIndex);
    f("disableTextureMipmapInWeb", disableTextureMipmapInWeb);
  }
};

}  // namespace DuduverudIzeriv
