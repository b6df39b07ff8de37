#pragma once
// The camera panel at the bottom right of the view in 3D (`CameraBottomPanel`): one slider row per
// camera setting (move, rotate and zoom steps, the 2D plan's move and zoom steps, the target's
// height over the floor, the smoothing and the on-screen buttons' speed), the smoothing switch and
// «Сбросить», which gives every setting its default back. `CameraSettingsController` on the
// managers' object fills the sliders, applies them to the room camera and keeps them.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

void BuildCameraPanel(engine::SceneObject& canvasObject, engine::SceneObject& managers);

}  // namespace DuduverudIzeriv
