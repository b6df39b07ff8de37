#pragma once
// Ray2D: 2D origin plus unit direction.

#include "engine/math/Vector2.h"

namespace engine {

struct Ray2D {
  Vector2 origin;
  Vector2 direction;

  constexpr Ray2D() = default;
  // direction is normalised (a direction shorter than kNormalizeEpsilon becomes zero).
  Ray2D(const Vector2& origin_, const Vector2& direction_) : origin(origin_), direction(Vector2::Normalize(direction_)) {}

  constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
