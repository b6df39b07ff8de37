/*
 * Computes one scale from the window size at every update and gives it to those root canvases,
 * inactive ones included, whose scale differs from it by more than 0.0001.
 */
#include "ui/toolkit/WindowCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace DuduverudIzeriv {

float WindowCanvasScaler::ScaleFor(float width, float height) const {
  // A window or reference without area gives 1, which avoids a zero scale and a division by zero.
  if (width <= 0 || height <= 0 || referenceScreenSize.x <= 0 || referenceScreenSize.y <= 0) return 1;
  // A 1280 × 540 window gives min(1, 0.667, 0.5) = 0.5.
  return std::min({1.0f, width / referenceScreenSize.x, height / referenceScreenSize.y});
}

void WindowCanvasScaler::OnUpdate() {
  const float scale = ScaleFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  for (engine::ui::Canvas* canvas : engine::World::Current().FindObjectsOfType<engine::ui::Canvas>(true))
    if (canvas->IsRootCanvas() && std::fabs(canvas->GetScaleFactor() - scale) > 1e-4f) canvas->SetScaleFactor(scale);
}

}  // namespace DuduverudIzeriv
