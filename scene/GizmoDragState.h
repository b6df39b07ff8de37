#pragma once
// GizmoDragState: whether a transform gizmo is being dragged (picks, moves and camera input wait
// while it is) and whether the pointer hovers the corner view gizmo. A drag counts while one of
// the handles manager's handles is dragged or while a gizmo outside it sets the flag; tests set
// the flags directly.

#include "scene/handles/HandlesManager.h"

namespace DuduverudIzeriv {

struct GizmoDragState {
  GizmoDragState() = delete;

  static inline bool isDragging = false;
  static inline bool sceneGizmoHovered = false;

  static bool IsDragging() {
    if (isDragging) return true;
    const HandlesManager* handles = HandlesManager::Instance();
    if (!handles) return false;
    for (const TransformGizmo* h : handles->AllHandles())
      if (h && h->IsDragging()) return true;
    return false;
  }
  static void ResetState() { isDragging = sceneGizmoHovered = false; }
};

}  // namespace DuduverudIzeriv
