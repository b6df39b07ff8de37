// Benchmark of the material chooser's list: GetMaterialsPresets on a composite of 20 modules,
// each with four materials and their presets. Reports its ratio to a bare baseline: the same
// presets gathered into one list with no name matching and no equality check.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"

namespace {

using namespace DuduverudIzeriv;
using Presets::MaterialPreset;
using Presets::TexturePreset;

// These names serve twice, as the root's preset names and as the material names on each module's
// model. Both sides must keep using this list, or the presets no longer match the materials by
// name.
const char* const kMaterials[] = {"Корпус", "Фасад", "Столешница", "Ручка"};

// Makes a preset with 12 textures named after the material, such as "Фасад 0" to "Фасад 11". The
// material name and the preset name are the same string.
MaterialPreset Preset(const std::string& material) {
  MaterialPreset p;
  p.materialName = material;
  p.presetName = material;
  for (int i = 0; i < 12; ++i) {
    TexturePreset t;
    t.textureName = material + " " + std::to_string(i);
    p.AddTexturePreset(t);
  }
  return p;
}

// Gives the object one child per material name, each with a renderer and a material of its own, so
// 20 modules make 80 separate materials that share four names.
void AddModel(engine::SceneObject& o) {
  for (const char* name : kMaterials) {
    engine::SceneObject* part = engine::SceneObject::Create(std::string(name));
    part->GetTransform().SetParent(&o.GetTransform(), false);
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(name);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  }
}

void BM_GetMaterialsPresetsComposite20(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* root = engine::SceneObject::Create("Кухня");
  auto* rootFc = root->AddComponent<FurnitureController>();
  for (const char* name : kMaterials) rootFc->materialPresets.push_back(Preset(name));
  for (int i = 0; i < 20; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Модуль " + std::to_string(i));
    // The model is built before the controller is added, so its renderers are already in place
    // when the controller arrives.
    AddModel(*o);
    auto* fc = o->AddComponent<FurnitureController>();
    // Each module also has a preset of its own that the root lacks.
    fc->materialPresets.push_back(Preset("Стекло " + std::to_string(i)));
    rootFc->AttachChild(fc, false);
  }
  std::vector<FurnitureController*> children;
  // The handles are resolved here, outside the timing, so the baseline walks plain pointers.
  for (const auto& h : rootFc->childs) children.push_back(h.Get());
  auto list = [&] { benchmark::DoNotOptimize(rootFc->GetMaterialsPresets().size()); };
  const std::size_t listed = rootFc->GetMaterialsPresets().size();
  const double bareMs = bench::BestMs([&] {
    for (int r = 0; r < 100; ++r) {
      // The baseline gathers 4 presets from the root and 1 from each of the 20 modules, 24
      // pointers in all. The vector starts empty in each round, so its growth is part of the time.
      std::vector<MaterialPreset*> all;
      for (MaterialPreset& p : rootFc->materialPresets) all.push_back(&p);
      for (FurnitureController* c : children)
        for (MaterialPreset& p : c->materialPresets) all.push_back(&p);
      benchmark::DoNotOptimize(all.size());
    }
  });
  // One list per iteration here, but 100 in both measurements behind x_bare.
  for (auto _ : state) list();
  const double ms = bench::BestMs([&] {
    for (int r = 0; r < 100; ++r) list();
  });
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_GetMaterialsPresetsComposite20)->Unit(benchmark::kMicrosecond);

}  // namespace
