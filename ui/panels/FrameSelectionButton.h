#pragma once
// The frame selection switch of the room view («Выделить рамкой», on the camera panel): while it
// is on, a drag over the floor draws a selection frame without Ctrl; a finished or reset frame
// selection, or a right button release, switches it off (FrameSelectionUI).
#include "editor/FrameSelectionUI.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

// Puts the switch on `panel` at `at` (from its lower left corner).
FrameSelectionUI& AttachFrameSelectionButton(engine::SceneObject& panel, engine::Vector2 at);

}  // namespace DuduverudIzeriv
