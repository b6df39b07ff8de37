/*
 * Reads local bounds from the mesh of the sibling MeshFilter, leaving the caller's bounds
 * untouched when either is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool MeshRenderer::GetLocalBounds(Bounds& bounds) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
  if (!mesh) return false;
  bounds = mesh->GetBounds();
  return true;
}

}  // namespace engine
