#pragma once
// CustomCanvasScaler: sets the canvas scale factor from the screen size on phones, whenever the
// screen size changes. Uses OnStart (enables itself only when `mobile`) and OnUpdate.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"

namespace DuduverudIzeriv {

enum class ScalerType { Width = 0, Ratio = 1 };

class CustomCanvasScaler : public engine::Component {
 public:
  ScalerType scalerType = ScalerType::Width;
  bool mobile = false;
  float referencePixelsPerUnit = 105;
  engine::Handle<engine::ui::CanvasScaler> canvasScaler;  // empty: the one on this object
  engine::Vector2 lastScreenSize{0, 0};
  engine::Vector2 defaultScreenSize{1920, 1080};
  float defaultScaleFactor = 1;
  float defaultRatio = 0;

  // The scale factor for a screen of this size.
  float ScaleFor(float width, float height) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
