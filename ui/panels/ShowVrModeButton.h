#pragma once
// ShowVrModeButton: shows the VR mode button whenever it is enabled (the camera menu's «Режим VR»),
// where the device has a VR viewer to enter; on a device without one (a desktop) the button stays
// hidden rather than offering a mode that cannot start.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class ShowVrModeButton : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> vrModeButton;

 protected:
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv
