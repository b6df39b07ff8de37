/*
 * Writes depth of field straight into the volume's profile, with no stored level; without a
 * profile or that effect nothing happens.
 */
#include "materials/postprocessing/FieldOfViewController.h"

namespace DuduverudIzeriv {

void FieldOfViewController::SetParams(bool enabled, float distance, float apertute, float focusLenght) {
  engine::DepthOfField* dof = Effect<engine::DepthOfField>();
  if (!dof) return;
  dof->enabled.Override(enabled);
  dof->focusDistance.overrideState = enabled;
  // Written even when disabled; the override flag alone is off then.
  dof->focusDistance.value = distance;
  dof->aperture.overrideState = enabled;
  dof->aperture.value = apertute;
  dof->focalLength.Override(focusLenght);
}

}  // namespace DuduverudIzeriv
