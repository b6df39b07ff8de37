#pragma once
// AngarCamera: the orbit camera of a display scene. A one-finger drag turns it, the wheel zooms
// it (only while the main camera's field of view is 60); the distance is smoothed, and the line
// test brings it in front of obstacles (colliders tagged "Player" or "IgnoreCamera" do not
// count). Lifecycle: OnCreate (layers, angles, a first pose), OnLateUpdate.

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class AngarCamera : public engine::Component {
 public:
  static constexpr const char* kIgnoredTags[2] = {"Player", "IgnoreCamera"};

  engine::Handle<engine::Transform> target;
  float targetYOffset = -4, rotateYOffset = 4;
  bool activateMouseWheel = true, inverseMouseWheel = true;
  float mouseWheelStep = 1, distSpeed = 10;
  float distDamping = 4;
  float minDistance = 5, maxDistance = 15, currentDistance = 10;
  bool EnableCameraLinecast = true;
  float offsetFromWall = -1;
  int hitLayers = 1;  // the layer "Default", set on creation
  float yMaxLimit = 90, yMinLimit = -90;
  float xSpeed = 150, ySpeed = 50, camDelta = 0.02f;

  // Yaw and pitch from the camera's present rotation.
  void SetAngles();
  float X() const { return x; }
  float Y() const { return y; }
  float DesiredDistance() const { return desiredDistance; }
  // One step: the turn by the pointer axes, the wheel, smoothing, line test and pose.
  void Step(const engine::Vector2& pointerAxes, bool turning, float wheel);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  float x = 0, y = 0, desiredDistance = 10;
};

}  // namespace DuduverudIzeriv
