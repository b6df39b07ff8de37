#pragma once
// LinesPass: what a camera draws of coloured vertices after its scene.
//   Reads:  the line renderers its gathering turned into lists (lines drawn alike joined), the
//           frame's and the camera's immediate GL lists.
//   Writes: the camera's colour (and depth where a list tests it).
//   Costs:  one draw per list; the line renderers' from the program variant their material needs,
//           the immediate lists' from the full program.
#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/MeshDraws.h"

namespace engine::detail {

// The line renderers' lists, then the full program without lights for what follows.
void DrawLines(MeshDraws& draws, const std::vector<ColorList>& lines, bool merging);
// Immediate lists, each with its own matrix; the camera's `viewProjection` after.
void DrawLists(MeshDraws& draws, const std::vector<ListDraw>& lists, const Matrix4x4& viewProjection);

}  // namespace engine::detail
