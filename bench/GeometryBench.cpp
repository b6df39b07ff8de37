// Triangulating a 200-corner outline, the mesh optimiser on a 5,000-vertex facade, bilinear
// resize and normal map at 1024 x 1024, and rebuilding the tiles of a 5 x 5 m floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geometry/MeshOptimizer.h"
#include "core/geometry/Triangulator.h"
#include "core/tiles/TilesDistribution.h"
#include "core/utils/Utils.h"
#include "engine/render/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using DuduverudIzeriv::MeshOptimizer;
using DuduverudIzeriv::Triangulator;
using DuduverudIzeriv::Utils;
using engine::Vector2;
using engine::Vector3;

// A clockwise star of 200 corners: radii alternate 1 and 0.6, so half the corners are reflex.
std::vector<Vector2> Star() {
  std::vector<Vector2> pts;
  for (int i = 0; i < 200; ++i) {
    // The minus sign makes the outline clockwise with y up. Corner 50 lies at a quarter turn, an
    // angle of about -1.57, and so at (0, -1).
    const float a = -static_cast<float>(i) * 6.2831853f / 200.0f;
    const float r = i % 2 == 0 ? 1.0f : 0.6f;
    pts.emplace_back(std::cos(a) * r, std::sin(a) * r);
  }
  return pts;
}

void BM_Triangulate200Corners(benchmark::State& state) {
  engine::World world;
  const std::vector<Vector2> outline = Star();
  for (auto _ : state) {
    // Each pass hands the triangulator a fresh copy, so the outline is the same every time. The
    // copy is inside the timing.
    std::vector<Vector2> copy = outline;
    Triangulator t(copy);
    benchmark::DoNotOptimize(t.triangles.data());
  }
}
BENCHMARK(BM_Triangulate200Corners)->Unit(benchmark::kMillisecond);

// A facade of 50 x 25 panels, each with its own four corners (5,000 vertices, 2,500 triangles):
// neighbouring panels share positions but not vertices.
engine::Mesh* Facade() {
  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<int> tris;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 50; ++x) {
      // The index of the panel's first corner, taken before the four are added. The second panel
      // has b = 4 and the triangles 4, 5, 6 and 4, 6, 7.
      const int b = static_cast<int>(v.size());
      const float x0 = 0.1f * x, y0 = 0.1f * y;
      // The corners run bottom left, top left, top right, bottom right, and the UVs below follow
      // the same order. A shared corner is computed as 0.1f * x + 0.1f by one panel and as 0.1f *
      // (x + 1) by the next, which can differ in the last bits, so welding needs a tolerance. The
      // 0.0001 used below is far above that difference and far below a panel's 0.1.
      v.insert(v.end(), {{x0, y0, 0}, {x0, y0 + 0.1f, 0}, {x0 + 0.1f, y0 + 0.1f, 0}, {x0 + 0.1f, y0, 0}});
      n.insert(n.end(), 4, Vector3(0, 0, -1));
      uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
      tris.insert(tris.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  engine::Mesh* mesh = engine::Mesh::Create("Facade");
  // Vertices go in before the triangles that index them. The vectors are moved from and are not to
  // be read again.
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(n));
  mesh->SetUV(std::move(uv));
  return mesh;
}

void BM_OptimizeFacade5000Vertices(benchmark::State& state) {
  engine::World world;
  const engine::Mesh* source = Facade();
  for (auto _ : state) {
    state.PauseTiming();
    // The optimiser works on the mesh it is given, so each pass gets a new copy of the untouched
    // source. Copying, destroying and collecting are kept out of the timing.
    engine::Mesh* mesh = engine::Mesh::Copy(*source);
    state.ResumeTiming();
    MeshOptimizer::OptimizeIntersectedVertices(mesh, 0.0001f);
    benchmark::DoNotOptimize(mesh);
    state.PauseTiming();
    engine::Object::DestroyImmediate(mesh);
    engine::Assets::CollectGarbage();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OptimizeFacade5000Vertices)->Unit(benchmark::kMillisecond);

void BM_WeldFacade5000Vertices(benchmark::State& state) {
  engine::World world;
  // The mesh is made before the loop, so building it isn't timed.
  engine::Mesh* mesh = Facade();
  for (auto _ : state) {
    MeshOptimizer::WeldMeshHoles(mesh, 0.0001f);
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_WeldFacade5000Vertices)->Unit(benchmark::kMillisecond);

engine::Texture2D* Noise(int side) {
  engine::Texture2D* t = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
  // The cast comes before the multiplication, so the product is computed as size_t and not as int.
  std::vector<engine::Color> px(static_cast<std::size_t>(side) * side);
  for (std::size_t i = 0; i < px.size(); ++i) {
    // Greys that are the same on every run but jump between neighbours: pixel 0 gets 0, pixel 1
    // gets 177 and pixel 2 gets 98, each divided by 255. The multiplier is odd, so any 256 pixels
    // in a row take each of the 256 levels once.
    const float g = static_cast<float>((i * 2654435761u) % 256) / 255.0f;
    px[i] = engine::Color(g, g, g, 1);
  }
  t->SetPixels(px);
  return t;
}

void BM_ResizeBilinearTo1024(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) {
    state.PauseTiming();
    // The resize changes the texture it is given, so each pass needs a new one of 512 x 512. Its
    // making and removal are not timed.
    engine::Texture2D* t = Noise(512);
    state.ResumeTiming();
    Utils::ResizeTextureBilinear(t, 1024, 1024);
    state.PauseTiming();
    engine::Object::DestroyImmediate(t);
    engine::Assets::CollectGarbage();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResizeBilinearTo1024)->Unit(benchmark::kMillisecond);

void BM_NormalMap1024(benchmark::State& state) {
  engine::World world;
  // One source serves all passes, and only the resulting map is destroyed after each.
  engine::Texture2D* source = Noise(1024);
  for (auto _ : state) {
    engine::Texture2D* map = Utils::NormalMap(source, 0.8f);
    benchmark::DoNotOptimize(map);
    state.PauseTiming();
    engine::Object::DestroyImmediate(map);
    engine::Assets::CollectGarbage();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NormalMap1024)->Unit(benchmark::kMillisecond);

// 15 rows of 20 tiles (300 quads), 50 of them cut at the edges.
void BM_TileRebuild5x5Floor(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* floor = engine::SceneObject::Create("Floor");
  auto* tiles = floor->AddComponent<DuduverudIzeriv::TilesDistribution>();
  for (auto _ : state) {
    tiles->RebuildAllRows();
    benchmark::DoNotOptimize(tiles->mainRowsList.data());
    // Paused so that the frame which clears away the old quads isn't counted as part of the
    // rebuild.
    state.PauseTiming();
    world.Step(1.0f / 60.0f);  // frees the destroyed quads
    state.ResumeTiming();
  }
  // Counts the main tiles left by the last rebuild.
  state.counters["tiles"] = static_cast<double>(tiles->IenumMainTiles().size());
}
BENCHMARK(BM_TileRebuild5x5Floor)->Unit(benchmark::kMillisecond);

}  // namespace
