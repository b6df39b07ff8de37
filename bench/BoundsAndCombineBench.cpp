// Object boxes of a 200-renderer furniture object (the editor measures one every drag frame)
// and combining the meshes of a 500,000-vertex plan.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/geometry/MeshUtils.h"
#include "core/utils/Utils.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using DuduverudIzeriv::MeshUtils;
using DuduverudIzeriv::Utils;
using engine::SceneObject;

// A cabinet of 200 parts in 20 groups of 10, each part a cube (24 vertices) placed and scaled.
SceneObject* MakeFurniture() {
  // Each caller constructs its World before calling this and never destroys the returned root
  // itself.
  SceneObject* root = SceneObject::Create("Furniture");
  // The turn makes world-axis boxes differ from the parts' own: a unit cube scaled to 0.6 by 0.5
  // in plan spans 0.6 × cos 30° + 0.5 × sin 30° ≈ 0.77 along world x.
  root->GetTransform().SetEulerAngles({0, 30, 0});
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = SceneObject::Create("Group" + std::to_string(g));
    group->GetTransform().SetParent(&root->GetTransform(), false);
    // The offset is local, so the groups line up along the root's turned x axis, from 0 to 1.9.
    group->GetTransform().SetLocalPosition({0.1f * static_cast<float>(g), 0, 0});
    for (int p = 0; p < 10; ++p) {
      SceneObject* part = SceneObject::Create("Part" + std::to_string(p));
      part->GetTransform().SetParent(&group->GetTransform(), false);
      part->GetTransform().SetLocalPosition({0, 0.2f * static_cast<float>(p), 0});
      part->GetTransform().SetLocalScale({0.6f, 0.016f, 0.5f});
      part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Build(engine::PrimitiveType::Cube));
      part->AddComponent<engine::MeshRenderer>();
    }
  }
  return root;
}

void BM_GetGlobalBoundsOfObject(benchmark::State& state) {
  engine::World world;
  SceneObject* furniture = MakeFurniture();
  for (auto _ : state) benchmark::DoNotOptimize(Utils::GetGlobalBoundsOfObject(furniture));
  // Items are renderers, not calls: 20 groups × 10 parts. The 200 is written out here and in the
  // two benchmarks below, so it has to follow the loop counts in MakeFurniture.
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GetGlobalBoundsOfObject)->Unit(benchmark::kMicrosecond);

void BM_GetGlobalBoundsOfObjectFiltered(benchmark::State& state) {
  engine::World world;
  SceneObject* furniture = MakeFurniture();
  // The tree holds only the names Furniture, Group0 to Group19 and Part0 to Part9, so no object in
  // it has this text in its name.
  for (auto _ : state) benchmark::DoNotOptimize(Utils::GetGlobalBoundsOfObject(furniture, "Dimension"));
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_GetGlobalBoundsOfObjectFiltered)->Unit(benchmark::kMicrosecond);

// Uses the same tree as the two benchmarks above, so the three times can be compared directly.
void BM_CalculateGlobalBoundsOfObject(benchmark::State& state) {
  engine::World world;
  SceneObject* furniture = MakeFurniture();
  for (auto _ : state) benchmark::DoNotOptimize(Utils::CalculateGlobalBoundsOfObject(furniture));
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CalculateGlobalBoundsOfObject)->Unit(benchmark::kMicrosecond);

// 250 renderers of 2,000 vertices each; every iteration bakes 8 combined meshes and destroys them.
void BM_CombineMeshesPlan(benchmark::State& state) {
  engine::World world;
  engine::Material* material = engine::Material::GetDefault();
  std::vector<engine::Renderer*> renderers;
  for (int i = 0; i < 250; ++i) {
    engine::Mesh* mesh = engine::Mesh::Create("wall" + std::to_string(i));
    std::vector<engine::Vector3> vertices(2000);
    // Lays the vertices out as a grid of 50 columns and 40 rows; the integer division gives the
    // row, so vertex 123 lands at (23, 2).
    for (std::size_t v = 0; v < vertices.size(); ++v) vertices[v] = {static_cast<float>(v % 50), static_cast<float>(v / 50), 0};
    mesh->SetVertices(std::move(vertices));
    std::vector<int> triangles;
    // The last triangle starts at 1995, giving 666 triangles over indices 0 to 1997; vertices 1998
    // and 1999 belong to none but still count towards the 2,000.
    for (int t = 0; t + 2 < 2000; t += 3) triangles.insert(triangles.end(), {t, t + 1, t + 2});
    mesh->SetTriangles(std::move(triangles));
    SceneObject* o = SceneObject::Create("Wall" + std::to_string(i));
    o->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    renderers.push_back(r);
  }
  for (auto _ : state) {
    auto containers = MeshUtils::CombineMeshes(renderers);
    benchmark::DoNotOptimize(containers.data());
    // Keeps mesh destruction out of the measured time. The containers vector itself is released at
    // the end of the loop body, after timing resumes, so that small cost is counted.
    state.PauseTiming();
    for (auto& c : containers) engine::Object::DestroyImmediate(c.m_mesh.Get());
    state.ResumeTiming();
  }
  // Items here are source vertices, 250 × 2,000, so this rate can't be set against the
  // per-renderer rates above.
  state.SetItemsProcessed(state.iterations() * 500000);
}
BENCHMARK(BM_CombineMeshesPlan)->Unit(benchmark::kMillisecond);

}  // namespace
