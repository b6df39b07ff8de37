#pragma once
// SensorsViewManager: the smart-home sensors UI.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class SensorsViewManager : public Singleton<SensorsViewManager> {
 public:
  engine::Handle<engine::SceneObject> sensorsUI;  // the scene object holding the sensors UI

  static void SetActiveSensorsUI(bool active) {
    SensorsViewManager* manager = inst();
    if (manager && manager->sensorsUI.Exists()) manager->sensorsUI->SetActive(active);
  }
};

}  // namespace DuduverudIzeriv
