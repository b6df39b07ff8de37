// Walking figures: a walking-mesh rebuild over a large furnished plan (changed, and unchanged),
// and one frame of several
// avatars, half of them walking along the mesh and half seated by their body placement.
// Each sets its best run against a bare baseline measured in the same process: for the rebuild,
// gathering the world-space triangles every build starts from; for the frame, each figure's
// least walking work done directly (one mesh query and one controller move).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharacterPathfindingInput.h"
#include "views/presence/HumanoidIKAnimationController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

// Makes a box centred on the given point. The cube primitive has sides of 1, so the scale is the
// size in metres. The object lands in the current world, so an engine::World must exist before the
// call.
engine::SceneObject* Box(const Vector3& at, const Vector3& size) {
  SceneObject* go = engine::Primitive::Create(engine::PrimitiveType::Cube);
  go->GetTransform().SetPosition(at);
  go->GetTransform().SetLocalScale(size);
  return go;
}

// A 40 × 40 m storey: ground, a grid of 8 × 8 rooms (walls 0.1 m thick with 1 m doorways) and
// three pieces of furniture per room.
void LargePlan() {
  // Centred at -0.5 with a height of 1, the slab has its top at y = 0, the floor on which
  // everything else stands.
  Box({0, -0.5f, 0}, {40, 1, 40});
  for (int i = 0; i <= 8; ++i) {
    // Nine wall lines bound eight rooms: c runs from -20 to 20 in steps of 5.
    const float c = -20 + i * 5.0f;
    for (int j = 0; j < 8; ++j) {
      const float a = -20 + j * 5.0f + 1.5f;  // wall piece of 4 m, then the doorway
      // The piece is 3 m long around a + 1.5. For j = 0, a is -18.5, so it spans -18.5 to -15.5,
      // and the next one begins at -13.5; the gap between them is the way through. The second box
      // is the same piece turned to run along x.
      Box({c, 1.35f, a + 1.5f}, {0.1f, 2.7f, 3});
      Box({a + 1.5f, 1.35f, c}, {3, 2.7f, 0.1f});
    }
  }
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      // The middle of the room: for i = 0, -17.5 lies halfway between the wall lines at -20 and
      // -15.
      const float x = -17.5f + i * 5, z = -17.5f + j * 5;
      // For each piece the centre's height is half its own height, here 0.4 of 0.8, so the
      // furniture rests on the floor.
      Box({x - 1, 0.4f, z + 1.5f}, {2, 0.8f, 0.9f});
      Box({x + 1.5f, 0.45f, z - 1}, {0.5f, 0.9f, 0.5f});
      Box({x, 0.35f, z}, {1.2f, 0.7f, 0.8f});
    }
}

// The baseline for both rebuild benchmarks: it copies every mesh in the current world into one
// flat list of world-space vertices and one of indices, without building anything from them. Call
// it after the plan is in place.
double GatherTrianglesMs() {
  return bench::BestMs([] {
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (engine::MeshFilter* f : engine::World::Current().FindObjectsOfType<engine::MeshFilter>()) {
      const engine::Mesh* mesh = f->GetSharedMesh();
      if (!mesh) continue;
      const engine::Matrix4x4& m = f->GetTransform().GetLocalToWorldMatrix();
      // Each mesh numbers its vertices from 0, so its indices are shifted by the vertices already
      // gathered. After 72 floats, which are 24 vertices, index 5 becomes 29.
      const int base = static_cast<int>(vertices.size() / 3);
      for (const Vector3& v : mesh->GetVertices()) {
        const Vector3 w = m.MultiplyPoint3x4(v);
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
      }
      for (int index : mesh->GetTriangles()) triangles.push_back(base + index);
    }
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(triangles.data());
  });
}

void BM_NavMeshRebuildOfALargePlan(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  LargePlan();
  auto* surface = SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
  surface->agentRadius = 0.3f;
  const double bare = GatherTrianglesMs();
  // Larger than any real run, so the first iteration replaces it.
  double best = 1e300;
  for (auto _ : state) {
    // Without this the surface would find its triangles unchanged and keep its mesh, and the loop
    // would time only the comparison. It stands before the clock is read, so best_ms leaves out
    // the removal.
    surface->RemoveData();  // a changed plan: built in full
    const auto start = std::chrono::steady_clock::now();
    if (!surface->BuildNavMesh()) state.SkipWithError("no walking mesh");
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["polygons"] = surface->PolygonCount();
  state.counters["best_ms"] = best;
  state.counters["bare_gather_ms"] = bare;
  // How many times the cost of gathering a full rebuild takes: 40 ms against 2 ms would give 20.
  state.counters["x_bare_gather"] = best / bare;
}
BENCHMARK(BM_NavMeshRebuildOfALargePlan)->Unit(benchmark::kMillisecond)->Iterations(5);

// The avatars' input asks for a rebuild each time it comes on; with the plan unchanged the mesh
// in force is kept after the triangles are gathered and compared.
void BM_NavMeshRebuildOfAnUnchangedPlan(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  LargePlan();
  auto* surface = SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
  surface->agentRadius = 0.3f;
  // The one full build, made outside the loop, gives the later calls a mesh to keep.
  surface->BuildNavMesh();
  const double bare = GatherTrianglesMs();
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!surface->BuildNavMesh()) state.SkipWithError("no walking mesh");
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // The count must still be 1 from the build before the loop. A higher one means that iterations
  // rebuilt the mesh, and the timings would not be those of an unchanged plan.
  if (surface->BuildCount() != 1) state.SkipWithError("the unchanged plan was built again");
  state.counters["best_ms"] = best;
  state.counters["bare_gather_ms"] = bare;
  state.counters["x_bare_gather"] = best / bare;
}
BENCHMARK(BM_NavMeshRebuildOfAnUnchangedPlan)->Unit(benchmark::kMicrosecond)->Iterations(50);

// Borrowed pointers to the parts the benchmark steers; the objects belong to the world and must
// not be used after it is gone.
struct Figure {
  SceneObject* root = nullptr;
  CharacterPathfindingInput* input = nullptr;
  HumanoidIKAnimationController* ik = nullptr;
};

Figure MakeFigure(const Vector3& at) {
  Figure f;
  f.root = SceneObject::Create("Avatar");
  f.root->GetTransform().SetPosition(at);
  auto* cc = f.root->AddComponent<engine::CharacterController>();
  cc->height = 1.8f;
  cc->radius = 0.3f;
  // Half of the 1.8 m height, which puts the bottom of the capsule at the root's origin, on the
  // floor.
  cc->center = {0, 0.9f, 0};
  auto* animator = f.root->AddComponent<Animator>();
  animator->AddBoolState("Walk", "Walk", "Idle");
  SceneObject* hips = SceneObject::Create("Hips");
  hips->GetTransform().SetParent(&f.root->GetTransform(), false);
  hips->GetTransform().SetLocalPosition({0, 0.9f, 0});
  // The figure has no model to supply a skeleton, so a plain object 0.9 m above the root is given
  // to the animator as its hips.
  animator->SetBoneTransform(HumanBodyBones::Hips, &hips->GetTransform());
  f.root->AddComponent<CharacterAnimation>();
  f.ik = f.root->AddComponent<HumanoidIKAnimationController>();
  f.root->AddComponent<CharacterControllerMovement>()->m_areaBoundLayer = 0;
  f.input = f.root->AddComponent<CharacterPathfindingInput>();
  // The benchmark sets the targets itself, so the figure takes no input of its own.
  f.input->enableInput = false;
  return f;
}

void BM_AvatarsFrame(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  LargePlan();
  auto* surface = SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
  surface->agentRadius = 0.3f;
  surface->BuildNavMesh();
  std::vector<Figure> figures;
  // One figure for each 5 m column of rooms, from x = -17.5 to 17.5 for the registered count of 8.
  // A ninth would stand at 22.5, beyond the ground's edge at 20.
  for (int i = 0; i < count; ++i) figures.push_back(MakeFigure({-17.5f + 5.0f * i, 0, -16}));
  world.Step(0.02f);
  for (int i = 0; i < count; ++i) {
    // Even figures get a target across the plan, from z = -16 to 17; odd ones are held in place by
    // a body position 1.3 m up.
    if (i % 2 == 0)
      figures[static_cast<std::size_t>(i)].input->SetTargetPosition({-17.5f + 5.0f * i, 0, 17}, nullptr);
    else
      figures[static_cast<std::size_t>(i)].ik->SetBodyIkPosition({-17.5f + 5.0f * i, 1.3f, -16}, engine::Quaternion::Identity(), 1000);
  }
  // Lets the walks and poses get under way, so the cost of starting them stays out of the loop.
  // With these 10 steps and the loop's 200, 4.2 s are simulated; a walker would need nearly 8 m/s
  // to cover the 33 m before the end.
  for (int i = 0; i < 10; ++i) world.Step(0.02f);

  std::vector<engine::CharacterController*> bareControllers;
  std::vector<SceneObject*> bareFigures;
  for (int i = 0; i < count; ++i) {
    SceneObject* go = SceneObject::Create("Bare");
    go->GetTransform().SetPosition({-17.5f + 5.0f * i, 0, -14});
    auto* cc = go->AddComponent<engine::CharacterController>();
    // The same capsule as a figure's, so that the bare moves compare like with like.
    cc->center = {0, 0.9f, 0};
    cc->height = 1.8f;
    cc->radius = 0.3f;
    bareControllers.push_back(cc);
  }
  const double bare = bench::BestMs([&] {
    for (engine::CharacterController* cc : bareControllers) {
      engine::NavMeshHit hit;
      engine::NavMesh::SamplePosition(cc->GetTransform().GetPosition(), hit, 0.3f);
      // At a step of 0.02 s, 0.06 m corresponds to a pace of 3 m/s.
      cc->Move({0, 0, 0.06f});
      benchmark::DoNotOptimize(hit);
    }
  });
  // The baseline is finished; its controllers remain in the world but are switched off so that
  // they do not take part in the frames timed below.
  for (engine::CharacterController* cc : bareControllers) cc->SetEnabled(false);

  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Steps the whole world, so the figure measured is that of a full frame with all avatars and
    // not of their walking alone.
    world.Step(0.02f);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["figures"] = count;
  state.counters["best_ms"] = best;
  state.counters["bare_ms"] = bare;
  state.counters["x_bare"] = best / bare;
}
BENCHMARK(BM_AvatarsFrame)->Arg(8)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
