#pragma once
// Easing curves for tweens. The default of every tween is OutQuad (fast start, gentle stop).
namespace engine::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t in [0, 1].
inline float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
  }
  return t;
}

}  // namespace engine::tween
