#pragma once
// ExportMeshes: what the file exporters (glTF, FBX) take from the scene: every enabled mesh of
// the given objects and their active children, baked into world space and turned into the files'
// right-handed frame (x negated, faces turned around unless the object is mirrored), with the
// materials of its sub-meshes. UI objects and empty meshes are left out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Texture2D;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv::ExportMeshes {

struct Part {
  std::string name;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;  // empty, or one per vertex (unit length)
  std::vector<engine::Vector2> uv;       // empty, or one per vertex
  std::vector<std::vector<std::uint32_t>> triangles;  // per sub-mesh
  std::vector<engine::Material*> materials;           // per sub-mesh; null for an empty slot
};

// An object reached twice (a root under another root) is taken once.
std::vector<Part> Gather(const std::vector<engine::Transform*>& roots);

// The material's colour ("_Color", white without one) and main texture ("_MainTex").
engine::Color MaterialColor(const engine::Material* material);
engine::Texture2D* MainTexture(const engine::Material* material);
// The texture's pixels as PNG; empty when it has none.
std::vector<std::uint8_t> TexturePNG(const engine::Texture2D* texture);

}  // namespace DuduverudIzeriv::ExportMeshes
