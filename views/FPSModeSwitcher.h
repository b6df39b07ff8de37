#pragma once
// FPSModeSwitcher: the first-person walk. Entering hangs the room camera's object onto the
// walking figure at the eye point, switches the room camera off (in its first-person form),
// makes the first floor's walls solid for the figure, raises the plan's wall-cull height to the
// shown-walls height, switches the wall hider off for good and shows the joystick; leaving puts
// all of it back, the room camera at its last 3D pose. The mode is on while the figure's object
// is active. One instance (Singleton). Lifecycle: OnStart (figure placement, missing references).

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/CharacterController.h"
#include "views/FPSCameraRotator.h"
#include "views/JoysticView.h"

namespace DuduverudIzeriv {

class PlanManager;

class FPSModeSwitcher : public Singleton<FPSModeSwitcher> {
 public:
  engine::Handle<CharacterController> character;  // the walking figure
  // The room camera's object: at start, the room camera's own object, else the main camera's.
  engine::Handle<engine::SceneObject> roomCamera;
  engine::Handle<PlanManager> planManager;  // found at start when not set
  engine::Vector3 cameraPosition;           // the eye point under the figure
  engine::Handle<FPSCameraRotator> rotator;
  engine::Handle<engine::Transform> camerasRoot;  // the camera's parent outside the mode
  engine::Handle<JoysticView> joysticView;
  // True on entering, false on leaving.
  engine::Event<bool> onFPSMode;

  void EnableFPSMode() { EnableFPSMode(false); }
  void EnableFPSMode(bool vr);
  void DisableFPSMode();
  void EnableVrFPS();
  void SwitchFpsMpde();
  bool IsFPSMode() const;
  float CachedCullCameraHeight() const { return _cullCameraHeight; }

 protected:
  void OnStart() override;

 private:
  void SetFirstFloorWallColliders(bool active);
  float _cullCameraHeight = 0;
};

}  // namespace DuduverudIzeriv
