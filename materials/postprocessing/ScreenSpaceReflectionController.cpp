/*
 * Turns a quality level or exact parameters into settings of the reflection effect, and feeds the
 * graphics menu's slider back into the quality level. The levels write plain values, while
 * SetParams also raises the override flags.
 */
#include "materials/postprocessing/ScreenSpaceReflectionController.h"

#include <algorithm>

#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void ScreenSpaceReflectionController::OnCreate() {
  Init();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    const engine::Handle<ScreenSpaceReflectionController> self(this);
    // The slider may call back after this controller is gone, so the callback holds a handle and
    // checks it first.
    menu->SetScreenSpaceReflectionSlider(static_cast<float>(CurrentLevel()), [self](float value) {
      if (self.Exists()) self->SetQuality(value);
    });
  }
}

void ScreenSpaceReflectionController::SetEnable(bool value) {
  BasePostProcessController::SetEnable(value);
  if (engine::ScreenSpaceReflections* ssr = Effect<engine::ScreenSpaceReflections>()) ssr->enabled.value = value;
}

void ScreenSpaceReflectionController::SetPreset(int preset, bool needsEffect) {
  // A device without the reflection shader keeps everything as it is.
  if (!engine::PostProcessResources::ScreenSpaceReflections()) return;
  engine::ScreenSpaceReflections* ssr = Effect<engine::ScreenSpaceReflections>();
  // Without the effect, the middle level stops here, while the low and high levels still mark the
  // controller enabled.
  if (needsEffect && !ssr) return;
  if (ssr) {
    ssr->enabled.value = true;
    ssr->preset.value = preset;
  }
  SetEnabled(true);
}

void ScreenSpaceReflectionController::SetParams(bool enabled, float distance, int screenSpaceReflectionPreset) {
  engine::ScreenSpaceReflections* ssr = Effect<engine::ScreenSpaceReflections>();
  if (!ssr) return;
  ssr->enabled.Override(enabled);
  ssr->maximumMarchDistance.Override(distance);
  // Out-of-range presets are pulled to the nearest end: 9 becomes 6, -1 becomes 0.
  ssr->preset.Override(std::clamp(screenSpaceReflectionPreset, 0, 6));
}

}  // namespace DuduverudIzeriv
