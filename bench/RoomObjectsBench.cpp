// Room objects each frame: the room manager's placement ray over a room of 500 furnished objects
// (sphere skins of 720 triangles) against a bare ray-vs-triangles loop over the mesh it ends on,
// and fitting a 200-mesh skin to its box (UpdateSkinScale) against a bare loop over the meshes'
// world bounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

// Fills 20 rows of 25 on the fixture's grid. A larger count adds rows along z, and the room is 25
// m long.
constexpr int kObjects = 500;
constexpr int kSkinMeshes = 200;

engine::SceneObject* MeshObject(engine::PrimitiveType type, const char* name) {
  engine::SceneObject* go = engine::SceneObject::Create(name);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(type));
  go->AddComponent<engine::MeshRenderer>();
  return go;
}

// A 25 × 25 m room with 500 objects on a grid, each with a sphere skin.
struct RoomFixture {
  // Declared first, so it is built before the other members and destroyed after them. The
  // constructor body creates scene objects and needs the world to exist.
  engine::World world;
  RoomManager* manager = nullptr;
  std::vector<RoomObject*> objects;

  RoomFixture() {
    engine::Log::SetStderr(false);
    engine::LayerMask::SetLayerName(20, "BoxObject");
    engine::LayerMask::SetLayerName(21, "AreaBound");
    engine::LayerMask::SetLayerName(22, "ConstructingObject");
    engine::SceneObject* go = engine::SceneObject::Create("Room");
    // The object stays inactive while the manager is added and its sizes are filled in, so
    // activation below already sees those values. CreateRoom then has to come before Room() is
    // used.
    go->SetActive(false);
    manager = go->AddComponent<RoomManager>();
    manager->height = 3;
    manager->width = 25;
    manager->length = 25;
    manager->roomWidthRestriction = engine::Vector2(1, 50);
    go->SetActive(true);
    manager->CreateRoom();
    RoomArea* room = manager->Room();
    for (int i = 0; i < kObjects; ++i) {
      RoomObject* ro = room->CreateNewRoomObject(0.8f, 0.8f, 0.8f, nullptr, RoomObject::ObjectPlacement::Floor,
                                                 manager->ObjectsLayer());
      ro->AttachSkinGO(MeshObject(engine::PrimitiveType::Sphere, "Skin"));
      // Column i % 25, row i / 25, one metre apart: object 27 goes to (2.5, 0.4, 1.5) and object
      // 499 to (24.5, 0.4, 19.5). The 0.8 m boxes leave gaps of 0.2 m, and a height of 0.4 is half
      // a box.
      ro->GetTransform().SetLocalPosition(Vector3(0.5f + float(i % 25), 0.4f, 0.5f + float(i / 25)));
      objects.push_back(ro);
    }
  }

  // A ray from above the room down through object i's centre, slightly slanted.
  engine::Ray RayTo(int i) const {
    const Vector3 target = objects[static_cast<std::size_t>(i)]->GetTransform().GetPosition();
    // The start is about 2.55 m from the centre. At the top of a 0.8 m box the ray is only 0.08 m
    // off the vertical through the centre, so it stays clear of the neighbours a metre away.
    const Vector3 origin = target + Vector3(0.3f, 2.5f, -0.4f);
    return engine::Ray(origin, (target - origin).Normalized());
  }
};

// The world-space triangles of the meshes under one object, made before timing.
std::vector<Vector3> WorldTriangles(engine::SceneObject& root) {
  std::vector<Vector3> out;
  for (const engine::MeshFilter* mf : root.GetComponentsInChildren<engine::MeshFilter>(false)) {
    const engine::Mesh* mesh = mf->GetSharedMesh();
    const engine::Transform& t = mf->GetTransform();
    const std::vector<Vector3>& v = mesh->GetVertices();
    // Indices are expanded into three corners per triangle, with shared vertices repeated, so 720
    // triangles become 2160 points. The points are fixed at this moment; moving the object later
    // makes the list stale.
    for (int index : mesh->GetTriangles()) out.push_back(t.TransformPoint(v[static_cast<std::size_t>(index)]));
  }
  return out;
}

// Bare Moeller-Trumbore over pre-transformed triangles: the nearest distance or infinity.
float BareRayTriangles(const engine::Ray& ray, const std::vector<Vector3>& tris) {
  float best = std::numeric_limits<float>::infinity();
  // Written as i + 2 < size because size() - 2 would wrap around for an empty list. An empty list
  // returns infinity, and an incomplete last triple is ignored.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vector3 e1 = tris[i + 1] - tris[i], e2 = tris[i + 2] - tris[i];
    const Vector3 p = Vector3::Cross(ray.direction, e2);
    const float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area, and the division below would blow up. Both signs pass, so triangles are hit from
    // either side.
    if (det > -1e-9f && det < 1e-9f) continue;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin - tris[i];
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    const Vector3 q = Vector3::Cross(s, e1);
    const float w = Vector3::Dot(ray.direction, q) * inv;
    // u and w are the weights of the second and third corner. Each must be at least 0 and their
    // sum at most 1: u = 0.7 with w = 0.5 gives 1.2, a point outside the triangle.
    if (w < 0 || u + w > 1) continue;
    const float d = Vector3::Dot(e2, q) * inv;
    // Negative distances lie behind the origin and do not count. The distance is measured in
    // lengths of the direction vector, so it is in metres for the unit directions from RayTo.
    if (d >= 0 && d < best) best = d;
  }
  return best;
}

// Twice the object count, so one run aims at each object two times.
constexpr int kRaysPerRun = 1000;

void BM_Baseline_BareRayVsHitMeshTriangles(benchmark::State& state) {
  RoomFixture f;
  std::vector<std::vector<Vector3>> tris;
  // Entry k must belong to object k, since the ray and the triangles are looked up with the same
  // index.
  for (RoomObject* ro : f.objects) tris.push_back(WorldTriangles(ro->GetSceneObject()));
  int i = 0;
  for (auto _ : state) {
    const int k = i++ % kObjects;
    // The ray is built inside the timed loop here, while the placement benchmark prepares its rays
    // beforehand.
    benchmark::DoNotOptimize(BareRayTriangles(f.RayTo(k), tris[static_cast<std::size_t>(k)]));
  }
}
BENCHMARK(BM_Baseline_BareRayVsHitMeshTriangles);

// One placement ray per frame (mask 15) that ends on an object's mesh.
void BM_PlacementRayWith500Objects(benchmark::State& state) {
  RoomFixture f;
  std::vector<std::vector<Vector3>> tris;
  for (RoomObject* ro : f.objects) tris.push_back(WorldTriangles(ro->GetSceneObject()));
  std::vector<engine::Ray> rays;
  for (int k = 0; k < kRaysPerRun; ++k) rays.push_back(f.RayTo(k % kObjects));
  // Each ray is tested only against the object it aims at, so this is the cost when the target is
  // already known.
  const double bareMs = bench::BestMs([&] {
    for (int k = 0; k < kRaysPerRun; ++k)
      benchmark::DoNotOptimize(BareRayTriangles(rays[static_cast<std::size_t>(k)],
                                                tris[static_cast<std::size_t>(k % kObjects)]));
  });
  std::vector<Vector3> all;
  for (const auto& t : tris) all.insert(all.end(), t.begin(), t.end());
  // One ray against the triangles of all the objects. This time is for a single ray, whereas
  // bareMs covers 1000.
  const double allMs = bench::BestMs([&] { benchmark::DoNotOptimize(BareRayTriangles(rays[0], all)); });
  RoomManager::PlacementHit hit;
  int onMesh = 0, runs = 0;
  // Starts far above any real time, so the first iteration replaces it. The fastest iteration is
  // kept, not the average.
  double placementMs = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const engine::Ray& r : rays) {
      f.manager->PlacementRaycast(r.origin, r.direction, hit);
      onMesh += hit.isRendererHit ? 1 : 0;
    }
    placementMs = std::min(placementMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++runs;
  }
  state.SetItemsProcessed(state.iterations() * kRaysPerRun);
  state.counters["us_per_ray"] = placementMs * 1000.0 / kRaysPerRun;
  // Hits over rays cast: 3 iterations with 3000 mesh hits give 1. A lower value means that some
  // rays ended on something other than a mesh, and the ratios then compare different work.
  state.counters["mesh_hit_share"] = static_cast<double>(onMesh) / (static_cast<double>(runs) * kRaysPerRun);
  state.counters["ratio_to_bare_hit_mesh"] = placementMs / bareMs;
  // The placement time is brought down to one ray to match allMs. With 5 ms per run and 2 ms for
  // all the meshes, the ratio is 0.005 / 2 = 0.0025.
  state.counters["ratio_to_bare_all_meshes"] = (placementMs / kRaysPerRun) / allMs;
}
BENCHMARK(BM_PlacementRayWith500Objects)->Unit(benchmark::kMillisecond);

// A box object with a skin of 200 cube meshes spread in a 2 × 1 × 0.6 m block.
struct SkinFixture {
  engine::World world;
  RoomObject* ro = nullptr;
  std::vector<engine::MeshRenderer*> renderers;

  SkinFixture() {
    engine::Log::SetStderr(false);
    RoomArea* room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.15f);
    ro = room->CreateNewRoomObject(1, 0.6f, 2, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    for (int i = 0; i < kSkinMeshes; ++i) {
      engine::SceneObject* part = MeshObject(engine::PrimitiveType::Cube, "Part");
      part->GetTransform().SetParent(&model->GetTransform(), false);
      // Parts step by 20 along x, 10 along y and 3 along z. Part 47 lands at (0.7, 0.2, 0.4): 47 %
      // 20 = 7, 47 / 20 = 2 and 47 % 3 = 2.
      part->GetTransform().SetLocalPosition(Vector3(float(i % 20) * 0.1f, float(i / 20) * 0.1f, float(i % 3) * 0.2f));
      part->GetTransform().SetLocalScale(Vector3(0.1f, 0.1f, 0.2f));
      renderers.push_back(part->GetComponent<engine::MeshRenderer>());
    }
    // Attached last, when the model already holds its 200 parts.
    ro->AttachSkinGO(model);
  }
};

// The bare loop over the meshes: the world bounds of every renderer, encapsulated.
engine::Bounds BareMeshBounds(const std::vector<engine::MeshRenderer*>& renderers) {
  // Starts from a real box, because an empty one at the origin could stretch the result. The list
  // must not be empty; taking in the first box again in the loop changes nothing.
  engine::Bounds b = renderers.front()->GetBounds();
  for (const engine::MeshRenderer* r : renderers) b.Encapsulate(r->GetBounds());
  return b;
}

void BM_Baseline_BareLoopOver200MeshBounds(benchmark::State& state) {
  SkinFixture f;
  for (auto _ : state) benchmark::DoNotOptimize(BareMeshBounds(f.renderers));
}
BENCHMARK(BM_Baseline_BareLoopOver200MeshBounds)->Unit(benchmark::kMicrosecond);

void BM_UpdateSkinScaleOf200MeshModel(benchmark::State& state) {
  SkinFixture f;
  const double bareMs = bench::BestMs([&] {
    for (int k = 0; k < 100; ++k) benchmark::DoNotOptimize(BareMeshBounds(f.renderers));
  });
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Only this call stands between the two clock reads, and it runs on the same unchanged skin in
    // each iteration.
    f.ro->UpdateSkinScale();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // bareMs covers 100 passes, so it is cut to one first: 5 ms becomes 0.05 ms, and a best of 0.1
  // ms gives a ratio of 2.
  state.counters["ratio_to_bare_mesh_loop"] = best / (bareMs / 100);
}
BENCHMARK(BM_UpdateSkinScaleOf200MeshModel)->Unit(benchmark::kMicrosecond);

}  // namespace
