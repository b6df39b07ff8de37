#pragma once
// SensorsViewManager: the smart-home sensors UI of the room and plan modes. The modes ask to show
// or hide it; it shows only while the company has the smart home.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class SensorsViewManager : public Singleton<SensorsViewManager> {
 public:
  engine::Handle<engine::SceneObject> sensorsUI;     // the scene object holding the sensors UI
  engine::Handle<engine::SceneObject> sensorsPanel;  // the sensors panel the toolbar opens; none yet

  static void SetActiveSensorsUI(bool active) {
    SensorsViewManager* manager = inst();
    if (!manager) return;
    manager->wanted_ = active;
    manager->Apply();
  }
  // The company's smart-home flag: without it the UI stays hidden.
  static void SetSmartHome(bool on) {
    SensorsViewManager* manager = inst();
    if (!manager) return;
    manager->smartHome_ = on;
    manager->Apply();
  }

 private:
  void Apply() {
    if (sensorsUI.Exists()) sensorsUI->SetActive(wanted_ && smartHome_);
  }
  bool wanted_ = false, smartHome_ = false;
};

}  // namespace DuduverudIzeriv
