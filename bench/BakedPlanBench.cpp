// Baked plans: colliders for the meshes of a baked scene, and lightmap records found by bounds.
//   BM_BakedColliders2000: InitColliders over 2,000 baked mesh renderers (collider lookup up the
//     parents, mesh collider, layer) against adding 2,000 mesh colliders bare.
//   BM_MatchRecords2000: 2,000 renderers each lit by the first of 2,000 records of its bounds
//     against the bare loop comparing the same bounds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Assets.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "projects/BakedPlanManager.h"
#include "projects/LigtmapSceneData.h"

namespace {

using namespace DuduverudIzeriv;
constexpr int kCount = 2000;

// A root with kCount cube renderers under it, in rows.
engine::SceneObject& Meshes(const char* name) {
  engine::SceneObject& root = *engine::SceneObject::Create(name);
  engine::Mesh* cube = engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
  for (int i = 0; i < kCount; ++i) {
    engine::SceneObject& o = *engine::SceneObject::Create("Mesh");
    o.GetTransform().SetParent(&root.GetTransform(), false);
    o.GetTransform().SetPosition({static_cast<float>(i % 50) * 2, 0, static_cast<float>(i / 50) * 2});
    o.AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    o.AddComponent<engine::MeshRenderer>();
  }
  return root;
}

void BM_BakedColliders2000(benchmark::State& state) {
  engine::World world;
  bench::Samples timed, bare;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneObject& baked = Meshes("BakedScene");
    auto* manager = baked.AddComponent<BakedPlanManager>();
    engine::SceneObject& plain = Meshes("Plain");
    std::vector<engine::SceneObject*> objects;
    for (engine::MeshRenderer* r : plain.GetComponentsInChildren<engine::MeshRenderer>()) objects.push_back(&r->GetSceneObject());
    engine::Mesh* cube = engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
    state.ResumeTiming();
    timed.Time([&] { manager->InitColliders(false); });
    state.PauseTiming();
    bare.Time([&] {
      for (engine::SceneObject* o : objects) o->AddComponent<engine::MeshCollider>()->SetSharedMesh(cube);
    });
    engine::Object::DestroyImmediate(&baked);
    engine::Object::DestroyImmediate(&plain);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_BakedColliders2000)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_MatchRecords2000(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& root = Meshes("Room");
  std::vector<engine::Renderer*> renderers;
  for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) renderers.push_back(r);
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  // Records in reverse order, so that a renderer's record lies as deep as it can.
  for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
    LigtmapSceneData::RendererData record;
    record.m_bounds = (*it)->GetBounds();
    record.m_iLightmapIndex = 0;
    data->m_rendererDatas.push_back(record);
  }
  std::vector<engine::Bounds> bounds;
  for (engine::Renderer* r : renderers) bounds.push_back(r->GetBounds());
  int matched = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        for (engine::Renderer* r : renderers) matched += data->TryApplyRenderer(r);
      },
      [&] {
        for (const engine::Bounds& b : bounds)
          for (const LigtmapSceneData::RendererData& record : data->m_rendererDatas)
            if (record.Matches(b)) {
              ++matched;
              break;
            }
      });
  benchmark::DoNotOptimize(matched);
}
BENCHMARK(BM_MatchRecords2000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
