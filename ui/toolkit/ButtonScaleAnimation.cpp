/*
 * Restarts the punch on each call: the earlier tween is stopped and startScale restored first,
 * otherwise repeated presses would shift the resting scale.
 */
#include "ui/toolkit/ButtonScaleAnimation.h"

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void ButtonScaleAnimation::Init() { startScale = GetTransform().GetLocalScale(); }

void ButtonScaleAnimation::Animate() {
  if (tween) {
    tween->Kill(false);
    GetTransform().SetLocalScale(startScale);
  }
  tween = engine::tween::PunchScale(GetTransform(), scaleDelta, duration, 0, 0);
  tween->SetUnscaledTime(true);
}

}  // namespace DuduverudIzeriv
