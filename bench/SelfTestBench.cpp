// The price and objects self-test's cost per item: its placement routine (place, wait for the
// object, read its price, hide its meshes, delete it) over simple demo items in the program's start
// scene, against placing and deleting the same items bare through the editor, measured beside it.
// The demo content is built and loaded, and every model is placed once, outside the timings. The
// counter "ratio_to_bare" is the self-test's median over the bare placements'; "ms" is per item.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "app/lib/StartScene.h"
#include "bench/BenchTiming.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/PriceAndObjectsIntegrationTest.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

engine::Task RunAndMark(PriceAndObjectsIntegrationTest* test, std::vector<Furniture*> items, bool* done) {
  co_await test->CreateAllFurnituresFromCatalog(0, 0, std::move(items), nullptr);
  *done = true;
}

template <class Done>
bool StepUntil(engine::World& world, Done&& done, int frames = 20000) {
  for (int i = 0; i < frames && !done(); ++i) world.Step(1.0f / 60.0f);
  return done();
}

// Places and deletes each item through the editor, waiting for each object.
void PlaceBare(engine::World& world, const std::vector<Furniture*>& items) {
  RoomTestGUI* editor = RoomTestGUI::Instance();
  for (Furniture* item : items) {
    FurnitureController* placed = nullptr;
    engine::Subscription s = editor->onAddRoomObject.Subscribe([&](FurnitureController* fc) { placed = fc; });
    editor->CreateSimpleOrComplexFurniture(item, false);
    StepUntil(world, [&] { return placed != nullptr; });
    if (placed) {
      benchmark::DoNotOptimize(placed->GetPrice());
      editor->DeleteRoomObject(placed, false);
    }
    world.Step(1.0f / 60.0f);
  }
}

void BM_SelfTestPerItem(benchmark::State& state) {
  testing_support::TempDir data;
  engine::Paths::SetPersistentDataPath(data.Path());
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Log::SetStderr(false);
  std::string error;
  if (!interior::ApplyContentRoot(testing_support::DemoContentPack::Folder().string(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto context = engine::GraphicsContext::CreateHeadless(error);
  auto world = std::make_unique<engine::World>();
  std::unique_ptr<engine::RenderSystem> render;
  if (context) render = std::make_unique<engine::RenderSystem>(*world, *context);
  if (!interior::BuildStartScene(*world, {}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  StepUntil(*world, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  });
  std::vector<Furniture*> items;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (items.size() < 5 && !item.IsComplex() && item.visible && item.layer == FurniturePlacementLayer::Floor)
          items.push_back(&item);
  auto* test = world->FindObjectOfType<PriceAndObjectsIntegrationTest>(true);
  if (items.empty() || !test) {
    state.SkipWithError("no demo items or no self-test");
    return;
  }
  test->SetEnabled(true);
  test->Init();
  test->hideMeshes = true;
  test->deleteSimpleAfterCreation = true;
  test->roomSize = {0, 0};
  PlaceBare(*world, items);  // every model loaded once
  const double count = static_cast<double>(items.size());
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] {
      bool done = false;
      test->StartTask(RunAndMark(test, items, &done));
      StepUntil(*world, [&] { return done; });
    });
    state.PauseTiming();
    bare.Time([&] { PlaceBare(*world, items); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median() / count;
  state.counters["bare_ms"] = bare.Median() / count;
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  world->Quit();
  render.reset();
  world.reset();
  interior::ResetContentRoot();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Paths::SetPersistentDataPath({});
}
BENCHMARK(BM_SelfTestPerItem)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
