#pragma once
// The single-room mode: one rectangular room instead of the plan, with its size panel and the
// material editors of its walls and floor in the bottom slot.

namespace DuduverudIzeriv {

class PlanManager;
class ProjectManager;
class RoomTestGUI;
class StartScene;

// Makes the room's manager (hidden until the mode shows it), the mode, its panels in the bottom
// slot with «К плану», and the view menu's «Одна комната» that enters the mode.
void InstallRoomMode(StartScene& scene, ProjectManager& modes, PlanManager& plan, RoomTestGUI& editor);

}  // namespace DuduverudIzeriv
