#pragma once
// CameraController: the orbit camera of the sub-editors (wardrobe, furniture module, kitchen and
// furniture viewer). A one-finger drag turns it, a pinch or the wheel zooms it, a two-finger drag pans its
// target; after all updates it smooths towards the wanted distance and target and, with the line
// test on, stays in front of obstacles. Input waits while a catalog card or an editor's object is
// dragged, the pointer is over the UI or a UI element is selected, or the corner gizmo is
// hovered. Enabled, it switches the plan's wall hider on; disabled, off. One instance
// (Singleton). Lifecycle: OnStart, OnUpdate (input), OnLateUpdate (pose), OnEnable, OnDisable.

#include <functional>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class CameraController : public Singleton<CameraController> {
 public:
  engine::Handle<engine::Transform> target;
  float targetYOffset = -4;
  float rotateYOffset = 4;
  float mouseWheelStep = 100;
  float minDistance = 5, maxDistance = 15;
  float currentDistance = 10;
  bool EnableCameraLinecast = true;
  float offsetFromWall = -1;
  int hitLayers = ~0;
  float yMaxLimit = 90, yMinLimit = 15;
  float xSpeed = 150, ySpeed = 50;
  float camDelta = 0.02f;
  float x = 0, y = 0;
  // The wardrobe and furniture-module editors report here that they drag an object.
  static inline std::function<bool()> isEditorDragging;

  void SetTarget(engine::Transform* targ) { target = targ; }
  // The target goes to the point at once, and the point becomes the wanted target position.
  virtual void SetTargetPosition(const engine::Vector3& p);
  float currentZoom() const { return currentZoom_; }
  void currentZoom(float value) { currentZoom_ = value; }
  float DesiredDistance() const { return desiredDistance; }
  // Frames a ball: the pivot goes to `centre` and the wanted distance becomes the one at which the
  // ball of `radius` shows `share` of the view's half height as its radius, for a vertical field of
  // view of `fieldOfView` degrees (within the distance limits). With rotateYOffset 0 the camera
  // looks at the centre, and so everything inside the ball is in view when share <= 1 and the
  // view is at least as wide as high.
  void FitTo(const engine::Vector3& centre, float radius, float share, float fieldOfView);
  // The distance FitTo wants, before the limits.
  static float FittingDistance(float radius, float share, float fieldOfView);
  // One frame of input: a single-finger drag, a pinch scale, a multi-finger drag.
  void ApplyInput(const engine::Vector2& singleDrag, float pinchScale, const engine::Vector2& multiDrag, bool panHeld);
  // One frame of the mouse wheel (notches x 0.1): forward brings the camera closer, in proportion
  // to its distance, within the distance limits.
  void ApplyWheel(float wheel);
  // The after-update step: smoothing, line test and the pose.
  void UpdatePose();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override { UpdatePose(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool InputBlocked() const;

  engine::Vector3 targetAnimOffset;
  float desiredDistance = 10;
  engine::Vector3 targetPos;
  float currentZoom_ = 0;
  bool started_ = false;
};

}  // namespace DuduverudIzeriv
