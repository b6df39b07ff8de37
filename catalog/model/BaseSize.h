#pragma once
// BaseSize: a width, height and length in metres with an offset; the size of a catalog item,
// of each size variant and of the chosen size of a placed piece.

#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct BaseSize : engine::JsonRecord {
  float width = 0.0f;   // x
  float height = 0.0f;  // y
  float length = 0.0f;  // z, the depth
  bool descriptionSize = false;
  // Added to the dimensions when a placed piece is given a new size.
  engine::Vector3 offset;

  BaseSize() = default;
  // Note the argument order: height, width, length.
  BaseSize(float height, float width, float length);

  void Fields(engine::JsonFields& f) override;

  // (width, height, length).
  engine::Vector3 Vector3Size() const { return {width, height, length}; }
  BaseSize Clone() const { return *this; }

  // min <= value <= max, both ends included.
  bool WidthInsideMinMax(float min, float max) const { return min <= width && width <= max; }
  bool HeightInsideMinMax(float min, float max) const { return min <= height && height <= max; }
  bool LengthInsideMinMax(float min, float max) const { return min <= length && length <= max; }

  bool IsZero() const { return height == 0.0f && width == 0.0f && length == 0.0f; }
  bool CompareSize(const BaseSize& other) const;

  // "Высота h Ширина w Глубина l".
  std::string ToString() const;
  // Millimetres width x height x length, unrounded: "600x720x500".
  std::string GetMMString() const;
  // The same from dimensions rounded to 3 decimals first; empty for a zero size.
  std::string GetMMStringIfNotZero() const;

  // Half to even.
  static float RoundToFloatSize(float value, int digits);
  static float RoundToIntSize(float value);
};

}  // namespace DuduverudIzeriv
