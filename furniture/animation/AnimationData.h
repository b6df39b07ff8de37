#pragma once
// AnimationData: a plain record of one animation's settings; nothing creates or reads it.

#include "engine/math/Vector3.h"
#include "furniture/animation/IAnimation.h"

namespace DuduverudIzeriv {

struct AnimationData {
  AnimationType animationType = AnimationType::Move;
  engine::Vector3 targetValue;
  engine::Vector3 deltaValue;
  engine::Vector3 localRotationAxis;
  engine::Vector3 localRotationPoint;
};

}  // namespace DuduverudIzeriv
