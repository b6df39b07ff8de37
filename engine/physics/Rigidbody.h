#pragma once
// Rigidbody: marks its object's colliders, and those of its descendants without a body of their
// own, as one body. The engine simulates no dynamics: a body is moved only by setting its
// transform, and a kinematic body is one that says so. What a body changes is where a pointer
// press on one of its colliders goes (PointerPressRouter) and which colliders a bake keeps
// (Collider::AttachedRigidbody). No lifecycle steps.

#include "engine/scene/Component.h"

namespace engine {

class Rigidbody final : public Component {
 public:
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

 private:
  bool kinematic_ = false;
};

}  // namespace engine
