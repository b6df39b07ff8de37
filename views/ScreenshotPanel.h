#pragma once
// ScreenshotPanel: the screenshot panel; offers server renders when enabledOctaneRender is set.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class ScreenshotPanel : public engine::Component {
 public:
  bool enabledOctaneRender = false;
};

}  // namespace DuduverudIzeriv
