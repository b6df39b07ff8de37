#pragma once
// ModelReader: one OBJ model (with its MTL and pictures) of a furniture library read with assimp
// straight from the library's zip archive, flattened into triangle meshes in the model's own units.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo_factory/lib/ZipArchive.h"

namespace demo_factory {

struct ModelMaterial {
  std::string name;
  std::array<float, 4> color{1, 1, 1, 1};
  // The archive entry of the diffuse picture; empty without one.
  std::string texture;
};

struct ModelMesh {
  std::vector<float> positions;  // x, y, z per vertex
  std::vector<float> normals;    // x, y, z per vertex
  std::vector<float> uvs;        // u, v per vertex; empty without texture coordinates
  std::vector<std::uint32_t> indices;
  int material = 0;
};

struct Model {
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  // The bounds of every vertex.
  std::array<float, 3> min{0, 0, 0}, max{0, 0, 0};
  std::size_t VertexCount() const;
};

// The most "usemtl" lines a model file may hold.
inline constexpr std::size_t kMaxMaterialGroups = 10000;

// The model of archive entry `objEntry`; none with `error` set when assimp cannot read it, it has
// more than kMaxMaterialGroups material groups, or it holds no triangle. A picture named by the MTL is resolved against the model's folder.
std::optional<Model> ReadObjModel(const ZipArchive& zip, const std::string& objEntry, std::string& error);

// A "/"-separated path with "." and ".." segments folded; a leading "/" dropped.
std::string NormalizeEntry(const std::string& path);

}  // namespace demo_factory
