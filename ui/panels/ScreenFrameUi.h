#pragma once
// The frame of the main screen in the start scene: the top toolbar (TopPanelButtonsManager) in the
// second row under the top-left buttons, the show-up main menu (its menu buttons at the end of the
// top-left row, the drop-down on the panels' canvas), the quick buttons column at the right edge,
// the camera panel (the bottom slot's default panel in 3D, with the camera settings' move step),
// and the news window on a canvas of its own, fetched once the main configuration is known.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class BottomPanelManager;

void BuildScreenFrame(engine::SceneObject& canvasObject, engine::SceneObject& managers, BottomPanelManager* bottom);

}  // namespace DuduverudIzeriv
