#pragma once
// AdditionalPartsSizeVariants: one size variant of an additional part's model; a size of 0 means
// "any" in that direction.

#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

struct AdditionalPartsSizeVariants : engine::JsonRecord {
  std::string name;  // model file name; empty: the part's name and the size text
  float sizeX = 0.0f;
  float sizeY = 0.0f;
  bool fixedSize = false;  // fits only sizes within the tolerance
  int index = 0;
  int horizontalIndex = 0;

  void Fields(engine::JsonFields& f) override;

  // "60x3,5": at most 7 significant digits, decimal comma; "0,6" when only one size is set.
  std::string GetSizeText() const;
  int GetIndex(bool horizontal) const { return horizontal ? horizontalIndex : index; }
  // Delta := (|x - sizeX|, |y - sizeY|), 0.05 in a direction whose size is 0.
  void CalculateDelta(const engine::Vector2& size);
  engine::Vector2 Delta() const { return delta_; }

 private:
  engine::Vector2 delta_;
};

}  // namespace DuduverudIzeriv
