#pragma once
// SavedMaterialPresset: the saved texture choice of one material of a placed piece.

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv::Presets {

struct SavedMaterialPresset : engine::JsonRecord {
  std::string name;  // the material's name
  int id = 0;        // index of the texture preset chosen
  std::string presetName;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("id", id);
    f("presetName", presetName);
  }
};

}  // namespace DuduverudIzeriv::Presets
