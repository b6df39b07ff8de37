#pragma once
// AssotiateFileExtensionUtils: the place for registering the project file type with the system.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

// Not built yet: the registration with the system; the component does nothing.
class AssotiateFileExtensionUtils : public engine::Component {};

}  // namespace DuduverudIzeriv
