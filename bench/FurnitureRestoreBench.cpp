// Benchmarks of the furniture restore and the handle preset choice. BM_Restore50 restores 50
// placed modules (three changeable parts each, non-default choices, models already in memory)
// from their records and steps frames until every part is ready; it reports the frames and its
// ratio to making the same 50 models and reading their records without restoring them.
// BM_HandlePresetChoice50 chooses among 50 handle presets and places the pivot; its bare
// baseline is the plain nearest-distance scan over the same presets.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/resize/ScalePreserverConfig.h"

namespace {

using namespace DuduverudIzeriv;

// One module with three part groups. Its full name, "Кухни:Модули:10", joins the catalog, the
// subcatalog and the id, and is used below both for the lookup and in the records. The current
// part of each group is the first variant, so a record that names the second asks for a real
// change.
constexpr const char* kCatalog = R"({"catalogName":"Fab","catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[
  {"name":"Модули","id":2,"catalogCategory":1,"furnitures":[{"name":"Модуль","id":10,"additionalParts":[
    {"name":"Ножки","currentPart":"Ножки 1","parts":[{"name":"Ножки 1"},{"name":"Ножки 2"}]},
    {"name":"Ручки","currentPart":"Ручка 1","parts":[{"name":"Ручка 1"},{"name":"Ручка 2"}]},
    {"name":"Мойки","currentPart":"Мойка 1","parts":[{"name":"Мойка 1"},{"name":"Мойка 2"}]}]}]}]}]})";

// Holds what all runs share: the world, the catalog item and the 50 records. The world is the
// first member, so it exists before the constructor body makes scene objects and is destroyed
// after the other members.
struct RestoreScene {
  engine::World world;
  Furniture* item = nullptr;
  std::vector<std::string> records;
  int shown = 0;  // models shown when the last run ended

  RestoreScene() {
    auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson file;
    std::string error;
    if (FurnitureDataJson::TryRead(kCatalog, file, error)) registry->MergeFromJsonData(file);
    item = registry->GetFurnitureByFullName("Кухни:Модули:10");
    BundlesLoader* loader = BundlesLoader::Instance();
    // Each key is the group name, a slash and the part name, the same pair that the records
    // choose. The container is asked for first and then delivered at once with a scene object, so
    // no run has to wait for a load.
    for (const char* key : {"Ножки/Ножки 2", "Ручки/Ручка 2", "Мойки/Мойка 2"}) {
      loader->TryGetBundleContainer(key, BundlesLoader::LoadOnlyCallback());
      loader->DeliverBundle(key, engine::SceneObject::Create(key));
    }
    Serialization::FurnitureControllerData data(true);
    data.id = "Кухни:Модули:10";
    // Second variants throughout. The group names must equal those in the catalog and the
    // groupName values set in Model.
    data.additionalParts = {{"Ножки", "Ножки 2"}, {"Ручки", "Ручка 2"}, {"Мойки", "Мойка 2"}};
    Serialization::AdditionalPartData legs;
    legs.name = "Ножки";
    legs.currentAnchor = 0;
    data.partsData = {legs};
    // One data object is reused and only its guid changes, from "piece-0" to "piece-49", so the 50
    // records differ in nothing else.
    for (int i = 0; i < 50; ++i) {
      data.guid = "piece-" + std::to_string(i);
      records.push_back(engine::JsonUtility::ToJson(data));
    }
  }

  // Builds a module's tree: three changeable parts under the root, each with a child that its root
  // field points to. The controller is added last, when all three parts are in place, and Init
  // gives every module the same catalog item.
  FurnitureController* Model(int i) {
    engine::SceneObject* root = engine::SceneObject::Create("Модуль " + std::to_string(i));
    for (const char* name : {"Ножки", "Ручки", "Мойки"}) {
      engine::SceneObject* go = engine::SceneObject::Create(name);
      go->GetTransform().SetParent(&root->GetTransform(), false);
      auto* part = go->AddComponent<FurnitureChangeblePart>();
      part->groupName = name;
      engine::SceneObject* r = engine::SceneObject::Create("root");
      r->GetTransform().SetParent(&go->GetTransform(), false);
      part->root = &r->GetTransform();
    }
    auto* fc = root->AddComponent<FurnitureController>();
    fc->Init(item);
    return fc;
  }

  // Restores (or only reads) all 50 and steps frames until every part shows its model; the
  // frames stepped.
  int Run(bool restore) {
    std::vector<FurnitureController*> pieces;
    for (int i = 0; i < 50; ++i) {
      FurnitureController* fc = Model(i);
      // The record is read in both modes, so the reading and the making of models cancel out of
      // the comparison and the restore itself remains.
      const auto data = engine::JsonUtility::FromJson<Serialization::FurnitureControllerData>(records[i]);
      if (restore) fc->Deserialize(&data);
      pieces.push_back(fc);
    }
    int frames = 0;
    // Stops at the first part without a model. A controller whose part list is empty counts as
    // ready.
    auto ready = [&] {
      for (FurnitureController* fc : pieces)
        for (const auto& h : fc->changeblesParts)
          if (!h->model) return false;
      return true;
    };
    // A restoring run checks before it steps, so it returns 0 if every part has its model at once,
    // and it gives up after 10 frames. A run that only reads steps exactly 3 frames, since no
    // models are expected there.
    while (frames < 10 && !(restore ? ready() : frames >= 3)) {
      world.StepFrames(1);
      ++frames;
    }
    // Counted before the modules are destroyed. A full restore gives 50 × 3 = 150.
    shown = 0;
    for (FurnitureController* fc : pieces)
      for (const auto& h : fc->changeblesParts) shown += h->model ? 1 : 0;
    // Removes the modules at once, so the next run doesn't step a world that still holds those of
    // this one.
    for (FurnitureController* fc : pieces) engine::Object::DestroyImmediate(&fc->GetSceneObject());
    return frames;
  }
};

void BM_Restore50(benchmark::State& state) {
  RestoreScene scene;
  int frames = 0;
  for (auto _ : state) frames = scene.Run(true);
  const double bareMs = bench::BestMs([&] { scene.Run(false); });
  // The restoring measurement has to come last: each run overwrites shown, and the counters below
  // are to describe a restore, not the baseline.
  const double ms = bench::BestMs([&] { frames = scene.Run(true); });
  state.counters["frames"] = frames;
  state.counters["models"] = scene.shown;
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_Restore50)->Unit(benchmark::kMillisecond);

void BM_HandlePresetChoice50(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* facade = engine::SceneObject::Create("Фасад");
  facade->GetTransform().SetLocalScale({0.6f, 0.72f, 0.02f});
  engine::SceneObject* pivot = engine::SceneObject::Create("Handle");
  auto presets = std::make_shared<std::vector<HandleConfigPreset>>();
  for (int i = 0; i < 50; ++i) {
    HandleConfigPreset& p = presets->emplace_back();
    p.handleConfigPresetName = static_cast<HandleConfigPresetName>(1 + i % 9);
    // The top overhang grows from 0.02 to 0.657, while the left one starts again after 25 presets.
    // Presets 25 apart thus share the left value but differ by 0.325 at the top, and no two are
    // equal.
    p.topOverhang = 0.02f + 0.013f * static_cast<float>(i);
    p.leftOverhang = 0.01f + 0.011f * static_cast<float>(i % 25);
    p.boundSizeX = 0.4f;
    p.boundSizeY = 0.72f;
    // Presets 0, 7, 14 and so on to 49, eight in all, name another furniture than the one asked
    // for below. The baseline scan ignores this name and measures all 50.
    if (i % 7 == 0) p.furnitureName = "Другая кухня";
  }
  ScalePreserverConfig::HandleConfig config;
  config.m_boundObject = facade;
  config.m_handle = pivot;
  config.m_presets = presets;
  auto choose = [&] {
    // Both overhangs and the anchor are set anew, so each call starts from the same place whatever
    // the call before it left in the config.
    config.m_topOverhang = 0.1f;
    config.m_leftOverhang = 0.05f;
    config.m_anchor = HandleConfigAnchor::Topleft;
    config.ApplyConfig();
    config.ApplyNearestHandleConfigPreset(std::string("Кухня"), std::string("Модуль"));
  };
  const double bareMs = bench::BestMs([&] {
    for (int k = 0; k < 100; ++k) {
      float best = 1e8f;
      int chosen = -1;
      for (int i = 0; i < 50; ++i) {
        const HandleConfigPreset& p = (*presets)[i];
        // The left overhang is scaled from the preset's width to the facade's: 0.6 / 0.4 = 1.5.
        // The heights are equal, so the top needs no factor. For preset 4 this gives 0.081 against
        // 0.05 and 0.072 against 0.1, a distance of about 0.042, the least of all.
        const float sx = 0.6f / p.boundSizeX;
        const float d = std::hypot(sx * p.leftOverhang - 0.05f, p.topOverhang - 0.1f);
        // The comma keeps both assignments under the condition. The strict comparison lets the
        // first of two equally near presets win.
        if (d < best) best = d, chosen = i;
      }
      benchmark::DoNotOptimize(chosen);
    }
  });
  for (auto _ : state) choose();
  const double ms = bench::BestMs([&] {
    // 100 choices, as in the baseline. The state loop above times one at a time.
    for (int k = 0; k < 100; ++k) choose();
  });
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_HandlePresetChoice50)->Unit(benchmark::kMicrosecond);

}  // namespace
