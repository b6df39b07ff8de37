#pragma once
// RoomItem: the list item of a cloud project (only its identity so far).

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomItem : public engine::Component {};

}  // namespace DuduverudIzeriv
