/*
 * Finds out whether the AR platform can be used and lets the user place one model on a detected
 * plane. StartCheck reads the session state, waits if the answer is still open, and Act then
 * watches, installs, stops watching or raises onError. Separately, OnUpdate casts a ray each
 * frame, reports found and lost planes, and handles the placing tap and the one-finger drag. Once
 * the model is placed, ARRotateController turns it until ResetModel or a new model starts the
 * waiting again.
 */
#include "views/xr/ARCoreController.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

using engine::xr::ArSessionState;

namespace {

const char* StateName(ArSessionState state) {
  switch (state) {
    case ArSessionState::None: return "None";
    case ArSessionState::Unsupported: return "Unsupported";
    case ArSessionState::CheckingAvailability: return "CheckingAvailability";
    case ArSessionState::NeedsInstall: return "NeedsInstall";
    case ArSessionState::Installing: return "Installing";
    case ArSessionState::Ready: return "Ready";
    case ArSessionState::SessionInitializing: return "SessionInitializing";
    case ArSessionState::SessionTracking: return "SessionTracking";
  }
  return "None";
}

ArSessionState CurrentState() {
  engine::xr::IArPlatform* ar = engine::xr::XrPlatform::Ar();
  // Without a platform the state is None, which Act treats like an unsupported device, so onError
  // is raised in that case too.
  return ar ? ar->State() : ArSessionState::None;
}

}  // namespace

void ARRotateController::SetRotateObject(engine::Transform* obj) {
  _trs = obj;
  // Takes over the heading the object already has, so that OnUpdate does not swing it to an old
  // angle.
  if (obj) _yRot = obj->GetEulerAngles().y;
}

void ARRotateController::OnUpdate() {
  engine::Transform* trs = _trs.Get();
  if (!trs) return;
  const float twist = engine::Input::Gestures().twistAngle;
  // Twists of up to 1 either way have no effect. At rotateSpeed 1 a twist of 10 adds 10 / 5 = 2 to
  // the target heading; the slerp then covers a share of the remaining turn, a tenth in a frame of
  // 0.01 s.
  if (std::fabs(twist) > 1.0f) _yRot += twist / 5.0f * rotateSpeed;
  trs->SetRotation(engine::Quaternion::Slerp(trs->GetRotation(), engine::Quaternion::Euler(0, _yRot, 0),
                                             engine::Time::DeltaTime() * 10.0f));
}

void ARCoreController::Init(engine::xr::IArPlatform* raycaster, engine::Camera* camera) {
  arRaycastManager = raycaster;
  arCamera_ = camera;
}

void ARCoreController::StartCheck() { StartTask(CheckTask()); }

engine::Task ARCoreController::CheckTask() {
  engine::xr::IArPlatform* ar = engine::xr::XrPlatform::Ar();
  ArSessionState state = CurrentState();
  // In these two states the answer is still open, so the state is read again after the wait; any
  // other state goes straight to Act.
  if (ar && (state == ArSessionState::None || state == ArSessionState::CheckingAvailability)) {
    // Shared with the callback, so the flag stays valid even if the callback runs after this task
    // is gone.
    auto done = std::make_shared<bool>(false);
    ar->CheckAvailability([done] { *done = true; });
    // A named condition: GCC destroys a lambda temporary inside co_await twice.
    std::function<bool()> checked = [done] { return *done; };
    co_await engine::WaitUntil(std::move(checked));
    state = CurrentState();
  }
  Act(state, false);
}

void ARCoreController::Act(ArSessionState state, bool onChange) {
  engine::Log::Info(std::string("AR session state ") + StateName(state));
  switch (state) {
    case ArSessionState::CheckingAvailability:
      engine::Log::Info("Still Checking Availability...");
      // On a change the handler that led here is already installed, so only the first check
      // installs it. It captures a handle because the platform may keep it longer than this
      // controller lives.
      if (!onChange)
        if (engine::xr::IArPlatform* ar = engine::xr::XrPlatform::Ar())
          ar->SetStateChangedHandler([handle = engine::Handle<ARCoreController>(this)](ArSessionState s) {
            if (ARCoreController* self = handle.Get()) self->OnStateChanged(s);
          });
      return;
    case ArSessionState::NeedsInstall:
      engine::Log::Info("Supported, not installed, requesting installation");
      StartTask(InstallTask());
      return;
    case ArSessionState::Installing:
      engine::Log::Info("Supported, apk installing");
      StartTask(InstallTask());
      return;
    case ArSessionState::Ready:
      engine::Log::Info("Supported and installed");
      StopWatching();
      return;
    case ArSessionState::SessionInitializing:
      engine::Log::Info("Supported, apk installed. SessionInitializing...");
      StopWatching();
      return;
    case ArSessionState::SessionTracking:
      engine::Log::Info("Supported, apk installed. SessionTracking...");
      StopWatching();
      return;
    case ArSessionState::None:
    case ArSessionState::Unsupported:
      engine::Log::Info("Unsupported, Device Not Capable");
      StopWatching();
      onError.Invoke();
      return;
  }
}

void ARCoreController::OnStateChanged(ArSessionState state) { Act(state, true); }

void ARCoreController::StopWatching() {
  if (engine::xr::IArPlatform* ar = engine::xr::XrPlatform::Ar()) ar->SetStateChangedHandler(nullptr);
}

engine::Task ARCoreController::InstallTask() {
  engine::xr::IArPlatform* ar = engine::xr::XrPlatform::Ar();
  if (!ar) co_return;
  auto done = std::make_shared<bool>(false);
  ar->Install([done](engine::xr::ArInstallStatus) { *done = true; });
  std::function<bool()> installed = [done] { return *done; };
  co_await engine::WaitUntil(std::move(installed));
  StopWatching();
}

void ARCoreController::SetModel(engine::SceneObject* go, const engine::Vector3& offset) {
  modelOffset = offset;
  currentModel_ = go;
  if (!go) return;
  go->GetTransform().SetParent(&GetTransform(), true);
  go->SetActive(false);
}

void ARCoreController::SetModelYRotation(float value) {
  if (ARRotateController* rotate = rotateController.Get()) rotate->SetYRotation(value);
}

bool ARCoreController::ModelShown() const { return currentModel_.Exists() && currentModel_->ActiveSelf(); }

void ARCoreController::ResetModel() {
  if (engine::SceneObject* model = currentModel_.Get()) model->SetActive(false);
  onLoseTarget.Invoke();
  // The plane under the centre is reported again, so the place button comes back with it.
  canPlace = false;
  onResetModel.Invoke();
}

void ARCoreController::OnDisable() {
  currentModel_.Reset();
  if (ARRotateController* rotate = rotateController.Get()) rotate->SetRotateObject(nullptr);
}

void ARCoreController::OnUpdate() {
  engine::Camera* camera = arCamera_.Get();
  if (!camera) return;
  engine::xr::IArPlatform* ar = arRaycastManager;
  std::vector<engine::xr::Pose> hits;
  const engine::Vector2 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
  placementPoseIsValid = ar && ar->Raycast(centre, hits) && !hits.empty();
  if (placementPoseIsValid) {
    engine::Vector3 forward = camera->GetTransform().GetForward();
    // Drops the camera's tilt, so the furniture stands upright even when the camera points down at
    // the floor.
    forward.y = 0;
    placementPose.position = hits.front().position;
    placementPose.rotation = engine::Quaternion::LookRotation(forward.Normalized());
  }

  const bool shown = ModelShown();
  // Raised on a change only, and not while the furniture is shown, although canPlace goes on
  // following the pose. canPlace starts as true, so a first frame without a plane raises
  // onLoseTarget.
  if (placementPoseIsValid != canPlace && !shown) (placementPoseIsValid ? onDetectTarget : onLoseTarget).Invoke();
  canPlace = placementPoseIsValid;

  engine::SceneObject* marker = placementTarget.Get();
  if (!placementPoseIsValid) {
    if (marker) marker->SetActive(false);
  } else {
    if (marker) {
      marker->SetActive(true);
      marker->GetTransform().SetPositionAndRotation(placementPose.position, placementPose.rotation);
    }
    if (engine::SceneObject* shadow = groundShadowPlane.Get()) {
      shadow->GetTransform().SetPosition(placementPose.position);
      shadow->SetActive(shown);
    }
  }

  engine::SceneObject* model = currentModel_.Get();
  // A modelOffset.y of 0.8 puts the furniture 0.4 above the hit point. The drag adds the same
  // raise, so the height over the plane stays the same.
  const engine::Vector3 raise(0, HalfHeight(), 0);
  if (placementPoseIsValid && engine::Input::TouchCount() > 0 &&
      engine::Input::GetTouch(0).phase == engine::TouchPhase::Began && model && !model->ActiveSelf()) {
    model->SetActive(true);
    model->GetTransform().SetPositionAndRotation(placementPose.position + raise, placementPose.rotation);
    // Has to follow the placing: the rotation controller reads the heading here and would
    // otherwise turn the model back to its earlier one.
    if (ARRotateController* rotate = rotateController.Get()) rotate->SetRotateObject(&model->GetTransform());
    onPlcaeModel.Invoke();
  }

  // Exactly one finger, so that a two-finger twist does not also move the model. The ray goes
  // through the finger, not the screen centre, and a miss leaves the model where it is.
  if (ModelShown() && !CustomInput::IsPointerOverUI() && engine::Input::TouchCount() == 1 &&
      engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved && ar) {
    std::vector<engine::xr::Pose> moveHits;
    if (ar->Raycast(engine::Input::GetTouch(0).position, moveHits) && !moveHits.empty())
      model->GetTransform().SetPosition(moveHits.front().position + raise);
  }

  // The marker was switched on above for the valid pose, so this has to come after the tap to hide
  // it in the placing frame as well.
  if (ModelShown() && marker) marker->SetActive(false);
}

}  // namespace DuduverudIzeriv
