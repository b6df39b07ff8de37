/*
 * Looks up the InputState through InputSystem on each call.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

InputState& Input::State() { return InputSystem::Instance().State(); }

}  // namespace engine
