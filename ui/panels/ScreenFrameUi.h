#pragma once
// The frame of the main screen in the start scene, on a canvas of its own over the scene and under
// every panel and window: the top toolbar (TopPanelButtonsManager) in the second row under the
// top-left buttons, the show-up main menu (its menu buttons at the end of the top-left row), the
// quick buttons along the bottom edge at the right, the camera panel above them in 3D (the camera
// settings, ui/panels/CameraPanelUi), the joystick; and the news window on a canvas of its own, fetched once the
// main configuration is known.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class BottomPanelManager;

void BuildScreenFrame(engine::SceneObject& managers, BottomPanelManager* bottom);

}  // namespace DuduverudIzeriv
