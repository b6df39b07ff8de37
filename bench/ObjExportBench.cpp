// OBJ export of a 300,000-vertex plan: 60 wall and furniture meshes of 5,000 vertices each with
// normals and UVs, two submeshes and shared materials; the OBJ and MTL texts go out in one write each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/projects/OBJExporter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

// Times OBJExporter::ExportObject on a scene built once: a plan object with 60 child parts, each
// holding its own grid mesh while all share the same two materials. Scene and output directory are
// prepared before the loop, and each iteration exports to the same path. The file size is read
// after the loop, before the directory is removed.
constexpr int kParts = 60;
constexpr int kVerticesPerPart = 5000;

engine::Mesh* GridMesh(int seed) {
  std::vector<engine::Vector3> v, n;
  std::vector<engine::Vector2> uv;
  const int side = 50;  // 50 x 100 = 5,000 vertices
  for (int y = 0; y < kVerticesPerPart / side; ++y)
    for (int x = 0; x < side; ++x) {
      v.push_back({x * 0.037f + seed, y * 0.0213f, (x * y % 7) * 0.011f});
      n.push_back({0.0f, 0.6f, 0.8f});
      uv.push_back({x / 49.0f, y / 99.0f});
    }
  std::vector<int> a, b;
  // Cells stop one short of the last row and column, giving 99 x 49 = 4,851 quads. Odd rows go to
  // submesh 0 and even rows to submesh 1, so the two index lists are nearly equal.
  for (int y = 0; y + 1 < kVerticesPerPart / side; ++y)
    for (int x = 0; x + 1 < side; ++x) {
      const int i = y * side + x;
      auto& list = y % 2 ? a : b;
      // Two triangles per cell share its diagonal: for i = 0 they are (0, 50, 1) and (1, 50, 51).
      list.insert(list.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
    }
  engine::Mesh* mesh = engine::Mesh::Create("part");
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUV(std::move(uv));
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::move(a), 0);
  mesh->SetTriangles(std::move(b), 1);
  return mesh;
}

void BM_ExportPlan300kVertices(benchmark::State& state) {
  engine::World world;
  engine::Material* wall = engine::Material::Create(engine::Shader::Find("Standard"));
  wall->SetName("Wall");
  engine::Material* floor = engine::Material::Create(engine::Shader::Find("Standard"));
  floor->SetName("Floor");
  engine::SceneObject* plan = engine::SceneObject::Create("Plan");
  for (int i = 0; i < kParts; ++i) {
    engine::SceneObject* part = engine::SceneObject::Create("Part" + std::to_string(i));
    part->GetTransform().SetParent(&plan->GetTransform(), false);
    // The seed already shifts the vertices by i, so neighbouring parts start 2.5 units apart, more
    // than the 1.813 width of a grid.
    part->GetTransform().SetLocalPosition({i * 1.5f, 0, 0});
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(GridMesh(i));
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({wall, floor});
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "obj-export-bench";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "plan.obj").string();
  for (auto _ : state) DuduverudIzeriv::OBJExporter::ExportObject(file, plan);
  // This file_size overload throws if the file does not exist, so it must run before remove_all.
  state.counters["obj_MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
  state.counters["vertices"] = kParts * kVerticesPerPart;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExportPlan300kVertices)->Unit(benchmark::kMillisecond);

}  // namespace
