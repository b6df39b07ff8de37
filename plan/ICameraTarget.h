#pragma once
// ICameraTarget: a camera controller that looks at a point; the plan's wall hiding asks it where.

#include <optional>

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class ICameraTarget {
 public:
  virtual ~ICameraTarget() = default;
  // The world point looked at; none while the camera has no target.
  virtual std::optional<engine::Vector3> TargetPosition() const = 0;
};

}  // namespace DuduverudIzeriv
