#pragma once
// The walking figure's controller is the engine's; the views and their callers name it here.

#include "engine/physics/CharacterController.h"

namespace DuduverudIzeriv {

using CharacterController = engine::CharacterController;

}  // namespace DuduverudIzeriv
