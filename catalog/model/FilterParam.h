#pragma once
// FilterParam: one range of the catalog filter panel; both bounds 0 means no filter. The minimum is
// kept within [defaultMin, max], the maximum within [min, defaultMax]: a value below the lower
// bound becomes the lower bound, otherwise one above the upper bound becomes the upper bound (so
// with crossed bounds the lower bound wins only for values below it).

namespace DuduverudIzeriv {

class FilterParam {
 public:
  float defaultMin = 0.0f;
  float defaultMax = 0.0f;

  FilterParam() = default;
  FilterParam(float min, float max) : defaultMin(min), defaultMax(max) {}

  float Min() const { return min_; }
  void Min(float value) { SeMin(value); }
  float Max() const { return max_; }
  void Max(float value) { SetMax(value); }
  void SeMin(float value) { min_ = Clamp(value, defaultMin, max_); }
  void SetMax(float value) { max_ = Clamp(value, min_, defaultMax); }
  // Both as given, unclamped.
  void SetMinMax(float min, float max) {
    min_ = min;
    max_ = max;
  }
  void Reset() { min_ = max_ = 0.0f; }
  bool IsUnset() const { return min_ == 0.0f && max_ == 0.0f; }
  bool ValueInMinMax(float value) const { return IsUnset() || (min_ <= value && value <= max_); }

  static float Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
  }

 private:
  float min_ = 0.0f;
  float max_ = 0.0f;
};

}  // namespace DuduverudIzeriv
