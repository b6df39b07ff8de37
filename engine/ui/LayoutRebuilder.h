#pragma once
// LayoutRebuilder: runs the layout of a subtree — sizes are computed children first, then set
// parents first, the horizontal axis before the vertical one. A pass visits only rectangles
// marked dirty (see RectTransform::MarkLayoutDirty) and those whose size changed; the others
// keep their sizes from the last pass.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutRebuilder {
 public:
  // Marks the whole subtree dirty, then lays it out: every element is asked again.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Lays out only the dirty parts of the subtree.
  static void RebuildLayoutImmediate(RectTransform& root);
  // Marks `rect` dirty and queues a rebuild of the layout root above it for the end of this
  // frame (canvas late update); a root that is not shown then stays queued until it is.
  static void MarkLayoutForRebuild(RectTransform& rect);
  static void RunPending();
  // True while a pass runs: sizes read then come from the pass's records.
  static bool InPass();

 private:
  static void MarkSubtree(Transform& t);
  static void Calculate(Transform& t, int axis);
  // `parentRect`: the rectangle of the object's parent (zero for one without a rectangle).
  static void Set(Transform& t, int axis, const Rect& parentRect);
  static void Finish(Transform& t);
  template <class F>
  static void ForVisited(Transform& t, RectTransform* rt, bool all, F f);
};

}  // namespace engine::ui
