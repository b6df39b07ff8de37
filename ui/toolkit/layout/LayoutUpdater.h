#pragma once
// LayoutUpdater: on request rebuilds its object's layout and restarts its content size fitter
// over three frames, then scrolls to 0. Tasks run on this component.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"

namespace DuduverudIzeriv {

class LayoutUpdater : public engine::Component {
 public:
  engine::Handle<engine::ui::Scrollbar> scrollbar;  // optional

  void UpdateLayout();
};

}  // namespace DuduverudIzeriv
