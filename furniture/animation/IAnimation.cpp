/*
 * Builds the colon-separated text of an animation notification and the message of the error for
 * unsupported operations.
 */
#include "furniture/animation/IAnimation.h"

namespace DuduverudIzeriv {

std::string AnimationSync::ToString() const {
  return animationId + ":" + targetObjectName + ":" + std::to_string(animationType);
}

NotSupportedError::NotSupportedError(const std::string& operation)
    : std::logic_error(operation + " is not supported") {}

}  // namespace DuduverudIzeriv
