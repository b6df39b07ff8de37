// The coarser levels a dense model's mesh gets at its first upload, timed beside a step every
// model load already takes on the same mesh: its normals made again from its triangles
// (Mesh::RecalculateNormals). A sphere of 64 × 800 quads (about 100,000 triangles); the mesh
// and its lists are made outside the timings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/gfx/detail/MeshLevels.h"
#include "engine/render/Mesh.h"

namespace {

using namespace engine;

struct DenseSphere {
  std::vector<Vector3> positions, normals;
  std::vector<std::uint32_t> triangles;
  Mesh mesh{"dense sphere"};
  DenseSphere(int rings, int segments) {
    for (int i = 0; i <= rings; ++i)
      for (int j = 0; j <= segments; ++j) {
        const float t = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
        const float p = 2 * 3.14159265f * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 n(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
        positions.push_back(n);
        normals.push_back(n);
      }
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (segments + 1) + j); };
    for (int i = 0; i < rings; ++i)
      for (int j = 0; j < segments; ++j)
        triangles.insert(triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j), at(i, j), at(i, j + 1),
                                           at(i + 1, j + 1)});
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(positions);
    mesh.SetTriangles(std::vector<int>(triangles.begin(), triangles.end()));
  }
};

void BM_MeshLevelsOf100kTriangles(benchmark::State& state) {
  DenseSphere sphere(64, 800);
  std::size_t levels = 0, coarsest = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        const std::vector<detail::MeshLevel> made =
            detail::MakeMeshLevels(sphere.positions, sphere.normals, {sphere.triangles});
        levels = made.size();
        coarsest = made.empty() ? 0 : made.back().triangles;
        benchmark::DoNotOptimize(made.data());
      },
      [&] { sphere.mesh.RecalculateNormals(); });
  state.counters["triangles"] = static_cast<double>(sphere.triangles.size() / 3);
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["coarsest_triangles"] = static_cast<double>(coarsest);
}
BENCHMARK(BM_MeshLevelsOf100kTriangles)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
