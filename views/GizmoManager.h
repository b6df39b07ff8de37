#pragma once
// GizmoManager: shows or hides the corner view gizmo (the axis cube whose clicks turn the room
// camera), lets the user forbid it with Left Shift+G and tells whether the pointer hovers it.
// Lifecycle: OnCreate registers the one instance (MonoSingleton); OnUpdate reads Shift+G.

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class GizmoManager : public MonoSingleton<GizmoManager> {
 public:
  engine::Handle<engine::SceneObject> sceneGizmo;  // the corner gizmo
  bool enableGizmo = true;                         // whether the gizmo may be shown

  static GizmoManager* inst() { return Instance(); }

  // Shows the gizmo's parent (its own object without a parent) when active and allowed.
  virtual void SetActiveSceneGizmo(bool active);
  static bool IsSceneGizmoHovered();

 protected:
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
