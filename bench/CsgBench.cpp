// Cutting one wall side with 1, 4 and 10 window brushes, against copying the same mesh.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/csg/MeshBoolean.h"
#include "tests/support/BoxMesh.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::csg::Brush;
using engine::csg::MeshData;

using test_support::BoxMesh;

// The side: 4 m long, 2.7 m high, half of a 0.2 m wall.
MeshData Side() { return BoxMesh(Vector3(0, 0, 0), Vector3(4, 2.7f, 0.1f)); }

std::vector<Brush> Windows(int count) {
  std::vector<Brush> brushes;
  const float step = 4.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = step * static_cast<float>(i) + step * 0.2f;
    brushes.push_back(Brush{BoxMesh(Vector3(x, 0.9f, -0.5f), Vector3(x + step * 0.6f, 2.1f, 0.5f)),
                            engine::Matrix4x4::Identity()});
  }
  return brushes;
}

void BM_SubtractBrushesFromWallSide(benchmark::State& state) {
  const MeshData side = Side();
  const std::vector<Brush> brushes = Windows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto result = engine::csg::Subtract(side, engine::Matrix4x4::Identity(), brushes);
    if (!result.ok || !result.changed) state.SkipWithError("the cut failed");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SubtractBrushesFromWallSide)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

// The same side as an open sheet (its face at z = 0 only), clipped.
void BM_ClipOpenWallSide(benchmark::State& state) {
  MeshData side = Side();
  side.subMeshes[0] = {20, 21, 22, 20, 22, 23};
  const std::vector<Brush> brushes = Windows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto result = engine::csg::Subtract(side, engine::Matrix4x4::Identity(), brushes);
    if (!result.ok || !result.changed) state.SkipWithError(("the clip failed: " + result.error).c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ClipOpenWallSide)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

// Baseline: a bare copy of the side mesh.
void BM_Baseline_CopyWallSide(benchmark::State& state) {
  const MeshData side = Side();
  for (auto _ : state) {
    MeshData copy = side;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_Baseline_CopyWallSide)->Unit(benchmark::kMicrosecond);

}  // namespace
