/*
 * Assembles the quad from engine-wide shared assets, so editing its mesh or material in place
 * would show on every other object using them.
 */
#include "core/tiles/detail/TileQuad.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace DuduverudIzeriv::detail {

engine::SceneObject* CreateQuadWithoutCollider() {
  engine::SceneObject* quad = engine::SceneObject::Create("Quad");
  quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Quad));
  quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::GetDefault());
  return quad;
}

}  // namespace DuduverudIzeriv::detail
