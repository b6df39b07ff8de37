#pragma once
// Scalar math helpers and constants shared by the engine's value types.
// Rounding is half-to-even and does not depend on the floating-point rounding mode.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Two vectors compare equal when the squared length of their difference is below this.
inline constexpr float kVectorEqualitySqrTolerance = 1e-10f;
// Vectors shorter than this normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

struct Mathf {
  static constexpr float kPI = 3.14159265358979f;
  static constexpr float kDeg2Rad = 0.017453292f;
  static constexpr float kRad2Deg = 57.29578f;
  // Smallest positive subnormal float.
  static constexpr float kEpsilon = 1.401298e-45f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // 1 for zero and positive values, -1 otherwise.
  static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // Hermite interpolation between from and to, t clamped to [0, 1].
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
  }

  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
  }

  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log(float v, float base) { return std::log(v) / std::log(base); }
  static float Log10(float v) { return std::log10(v); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

  // Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static float Round(float v) {
    if (!std::isfinite(v)) return v;
    const float lo = std::floor(v);
    const float frac = v - lo;  // exact for floats
    if (frac > 0.5f) return lo + 1.0f;
    if (frac < 0.5f) return lo;
    return std::fmod(lo, 2.0f) == 0.0f ? lo : lo + 1.0f;
  }
  static int RoundToInt(float v) { return static_cast<int>(Round(v)); }
  // Rounds to `decimals` places (clamped to [0, 15]), ties to even. The float is read
  // as a double and scaled there, so the tie test sees the float's exact binary value:
  // 0.125 -> 0.12, but 0.135f (0.13500000536...) -> 0.14 and 1.005f (1.00499999523...) -> 1.
  static float Round(float value, int decimals);

  // t wrapped into [0, length).
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // Shortest difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  // Lerp along the shortest way around the circle, degrees.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
};

}  // namespace engine
