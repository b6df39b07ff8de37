// The catalog browser's long lists: filling the cards panel with a list of 5,000 items, of which
// only the cards in view and a margin are made (against creating 5,000 bare objects under the
// same content), one frame in which every made card of that list makes its rate-limited
// visibility test (against a bare loop of 5,000 containment tests), and a search over
// 20,000 items (against a bare substring scan of names kept lower-cased), and the first listing of
// the demo factory's whole pack (its catalogs read into an empty registry, the main list shown and
// every subcatalog's cards opened once; against reading the same catalog texts alone). Inputs are
// built before
// the timed regions; each ratio sets the median iteration against the median baseline measured in
// the same iterations.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/CatalogText.h"
#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/StartScene.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/catalog/CatalogBrowserInstaller.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace {

using namespace DuduverudIzeriv;

std::string CatalogJson(int items) {
  std::string json = R"({"catalogName":"B","catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[{"name":"Модули","id":2,"furnitures":[)";
  for (int i = 0; i < items; ++i) {
    if (i) json += ",";
    json += R"({"name":"Кухня Модель )" + std::to_string(i) + R"(","id":)" + std::to_string(10 + i) +
            R"(,"vendorCode":"VC-)" + std::to_string(i) + R"(","price":)" + std::to_string(100 + i % 900) +
            R"(,"size":{"width":0.6,"height":0.8,"length":0.5}})";
  }
  return json + "]}]}]}";
}

struct Browser {
  explicit Browser(int items) {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(CatalogJson(items)));
    StartScene scene(world);
    menus = &InstallCatalogBrowser(scene);
    world.Step(0.02f);
    menus->ShowMainCatalog();
  }
  SubcatalogItemsPanel& Panel() { return *menus->itemsPanel.Get(); }
  SubCatalog& Modules() { return registry->catalogs[0].subCatatlogs[0]; }

  engine::World world;
  FurnitureData* registry = nullptr;
  CatalogMenuManager* menus = nullptr;
};

void BM_FillCards5000(benchmark::State& state) {
  Browser browser(5000);
  bench::Samples fill, bare;
  engine::Transform& content = browser.Panel().furnitureContentPanel->GetTransform();
  std::size_t made = 0;
  for (auto _ : state) {
    fill.Time([&] { browser.menus->ShowItems(browser.Modules()); });
    state.PauseTiming();
    made = browser.Panel().furnitureItems.size();
    browser.Panel().ClearItems();
    std::vector<engine::SceneObject*> made;
    made.reserve(5000);
    bare.Time([&] {
      for (int i = 0; i < 5000; ++i) made.push_back(&engine::ui::CreateUIObject("card", &content));
    });
    for (engine::SceneObject* o : made) engine::Object::DestroyImmediate(o);
    state.ResumeTiming();
  }
  state.counters["ratio"] = fill.Median() / bare.Median();
  state.counters["made"] = static_cast<double>(made);
}
BENCHMARK(BM_FillCards5000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VisibilityFrame5000(benchmark::State& state) {
  Browser browser(5000);
  browser.menus->ShowItems(browser.Modules());
  browser.world.Step(0.6f);
  std::vector<engine::Vector2> positions;
  for (auto& h : browser.Panel().furnitureItems) {
    const engine::Vector3 p = h->GetTransform().GetPosition();
    positions.emplace_back(p.x, p.y);
  }
  // The baseline tests 5,000 points, the made cards' over again.
  for (std::size_t i = 0; !positions.empty() && positions.size() < 5000; ++i) positions.push_back(positions[i]);
  const engine::Rect area = browser.Panel().rootPanel->GetScreenRect();
  bench::Samples frame, bare;
  for (auto _ : state) {
    // Every card is due: each makes its test in this frame.
    frame.Time([&] { browser.world.Step(0.6f); });
    bare.Time([&] {
      int inside = 0;
      for (const engine::Vector2& p : positions) inside += area.Contains(p);
      benchmark::DoNotOptimize(inside);
    });
  }
  state.counters["ratio"] = frame.Median() / bare.Median();
  state.counters["borrowed"] = static_cast<double>(browser.Panel().pool ? browser.Panel().pool->Size() : 0);
}
BENCHMARK(BM_VisibilityFrame5000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Search20000(benchmark::State& state) {
  Browser browser(20000);
  std::vector<std::string> lowered;
  for (Furniture& f : browser.Modules().furnitures) lowered.push_back(CatalogText::ToLower(f.name));
  browser.registry->Search("прогрев");  // the search keys are made once
  const std::string query = CatalogText::ToLower("Модель 1234");
  bench::Samples search, bare;
  for (auto _ : state) {
    search.Time([&] { benchmark::DoNotOptimize(browser.registry->Search("Модель 1234")); });
    bare.Time([&] {
      std::vector<const std::string*> hits;
      for (const std::string& n : lowered)
        if (n.find(query) != std::string::npos) hits.push_back(&n);
      benchmark::DoNotOptimize(hits);
    });
  }
  state.counters["ratio"] = search.Median() / bare.Median();
}
BENCHMARK(BM_Search20000)->Unit(benchmark::kMillisecond);

// The catalog texts of the demo factory's whole pack (every usable item), built once.
struct DemoCatalogs {
  testing_support::TempDir dir;
  std::vector<std::string> texts;
  std::size_t items = 0;
  DemoCatalogs() {
    demo_factory::BuildOptions options;
    options.libraries = demo_factory::DefaultLibraries();
    options.out = dir / "pack";
    options.all = true;
    demo_factory::BuildReport report;
    std::string error;
    std::ostringstream log;
    if (!demo_factory::BuildPack(options, report, error, log)) return;
    items = report.items;
    for (const auto& entry : std::filesystem::directory_iterator(options.out / "DirazuvudOzezavo" / "CatalogsJson")) {
      const std::string name = entry.path().filename().string();
      if (name == "MainConfig.json" || name == "ScalePreserverConfig.json") continue;
      if (auto text = engine::ReadTextFile(entry.path())) texts.push_back(*text);
    }
  }
};

void BM_FirstListingDemoPack(benchmark::State& state) {
  static DemoCatalogs pack;
  if (pack.texts.empty()) {
    state.SkipWithError("the demo pack could not be built");
    return;
  }
  bench::Samples listing, bare;
  std::size_t cards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto browser = std::make_unique<Browser>(0);
    browser->registry->catalogs.clear();
    state.ResumeTiming();
    listing.Time([&] {
      for (const std::string& text : pack.texts) {
        FurnitureDataJson data;
        std::string error;
        if (FurnitureDataJson::TryRead(text, data, error)) browser->registry->MergeFromJsonData(std::move(data));
      }
      browser->menus->ShowMainCatalog();
      cards = 0;
      for (Catalog* catalog : browser->registry->Catalogs())
        for (SubCatalog& sub : catalog->subCatatlogs) {
          browser->menus->ShowItems(sub);
          cards += browser->Panel().Items().size();
        }
    });
    bare.Time([&] {
      for (const std::string& text : pack.texts) {
        FurnitureDataJson data;
        std::string error;
        benchmark::DoNotOptimize(FurnitureDataJson::TryRead(text, data, error));
      }
    });
    state.PauseTiming();
    browser.reset();
    state.ResumeTiming();
  }
  state.counters["ratio"] = listing.Median() / bare.Median();
  state.counters["items"] = static_cast<double>(pack.items);
  state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_FirstListingDemoPack)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
