#pragma once
// FacialDirection: marks the front of a skin model: the component's world rotation turned by an
// Euler offset. Uses no lifecycle steps.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FacialDirection : public engine::Component {
 public:
  engine::Vector3 rotationOffset;  // Euler angles, degrees

  // The world rotation times the rotation of the offset.
  engine::Quaternion GetRotationWithOffset() const;
  // The forward axis (0, 0, 1) turned by GetRotationWithOffset.
  engine::Vector3 GetWorldDirection() const;
};

}  // namespace DuduverudIzeriv
