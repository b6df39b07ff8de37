#pragma once
// EdgeBooleanBrush: one edge of the area box with the quad that cuts tiles along it. The quad
// stands on the edge, its forward axis pointing out of the area; everything beyond it is cut.

#include "core/tiles/PhysicalSegment2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

struct EdgeBooleanBrush {
  PhysicalSegment2D segment;
  engine::Handle<engine::MeshFilter> brushMF;
};

}  // namespace DuduverudIzeriv
