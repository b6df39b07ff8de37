#pragma once
// Project storage in the start scene: the room saver (the project file of the plan, the autosave
// and the backups), the projects front and the receiver of pictures and files read from an
// address, on the managers' object. The saver reaches the room
// editor for the objects it writes and reads; the plan mode is handed to it by the mode switcher.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class RoomTestGUI;
namespace ProjectSaver {
class RoomSaver;
}

ProjectSaver::RoomSaver& InstallProjects(StartScene& scene, RoomTestGUI& editor);

}  // namespace DuduverudIzeriv
