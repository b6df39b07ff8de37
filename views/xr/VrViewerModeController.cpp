/*
 * Switches the scene in and out of the phone VR view. Each entry records its mode, runs the shared
 * EnableMobileVr and chooses the camera; DisableVrViewerMode later reads that recorded mode to
 * know what to undo. The display flag is static and therefore shared by all instances, and it
 * drops at once on leaving, while the component itself stays enabled for one more frame.
 */
#include "views/xr/VrViewerModeController.h"

#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/xr/XrPlatform.h"
#include "materials/GraphicQualitySettings.h"
#include "plan/PlanManager.h"
#include "views/OutlineHighlightManager.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv {

void VrViewerModeController::OnCreate() {
  SetEnabled(false);
  // A function that is already installed is kept.
  if (!CharacterKeyboardInput::isXrDisplayOn) CharacterKeyboardInput::isXrDisplayOn = &VrViewerModeController::IsXrDisplayOn;
}

void VrViewerModeController::EnableMobileVr(bool set3dMode) {
  // An entry with a camera of its own passes false, so the plan stays in the view it had.
  if (set3dMode && PlanManager::Inst.Exists() && PlanManager::currentViewMode == PlanViewMode::_2D)
    PlanManager::Inst->Set3dMode();
  OutlineHighlightManager::HideOutline();
  if (switchFullscreen)
    if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->SwitchFullscreen(true);
  xrDisplayOn_ = true;
  StartTask(EntryTask());
  SetEnabled(true);
}

engine::Task VrViewerModeController::EntryTask() { co_await ViewerTask(); }

engine::Task VrViewerModeController::ViewerTask() {
  co_await engine::NextFrame();
  // Device parameters are reloaded one frame after the entry, and only if the SDK reports a
  // change.
  if (engine::xr::IVrViewerSdk* sdk = engine::xr::XrPlatform::VrViewer())
    if (sdk->DeviceParamsChanged()) sdk->ReloadDeviceParams();
}

void VrViewerModeController::EnableVrViewerMode() {
  mobileVrMode = MobileVrMode::NewCamera;
  EnableMobileVr(true);
  engine::SceneObject* object = engine::SceneObject::Create("Camera");
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  // Stands only when there is no main camera; otherwise the main camera's position replaces it.
  // The rotation is not copied.
  object->GetTransform().SetPosition({0, 1.8f, 0});
  roomCamera = camera;
  if (engine::Camera* main = mainCamera.Get()) {
    main->GetSceneObject().SetActive(false);
    object->GetTransform().SetPosition(main->GetTransform().GetPosition());
  }
  if (CharacterKeyboardInput* input = characterKeyboardInput.Get()) input->vrCamnera = &object->GetTransform();
  // The new camera draws the room with the main camera's post-processing.
  if (const engine::Camera* main = mainCamera.Get()) Screenshot::CopyPosteffects(*camera, *main);
}

void VrViewerModeController::EnableVrViewerMode(engine::Camera* camera, bool disableMain) {
  if (!camera) {
    engine::Log::Error("No Camera");
    return;
  }
  // Set after the null check, so a refused call leaves the recorded mode of a running view
  // untouched.
  mobileVrMode = MobileVrMode::CustomCamera;
  EnableMobileVr(false);
  if (disableMain && mainCamera.Exists()) {
    mainCamera->GetSceneObject().SetActive(false);
    disableMainCamera = true;
  }
  roomCamera = camera;
}

void VrViewerModeController::EnableVrViewerFpsMode() {
  mobileVrMode = MobileVrMode::FpsCamera;
  EnableMobileVr(true);
  if (::DuduverudIzeriv::FPSModeSwitcher* fps = FPSModeSwitcher.Get()) fps->EnableVrFPS();
  // The main camera itself serves as the room camera here, so leaving must not destroy it as it
  // does the one made for NewCamera.
  roomCamera = mainCamera;
  if (CharacterKeyboardInput* input = characterKeyboardInput.Get())
    input->vrCamnera = mainCamera.Exists() ? &mainCamera->GetTransform() : nullptr;
}

void VrViewerModeController::OnUpdate() {
  engine::xr::IVrViewerSdk* sdk = engine::xr::XrPlatform::VrViewer();
  if (!sdk) return;
  // The rest of this update still runs after leaving, since the component is disabled only by the
  // later task.
  if (sdk->IsCloseButtonPressed()) DisableVrViewerMode();
  if (sdk->IsGearButtonPressed()) sdk->ScanDeviceParams();
  sdk->UpdateScreenParams();
}

void VrViewerModeController::DisableVrViewerMode() {
  if (switchFullscreen)
    if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance())
      if (UtilsUrls::HaveAnsafeArea()) quality->SwitchFullscreen(false);
  switch (mobileVrMode) {
    case MobileVrMode::NewCamera:
      if (mainCamera.Exists()) mainCamera->GetSceneObject().SetActive(true);
      // The whole object goes, not just its camera component, because EnableVrViewerMode created
      // it for this entry alone.
      if (roomCamera.Exists()) engine::Object::Destroy(&roomCamera->GetSceneObject());
      break;
    // The given camera still belongs to the caller and is neither destroyed nor switched off.
    case MobileVrMode::CustomCamera:
      if (disableMainCamera && mainCamera.Exists()) mainCamera->GetSceneObject().SetActive(true);
      break;
    case MobileVrMode::FpsCamera:
      if (::DuduverudIzeriv::FPSModeSwitcher* fps = FPSModeSwitcher.Get()) fps->DisableFPSMode();
      break;
  }
  xrDisplayOn_ = false;
  StartTask(LeavingTask());
}

engine::Task VrViewerModeController::LeavingTask() {
  // Stopping the viewer's XR: the viewer SDK of this build keeps none running.
  co_await engine::NextFrame();
  SetEnabled(false);
}

}  // namespace DuduverudIzeriv
