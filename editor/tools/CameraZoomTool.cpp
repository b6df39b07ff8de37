/*
 * Narrows the camera's view for pinch scales above 1 and widens it below: 60 at scale 2 becomes
 * 30.
 */
#include "editor/tools/CameraZoomTool.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace DuduverudIzeriv {

void CameraZoomTool::Init(engine::Camera* camera) { m_camera = camera; }

void CameraZoomTool::OnLateUpdate() {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  const float pinch = engine::Input::Gestures().pinchScale;
  // The negated test turns away NaN as well as zero.
  if (!(pinch > 0)) return;
  camera->SetFieldOfView(engine::Mathf::Clamp(camera->GetFieldOfView() / pinch, minFov, maxFov));
}

}  // namespace DuduverudIzeriv
