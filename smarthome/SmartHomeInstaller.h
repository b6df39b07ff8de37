#pragma once
// The smart-home planner in the start scene: the device models registry (SensorsModelManager)
// with the receiver of the sensors catalog files (handed as ISensorsCatalog), and the scene's
// SensorData, on the object "SensorsModelManager".

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class SensorsModelManager;

SensorsModelManager& InstallSmartHome(StartScene& scene);

}  // namespace DuduverudIzeriv
