#pragma once
// The AR back ends of the AR mode (IARManager): ARCoreProjectController places the furniture on
// detected planes (ARCoreController) after the camera permission, the XR start and the platform's
// availability check; VuforiaProjectController hangs it below a marker or ground-plane scene;
// WikitudeProjectController only opens its scene. ARCore and Vuforia put the furniture back below
// its old parent at its old placement when AR is hidden.
// Lifecycle: ARCoreProjectController and Wikitude retry the camera permission from a task on the
// AR mode's component (their parent), which stays active; ARCore's availability check is a task
// of its controller. ARCoreProjectController OnDestroy drops its controller subscriptions.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "views/IARManager.h"
#include "views/xr/ARCoreController.h"
#include "views/xr/ARModeChecker.h"
#include "views/xr/IARMenu.h"

namespace DuduverudIzeriv {

// The furniture's place before AR, put back when AR is hidden.
struct ArCachedPlacement {
  engine::Handle<engine::Transform> parent;
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::Identity();

  void Take(engine::SceneObject& go);
  void Restore(engine::SceneObject& go) const;
};

class ARCoreProjectController : public engine::Component, public IARManager {
 public:
  static constexpr int kPermissionTries = 11;

  engine::Handle<ARCoreController> arCoreController;
  engine::Handle<engine::Component> arMenu;  // an IARMenu; looked up in the scene when missing
  engine::Handle<engine::Camera> arCamera;
  engine::Handle<engine::SceneObject> currentModel;
  int launchCount = 0;
  engine::Handle<engine::SceneObject> arSessionGO;
  engine::Handle<engine::SceneObject> arSessionOrigin;
  bool initedCallbacks = false;
  bool xrStarted = false;

  void Init() override {}
  void Show() override;
  void Hide() override;
  void SetARObject(engine::SceneObject* go, const engine::Vector3& positionOffset) override;
  bool IsActive() override;
  engine::Event<>& OnErrorLaunch() override { return onErrorLaunch_; }

  // Raises OnErrorLaunch and tells the user that the device has no AR.
  void OnError();
  bool RetryPending() const { return retryPending_; }

 private:
  engine::Task RetryTask();
  void StartXr();
  void StopXr();
  void CreateSession();
  void OnDetectTarget();
  void OnLoseTarget();
  void OnPlaceModel();
  void OnResetModel();
  IARMenu* Menu();
  engine::Component& TaskHost();

  void OnDestroy() override;

  engine::Event<> onErrorLaunch_;
  ArCachedPlacement cached_;
  bool retryPending_ = false;
  engine::TaskHandle retryTask_;
  engine::Handle<engine::Component> retryHost_;
};

class VuforiaProjectController : public engine::Component, public IARManager {
 public:
  engine::Handle<engine::SceneObject> imageTarget;
  engine::Handle<engine::Component> arMenu;  // an IARMenu; looked up in the scene when missing
  engine::Handle<ARModeChecker> arModeChecker;  // its check starts with every Init
  engine::Handle<engine::SceneObject> arImageTargetMode;
  engine::Handle<engine::SceneObject> groundPlaneModeObj;
  bool groundPlaneMode = false;
  engine::Handle<engine::SceneObject> mainRoot;
  engine::Handle<engine::Camera> arCamera;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::SceneObject> currentObject;
  engine::Vector3 positionOffset;
  std::function<void(float)> setPositionOffset;

  void Init() override;
  void Show() override { Init(); }
  void Hide() override;
  void SetARObject(engine::SceneObject* go, const engine::Vector3& positionOffset) override;
  // Whether the AR camera is active.
  bool IsActive() override;
  engine::Event<>& OnErrorLaunch() override { return onErrorLaunch_; }
  void ShowMenu() {}
  void SetActive() {}

  // "X", "Y" or "Z" picks the axis the slider sets; anything else changes nothing.
  void SetCurrentPositionUpdater(const std::string& updater);
  void SetCurrentObjectLocalPosition(float val);
  void SetCurrentObjectLocalXPosition(float val);
  void SetCurrentObjectLocalYPosition(float val);
  void SetCurrentObjectLocalZPosition(float val);
  // Raises the furniture by half the offset's height, keeping its parent.
  void SetFurnitureToTheFloor(const engine::Vector3& offset);

 private:
  IARMenu* Menu();
  engine::Event<> onErrorLaunch_;
  ArCachedPlacement cached_;
};

// The Wikitude back end: its Show opens its scene and the AR menu; Init, Hide and SetARObject do
// nothing (the Wikitude platform behind the scene is not part of this build).
class WikitudeProjectController : public engine::Component, public IARManager {
 public:
  engine::Handle<engine::SceneObject> arScene;
  engine::Handle<engine::Component> ArMenu;  // an IARMenu; looked up in the scene when missing
  engine::Handle<engine::Camera> mainCamera;

  void Init() override {}
  void Show() override;
  void Hide() override {}
  void SetARObject(engine::SceneObject*, const engine::Vector3&) override {}
  bool IsActive() override { return arScene.Exists() && arScene->ActiveSelf(); }
  engine::Event<>& OnErrorLaunch() override { return onErrorLaunch_; }
  int LaunchCount() const { return _launchCount; }

 private:
  engine::Task RetryTask();
  IARMenu* Menu();
  engine::Event<> onErrorLaunch_;
  int _launchCount = 0;
};

}  // namespace DuduverudIzeriv
