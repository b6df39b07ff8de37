// Drawn pipes: the tube rebuild while a handle point of a 24-vertex pipe is dragged (the drag
// callback: the vertex moves a pipe radius off the surface and the filleted, pentagonal tube is
// built again). Reports its ratio to a bare baseline: a mesh of the same vertex and triangle
// counts set from ready arrays and freed, the upload and release the rebuild cannot avoid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/pipes/PolyPipe.h"
#include "scene/handles/TransformGizmo.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::PipesConstructor;
using engine::Vector3;

void BM_PipeRebuildWhileDraggingAHandlePoint(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  // A zig-zag of 24 vertices along x, each corner filleted.
  PolyPipe* pipe = PolyPipe::CreateNewPipeObject({0, 0.2f, 0}, {1, 0.2f, 0});
  for (int i = 2; i < 24; ++i) pipe->AddPoint({float(i), 0.2f, (i % 2) ? 1.0f : 0.0f});
  auto* gizmo = engine::SceneObject::Create("points")->AddComponent<PointsGizmo>();
  pipe->SetupCustomPointsHandle(gizmo);
  pipe->RecalculateMesh();
  const engine::Mesh& built = *pipe->MeshFilter()->GetSharedMesh();
  const std::vector<Vector3> vertices = built.GetVertices(), normals = built.GetNormals();
  const std::vector<int> triangles = built.GetTriangles();
  const double bareMs = bench::BestMs([&] {
    engine::Mesh* m = engine::Mesh::Create("Pipe Mesh");
    m->SetVertices(vertices);
    m->SetNormals(normals);
    m->SetTriangles(triangles);
    m->RecalculateBounds();
    engine::Object::DestroyImmediate(m);
  });
  double best = 1e300;
  int step = 0;
  for (auto _ : state) {
    const Vector3 hit(12.0f + 0.01f * float(step % 40), 0.0f, 0.5f);
    ++step;
    const auto start = std::chrono::steady_clock::now();
    gizmo->onPointMovedOnSurface(12, hit, Vector3::Up());
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["vertices"] = static_cast<double>(vertices.size());
  state.counters["ratio_to_bare_mesh_upload"] = best / bareMs;
}
BENCHMARK(BM_PipeRebuildWhileDraggingAHandlePoint)->Unit(benchmark::kMicrosecond);

}  // namespace
