#pragma once
// BindingSettings: whether placed objects stick to their neighbours, and within what distance.

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct BindingSettings {
  bool enabled = true;
  float distance = 0.2f;  // metres

  // The distance on all three axes when enabled, else zero.
  engine::Vector3 GetOffsetAxis() const {
    return enabled ? engine::Vector3(distance, distance, distance) : engine::Vector3::Zero();
  }
  // Each component's absolute value, clamped to [0, distance].
  engine::Vector3 ClampAxisOffset(const engine::Vector3& axisOffs) const {
    const auto clamp = [this](float v) { return std::clamp(std::fabs(v), 0.0f, std::max(distance, 0.0f)); };
    return {clamp(axisOffs.x), clamp(axisOffs.y), clamp(axisOffs.z)};
  }
};

}  // namespace DuduverudIzeriv
