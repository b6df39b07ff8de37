#pragma once
// The application core in the start scene: the global events, the full-screen switch, the file
// associations, the feature flags, the program configuration, the hosts through which the room
// and plan editors reach the panels above them, the launch flow, the plan mode and the mode
// switcher. It links the plan mode to the plan, the editor, the camera, the project title and the
// room saver, tells
// the user when the settings could not be used, and opens a project file named on the command
// line once the plan mode has started.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;
class RightPanelTitle;
class RoomTestGUI;
namespace ProjectSaver {
class RoomSaver;
}

void InstallApp(StartScene& scene, PlanManager& plan, RoomTestGUI& editor, ProjectSaver::RoomSaver& saver,
                RightPanelTitle& title);

// Tells the user in one toast when the settings file was damaged or could not be used (the
// store's Problem()); the settings are then kept in memory.
void ShowSettingsProblem();

}  // namespace DuduverudIzeriv
