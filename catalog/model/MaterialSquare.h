#pragma once
// MaterialSquare: the area of one object or material, handed to calculators that price by area.

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct MaterialSquare : engine::JsonRecord {
  std::string name;
  float square = 0.0f;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("square", square);
  }
};

}  // namespace DuduverudIzeriv
