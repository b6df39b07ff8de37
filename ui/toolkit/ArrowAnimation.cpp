/*
 * Replaces a rotation still under way with a new one, so quick toggles don't compete; show changes
 * even without an arrow.
 */
#include "ui/toolkit/ArrowAnimation.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void ArrowAnimation::TurnTo(bool open) {
  show = open;
  if (tween) tween->Kill(false);
  tween.reset();
  if (!arrow.Exists()) return;
  tween = engine::tween::Rotate(arrow->GetTransform(), open ? openArrowRotation : closeArrowRotation,
                                durationArrowAnimation);
}

}  // namespace DuduverudIzeriv
