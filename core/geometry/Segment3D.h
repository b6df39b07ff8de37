#pragma once
// Segment3D: a straight segment in the scene. A value type; its ends are neither sorted nor validated.

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct Segment3D {
  engine::Vector3 p1;
  engine::Vector3 p2;

  Segment3D() = default;
  Segment3D(const engine::Vector3& p1_, const engine::Vector3& p2_) : p1(p1_), p2(p2_) {}

  const engine::Vector3& P1() const { return p1; }
  void SetP1(const engine::Vector3& value) { p1 = value; }
  const engine::Vector3& P2() const { return p2; }
  void SetP2(const engine::Vector3& value) { p2 = value; }
  engine::Vector3 Direction() const { return p2 - p1; }

  engine::Vector3 GetClosestPointTo(const engine::Vector3& point) const;
  // On the segment within `tolerance` and away from both ends (points near an end give false).
  bool IsOn(const engine::Vector3& point, float tolerance) const;
};

}  // namespace DuduverudIzeriv
