#pragma once
// Size: a catalog item's size with how it may change, its variants, locked axes, the scale step,
// and the size chosen for a placed piece (a zero component means "not chosen").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/model/BaseSize.h"
#include "catalog/model/ItemText.h"
#include "core/base/MetricsUnits.h"

namespace DuduverudIzeriv {

enum class SizeType : std::int32_t {
  FixedSize = 0,
  CustomSize = 1,
  FixedVariants = 2,
  CustomVariants = 3,
  CustomVariantsWithInput = 4,
};

// Bit flags of the locked axes.
enum class VectorConstraints : std::int32_t { None = 0, X = 1, Y = 2, Z = 4 };

struct Size : BaseSize {
  SizeType typeId = SizeType::FixedSize;
  std::vector<BaseSize> variants;  // in catalog order; empty when the file has none
  ItemText sizeDescription;  // seldom set: one word
  bool enableFlipX = false;
  bool enableFlipZ = false;
  VectorConstraints constraints = VectorConstraints::None;
  float scaleStep = 0.0f;

  Size() = default;
  Size(float height, float width, float length) : BaseSize(height, width, length) {}

  void Fields(engine::JsonFields& f) override;

  bool IsEditable() const { return typeId != SizeType::FixedSize; }
  // "h x w x l", each rounded to 2 decimals; empty when any dimension is 0.
  std::string SizeText() const;
  bool HaveVariants() const { return !variants.empty(); }
  bool HasVariants() const { return !variants.empty(); }
  engine::Vector3 CurrentSelectedSize() const { return {selectedWidth_, selectedHeight_, selectedLength_}; }

  // A copy with a new zero selection.
  Size CloneSize() const;
  // Sets the dimensions, then fills every unchosen component of the selection with them.
  void SetSize(float height, float width, float length);
  // x width, y height, z length; the selection is left alone.
  void SetSize(const engine::Vector3& size);
  engine::Vector3 GetSize();
  // Some axis is locked.
  bool IsEnable() const;

  void SetCurrentSelectedWidth(float width, Units units);
  void SetCurrentSelectedWidth(float width) { selectedWidth_ = width; }
  void SetCurrentSelectedHeight(float height) { selectedHeight_ = height; }
  void SetCurrentSelectedLength(float length) { selectedLength_ = length; }
  // This size when nothing is chosen, else the selection completed from this size.
  BaseSize GetCurrentSize() const;

  // Non-zero variant widths (heights), each value once, in variant order.
  std::vector<float> GetWidthVariants() const;
  std::vector<float> GetHeightVariants() const;
  std::vector<float> GetWidthVariants(Units units) const;
  std::vector<float> GetHeightVariants(Units units) const;
  // Chooses the height variant equal to `height`; 0 clears the chosen height (true).
  bool ApplyFilterHeight(float height, Units sourceUnits);

  // Rounded to `accuracy` decimals, with a decimal comma.
  std::string GetWidthText(int accuracy) const;
  std::string GetHeightText(int accuracy) const;
  std::string GetLengthText(int accuracy) const;
  std::string GetwidthTextInMM(int accuracy) const;

  // The size filter: (0, 0) passes all; max 0 or below min means no upper bound.
  bool WidthOrVariantsInMinMax(float min, float max) const;
  bool HeightOrVariantsInMinMax(float min, float max) const;
  bool LengthOrVariantsInMinMax(float min, float max) const;

  // (width, height, length), each true when that axis is not locked.
  std::array<bool, 3> GetConstrainsMask() const;
  void ResetCurrentSelectedScale() { selectedWidth_ = selectedHeight_ = selectedLength_ = 0.0f; }

 private:
  bool NothingSelected() const { return selectedWidth_ == 0.0f && selectedHeight_ == 0.0f && selectedLength_ == 0.0f; }

  // The chosen size of a placed piece, metres; 0: not chosen.
  float selectedWidth_ = 0.0f;
  float selectedHeight_ = 0.0f;
  float selectedLength_ = 0.0f;
};

}  // namespace DuduverudIzeriv
