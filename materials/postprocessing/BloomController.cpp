/*
 * Links bloom's enabled flag in the volume's profile with the stored level and the menu toggle;
 * SetEnable is the shared route for levels 0 and 1 and for the user's click.
 */
#include "materials/postprocessing/BloomController.h"

#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void BloomController::OnCreate() {
  // Init runs first, since the toggle starts from the level it restores.
  Init();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    const engine::Handle<BloomController> self(this);
    menu->SetBloomToggle(CurrentLevel() > 0, [self](bool on) {
      if (self.Exists()) self->SetEnable(on);
    });
  }
}

void BloomController::SetEnable(bool value) {
  BasePostProcessController::SetEnable(value);
  if (engine::Bloom* bloom = Effect<engine::Bloom>()) bloom->enabled.value = value;
}

void BloomController::SetParams(bool enabled, float intensity) {
  engine::Bloom* bloom = Effect<engine::Bloom>();
  if (!bloom) return;
  bloom->enabled.Override(enabled);
  if (enabled) bloom->intensity.Override(intensity);
}

}  // namespace DuduverudIzeriv
