#pragma once
// RoomObjectsPositioningController: pointer selection and dragging in the scene; only enabled and disabled here.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomObjectsPositioningController : public engine::Component {};

}  // namespace DuduverudIzeriv
