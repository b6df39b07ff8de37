#pragma once
// ButtonScaleAnimation: a short punch of a button's scale when pressed, on unscaled time.
// Lifecycle: OnCreate (remembers the start scale).

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace DuduverudIzeriv {

class ButtonScaleAnimation : public engine::Component {
 public:
  engine::Vector3 scaleDelta{-0.25f, -0.25f, 0};
  float duration = 0.25f;

  void Init();
  // A new punch always starts from the start scale.
  void Animate();
  const engine::Vector3& StartScale() const { return startScale; }

 protected:
  void OnCreate() override { Init(); }

 private:
  engine::Vector3 startScale{1, 1, 1};
  engine::tween::TweenPtr tween;
};

}  // namespace DuduverudIzeriv
