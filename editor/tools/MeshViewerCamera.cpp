/*
 * Keeps yaw and pitch as running angles in x and y, read from the transform once at start. Each
 * late update with the key held adds the drag to them and builds the rotation anew, so outside
 * changes to the rotation are overwritten on the next drag. Zooming changes the main camera, while
 * turning moves this component's own transform.
 */
#include "editor/tools/MeshViewerCamera.h"

#include "core/utils/UtilsGeometry.h"
#include "editor/tools/KeyInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

float MeshViewerCamera::ClampAngle(float angle, float min, float max) { return UtilsGeometry::ClampAngle(angle, min, max); }

void MeshViewerCamera::OnStart() {
  engine::Transform& trs = GetTransform();
  if (const engine::Transform* t = target.Get()) distance = (t->GetPosition() - trs.GetPosition()).Magnitude();
  const engine::Vector3 angles = trs.GetEulerAngles();
  x = angles.y;
  y = angles.x;
}

void MeshViewerCamera::OnUpdate() {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return;
  const float low = DistanceLimits ? distanceMin : kMinFov;
  const float high = DistanceLimits ? distanceMax : kMaxFov;
  const float wheel = CustomInput::GetAxis("Mouse ScrollWheel");
  // The clamp runs without wheel movement too, so a field of view set elsewhere is pulled into
  // range.
  camera->SetFieldOfView(engine::Mathf::Clamp(camera->GetFieldOfView() + wheel * kWheelFovStep, low, high));
}

void MeshViewerCamera::OnLateUpdate() {
  const engine::Transform* t = target.Get();
  if (!t || !KeyInput::Held(RotateKey)) return;
  // Yaw speed grows with distance: by default 120 * 5 * 0.02 gives 12 degrees per axis unit,
  // against 2.4 for pitch.
  x += CustomInput::GetAxis("Mouse X") * xSpeed * distance * 0.02f;
  y -= CustomInput::GetAxis("Mouse Y") * ySpeed * 0.02f;
  if (YLimits) y = ClampAngle(y, yMinLimit, yMaxLimit);
  if (XLimits) x = ClampAngle(x, xMinLimit, xMaxLimit);
  const engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0);
  engine::Transform& trs = GetTransform();
  trs.SetRotation(rotation);
  trs.SetPosition(rotation * (t->GetPosition() + engine::Vector3(0, 0, -distance)));
}

}  // namespace DuduverudIzeriv
