#pragma once
// BoundsModeConfig: the colours of the selection's bounds box for one drawing mode, set on the
// scene object that holds the editor. Plain record.

#include <vector>

#include "engine/math/Color.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {

struct BoundsModeConfig {
  DrawBoundsMode boundsMode = DrawBoundsMode::GLBounds;
  engine::Color color{0, 0, 1, 1};           // while the object overlaps nothing
  engine::Color collisionColor{1, 0, 0, 1};  // while it overlaps other objects
  float alpha = 0.35f;                       // face opacity of the _3DCube mode
};

// The records of every drawing mode the room editors use: blue while the selection overlaps
// nothing, red while it overlaps another object (the cube cyan and magenta, the lines green and
// dark red).
inline std::vector<BoundsModeConfig> DefaultBoundsModeConfigs() {
  return {BoundsModeConfig{DrawBoundsMode::GLBounds, {0, 0, 1, 1}, {1, 0, 0, 1}, 0.35f},
          BoundsModeConfig{DrawBoundsMode::_3DCube, {0, 1, 1, 1}, {1, 0, 1, 1}, 0.5f},
          BoundsModeConfig{DrawBoundsMode::_3DLines, {0, 0.5f, 0, 1}, {0.5f, 0, 0, 1}, 0.35f}};
}

}  // namespace DuduverudIzeriv
