#pragma once
// The alignment panel on the screen: six buttons that push the selected piece against its nearest
// neighbour on one side (left, right, up, down, forward, back, as the camera sees them), each push
// one change that Ctrl+Z takes back. The room editor shows it while a piece is selected and the
// user's settings allow it.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class AlignmentPanel;
class RoomTestGUI;

// Builds the panel under `canvasObject` (hidden) and hands it to the editor.
AlignmentPanel& BuildAlignmentPanel(engine::SceneObject& canvasObject, RoomTestGUI& editor);

}  // namespace DuduverudIzeriv
