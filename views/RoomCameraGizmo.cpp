// The room camera's turn to a world axis when a part of the corner view gizmo is clicked.

#include <optional>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector3;
using GC = SceneViewGizmo::GizmoComponent;

// The view runs against the clicked axis: a click on +X looks along -X, which shows the scene from
// its +X side.
std::optional<Vector3> RoomCamera::GizmoLookDirection(SceneViewGizmo::GizmoComponent component) {
  switch (component) {
    case GC::PositiveX: return Vector3(-1, 0, 0);
    case GC::NegativeX: return Vector3(1, 0, 0);
    case GC::PositiveY: return Vector3(0, -1, 0);
    case GC::NegativeY: return Vector3(0, 1, 0);
    case GC::PositiveZ: return Vector3(0, 0, -1);
    case GC::NegativeZ: return Vector3(0, 0, 1);
    case GC::Cube: break;
  }
  return std::nullopt;
}

void RoomCamera::SubscribeSceneGizmo() {
  SceneViewGizmo* gizmo = SceneViewGizmo::Instance();
  if (!gizmo) return;
  const engine::Handle<RoomCamera> self(this);
  // The handler holds a handle instead of the bare pointer, so a click after the rig is gone does
  // nothing.
  gizmoSubscription_ = gizmo->onGizmoComponentClicked.Subscribe([self](GC component, float duration) {
    if (RoomCamera* rig = self.Get()) rig->OnSceneGizmoClicked(component, duration);
  });
}

void RoomCamera::OnSceneGizmoClicked(SceneViewGizmo::GizmoComponent component, float duration) {
  const engine::Camera* c = cam_.Get();
  if (c && c->GetOrthographic() && !m_bOrtho3dMode) return;  // not in the 2D form
  const std::optional<Vector3> direction = GizmoLookDirection(component);
  if (!direction) return;
  // Two turns running together would both write xRot and yRot each frame.
  alignRoutine_.Stop();
  // The values are passed as parameters because a coroutine copies those into its own frame;
  // captures would die with the temporary lambda at the first wait.
  alignRoutine_ = StartTask([](engine::Handle<RoomCamera> self, Vector3 dir, float time) -> engine::Task {
    const Quaternion from = Quaternion::Euler(self->xRot, self->yRot, 0);
    const Quaternion to = Quaternion::LookRotation(dir);
    float elapsed = 0;
    while (time > 0 && elapsed < time) {
      // Interpolating the rotation takes the short way round, where blending the angles from 350
      // to 10 degrees would swing back through 180.
      const Vector3 e = Quaternion::Slerp(from, to, engine::Mathf::Clamp01(elapsed / time)).EulerAngles();
      self->xRot = e.x;
      self->yRot = e.y;
      co_await engine::NextFrame();
      // The rig may have been destroyed during the wait, so this must come before the next use of
      // self.
      if (!self.Exists()) co_return;
      elapsed += engine::Time::DeltaTime();
    }
    // The loop ends without writing the final angles, so they are set exactly here. A duration of
    // 0 or less skips the loop and turns at once.
    const Vector3 e = to.EulerAngles();
    self->xRot = e.x;
    self->yRot = e.y;
  }(engine::Handle<RoomCamera>(this), *direction, duration));
}

}  // namespace DuduverudIzeriv
