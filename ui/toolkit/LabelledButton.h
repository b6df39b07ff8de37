#pragma once
// A light rectangle with a centred dark label: the plain control of the start scene's buttons
// and toggles. Placed in canvas units from its anchor corner.

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

// `anchor` is the corner (0/1 per axis) the position counts from; the control is 36 high and at
// least 64 wide, as wide as its label needs.
engine::SceneObject& CreateLabelledButton(engine::SceneObject& parent, const char* label, engine::Vector2 at,
                                          engine::Vector2 anchor = {0, 0});

}  // namespace DuduverudIzeriv
