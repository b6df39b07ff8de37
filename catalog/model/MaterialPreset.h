#pragma once
// MaterialPreset: a furniture's material preset (a texture name and a colour).

#include <string>

#include "engine/math/Color.h"

namespace DuduverudIzeriv {

class MaterialPreset {
 public:
  std::string text;
  engine::Color CurrentColor{0, 0, 0, 0};
};

}  // namespace DuduverudIzeriv
