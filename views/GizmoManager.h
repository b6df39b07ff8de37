#pragma once
// GizmoManager: the scene orientation gizmo. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class GizmoManager : public Singleton<GizmoManager> {
 public:
  virtual void SetActiveSceneGizmo(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv
