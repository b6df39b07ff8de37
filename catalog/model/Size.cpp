/*
 * Works out the dimensions of a catalog item, the variants it offers and the size chosen for a
 * placed piece. The item's own dimensions and the selection are stored apart, and GetCurrentSize
 * combines them. Lengths are held in metres and converted only on the way in or out. The width,
 * height and length queries share helpers that take a pointer to the BaseSize member, so a change
 * in a helper affects each dimension that uses it.
 */
#include "catalog/model/Size.h"

#include <algorithm>
#include <limits>

#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::NumberFormat;

namespace {

// The flags combine as bits: X and Z locked together are stored as 5, which has no enumerator of
// its own.
bool HasFlag(VectorConstraints value, VectorConstraints flag) {
  return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// Variant widths 0.6, 0, 0.8, 0.6 give 0.6, 0.8. Values are compared exactly, so nearly equal ones
// both stay.
std::vector<float> DistinctNonZero(const std::vector<BaseSize>& variants, float BaseSize::*dimension) {
  std::vector<float> out;
  for (const BaseSize& v : variants) {
    const float value = v.*dimension;
    if (value != 0.0f && std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
  }
  return out;
}

std::vector<float> Scaled(std::vector<float> values, Units units) {
  const float factor = MetricsUnits::GetMultiply(Units::Meter, units);
  for (float& v : values) v *= factor;
  return values;
}

// Rounding comes before formatting: 1.234 with accuracy 2 becomes "1,23".
std::string CommaText(float value, int accuracy) {
  std::string text = NumberFormat::ToText(BaseSize::RoundToFloatSize(value, accuracy));
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The bounds are inclusive, and one fitting variant is enough even when the item's own dimension
// is outside. For (2, 0) or (2, 1) the range runs from 2 upwards; for (0, 3) it is 0 to 3.
bool InFilter(const Size& size, float min, float max, float BaseSize::*dimension) {
  if (min == 0.0f && max == 0.0f) return true;
  if (min != 0.0f && (max == 0.0f || max < min)) max = std::numeric_limits<float>::max();
  auto inside = [&](const BaseSize& s) { return min <= s.*dimension && s.*dimension <= max; };
  if (inside(size)) return true;
  return std::any_of(size.variants.begin(), size.variants.end(), inside);
}

}  // namespace

void Size::Fields(engine::JsonFields& f) {
  BaseSize::Fields(f);
  f("typeId", typeId);
  f("variants", variants);
  f("enableFlipX", enableFlipX);
  f("enableFlipZ", enableFlipZ);
  f("constraints", constraints);
  f("scaleStep", scaleStep);
  f("sizeDescription", sizeDescription);
}

std::string Size::SizeText() const {
  // A zero dimension counts as unknown, so no partial text is built.
  if (height == 0.0f || width == 0.0f || length == 0.0f) return "";
  return NumberFormat::ToText(RoundToFloatSize(height, 2)) + "x" + NumberFormat::ToText(RoundToFloatSize(width, 2)) +
         "x" + NumberFormat::ToText(RoundToFloatSize(length, 2));
}

Size Size::CloneSize() const {
  Size copy = *this;
  // Only the copy loses its selection; this size keeps the one it has.
  copy.ResetCurrentSelectedScale();
  return copy;
}

void Size::SetSize(float h, float w, float l) {
  height = h;
  width = w;
  length = l;
  // Components already chosen survive. With only a width of 1.2 chosen, SetSize(2, 1, 0.5) leaves
  // the selection at width 1.2, height 2, length 0.5.
  if (selectedWidth_ == 0.0f) selectedWidth_ = w;
  if (selectedHeight_ == 0.0f) selectedHeight_ = h;
  if (selectedLength_ == 0.0f) selectedLength_ = l;
}

void Size::SetSize(const engine::Vector3& size) {
  // Components go by axis here, width first, unlike the height-first order of the other overload.
  width = size.x;
  height = size.y;
  length = size.z;
}

engine::Vector3 Size::GetSize() {
  return {width, height, length};
}

bool Size::IsEnable() const {
  return HasFlag(constraints, VectorConstraints::X) || HasFlag(constraints, VectorConstraints::Y) ||
         HasFlag(constraints, VectorConstraints::Z);
}

void Size::SetCurrentSelectedWidth(float w, Units units) {
  selectedWidth_ = MetricsUnits::UnitsTransiction(w, units, Units::Meter);
}

BaseSize Size::GetCurrentSize() const {
  // Returning *this as a BaseSize drops the variants, constraints and other members that Size
  // adds.
  if (NothingSelected()) return *this;
  // The selection as a size of its own: no offset, no description flag.
  BaseSize selection;
  // Each component falls back on its own: a chosen width of 1.2 on a 1 x 2 x 0.5 item (width,
  // height, length) gives 1.2 x 2 x 0.5.
  selection.width = selectedWidth_ != 0.0f ? selectedWidth_ : width;
  selection.height = selectedHeight_ != 0.0f ? selectedHeight_ : height;
  selection.length = selectedLength_ != 0.0f ? selectedLength_ : length;
  return selection;
}

std::vector<float> Size::GetWidthVariants() const { return DistinctNonZero(variants, &BaseSize::width); }
std::vector<float> Size::GetHeightVariants() const { return DistinctNonZero(variants, &BaseSize::height); }
std::vector<float> Size::GetWidthVariants(Units units) const { return Scaled(GetWidthVariants(), units); }
std::vector<float> Size::GetHeightVariants(Units units) const { return Scaled(GetHeightVariants(), units); }

bool Size::ApplyFilterHeight(float h, Units sourceUnits) {
  if (h == 0.0f) {
    selectedHeight_ = 0.0f;
    return true;
  }
  const float metres = MetricsUnits::UnitsTransiction(h, sourceUnits, Units::Meter);
  for (float variant : GetHeightVariants()) {
    // The match is exact, with no tolerance, against variants in metres; when none matches, the
    // earlier selection stays.
    if (variant == metres) {
      selectedHeight_ = metres;
      return true;
    }
  }
  return false;
}

std::string Size::GetWidthText(int accuracy) const { return CommaText(width, accuracy); }
std::string Size::GetHeightText(int accuracy) const { return CommaText(height, accuracy); }
std::string Size::GetLengthText(int accuracy) const { return CommaText(length, accuracy); }

std::string Size::GetwidthTextInMM(int accuracy) const {
  // The accuracy counts decimals of a metre, because rounding precedes the scaling: 1.234 with
  // accuracy 2 gives 1230, not 1234.
  return NumberFormat::ToText(RoundToFloatSize(width, accuracy) * 1000.0f);
}

bool Size::WidthOrVariantsInMinMax(float min, float max) const { return InFilter(*this, min, max, &BaseSize::width); }
bool Size::HeightOrVariantsInMinMax(float min, float max) const { return InFilter(*this, min, max, &BaseSize::height); }
bool Size::LengthOrVariantsInMinMax(float min, float max) const { return InFilter(*this, min, max, &BaseSize::length); }

std::array<bool, 3> Size::GetConstrainsMask() const {
  // Each flag is inverted, so X and Z locked gives (false, true, false).
  return {!HasFlag(constraints, VectorConstraints::X), !HasFlag(constraints, VectorConstraints::Y),
          !HasFlag(constraints, VectorConstraints::Z)};
}

}  // namespace DuduverudIzeriv
