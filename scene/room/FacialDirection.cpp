#include "scene/room/FacialDirection.h"

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

engine::Quaternion FacialDirection::GetRotationWithOffset() const {
  return GetTransform().GetRotation() * engine::Quaternion::Euler(rotationOffset);
}

}  // namespace DuduverudIzeriv
