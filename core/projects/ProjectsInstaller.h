#pragma once
// Project storage in the start scene, on the managers' object: the plan saver (the plan's project
// files, autosave and backups, the "Plans" store), the projects front, the wardrobe and kitchen
// savers, the cloud projects client bound to the plans' store, the gallery saver and the receiver
// of pictures and files read from an address; and on a canvas of its own the project-loading bar
// at the bottom of the screen with its blocker and close button. The saver reaches the room
// editor for the objects it writes and reads; the plan mode is handed to it by the mode switcher.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class RoomTestGUI;
namespace ProjectSaver {
class RoomSaver;
}

ProjectSaver::RoomSaver& InstallProjects(StartScene& scene, RoomTestGUI& editor);

}  // namespace DuduverudIzeriv
