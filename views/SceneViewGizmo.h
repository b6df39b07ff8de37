#pragma once
// SceneViewGizmo: the corner view gizmo, an axis cube in a corner of the screen. A click on one
// of its parts raises onGizmoComponentClicked with the part and the turn's duration; the room
// camera turns to look along that world axis. Lifecycle: OnCreate registers the first instance,
// OnDestroy forgets it.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class SceneViewGizmo : public engine::Component {
 public:
  enum class GizmoComponent { PositiveX = 0, NegativeX = 1, PositiveY = 2, NegativeY = 3, PositiveZ = 4, NegativeZ = 5, Cube = 6 };

  float duration = 0.3f;  // seconds of the camera's turn
  engine::Event<GizmoComponent, float> onGizmoComponentClicked;

  static SceneViewGizmo* Instance() { return instance_.Get(); }
  // The click of one part.
  void Click(GizmoComponent component) { onGizmoComponentClicked.Invoke(component, duration); }

 protected:
  void OnCreate() override {
    if (!instance_.Exists()) instance_ = this;
  }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Handle<SceneViewGizmo> instance_;
};

}  // namespace DuduverudIzeriv
