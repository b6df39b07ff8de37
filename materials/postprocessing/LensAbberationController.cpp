/*
 * Ties chromatic aberration's enabled flag to the stored level and the menu toggle; SetParams goes
 * past both and writes the profile alone.
 */
#include "materials/postprocessing/LensAbberationController.h"

#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void LensAbberationController::OnCreate() {
  // Init has to come before the menu is bound, because CurrentLevel() then holds the restored
  // level that the toggle shows.
  Init();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    const engine::Handle<LensAbberationController> self(this);
    menu->SetLensAberrationToggle(CurrentLevel() > 0, [self](bool on) {
      if (self.Exists()) self->SetEnable(on);
    });
  }
}

void LensAbberationController::SetEnable(bool value) {
  BasePostProcessController::SetEnable(value);
  if (engine::ChromaticAberration* ca = Effect<engine::ChromaticAberration>()) ca->enabled.value = value;
}

void LensAbberationController::SetParams(bool enabled, float intensity) {
  engine::ChromaticAberration* ca = Effect<engine::ChromaticAberration>();
  if (!ca) return;
  ca->enabled.Override(enabled);
  if (enabled) ca->intensity.Override(intensity);
}

}  // namespace DuduverudIzeriv
