#pragma once
// The plain textured floor grid («Простая» in the grid settings): a flat plane of one square metre
// (scaled to the plan by `SimpleTextureGrid::Initialize`) under an unlit see-through material whose
// texture is one grid cell, repeated by the grid's step.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class SimpleTextureGrid;

// Made under `parent`, hidden until the grid settings choose it.
SimpleTextureGrid& CreateSimpleTextureGrid(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
