#pragma once
// UtilsUI: layout tasks.
// Main thread only.

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class UtilsUI {
 public:
  UtilsUI() = delete;

  /* UI LAYOUT TASKS (start them on a component; they stop with it) */
  // Next frame: rebuild the container's layout, apply its fitter's vertical size and switch the
  // fitter off; one frame later switch it on again. The container carries a content size fitter.
  static engine::Task RebuildLayout(engine::Handle<engine::ui::RectTransform> container);
  // After one frame, when the scroll view still exists: horizontal position at the end.
  static engine::Task ScrollToEnd(engine::Handle<engine::ui::ScrollRect> scrollRect);
};

}  // namespace DuduverudIzeriv
