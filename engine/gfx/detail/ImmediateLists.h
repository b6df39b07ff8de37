#pragma once
// The immediate GL lists of a frame or of a camera's callbacks (GL::Begin … GL::End) as the
// camera draws them; the lines pass draws them after the scene.
#include <vector>

#include "engine/gfx/GL.h"
#include "engine/gfx/detail/FrameItems.h"

namespace engine::detail {

std::vector<ListDraw> ListsOf(const std::vector<GL::Batch>& batches, const Matrix4x4& viewProjection, int vw, int vh,
                              bool depthOk);

}  // namespace engine::detail
