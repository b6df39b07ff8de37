#pragma once
// The quads of tiles and brushes: an object "Quad" showing the engine's shared quad mesh (a unit
// square in its x-y plane) with no collider, so physics queries never see it.

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv::detail {

engine::SceneObject* CreateQuadWithoutCollider();

}  // namespace DuduverudIzeriv::detail
