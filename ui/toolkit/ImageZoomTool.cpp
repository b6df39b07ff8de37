/*
 * Resizes a picture by one fixed step in each frame with wheel or pinch input, within limits taken
 * from its size at Init. Until Init has set a target, updates and zoom calls do nothing.
 */
#include "ui/toolkit/ImageZoomTool.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace DuduverudIzeriv {

void ImageZoomTool::Init(engine::ui::RectTransform* targetRectTransform, float scale) {
  m_targetRectTransform = targetRectTransform;
  if (!targetRectTransform) return;
  const engine::Vector2 size = targetRectTransform->GetSizeDelta();
  // A size of 200 by 100 with scale 3 gives limits of 200 by 100 and 600 by 300 and a step of 20
  // by 10. A later Init takes the size at that moment, zoomed or not, as the new minimum.
  minImageSize = size;
  maxImageSize = size * scale;
  zoomStep = size * 0.1f;
}

void ImageZoomTool::Resize(const engine::Vector2& delta) {
  engine::ui::RectTransform* rect = m_targetRectTransform.Get();
  if (!rect) return;
  engine::Vector2 size = rect->GetSizeDelta() + delta;
  // The upper bound is kept at or above the minimum, because std::clamp requires ordered bounds
  // and a scale below 1 would reverse them.
  size.x = std::clamp(size.x, minImageSize.x, std::max(minImageSize.x, maxImageSize.x));
  size.y = std::clamp(size.y, minImageSize.y, std::max(minImageSize.y, maxImageSize.y));
  rect->SetSizeDelta(size);
}

void ImageZoomTool::ZoomIn() { Resize(zoomStep); }
void ImageZoomTool::ZoomOut() { Resize(zoomStep * -1.0f); }

void ImageZoomTool::OnUpdate() {
  if (!m_targetRectTransform.Exists()) return;
  float value = engine::Input::GetAxis("Mouse ScrollWheel");
  const float pinch = engine::Input::Gestures().pinchScale;
  // A pinch scale within 5 percent of 1 leaves the wheel's value in force; outside that it
  // replaces it. Only the sign counts below: 1.2 gives about 2 and zooms in by one step.
  if (pinch <= 0.95f || pinch >= 1.05f) value = (pinch - 1) * 10;
  if (value > 0)
    ZoomIn();
  else if (value < 0)
    ZoomOut();
}

}  // namespace DuduverudIzeriv
