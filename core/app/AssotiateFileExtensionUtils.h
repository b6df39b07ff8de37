#pragma once
// AssotiateFileExtensionUtils: reserved for registering the project file type with the system; does nothing.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class AssotiateFileExtensionUtils : public engine::Component {};

}  // namespace DuduverudIzeriv
