#pragma once
// FurnitureModuleArea: the box area of one configurable furniture module.

#include "scene/box/BoxArea.h"

namespace DuduverudIzeriv::Module {

class FurnitureModuleArea : public BoxArea {};

}  // namespace DuduverudIzeriv::Module
