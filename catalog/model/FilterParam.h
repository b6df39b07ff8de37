#pragma once
// FilterParam: one range of the catalog filter panel; both bounds 0 means no filter.

#include <algorithm>

namespace DuduverudIzeriv {

class FilterParam {
 public:
  float defaultMin = 0.0f;
  float defaultMax = 0.0f;

  FilterParam() = default;
  FilterParam(float min, float max) : defaultMin(min), defaultMax(max) {}

  float Min() const { return min_; }
  // Clamped between the default minimum and the current maximum.
  void Min(float value) { min_ = std::clamp(value, defaultMin, std::max(defaultMin, max_)); }
  float Max() const { return max_; }
  // Clamped between the current minimum and the default maximum.
  void Max(float value) { max_ = std::clamp(value, std::min(min_, defaultMax), defaultMax); }
  void Reset() { min_ = max_ = 0.0f; }
  bool IsUnset() const { return min_ == 0.0f && max_ == 0.0f; }
  bool ValueInMinMax(float value) const { return IsUnset() || (min_ <= value && value <= max_); }

 private:
  float min_ = 0.0f;
  float max_ = 0.0f;
};

}  // namespace DuduverudIzeriv
