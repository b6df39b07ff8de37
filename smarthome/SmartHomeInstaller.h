#pragma once
// The smart-home planner in the start scene: the device models registry (SensorsModelManager)
// with the receiver of the sensors catalog files (handed as ISensorsCatalog), and the scene's
// SensorData, on the object "SensorsModelManager"; the simulated clock with its panel at the
// lower left of the main screen, which the sensors view manager shows in the room and plan modes
// while the company has the smart home; the furniture's activators; and the sensors panel of the
// right slot with its badge filter, opened by the toolbar's «Датчики».

#include "core/base/StartScene.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class SensorsModelManager;
class SensorsPanel;
class TimeManager;
class TimeOfDayController;
class TimerConditionView;

SensorsModelManager& InstallSmartHome(StartScene& scene);

// The toolbar's «Датчики» (object "SensorsButton") becomes the panel's toggle button: on opens
// the panel, off hides it. Nothing without the button.
void BindSensorsButton(SensorsPanel& panel);

// The clock panel under `canvas` (anchored at its lower left corner), its controller joined to
// `clock`; inactive until shown.
TimeOfDayController& BuildClockPanel(engine::SceneObject& canvas, TimeManager& clock);

// An inactive editor of a time window under `parent`: the template a listener item copies.
TimerConditionView& BuildTimerConditionView(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
