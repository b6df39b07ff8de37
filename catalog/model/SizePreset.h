#pragma once
// SizePreset: one preset size offered for a placed piece.

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv::Presets {

struct SizePreset : engine::JsonRecord {
  float height = 1.0f;
  float width = 1.0f;
  float length = 1.0f;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("height", height);
    f("width", width);
    f("length", length);
  }
};

}  // namespace DuduverudIzeriv::Presets
