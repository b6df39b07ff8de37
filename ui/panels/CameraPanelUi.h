#pragma once
// The camera panel at the bottom right of the view in 3D (`CameraBottomPanel`): the move step,
// «Сбросить», which gives every setting its default back, and «Все настройки», which unfolds above
// them one slider row per other camera setting (rotate and zoom steps, the 2D plan's move and zoom
// steps, the target's height over the floor, the smoothing, the on-screen buttons' speed) and the
// smoothing switch. `CameraSettingsController` on the
// managers' object fills the sliders, applies them to the room camera and keeps them.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

void BuildCameraPanel(engine::SceneObject& canvasObject, engine::SceneObject& managers);

}  // namespace DuduverudIzeriv
