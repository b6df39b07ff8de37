#pragma once
// BoundsModeConfig: the colours of the selection's bounds box for one drawing mode, set on the
// scene object that holds the editor. Plain record.

#include "engine/math/Color.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {

struct BoundsModeConfig {
  DrawBoundsMode boundsMode = DrawBoundsMode::GLBounds;
  engine::Color color{0, 0, 1, 1};           // while the object overlaps nothing
  engine::Color collisionColor{1, 0, 0, 1};  // while it overlaps other objects
  float alpha = 0.35f;                       // face opacity of the _3DCube mode
};

}  // namespace DuduverudIzeriv
