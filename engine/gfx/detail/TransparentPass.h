#pragma once
// TransparentPass: the camera's blended draws.
//   Reads:  the gathered transparent items (queue above 2500), the depth the opaque pass left.
//   Writes: the camera's colour, blended far to near.
//   Costs:  one draw per item (never merged: their order is the picture).
#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/MeshDraws.h"

namespace engine::detail {

// Sorts the items by queue, then farthest first, and draws them.
void DrawTransparent(MeshDraws& draws, std::vector<DrawItem>& transparent);

}  // namespace engine::detail
