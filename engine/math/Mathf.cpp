/*
 * Rounds a float to a number of decimals by scaling it in double precision, rounding ties to even
 * and scaling back.
 */
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Ties-to-even rounding of a double, independent of the current rounding mode.
double RoundHalfEven(double v) {
  const double lo = std::floor(v);
  const double frac = v - lo;
  if (frac > 0.5) return lo + 1.0;
  if (frac < 0.5) return lo;
  // An exact tie takes the even neighbour: 2.5 has lo 2 and stays there, while -2.5 has lo -3 and
  // moves up to -2.
  return std::fmod(lo, 2.0) == 0.0 ? lo : lo + 1.0;
}

}  // namespace

float Mathf::Round(float value, int decimals) {
  if (!std::isfinite(value)) return value;
  // Keeps the index inside the sixteen-entry table.
  decimals = Clamp(decimals, 0, 15);
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double scale = kPowers[decimals];
  const double scaled = static_cast<double>(value) * scale;
  if (!std::isfinite(scaled)) return value;
  return static_cast<float>(RoundHalfEven(scaled) / scale);
}

}  // namespace engine
