/*
 * Scales a canvas with the screen, by its width or by its aspect ratio. On mobile, OnStart finds
 * the scaler and works out defaultRatio, then OnUpdate applies ScaleFor.
 */
#include "ui/toolkit/layout/CustomCanvasScaler.h"

#include "engine/input/Input.h"

namespace DuduverudIzeriv {

float CustomCanvasScaler::ScaleFor(float width, float height) const {
  if (scalerType == ScalerType::Width) return defaultScaleFactor * width / defaultScreenSize.x;
  // A 2400 × 1080 screen against 1920 × 1080 gives 2.222 / 1.778 = 1.25. It divides by
  // defaultRatio, which starts at 0 and is set in OnStart.
  return defaultScaleFactor * (width / height) / defaultRatio;
}

void CustomCanvasScaler::OnStart() {
  SetEnabled(mobile);
  if (!mobile) return;
  if (!canvasScaler.Exists()) canvasScaler = GetComponent<engine::ui::CanvasScaler>();
  defaultRatio = defaultScreenSize.x / defaultScreenSize.y;
  if (auto* scaler = canvasScaler.Get()) scaler->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CustomCanvasScaler::OnUpdate() {
  const engine::Vector2 screen(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  // lastScreenSize starts at 0 × 0, so the first update on a real screen sets the scale.
  if (screen.x == lastScreenSize.x && screen.y == lastScreenSize.y) return;
  if (auto* scaler = canvasScaler.Get()) scaler->SetScaleFactor(ScaleFor(screen.x, screen.y));
  lastScreenSize = screen;
}

}  // namespace DuduverudIzeriv
