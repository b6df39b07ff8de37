/*
 * Turns the transform's world rotation by the Euler offset, applied in the object's own axes, to
 * find its front direction.
 */
#include "scene/room/FacialDirection.h"

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

engine::Quaternion FacialDirection::GetRotationWithOffset() const {
  return GetTransform().GetRotation() * engine::Quaternion::Euler(rotationOffset);
}

engine::Vector3 FacialDirection::GetWorldDirection() const { return GetRotationWithOffset() * engine::Vector3(0, 0, 1); }

}  // namespace DuduverudIzeriv
