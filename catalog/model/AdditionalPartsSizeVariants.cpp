/*
 * Serialises a size variant, spells its size for file names and measures how far it is from a
 * wanted size.
 */
#include "catalog/model/AdditionalPartsSizeVariants.h"

#include <cmath>

#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

void AdditionalPartsSizeVariants::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("sizeX", sizeX);
  f("sizeY", sizeY);
  f("fixedSize", fixedSize);
  f("index", index);
  f("horizontalIndex", horizontalIndex);
}

std::string AdditionalPartsSizeVariants::GetSizeText() const {
  using engine::NumberFormat;
  if (sizeX == 0.0f) return NumberFormat::ToText(sizeY);
  std::string text = NumberFormat::ToText(sizeX);
  if (sizeY != 0.0f) text += "x" + NumberFormat::ToText(sizeY);
  return text;
}

void AdditionalPartsSizeVariants::CalculateDelta(const engine::Vector2& size) {
  delta_.x = sizeX == 0.0f ? 0.05f : std::fabs(size.x - sizeX);
  delta_.y = sizeY == 0.0f ? 0.05f : std::fabs(size.y - sizeY);
}

}  // namespace DuduverudIzeriv
