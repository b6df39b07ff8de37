/*
 * Builds the plain floor grid entirely in code: a root that carries the grid component, and a
 * child plane with a generated mesh and a one-cell picture as its material. The root gives the
 * height above the floor, while the child is what the component holds as its plane. The finished
 * grid is handed back switched off.
 */
#include "views/SimpleGridPlane.h"

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kCellPixels = 64;
constexpr int kLinePixels = 2;

// One cell: see-through with a grey line along its left and bottom edges.
engine::Texture2D* GridCellTexture() {
  engine::Texture2D* texture = engine::Texture2D::Create(kCellPixels, kCellPixels, engine::TextureFormat::RGBA32, true);
  const engine::Color line(0.45f, 0.45f, 0.47f, 0.8f), clear(1, 1, 1, 0);
  // Two of the four edges are enough: when the picture repeats, the next cell's left line closes
  // this cell on the right, so no line is drawn double. The line takes 2 of 64 pixels, 1/32 of a
  // cell at whatever size the cell is drawn.
  for (int y = 0; y < kCellPixels; ++y)
    for (int x = 0; x < kCellPixels; ++x) texture->SetPixel(x, y, x < kLinePixels || y < kLinePixels ? line : clear);
  texture->SetWrapMode(engine::TextureWrapMode::Repeat);
  texture->Apply();
  return texture;
}

// A flat square of one metre about its centre, facing up, its texture once across it.
engine::Mesh* UnitPlane() {
  engine::Mesh* mesh = engine::Mesh::Create("GridPlane");
  mesh->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
  mesh->SetNormals({engine::Vector3::Up(), engine::Vector3::Up(), engine::Vector3::Up(), engine::Vector3::Up()});
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The corner order makes both faces look up, as the normals do: for 0, 2, 1 the edges (1,0,1)
  // and (1,0,0) have the cross product (0,1,0). Reversed, the faces would point at the floor.
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

}  // namespace

SimpleTextureGrid& CreateSimpleTextureGrid(engine::SceneObject& parent) {
  engine::SceneObject* root = engine::SceneObject::Create("SimpleTextureGrid");
  root->GetTransform().SetParent(&parent.GetTransform(), false);
  // Just above the floor, so that the floor does not hide it.
  root->GetTransform().SetLocalPosition({0, 0.002f, 0});
  auto* grid = root->AddComponent<SimpleTextureGrid>();
  engine::SceneObject* plane = engine::SceneObject::Create("GridPlane");
  plane->GetTransform().SetParent(&root->GetTransform(), false);
  plane->AddComponent<engine::MeshFilter>()->SetSharedMesh(UnitPlane());
  auto* renderer = plane->AddComponent<engine::MeshRenderer>();
  engine::Shader* shader = engine::Shader::Find("Unlit/Transparent");
  // Without the shader the grid is still built and returned, but its plane gets no material.
  if (shader) {
    engine::Material* material = engine::Material::Create(shader);
    material->SetMainTexture(GridCellTexture());
    renderer->SetMaterial(material);
  }
  grid->plane = plane;
  root->SetActive(false);
  return *grid;
}

}  // namespace DuduverudIzeriv
