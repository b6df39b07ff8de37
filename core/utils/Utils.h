#pragma once
// Utils: the static helpers shared by every subsystem. One class, split over several .cpp files
// by role: UtilsGeometry (constants, tolerances, planar geometry, selections), UtilsHierarchy
// (tree walks and object creation). Main thread only; lengths are metres, angles degrees.

#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class Utils {
 public:
  Utils() = delete;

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

  /* HIERARCHY SEARCH: depth first, a child then its subtree then the next child */
  static std::vector<engine::Transform*> GetFirstLevelTransforms(engine::Transform* transform);
  // Appends every descendant (not the transform itself).
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list);
  // Children with the stop tag are listed, their subtrees are not.
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list,
                                      std::string_view stopTag);
  // The transform itself (when tagged) and every tagged descendant, each once.
  static std::vector<engine::Transform*> FindChildsWithTagRecursively(engine::Transform* transform,
                                                                      std::string_view tag);
  static void FindChildsWithTagRecursively(engine::Transform* transform, std::string_view tag,
                                           std::unordered_set<engine::Transform*>& set);
  static engine::Transform* FindChildWithTagRecursively(engine::Transform* transform, std::string_view tag);
  static engine::Transform* GetChildRecursively(engine::Transform* transform, std::string_view tag);
  // Exact, case-sensitive name.
  static engine::Transform* FindChildWithNameRecursively(engine::Transform* transform, std::string_view name);
  // `target` when it is a descendant of `transform`; null otherwise (also for the transform itself).
  static engine::Transform* FindChildRecursively(engine::Transform* transform, engine::Transform* target);
  // The object itself or a direct child whose lower-case name contains the lower-case text.
  static engine::Transform* GetChildWithName(engine::SceneObject* object, std::string_view text, bool onlyActive);
  // Topmost components of type T: a found one hides the rest of its subtree.
  template <class T>
  static std::vector<T*> GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive);
  template <class T>
  static void GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list,
                                          bool includeInactive);

  /* SUBTREE CHANGES (the object itself and all descendants) */
  static void ChangeLayersRecursively(engine::Transform* transform, int layer);
  static void ChangeTagsRecursively(engine::Transform* transform, const std::string& tag);
  static void ChangeHideFlagsRecursively(engine::Transform* transform, engine::HideFlags hideFlags);
  // Destroys every child object now (callbacks included); the transform itself stays.
  static void DestroyChildrensImmidiate(engine::Transform* transform);

  /* OBJECTS */
  // True for a stored template that was loaded but not placed: no scene, or a scene without a
  // name or without root objects.
  static bool IsTemplateAsset(const engine::SceneObject* object);
  // A deep copy at the root of the original's scene.
  static engine::SceneObject* CopyRoomObject(const engine::SceneObject* object);
};

template <class Seq>
std::ranges::range_value_t<Seq> Utils::GetMin(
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
std::ranges::range_value_t<Seq> Utils::GetMax(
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

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

template <class T>
std::vector<T*> Utils::GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive) {
  std::vector<T*> list;
  GetTopComponentsInChildrens<T>(transform, list, includeInactive);
  return list;
}

template <class T>
void Utils::GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list, bool includeInactive) {
  engine::SceneObject& object = transform->GetSceneObject();
  if (!includeInactive && !object.ActiveInHierarchy()) return;
  if (T* component = object.GetComponent<T>()) {
    list.push_back(component);
    return;
  }
  for (engine::Transform* child : transform->Children()) GetTopComponentsInChildrens<T>(child, list, includeInactive);
}

}  // namespace DuduverudIzeriv
