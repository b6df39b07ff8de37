#pragma once
// ARCoreController: placing one piece of furniture on a plane the AR platform detected. Each
// frame the ray through the screen centre gives the placement pose; the marker stands there while
// the furniture waits; the first tap on a found plane shows the furniture on it (raised by half its
// height, facing along the camera's horizontal view), one finger drags it over the planes, two
// fingers twist it (ARRotateController), and ResetModel takes it back to waiting.
// Lifecycle: OnUpdate (while the AR camera is set), OnDisable forgets the furniture; the
// availability check is a task.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/xr/XrPlatform.h"

namespace DuduverudIzeriv {

class ARRotateController : public engine::Component {
 public:
  float rotateSpeed = 1;

  void SetRotateObject(engine::Transform* obj);
  void SetYRotation(float rotation) { _yRot = rotation; }
  float YRotation() const { return _yRot; }

 protected:
  void OnUpdate() override;

 private:
  float _yRot = 0;
  engine::Handle<engine::Transform> _trs;
};

class ARCoreController : public engine::Component {
 public:
  engine::xr::IArPlatform* arRaycastManager = nullptr;  // the platform, set by Init; not owned
  engine::Handle<engine::SceneObject> placementTarget;
  engine::Handle<engine::SceneObject> groundShadowPlane;  // may be absent
  engine::Handle<ARRotateController> rotateController;
  engine::Vector3 modelOffset;
  bool placementPoseIsValid = false;
  engine::xr::Pose placementPose;
  bool canPlace = true;

  engine::Event<> onError;
  engine::Event<> onLoseTarget;
  engine::Event<> onDetectTarget;
  engine::Event<> onPlcaeModel;
  engine::Event<> onResetModel;

  void Init(engine::xr::IArPlatform* raycaster, engine::Camera* camera);
  // The availability check of the AR platform (a task): unsupported raises onError.
  void StartCheck();
  // The furniture hangs below this controller, hidden until it is placed.
  void SetModel(engine::SceneObject* go, const engine::Vector3& offset);
  void SetModelYRotation(float value);
  void ResetModel();

  engine::SceneObject* CurrentModel() const { return currentModel_.Get(); }
  engine::Camera* ARCamera() const { return arCamera_.Get(); }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  enum class Outcome { Watch, Install, Supported, NotSupported };
  engine::Task CheckTask();
  engine::Task InstallTask();
  void OnStateChanged(engine::xr::ArSessionState state);
  void Act(engine::xr::ArSessionState state, bool onChange);
  void StopWatching();
  bool ModelShown() const;
  float HalfHeight() const { return modelOffset.y * 0.5f; }

  engine::Handle<engine::Camera> arCamera_;
  engine::Handle<engine::SceneObject> currentModel_;
};

}  // namespace DuduverudIzeriv
