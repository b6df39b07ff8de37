#pragma once
// KitchenManager: the kitchen constructor's room manager.

#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

class KitchenManager : public RoomManager {};

}  // namespace DuduverudIzeriv
