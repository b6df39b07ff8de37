#pragma once
// TransformGizmo: what the transform gizmos tell the rest of the scene: whether a gizmo handle is
// being dragged (picks, moves and camera input wait while it is) and whether the pointer hovers
// the corner view gizmo. The gizmo that owns the drag sets the flags; tests set them directly.

namespace DuduverudIzeriv {

struct TransformGizmo {
  TransformGizmo() = delete;

  static inline bool isDragging = false;
  static inline bool sceneGizmoHovered = false;

  static bool IsDragging() { return isDragging; }
  static void ResetState() { isDragging = sceneGizmoHovered = false; }
};

}  // namespace DuduverudIzeriv
