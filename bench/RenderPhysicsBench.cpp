// Speed of mesh-collider raycasts, renderer world bounds and mesh combining.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A height field of 2 × n × n triangles over [-50, 50] in x–z, facing up.
Mesh* Terrain(int n) {
  // Vertices are stored row by row, (n + 1) to a row: j steps along x and i along z, so vertex (i,
  // j) has index i * (n + 1) + j. The triangle loop below relies on this order.
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      const float x = -50.0f + 100.0f * j / n, z = -50.0f + 100.0f * i / n;
      v.push_back({x, std::sin(x * 0.3f) * std::cos(z * 0.2f), z});
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // With n = 224, the cell i = 1, j = 0 has bl = 225, br = 226, tl = 450 and tr = 451. Its
      // triangles (225, 450, 451) and (225, 451, 226) share the diagonal bl–tr and wind the same
      // way, so both face the same side.
      const int bl = i * (n + 1) + j, br = bl + 1, tl = bl + n + 1, tr = tl + 1;
      t.insert(t.end(), {bl, tl, tr, bl, tr, br});
    }
  Mesh* m = Mesh::Create("terrain");
  // At n = 224 the 50,625 vertices would still fit 16-bit indices; from n = 256 (66,049 vertices)
  // they would not.
  m->SetIndexFormat(IndexFormat::UInt32);
  m->SetVertices(std::move(v));
  m->SetTriangles(std::move(t));
  return m;
}

void BM_RaycastMeshCollider100kTriangles(benchmark::State& state) {
  World world;
  SceneObject* o = SceneObject::Create("terrain");
  o->AddComponent<MeshCollider>()->SetSharedMesh(Terrain(224));  // 100,352 triangles
  // A fixed seed repeats the same rays on each run, which keeps timings comparable.
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(-45, 45);
  std::vector<Ray> rays;
  // Rays start well above the surface, whose height stays within ±1. A sideways slope of up to
  // 0.45 over a fall of about 20 shifts a ray by some 9 units, so one starting near 45 can pass
  // the edge at 50 and miss.
  for (int i = 0; i < 1024; ++i) rays.emplace_back(Vector3(u(rng), 20, u(rng)), Vector3(u(rng) * 0.01f, -1, u(rng) * 0.01f));
  RaycastHit hit;
  // Done before the loop so that the tree's construction is not charged to the timed rays.
  Physics::Raycast(rays[0], hit, 1000);  // builds the tree
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    // The mask wraps the index because 1024 is a power of two: 1024 & 1023 is 0.
    hits += Physics::Raycast(rays[i++ & 1023], hit, 1000) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastMeshCollider100kTriangles);

void BM_BuildTriangleTree100k(benchmark::State& state) {
  World world;
  Mesh* mesh = Terrain(224);
  SceneObject* o = SceneObject::Create("terrain");
  auto* collider = o->AddComponent<MeshCollider>();
  collider->SetSharedMesh(mesh);
  RaycastHit hit;
  for (auto _ : state) {
    // The timing therefore covers handing over the index list, the rebuild and one ray straight
    // down through the centre.
    mesh->SetTriangles(mesh->GetTriangles());  // new version: the next query rebuilds
    benchmark::DoNotOptimize(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit, 1000));
  }
}
BENCHMARK(BM_BuildTriangleTree100k)->Unit(benchmark::kMillisecond);

void BM_WorldBoundsOf200Renderers(benchmark::State& state) {
  World world;
  SceneObject* root = SceneObject::Create("room");
  Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube);
  for (int i = 0; i < 200; ++i) {
    SceneObject* part = SceneObject::Create("part");
    part->GetTransform().SetParent(&root->GetTransform(), false);
    // The parts form a grid of 20 columns and 10 rows; part 45 lands at x = 5, y = 2, turned by
    // 315 degrees.
    part->GetTransform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    part->GetTransform().SetLocalEulerAngles({0, static_cast<float>(i * 7), 0});
    part->AddComponent<MeshFilter>()->SetSharedMesh(cube);
    part->AddComponent<MeshRenderer>();
  }
  float angle = 0;
  for (auto _ : state) {
    // Moving the root invalidates every cached world matrix, as an edit does.
    root->GetTransform().SetEulerAngles({0, angle += 1.0f, 0});
    // The component search is inside the timing too, not just the bounds.
    const auto renderers = root->GetComponentsInChildren<Renderer>();
    // front() needs a non-empty list, which the 200 parts guarantee. Starting from a real
    // renderer's box keeps the union to the parts alone; adding that box again in the loop changes
    // nothing.
    Bounds b = renderers.front()->GetBounds();
    for (Renderer* r : renderers) b.Encapsulate(r->GetBounds());
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_WorldBoundsOf200Renderers);

void BM_Combine500kVertices(benchmark::State& state) {
  World world;
  Mesh* sphere = PrimitiveMesh::Get(PrimitiveType::Sphere);  // 425 vertices
  std::vector<CombineInstance> entries;
  // Stops at the first count reaching 500,000: 1,176 spheres give 499,800 vertices, so 1,177 are
  // used, 500,225 in all.
  for (int i = 0; entries.size() * sphere->GetVertexCount() < 500000; ++i)
    entries.push_back({sphere, 0, Matrix4x4::Translate({static_cast<float>(i), 0, 0})});
  Mesh* out = Mesh::Create("combined");
  // Half a million vertices are far beyond the 65,536 that 16-bit indices can address.
  out->SetIndexFormat(IndexFormat::UInt32);
  for (auto _ : state) {
    benchmark::DoNotOptimize(out->CombineMeshes(entries, true, true));
  }
  state.counters["vertices"] = static_cast<double>(out->GetVertexCount());
}
BENCHMARK(BM_Combine500kVertices)->Unit(benchmark::kMillisecond);

}  // namespace
