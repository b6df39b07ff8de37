#pragma once
// WindowCanvasScaler: the interface is laid out for a 1920 × 1080 screen. On a smaller window every
// root canvas is scaled down with it (by the smaller of the width and height ratios, the way the
// canvas scaler scales by width on phones), so each control keeps its place and size relative to
// the window; at the reference size and above the scale is 1. Canvases made later are scaled as
// they come. Uses OnUpdate.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class WindowCanvasScaler : public engine::Component {
 public:
  engine::Vector2 referenceScreenSize{1920, 1080};

  // The scale for a window of this size: min(1, width / reference width, height / reference height).
  float ScaleFor(float width, float height) const;

 protected:
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
