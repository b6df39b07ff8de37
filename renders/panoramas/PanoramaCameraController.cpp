/*
 * Turns each frame's gestures, or the gyroscope's attitude, into the Euler angles of the camera's
 * object, and a pinch into its field of view. Rotate starts from the angles already on the
 * transform, so drags add up over frames, while the gyroscope replaces them outright. Roll is
 * zeroed in both cases.
 */
#include "renders/panoramas/PanoramaCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::PanoramaSystem {

void PanoramaCameraController::OnCreate() {
  Singleton<PanoramaCameraController>::OnCreate();
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) camera = GetSceneObject().AddComponent<engine::Camera>();
  m_cam = camera;
}

void PanoramaCameraController::OnEnable() {
  if (engine::Camera* camera = m_cam.Get()) camera->SetFieldOfView(defaultFov);
}

void PanoramaCameraController::OnUpdate() {
  Rotate();
  Zoom();
}

float PanoramaCameraController::ApplyPitchLimit(float pitch, float maxVerticalRotation) {
  // fmod keeps the sign, hence the shift into 0..360 before the fold. With a limit of 80, -370
  // becomes -10, then 350, then -10 again, while 100 is cut to 80.
  float wrapped = std::fmod(pitch, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped > 180.0f) wrapped -= 360.0f;
  const float limit = std::abs(maxVerticalRotation);
  return std::clamp(wrapped, -limit, limit);
}

void PanoramaCameraController::Rotate() {
  const engine::Gyroscope& gyro = engine::Input::Gyro();
  engine::Vector3 angles = GetTransform().GetEulerAngles();
  if (rotateBySwipe || !gyro.enabled) {
    engine::Vector2 drag;
    if (engine::Input::TouchCount() == 1) drag = engine::Input::Gestures().dragDelta;
    drag = drag * kDegreesPerPixel;
    if (drag.x * drag.x + drag.y * drag.y >= 1e-10f) {
      angles.x -= drag.y;
      angles.y += drag.x;
    }
  } else {
    const engine::Quaternion orientation =
        gyro.supported ? GyroWR() * gyro.attitude * GyroAdd : engine::Quaternion::Identity();
    angles = orientation.EulerAngles();
  }
  GetTransform().SetEulerAngles({ApplyPitchLimit(angles.x, maxVerticalRotation), angles.y, 0});
}

void PanoramaCameraController::Zoom() {
  engine::Camera* camera = m_cam.Get();
  if (!camera) return;
  const float pinch = engine::Input::Gestures().pinchScale;
  // A scale of zero would divide by zero below. A scale of 1.5 takes 60 degrees to 40, the default
  // lower bound.
  if (pinch <= 0) return;
  camera->SetFieldOfView(std::clamp(camera->GetFieldOfView() / pinch, minFov, maxFov));
}

}  // namespace DuduverudIzeriv::PanoramaSystem
