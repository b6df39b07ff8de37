#pragma once
// Segment2D: a straight segment in the floor plan (plan x and y). A value type; its ends are
// neither sorted nor validated.

#include "engine/math/Ray2D.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

struct Segment2D {
  engine::Vector2 p1;
  engine::Vector2 p2;

  Segment2D() = default;
  Segment2D(const engine::Vector2& p1_, const engine::Vector2& p2_) : p1(p1_), p2(p2_) {}

  const engine::Vector2& P1() const { return p1; }
  void SetP1(const engine::Vector2& value) { p1 = value; }
  const engine::Vector2& P2() const { return p2; }
  void SetP2(const engine::Vector2& value) { p2 = value; }
  // p2 - p1, not normalised.
  engine::Vector2 Direction() const { return p2 - p1; }
  engine::Vector2 Center() const { return p1 + (p2 - p1) * 0.5f; }
  float Length() const { return (p2 - p1).Magnitude(); }
  // The ends are equal, or the squared length is (exactly) zero.
  bool IsZeroLength() const;

  // Origin p1, direction p2 - p1 normalised.
  engine::Ray2D ToRay2D() const { return {p1, p2 - p1}; }
  // The crossing of the two lines, which may lie outside both segments; false and (0, 0) when parallel.
  bool RayIntersect(const Segment2D& other, engine::Vector2& point) const;
  // The crossing of the two segments; false and (0, 0) when they do not cross or touch.
  bool IntersectWith(const Segment2D& other, engine::Vector2& point) const;
  engine::Vector2 GetClosestPointTo(const engine::Vector2& point) const;

  // Emits the ends as floor points (x, 0, y) into the immediate line list the caller has begun
  // (engine::GL::Begin) and will end; draws nothing by itself.
  void DrawGL_XZ() const { DrawLineGL_XZ(p1, p2); }
  static void DrawLineGL_XZ(const engine::Vector2& p1, const engine::Vector2& p2);
};

}  // namespace DuduverudIzeriv
