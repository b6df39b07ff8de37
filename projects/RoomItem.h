#pragma once
// RoomItem: the list item of a cloud project.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

// Not built yet: the item's contents; only the component's identity is used.
class RoomItem : public engine::Component {};

}  // namespace DuduverudIzeriv
