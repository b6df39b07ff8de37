// The materials manager's re-binding of a 200-material model, the wireframe's material swap of
// 10,000 renderers and its restore, and the occlusion octree's split to depth 5, each against the
// bare work it stands on.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "materials/occlusion/BaseOctree.h"

namespace {

using namespace DuduverudIzeriv;

// Builds a manager with its mobile shader set and unlit material filled in, as both benchmarks
// below need it. The caller must already have a live World, since the scene object is created
// here.
MaterialsManager* Manager() {
  auto* m = engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
  m->mobileShaders = {"Mobile", engine::Shader::Find("Mobile/Diffuse"), engine::Shader::Find("Mobile/Transparent"),
                      engine::Shader::Find("Mobile/Reflective Cubemap"), engine::Shader::Find("Mobile/Transparent Cutout")};
  m->unlitMaterial = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
  m->unlitMaterial->SetName("Unlit");
  return m;
}

// Times one UpdateShaders call on a model of 200 parts, each with a material of its own, against
// setting one shader on the same materials through their renderers.
void BM_UpdateShadersOf200Materials(benchmark::State& state) {
  engine::World world;
  MaterialsManager* manager = Manager();
  engine::SceneObject* model = engine::SceneObject::Create("Model");
  std::vector<engine::Material*> materials;
  std::vector<engine::Renderer*> renderers;
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject* part = engine::SceneObject::Create("Part");
    part->GetTransform().SetParent(&model->GetTransform());
    materials.push_back(engine::Material::Create(engine::Shader::Find("Standard")));
    // Every tenth material gets alpha 0.4, so 20 of the 200 are see-through and 180 opaque.
    materials.back()->SetColor({0.5f, 0.5f, 0.5f, i % 10 == 0 ? 0.4f : 1.0f});
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(materials.back());
    renderers.push_back(r);
  }
  // Both shaders are looked up once, before the loop, so the bare time holds no look-up by name.
  engine::Shader* standard = engine::Shader::Find("Standard");
  engine::Shader* mobile = engine::Shader::Find("Mobile/Diffuse");
  bench::Samples rebind, bare;
  for (auto _ : state) {
    for (engine::Material* m : materials) m->SetShader(standard);  // outside the timed work
    rebind.Time([&] { manager->UpdateShaders(model, true, false); });
    // The re-binding has just changed the shaders, so they are set back to let the bare loop start
    // from the same state.
    for (engine::Material* m : materials) m->SetShader(standard);
    bare.Time([&] {
      for (engine::Renderer* r : renderers)
        for (engine::Material* m : r->GetSharedMaterials()) m->SetShader(mobile);
    });
    benchmark::DoNotOptimize(materials.front()->GetShader());
  }
  // A sample is one whole call in milliseconds, so a factor of 1000 gives microseconds for all 200
  // materials.
  state.counters["rebind_us"] = rebind.Median() * 1e3;
  state.counters["bare_us"] = bare.Median() * 1e3;
  state.counters["x_bare"] = rebind.Median() / bare.Median();
}
BENCHMARK(BM_UpdateShadersOf200Materials)->Iterations(30);

// Swaps the material of 10,000 renderers, restores it, then copies the same material lists out and
// back by hand. All renderers share one material, so the cost lies in the lists and not in the
// number of materials.
void BM_SwapAndRestore10000Renderers(benchmark::State& state) {
  engine::World world;
  MaterialsManager* manager = Manager();
  std::vector<engine::Renderer*> renderers;
  engine::Material* own = engine::Material::Create(engine::Shader::Find("Standard"));
  own->SetName("Own");
  for (int i = 0; i < 10000; ++i) {
    auto* r = engine::SceneObject::Create("Piece")->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(own);
    renderers.push_back(r);
  }
  bench::Samples swap, restore, bareCopy;
  // Sized before the loop, so the outer vector never grows inside the timed copy.
  std::vector<std::vector<engine::Material*>> saved(renderers.size());
  for (auto _ : state) {
    // The swap has to come before the restore, which undoes it. The next iteration and the bare
    // copy then start from the renderers' own material again.
    swap.Time([&] { manager->SetRenderers(renderers, manager->unlitMaterial.Get(), false); });
    restore.Time([&] { manager->ResetMaterials(); });
    // Saves every list first and writes them back in a second pass, as a swap and its restore do.
    // Each renderer gets its own list back, so nothing changes.
    bareCopy.Time([&] {
      for (std::size_t i = 0; i < renderers.size(); ++i) saved[i] = renderers[i]->GetSharedMaterials();
      for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetSharedMaterials(saved[i]);
    });
    benchmark::DoNotOptimize(renderers.front()->GetSharedMaterial());
  }
  state.counters["swap_ms"] = swap.Median();
  state.counters["restore_ms"] = restore.Median();
  state.counters["bare_copy_ms"] = bareCopy.Median();
  // The bare copy covers both saving and writing back, so it is compared with the sum: 3 ms and 2
  // ms over a bare 2 ms give 2.5.
  state.counters["x_bare"] = (swap.Median() + restore.Median()) / bareCopy.Median();
}
BENCHMARK(BM_SwapAndRestore10000Renderers)->Iterations(10);

// A cell with nothing but its links. `childs` is null in a leaf and otherwise owns an array of
// eight cells, so destroying the root frees the whole tree.
struct BareCell {
  std::unique_ptr<std::array<std::unique_ptr<BareCell>, 8>> childs;
};

// Allocates eight children per cell, depth first, until depth reaches 0; a negative depth would
// never stop. From depth 5 this makes 8^5 = 32768 leaves and 37449 cells in all, counting the
// root.
void Split(BareCell& c, int depth) {
  if (depth == 0) return;
  c.childs = std::make_unique<std::array<std::unique_ptr<BareCell>, 8>>();
  for (auto& child : *c.childs) {
    child = std::make_unique<BareCell>();
    Split(*child, depth - 1);
  }
}

void BM_OctreeToDepth5(benchmark::State& state) {
  bench::Samples octree, bare;
  for (auto _ : state) {
    std::size_t leaves = 0;
    // The tree lives inside the timed lambda, so its destruction is measured too, as is that of
    // the bare root below. The leaf count is copied out before the tree is gone.
    octree.Time([&] {
      BaseOctree tree(100, engine::Vector3::Zero());
      for (int i = 0; i < 5; ++i) tree.GenerateNewLevel();
      leaves = tree.GetLastLevelCells().size();
    });
    bare.Time([&] {
      BareCell root;
      Split(root, 5);
      benchmark::DoNotOptimize(root.childs);
    });
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["octree_ms"] = octree.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = octree.Median() / bare.Median();
}
BENCHMARK(BM_OctreeToDepth5)->Iterations(10);

}  // namespace
