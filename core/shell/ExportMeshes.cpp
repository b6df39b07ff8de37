/*
 * Flattens scene renderers into standalone parts for the exporters. Gather walks the roots, finds
 * a mesh for each renderer it accepts and lets Bake convert it; the other functions read colour,
 * texture and PNG bytes from the materials a part points to. A part has its own copy of the
 * geometry but only borrows its materials, so those must still exist when the part is written.
 */
#include "core/shell/ExportMeshes.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::ExportMeshes {

using engine::Vector3;

namespace {

// Mirrored when the world scale's x and z have opposite signs.
bool IsMirrored(const engine::Transform& transform) {
  const Vector3 s = transform.GetLossyScale();
  return s.x * s.z < 0.0f;
}

// Vertices keep their source order and count, so the mesh's triangle indices, normals and uv still
// match them.
Part Bake(const engine::Renderer& renderer, const engine::Mesh& mesh) {
  Part part;
  part.name = renderer.GetSceneObject().GetName();
  const engine::Matrix4x4& m = renderer.GetTransform().GetLocalToWorldMatrix();
  for (const Vector3& v : mesh.GetVertices()) {
    const Vector3 w = m.MultiplyPoint3x4(v);
    // Negating one axis changes the handedness: world point (2, 3, 4) is stored as (-2, 3, 4).
    // Normals get the same change below.
    part.vertices.push_back({-w.x, w.y, w.z});
  }
  const std::vector<Vector3>& normals = mesh.GetNormals();
  if (normals.size() == part.vertices.size())
    for (const Vector3& n : normals) {
      const Vector3 w = Vector3::Normalize(m.MultiplyVector(n));
      part.normals.push_back({-w.x, w.y, w.z});
    }
  const std::vector<engine::Vector2>& uv = mesh.GetUV();
  if (uv.size() == part.vertices.size()) part.uv = uv;
  const bool mirrored = IsMirrored(renderer.GetTransform());
  const std::vector<engine::Material*> shared = renderer.GetSharedMaterials();
  const std::size_t count = part.vertices.size();
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    std::vector<std::uint32_t> tris;
    const std::vector<int> source = mesh.GetTriangles(i);
    // The bound t + 2 leaves out an incomplete last triple: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
      const int a = source[t], b = source[t + 1], c = source[t + 2];
      // A broken index would point outside the written vertices.
      if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(std::max({a, b, c})) >= count) continue;
      // Negating x reverses the winding, so corners 0, 1, 2 are written as 2, 1, 0. A mirrored
      // object has already reversed it once, and the two reversals cancel, so its corners stay 0,
      // 1, 2.
      tris.push_back(static_cast<std::uint32_t>(mirrored ? a : c));
      tris.push_back(static_cast<std::uint32_t>(b));
      tris.push_back(static_cast<std::uint32_t>(mirrored ? c : a));
    }
    // An empty sub-mesh adds to neither list, which keeps triangles and materials parallel. If
    // sub-mesh 0 is empty, entry 0 of both lists describes sub-mesh 1, still with the material of
    // slot 1.
    if (tris.empty()) continue;
    part.triangles.push_back(std::move(tris));
    part.materials.push_back(i < static_cast<int>(shared.size()) ? shared[static_cast<std::size_t>(i)] : nullptr);
  }
  return part;
}

}  // namespace

std::vector<Part> Gather(const std::vector<engine::Transform*>& roots) {
  std::vector<Part> parts;
  std::unordered_set<const engine::Renderer*> seen;
  const int uiLayer = engine::LayerMask::NameToLayer("UI");
  for (engine::Transform* root : roots) {
    if (root == nullptr) continue;
    for (engine::Renderer* renderer : root->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false)) {
      // insert reports false for a renderer already met, which is how overlapping roots give one
      // part per renderer.
      if (!renderer->IsEnabled() || !seen.insert(renderer).second) continue;
      if (uiLayer >= 0 && renderer->GetSceneObject().GetLayer() == uiLayer) continue;
      const engine::Mesh* mesh = nullptr;
      engine::Mesh* baked = nullptr;
      if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
        if (const auto* filter = renderer->GetComponent<engine::MeshFilter>()) mesh = filter->GetSharedMesh();
      } else if (const auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
        // A skinned mesh has to be posed first, so its current shape is baked into a temporary
        // mesh that this loop owns.
        baked = engine::Mesh::Create(renderer->GetSceneObject().GetName());
        if (skinned->BakeMesh(baked)) mesh = baked;
      }
      if (mesh != nullptr && mesh->GetVertexCount() > 0) {
        Part part = Bake(*renderer, *mesh);
        if (!part.triangles.empty()) parts.push_back(std::move(part));
      }
      // Bake has copied the geometry, so the temporary mesh can go now, also when baking failed or
      // no part came of it.
      if (baked) engine::Object::DestroyImmediate(baked);
    }
  }
  return parts;
}

engine::Color MaterialColor(const engine::Material* material) {
  if (material == nullptr || !material->HasProperty("_Color")) return engine::Color(1, 1, 1, 1);
  return material->GetColor("_Color");
}

engine::Texture2D* MainTexture(const engine::Material* material) {
  if (material == nullptr || !material->HasProperty("_MainTex")) return nullptr;
  // The cast gives null for a texture of another kind as well as for an empty slot.
  return dynamic_cast<engine::Texture2D*>(material->GetTexture("_MainTex"));
}

std::vector<std::uint8_t> TexturePNG(const engine::Texture2D* texture) {
  if (texture == nullptr || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return {};
  return texture->EncodeToPNG();
}

}  // namespace DuduverudIzeriv::ExportMeshes
