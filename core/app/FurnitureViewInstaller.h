#pragma once
// The single-furniture view in the start scene: a plain showroom (a floor with its spot, away from
// the rooms), the stage (FurnitureManager), the orbit camera on the room camera's rig, the menu
// with its back-to-room button, and the mode (DirazuvudOzezavoManager) handed to the project front.

namespace DuduverudIzeriv {

class ProjectManager;
class StartScene;

void InstallFurnitureView(StartScene& scene, ProjectManager& modes);

}  // namespace DuduverudIzeriv
