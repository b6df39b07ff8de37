/*
 * Drives the AR views over a piece of editor furniture. ARCore and Vuforia record its placement in
 * SetARObject and put it back in Hide, so Hide has to run before the editor uses the object again.
 * For ARCore, Show repeats from a timed task until the camera permission is there, then starts XR,
 * wakes or creates the session and lets the controller's events switch the menu's buttons. Vuforia
 * swaps cameras and moves the furniture below its marker instead. The menu is reached by
 * interface, and a missing one is skipped, so the AR flow goes on without it.
 */
#include "views/xr/ARProjectControllers.h"

#include <memory>

#include "core/base/IProjectManager.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsTextures.h"
#include "editor/RoomTestGUI.h"
#include "editor/tools/IAnimationArCamera.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/xr/XrPlatform.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

using engine::xr::IPermissions;
using engine::xr::XrPlatform;

// The interface of `stored`, else the first in the scene (then stored).
template <class I>
I* FindByInterface(engine::Handle<engine::Component>& stored) {
  // A null or destroyed handle, or one whose component lacks the interface, fails this cast and
  // leads to the scene search.
  if (auto* found = dynamic_cast<I*>(stored.Get())) return found;
  engine::World* world = engine::World::CurrentOrNull();
  I* found = world ? world->FindObjectOfType<I>(true) : nullptr;
  // Stored only when found, so a menu that appears in the scene later is still picked up by the
  // next call.
  if (found) stored = dynamic_cast<engine::Component*>(found);
  return found;
}

// Searched anew on each call and never stored; null without a world or without such a panel, so
// callers must check.
IBottomPanelSlot* BottomPanel() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<IBottomPanelSlot>(true) : nullptr;
}

// Null both when there is no editor and when the editor has no current object.
RoomObject* EditorCurrentRoomObject() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  return editor ? editor->CurrentRoomObject.Get() : nullptr;
}

// Counterpart of the DestroyMetrics calls in SetARObject. The metrics are built again for the
// object that is current now, which need not be the one that was shown in AR.
void RestoreEditorMetrics() {
  if (RoomObject* current = EditorCurrentRoomObject()) {
    current->CreateMetrics();
    current->ShowMetrics(true);
  }
}

// Hide passes null here, so that the click animation does not keep the AR camera after AR is left.
void SetClickAnimationCamera(engine::Camera* camera) {
  if (IAnimationArCamera* animation = Provider<IAnimationArCamera>::Get()) animation->SetArCamera(camera);
}

// The AR mode's component (on the parent object), which hosts the permission retries.
engine::Component& ModeComponent(engine::Component& self) {
  if (engine::Transform* parent = self.GetTransform().GetParent())
    for (engine::Component* c : parent->GetSceneObject().GetComponents<engine::Component>())
      if (dynamic_cast<IProjectManager*>(c)) return *c;
  // Without a project manager on the parent the back end hosts its own retries.
  return self;
}

}  // namespace

// Must run before the object is moved or given a new parent, otherwise Restore would bring back
// the AR placement.
void ArCachedPlacement::Take(engine::SceneObject& go) {
  engine::Transform& t = go.GetTransform();
  parent = t.GetParent();
  position = t.GetPosition();
  rotation = t.GetRotation();
}

// The parent comes first and the placement last, so the recorded position and rotation have the
// final word whatever the change of parent did. Scale is not recorded.
void ArCachedPlacement::Restore(engine::SceneObject& go) const {
  engine::Transform& t = go.GetTransform();
  t.SetParent(parent.Get(), true);
  t.SetPositionAndRotation(position, rotation);
}

/* ARCore */

IARMenu* ARCoreProjectController::Menu() { return FindByInterface<IARMenu>(arMenu); }

// Show activates the controller's object before it asks for the permission, so this is already
// true while retries are still waiting.
bool ARCoreProjectController::IsActive() {
  return arCoreController.Exists() && arCoreController->GetSceneObject().ActiveSelf();
}

void ARCoreProjectController::Show() {
  if (ARCoreController* controller = arCoreController.Get()) controller->GetSceneObject().SetActive(true);
  // The camera permission first: asked again every second, up to kPermissionTries times.
  if (!XrPlatform::HasPermission(IPermissions::kCamera)) {
    // Counts 0 to 10 each send a request, which makes eleven. The next Show without permission
    // finds 11, reports the error and starts over at 0.
    if (launchCount >= kPermissionTries) {
      OnError();
      launchCount = 0;
      return;
    }
    XrPlatform::Permissions()->RequestUserPermission(IPermissions::kCamera);
    // One waiting retry is enough: a Show called from outside meanwhile sends its own request and
    // counts as a try, but starts no second task.
    if (!retryPending_) {
      retryPending_ = true;
      engine::Component& host = ModeComponent(*this);
      // The host is remembered because Hide has to stop the task on the same component that
      // started it.
      retryHost_ = &host;
      retryTask_ = host.StartTask(RetryTask());
    }
    ++launchCount;
    return;
  }
  launchCount = 0;
  StartXr();
  CreateSession();
  ARCoreController* controller = arCoreController.Get();
  if (!controller) return;
  // Subscribed before the check starts: a check that answers at once reports to them too.
  if (!initedCallbacks) {
    initedCallbacks = true;
    controller->onDetectTarget.Add({this, &ARCoreProjectController::OnDetectTarget});
    controller->onLoseTarget.Add({this, &ARCoreProjectController::OnLoseTarget});
    controller->onError.Add({this, &ARCoreProjectController::OnError});
    controller->onPlcaeModel.Add({this, &ARCoreProjectController::OnPlaceModel});
    controller->onResetModel.Add({this, &ARCoreProjectController::OnResetModel});
  }
  controller->StartCheck();
  if (IARMenu* menu = Menu()) {
    menu->ShowMenu();
    menu->HideTrackingButtons();
    // The action holds a handle instead of the raw pointer, so a press after the controller is
    // destroyed does nothing.
    menu->SetResetButtonCallback([handle = engine::Handle<ARCoreController>(controller)] {
      if (ARCoreController* c = handle.Get()) c->ResetModel();
    });
  }
}

// Removes the same five pairs that Show added. They carry this object's address, which the
// controller must not call once the object is gone.
void ARCoreProjectController::OnDestroy() {
  if (ARCoreController* controller = arCoreController.Get()) {
    controller->onDetectTarget.Remove({this, &ARCoreProjectController::OnDetectTarget});
    controller->onLoseTarget.Remove({this, &ARCoreProjectController::OnLoseTarget});
    controller->onError.Remove({this, &ARCoreProjectController::OnError});
    controller->onPlcaeModel.Remove({this, &ARCoreProjectController::OnPlaceModel});
    controller->onResetModel.Remove({this, &ARCoreProjectController::OnResetModel});
  }
}

engine::Task ARCoreProjectController::RetryTask() {
  // The task runs on another component, so this object can be destroyed during the wait. After the
  // wait, members are reached only through the handle.
  const engine::Handle<ARCoreProjectController> self(this);
  co_await engine::WaitForSeconds(1.0f);
  if (ARCoreProjectController* back = self.Get()) {
    // Cleared before Show, which would otherwise believe a retry is still waiting and start no
    // further one.
    back->retryPending_ = false;
    back->Show();
  }
}

// Does nothing when XR already runs or the platform has no loader. After a failed initialization
// xrStarted stays false, so the next Show tries again and StopXr has nothing to undo.
void ARCoreProjectController::StartXr() {
  engine::xr::IXrLoader* loader = XrPlatform::Loader();
  if (xrStarted || !loader) return;
  if (!loader->InitializeLoader()) {
    engine::Log::Error("Initializing XR Failed.");
    return;
  }
  engine::Log::Info("XR initialized.");
  engine::Log::Info("Starting XR...");
  loader->StartSubsystems();
  engine::Log::Info("XR started.");
  xrStarted = true;
}

// Undoes StartXr in reverse order: the subsystems stop before the loader they came from is
// deinitialized.
void ARCoreProjectController::StopXr() {
  engine::xr::IXrLoader* loader = XrPlatform::Loader();
  if (!xrStarted || !loader) return;
  engine::Log::Info("Stopping XR...");
  loader->StopSubsystems();
  engine::Log::Info("XR stopped.");
  engine::Log::Info("Deinitializing XR...");
  loader->DeinitializeLoader();
  engine::Log::Info("XR deinitialized.");
  xrStarted = false;
}

// The session objects are built on the first entry and only switched on afterwards. Attaching the
// camera to the origin and initializing the controller therefore belong to the first entry alone.
void ARCoreProjectController::CreateSession() {
  if (arSessionGO.Exists()) {
    if (arSessionOrigin.Exists()) arSessionOrigin->SetActive(true);
    arSessionGO->SetActive(true);
  } else {
    arSessionGO = engine::SceneObject::Create("AR Session");
    arSessionOrigin = engine::SceneObject::Create("AR Session Origin");
    if (engine::Camera* camera = arCamera.Get()) camera->GetTransform().SetParent(&arSessionOrigin->GetTransform(), true);
    if (ARCoreController* controller = arCoreController.Get()) controller->Init(XrPlatform::Ar(), arCamera.Get());
  }
  if (engine::xr::IArPlatform* ar = XrPlatform::Ar()) ar->SetSessionActive(true);
}

// Reached when the permission tries run out and when the controller raises onError. Listeners of
// the launch event run before the alert is requested.
void ARCoreProjectController::OnError() {
  onErrorLaunch_.Invoke();
  engine::ui::DialogManager::ShowAlert("Устройство не поддерживает дополненную реальность.", "Понятно", {}, "Внимание");
}

void ARCoreProjectController::OnDetectTarget() {
  if (IARMenu* menu = Menu()) {
    menu->SetActiveScanPlaneMessage(false);
    menu->SetActiveInstantButton(true);
  }
}

// Takes back everything that detecting a plane or placing the model had shown, so the user is back
// at scanning.
void ARCoreProjectController::OnLoseTarget() {
  if (IARMenu* menu = Menu()) {
    menu->SetActiveScanPlaneMessage(true);
    menu->SetActiveInstantButton(false);
    menu->SetActiveResetButton(false);
    menu->SetActiveMaterialsPanel(false);
  }
}

void ARCoreProjectController::OnPlaceModel() {
  if (IARMenu* menu = Menu()) {
    menu->SetActiveScanPlaneMessage(false);
    menu->SetActiveInstantButton(false);
    menu->SetActiveResetButton(true);
    menu->SetActiveMaterialsPanel(true);
  }
}

// The scan message and the place button are left as they are; the next detect, lose or place event
// sets them.
void ARCoreProjectController::OnResetModel() {
  if (IARMenu* menu = Menu()) {
    menu->SetActiveResetButton(false);
    menu->SetActiveMaterialsPanel(false);
  }
}

void ARCoreProjectController::SetARObject(engine::SceneObject* go, const engine::Vector3& positionOffset) {
  if (!go) return;
  currentModel = go;
  UtilsTextures::SwitchToStandardShader(go, 0.5f);
  if (RoomObject* current = EditorCurrentRoomObject()) current->DestroyMetrics();
  SetClickAnimationCamera(arCamera.Get());
  // Recorded before the controller gets the object. A second call before Hide overwrites the
  // record, so the first placement would be lost.
  cached_.Take(*go);
  if (ARCoreController* controller = arCoreController.Get()) controller->SetModel(go, positionOffset);
}

void ARCoreProjectController::Hide() {
  // A retry still waiting would show AR again after it was left.
  if (retryPending_) {
    if (retryHost_.Exists()) retryHost_->StopTask(retryTask_);
    retryPending_ = false;
  }
  launchCount = 0;
  StopXr();
  // Hide may run without a model, for instance when AR is left while the permission is still
  // awaited; cached_ then holds nothing to restore.
  if (engine::SceneObject* model = currentModel.Get()) {
    cached_.Restore(*model);
    model->SetActive(true);
    UtilsTextures::SwitchToDiffuseShader(model);
  }
  currentModel.Reset();
  RestoreEditorMetrics();
  SetClickAnimationCamera(nullptr);
  if (ARCoreController* controller = arCoreController.Get()) controller->GetSceneObject().SetActive(false);
  if (arSessionGO.Exists()) arSessionGO->SetActive(false);
  if (arSessionOrigin.Exists()) arSessionOrigin->SetActive(false);
  if (engine::xr::IArPlatform* ar = XrPlatform::Ar()) ar->SetSessionActive(false);
  if (IARMenu* menu = Menu()) menu->ClearMaterialsPanel();
}

/* Vuforia */

IARMenu* VuforiaProjectController::Menu() { return FindByInterface<IARMenu>(arMenu); }

bool VuforiaProjectController::IsActive() { return arCamera.Exists() && arCamera->GetSceneObject().ActiveSelf(); }

// Show runs this as well, so it can run repeatedly: the AR camera is created only when missing and
// is reused after that.
void VuforiaProjectController::Init() {
  if (mainCamera.Exists()) mainCamera->GetSceneObject().SetActive(false);
  if (!arCamera.Exists()) arCamera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  arCamera->GetSceneObject().SetActive(true);
  if (ARModeChecker* checker = arModeChecker.Get()) checker->StartCheckVuforiaMode();
}

void VuforiaProjectController::SetARObject(engine::SceneObject* go, const engine::Vector3& offset) {
  // Hide reads groundPlaneMode again to close the same scene, so the flag must not change in
  // between, or the opened scene would stay active.
  if (engine::SceneObject* mode = groundPlaneMode ? groundPlaneModeObj.Get() : arImageTargetMode.Get()) mode->SetActive(true);
  if (RoomObject* current = EditorCurrentRoomObject()) current->DestroyMetrics();
  if (go) {
    cached_.Take(*go);
    currentObject = go;
    // Without an image target the furniture becomes a root object, and the zero position below is
    // then the scene's origin.
    go->GetTransform().SetParent(imageTarget.Exists() ? &imageTarget->GetTransform() : nullptr, true);
    go->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    SetFurnitureToTheFloor(offset);
  }
  if (IARMenu* menu = Menu()) menu->ShowMenu();
  if (IBottomPanelSlot* bottom = BottomPanel()) bottom->HideCurrentPanel();
}

// The raise is applied while the object has no parent, and the same parent is put back afterwards.
// An offset.y of 0.8 lifts the object by 0.4.
void VuforiaProjectController::SetFurnitureToTheFloor(const engine::Vector3& offset) {
  engine::SceneObject* go = currentObject.Get();
  if (!go) return;
  engine::Transform& t = go->GetTransform();
  engine::Transform* parent = t.GetParent();
  t.SetParent(nullptr, true);
  t.SetPosition(t.GetPosition() + engine::Vector3(0, offset.y * 0.5f, 0));
  t.SetParent(parent, true);
}

// Stores the setter for the chosen axis and moves the slider to that axis's last value: "X" with
// positionOffset.x at 0.3 puts the slider at 0.3.
void VuforiaProjectController::SetCurrentPositionUpdater(const std::string& updater) {
  float current;
  if (updater == "X") {
    setPositionOffset = [this](float v) { SetCurrentObjectLocalXPosition(v); };
    current = positionOffset.x;
  } else if (updater == "Y") {
    setPositionOffset = [this](float v) { SetCurrentObjectLocalYPosition(v); };
    current = positionOffset.y;
  } else if (updater == "Z") {
    setPositionOffset = [this](float v) { SetCurrentObjectLocalZPosition(v); };
    current = positionOffset.z;
  } else {
    // Leaves before the slider is touched, because current has no value on this path.
    return;
  }
  if (IARMenu* menu = Menu()) menu->SetPositionSliderValue(current);
}

void VuforiaProjectController::SetCurrentObjectLocalPosition(float val) {
  // Empty until an axis has been picked, and calling an empty std::function throws.
  if (setPositionOffset) setPositionOffset(val);
}

void VuforiaProjectController::SetCurrentObjectLocalXPosition(float val) {
  positionOffset.x = val;
  if (IARMenu* menu = Menu()) menu->SetCurrentYPosition(val);
}

void VuforiaProjectController::SetCurrentObjectLocalYPosition(float val) {
  positionOffset.y = val;
  if (IARMenu* menu = Menu()) menu->SetCurrentYPosition(val);
}

void VuforiaProjectController::SetCurrentObjectLocalZPosition(float val) {
  positionOffset.z = val;
  if (IARMenu* menu = Menu()) menu->SetCurrentYPosition(val);
}

void VuforiaProjectController::Hide() {
  if (arCamera.Exists()) arCamera->GetSceneObject().SetActive(false);
  if (mainCamera.Exists()) mainCamera->GetSceneObject().SetActive(true);
  if (mainRoot.Exists()) mainRoot->SetActive(true);
  if (engine::SceneObject* mode = groundPlaneMode ? groundPlaneModeObj.Get() : arImageTargetMode.Get()) mode->SetActive(false);
  RestoreEditorMetrics();
  // Null when SetARObject got no object; the cameras and the mode scene are still switched back
  // above.
  if (engine::SceneObject* go = currentObject.Get()) {
    cached_.Restore(*go);
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(true);
  }
  currentObject.Reset();
  if (IARMenu* menu = Menu()) menu->HideMenu();
  if (IBottomPanelSlot* bottom = BottomPanel()) bottom->ShowHide();
}

/* Wikitude */

IARMenu* WikitudeProjectController::Menu() { return FindByInterface<IARMenu>(ArMenu); }

void WikitudeProjectController::Show() {
  if (XrPlatform::HasPermission(IPermissions::kCamera)) {
    _launchCount = 0;
    if (IARMenu* menu = Menu()) menu->ShowMenu();
    if (mainCamera.Exists()) mainCamera->GetSceneObject().SetActive(false);
    if (arScene.Exists()) arScene->SetActive(true);
    return;
  }
  // Shares ARCore's limit: eleven requests a second apart, then the next Show raises the launch
  // error. No dialog is opened here, so telling the user is left to the event's listeners.
  if (_launchCount < ARCoreProjectController::kPermissionTries) {
    XrPlatform::Permissions()->RequestUserPermission(IPermissions::kCamera);
    ModeComponent(*this).StartTask(RetryTask());
    ++_launchCount;
    return;
  }
  onErrorLaunch_.Invoke();
  _launchCount = 0;
}

engine::Task WikitudeProjectController::RetryTask() {
  // The host can outlive this back end, so the handle decides after the wait whether there is
  // still something to show.
  const engine::Handle<WikitudeProjectController> self(this);
  co_await engine::WaitForSeconds(1.0f);
  if (WikitudeProjectController* back = self.Get()) back->Show();
}

}  // namespace DuduverudIzeriv
