#pragma once
// LayoutRebuilder: runs the layout of a subtree — sizes are computed children first, then set
// parents first, the horizontal axis before the vertical one.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Queues a rebuild of the layout root above `rect` for the end of this frame (canvas late
  // update).
  static void MarkLayoutForRebuild(RectTransform& rect);
  static void RunPending();
};

}  // namespace engine::ui
