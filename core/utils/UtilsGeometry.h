#pragma once
// UtilsGeometry: constants, float comparisons, plan and scene vectors, planar angles,
// intersections, rectangles, selections and arithmetic.
// Main thread only; lengths are metres, angles degrees.

#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <vector>

#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsGeometry {
 public:
  UtilsGeometry() = delete;

  /* CONSTANTS (metres) */
  static constexpr float DEF_TOL = 0.00001f;
  static constexpr float _1MM = 0.001f;
  static constexpr float _1SM = 0.01f;
  static constexpr float _1MIC = 0.0001f;
  // Attention: the same value as _1MM, not zero.
  static constexpr float _0MM = 0.001f;
  static constexpr const char* DEFAULT_TAG = "Untagged";

  /* FLOAT COMPARISONS */
  // a >= b - tolerance.
  static bool FGE(float a, float b, float tolerance = DEF_TOL) { return a >= b - tolerance; }
  static bool FLT(float a, float b) { return !FGE(a, b); }
  // b < a - tolerance.
  static bool FGT(float a, float b, float tolerance = DEF_TOL) { return b < a - tolerance; }
  // b - tolerance <= a <= b + tolerance.
  static bool FEQ(float a, float b, float tolerance = DEF_TOL) { return b - tolerance <= a && a <= b + tolerance; }

  /* PLAN AND SCENE VECTORS: a plan point (x, y) is the scene point (x, height, y) */
  static engine::Vector3 ToVector3SwapYZ(const engine::Vector2& v, float y = 0.0f) { return {v.x, y, v.y}; }
  static engine::Vector3 ToVector3(const engine::Vector2& v, float z = 0.0f) { return {v.x, v.y, z}; }
  static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
  static engine::Vector2 ToVector2SwapYZ(const engine::Vector3& v) { return {v.x, v.z}; }

  /* PLANAR ANGLES AND VECTORS */
  // -180..180; positive when w is turned clockwise from v.
  static float ClockwiseAngleSign2D(const engine::Vector2& v, const engine::Vector2& w);
  // 0 up to (not including) 360.
  static float ClockwiseAngle2D(const engine::Vector2& v, const engine::Vector2& w);
  // Counter-clockwise turn.
  static engine::Vector2 RotateVector2D(const engine::Vector2& v, float angle);
  static engine::Vector2 GetPerpendicular(const engine::Vector2& v) { return {-v.y, v.x}; }
  // Unwraps at most one turn, then clamps (lower limit tested first).
  static float ClampAngle(float angle, float min, float max);
  static float GetConeRadius(float angle, float distance);
  // Degrees: 2 atan(tan(vertical fov / 2) * aspect).
  static float GetHorizontalFOV(const engine::Camera* camera);

  /* INTERSECTIONS AND CONTAINMENT (2D) */
  // Closed segments p1-p2 and p3-p4 cross or touch; false when parallel or collinear.
  static bool LineSegmentsIntersection(const engine::Vector2& p1, const engine::Vector2& p2,
                                       const engine::Vector2& p3, const engine::Vector2& p4);
  // False when an end of one segment equals an end of the other.
  static bool LineSegmentsIntersectionNotOn(const engine::Vector2& p1, const engine::Vector2& p2,
                                            const engine::Vector2& p3, const engine::Vector2& p4);
  // The crossing of the two lines (it may lie behind either origin); false and (0, 0) when parallel.
  static bool RaysIntersection2D(const engine::Ray2D& r1, const engine::Ray2D& r2, engine::Vector2& point);
  // Odd crossings of a ray to +x; fewer than 3 corners give false.
  static bool IsPointInsidePolyline(const engine::Vector2& point, std::span<const engine::Vector2> corners);
  // Inside or on an edge; false on a corner.
  static bool IsPointInsideTriangle(const engine::Vector2& point, const engine::Vector2& t1,
                                    const engine::Vector2& t2, const engine::Vector2& t3);
  static engine::Vector3 GetClosestPointOnSegment(const engine::Vector3& point, const engine::Vector3& p1,
                                                  const engine::Vector3& p2);

  /* RECTANGLES (x, y, width, height; y upwards) */
  static engine::Rect Encapsulate(const engine::Rect& r, const engine::Rect& o);
  // The parts of r left and right of s; s is not clipped to r.
  static std::vector<engine::Rect> SplitRectByVertical(const engine::Rect& r, const engine::Rect& s);
  // The parts of r below and above s; s is not clipped to r.
  static std::vector<engine::Rect> SplitRectByHorizontal(const engine::Rect& r, const engine::Rect& s);

  /* SELECTIONS */
  // The earliest element nearest to `wanted`; `wanted` itself for an empty sequence.
  static float GetNearestValue(std::span<const float> values, float wanted);
  // The first element with the smallest (largest) key; T{} for an empty sequence, an empty key
  // function, or when no key is below (above) the largest (lowest) float.
  template <class Seq>
  static std::ranges::range_value_t<Seq> GetMin(
      const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key);
  template <class Seq>
  static std::ranges::range_value_t<Seq> GetMax(
      const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key);
  template <class Set, class Seq>
  static void AddAll(Set& set, const Seq& values) {
    for (const auto& v : values) set.insert(v);
  }

  /* ARITHMETIC */
  static float AddPercentToValue(float value, float percent) { return percent / 100.0f * value + value; }
  static bool IsBitsInMask(int bits, int mask) { return (bits & mask) != 0; }
};

template <class Seq>
std::ranges::range_value_t<Seq> UtilsGeometry::GetMin(
    const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key) {
  using T = std::ranges::range_value_t<Seq>;
  T best{};
  if (!key) return best;
  float bestKey = std::numeric_limits<float>::max();
  for (const T& v : values) {
    const float k = key(v);
    if (k < bestKey) {
      bestKey = k;
      best = v;
    }
  }
  return best;
}

template <class Seq>
std::ranges::range_value_t<Seq> UtilsGeometry::GetMax(
    const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key) {
  using T = std::ranges::range_value_t<Seq>;
  T best{};
  if (!key) return best;
  float bestKey = std::numeric_limits<float>::lowest();
  for (const T& v : values) {
    const float k = key(v);
    if (k > bestKey) {
      bestKey = k;
      best = v;
    }
  }
  return best;
}

}  // namespace DuduverudIzeriv
