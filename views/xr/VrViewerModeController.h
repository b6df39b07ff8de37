#pragma once
// VrViewerModeController: the phone VR viewer mode. It is entered with a new camera standing
// where the room camera stands, with a camera the caller gives (the panorama viewer's), or with
// the first-person walking view, and left again by the viewer's close button or the caller. Split
// rendering, head tracking and the viewer's buttons are the VR viewer SDK's (engine::xr).
// Lifecycle: OnCreate disables the component (and hands the walking input the display flag); each entry enables it, so that OnUpdate reads the
// viewer's buttons while the mode is on; the leaving task disables it again.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "views/CharacterKeyboardInput.h"
#include "views/FPSModeSwitcher.h"

namespace DuduverudIzeriv {

enum class MobileVrMode : std::int32_t { NewCamera = 0, CustomCamera = 1, FpsCamera = 2 };

class VrViewerModeController : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<CharacterKeyboardInput> characterKeyboardInput;
  engine::Handle<::DuduverudIzeriv::FPSModeSwitcher> FPSModeSwitcher;
  bool switchFullscreen = false;
  engine::Handle<engine::Camera> roomCamera;
  MobileVrMode mobileVrMode = MobileVrMode::NewCamera;
  bool disableMainCamera = false;  // set once a given-camera entry turned the main camera off

  void EnableVrViewerMode();
  // "No Camera" is logged and nothing changes without a camera.
  void EnableVrViewerMode(engine::Camera* camera, bool disableMainCamera);
  void EnableVrViewerFpsMode();
  void DisableVrViewerMode();
  // The viewer's display is on: from an entry until the mode is left. The walking input reads it
  // (CharacterKeyboardInput::isXrDisplayOn).
  static bool IsXrDisplayOn() { return xrDisplayOn_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void EnableMobileVr(bool set3dMode);
  static inline bool xrDisplayOn_ = false;
  engine::Task EntryTask();
  engine::Task ViewerTask();
  engine::Task LeavingTask();
};

}  // namespace DuduverudIzeriv
