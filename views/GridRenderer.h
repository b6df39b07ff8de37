#pragma once
// GridRenderer: a fixed, fading line grid for the main camera wherever it is placed: lines every
// 0.25 along the world's forward and right axes, brighter every tenth, fading out toward 12.5
// from the centre, and a coloured cross through the centre; every half line is clipped to the
// camera's frustum. Lifecycle: OnStart makes the line material, OnEnable/OnDisable follow the
// renderer's render-object callback.

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class GridRenderer : public engine::Component {
 public:
  // The blended, two-sided line material without depth writes that the grids draw with; null
  // without the line shader.
  static engine::Material* CreateLineMaterial();

  static constexpr int NumberOfLinesOnEitherSide = 50;
  static constexpr float LineSpacing = 0.25f;
  static constexpr int IntervalBetweenMainLines = 10;
  static constexpr float TargetSize = 8;
  static inline const engine::Color DefaultTargetColor{1, 0.525f, 0, 1};
  static inline const engine::Color GridColor{1, 1, 1, 1};
  static inline const engine::Color MainLineColor = GridColor * 0.9f;
  static inline const engine::Color UnitLineColor = GridColor * 0.75f;

  engine::Color TargetColor = DefaultTargetColor;

  struct Segment {
    engine::Vector3 a, b;
    engine::Color colorA, colorB;
  };
  // The clipped half lines for a frustum; halves wholly outside are left out.
  std::vector<Segment> BuildSegments(const std::array<engine::Plane, 6>& frustum) const;
  // One half from `start` (colour `from`) to `end` (colour `to`) clipped to the frustum; false
  // when nothing of it is inside.
  static bool Clip(const std::array<engine::Plane, 6>& frustum, Segment& half);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddLine(std::vector<Segment>& out, const std::array<engine::Plane, 6>& frustum, const engine::Vector3& middle,
               const engine::Vector3& axis, float halfLength, const engine::Color& color) const;

  engine::Handle<engine::Material> material_;
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv
