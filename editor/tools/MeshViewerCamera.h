#pragma once
// MeshViewerCamera: the orbit camera of a scene that shows one model. The mouse wheel changes the
// main camera's field of view (5..140, or distanceMin..distanceMax with DistanceLimits); dragging
// with RotateKey held turns the camera. The orbit is taken as rotation × (target + (0, 0, -distance)),
// so it circles the world origin; for a target at the origin that is an orbit around the target.
//
// Lifecycle: OnStart takes the distance to the target and the current yaw and pitch; OnUpdate
// zooms; OnLateUpdate turns.

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class MeshViewerCamera : public engine::Component {
 public:
  static constexpr float kWheelFovStep = 5;
  static constexpr float kMinFov = 5, kMaxFov = 140;

  engine::Handle<engine::Transform> target;
  float distance = 5;
  bool YLimits = false;
  bool XLimits = false;
  bool DistanceLimits = false;
  float xSpeed = 120, ySpeed = 120;
  float yMinLimit = -20, yMaxLimit = 80;
  float xMinLimit = -20, xMaxLimit = 80;
  float distanceMin = 0.5f, distanceMax = 15;
  engine::KeyCode RotateKey = engine::KeyCode::Mouse1;

  // Adds 360 once below -360, subtracts 360 once above 360, then clamps.
  static float ClampAngle(float angle, float min, float max);
  float Yaw() const { return x; }
  float Pitch() const { return y; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  float x = 0;
  float y = 0;
};

}  // namespace DuduverudIzeriv
