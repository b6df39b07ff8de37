/*
 * Serializes and compares sizes held in metres and turns them into text, either as stored or
 * multiplied by 1000 for millimetres.
 */
#include "catalog/model/BaseSize.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::NumberFormat;

// Arguments come height first: BaseSize(0.72f, 0.6f, 0.5f) is 0.6 wide and 0.72 high.
BaseSize::BaseSize(float h, float w, float l) : width(w), height(h), length(l) {}

void BaseSize::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("width", width);
  f("height", height);
  f("length", length);
  f("descriptionSize", descriptionSize);
  f("offset", offset);
}

// Exact float comparison with no tolerance; offset and descriptionSize do not count.
bool BaseSize::CompareSize(const BaseSize& other) const {
  return width == other.width && length == other.length && height == other.height;
}

std::string BaseSize::ToString() const {
  return "Высота " + NumberFormat::ToText(height) + " Ширина " + NumberFormat::ToText(width) + " Глубина " +
         NumberFormat::ToText(length);
}

std::string BaseSize::GetMMString() const {
  return NumberFormat::ToText(width * 1000.0f) + "x" + NumberFormat::ToText(height * 1000.0f) + "x" +
         NumberFormat::ToText(length * 1000.0f);
}

std::string BaseSize::GetMMStringIfNotZero() const {
  if (height == 0.0f && width == 0.0f && length == 0.0f) return "";
  // Rounding to 3 decimals in metres means whole millimetres: 0.6004 becomes 0.6 and is shown as
  // 600. The zero test above uses the unrounded values.
  return NumberFormat::ToText(RoundToFloatSize(width, 3) * 1000.0f) + "x" +
         NumberFormat::ToText(RoundToFloatSize(height, 3) * 1000.0f) + "x" +
         NumberFormat::ToText(RoundToFloatSize(length, 3) * 1000.0f);
}

float BaseSize::RoundToFloatSize(float value, int digits) { return engine::Mathf::Round(value, digits); }

float BaseSize::RoundToIntSize(float value) { return engine::Mathf::Round(value); }

}  // namespace DuduverudIzeriv
