// The company's content: the catalog loader reading and merging one 20 MB catalog file from the
// read-only data folder (against a bare simdjson parse of the same text, timed beside it), the
// browser's name sort of 10,000 items (against a bare stable sort with the same collator), and the
// furniture filter over all loaded items (against a bare visibility loop over the same items), and
// a main configuration of 200 catalog entries read over a record in force (against a read into a
// fresh record). Inputs are made before any timing.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <unicode/coll.h>
#include <unicode/locid.h>

#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/FilterFurniture.h"
#include "content/MainConfig.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;

// One catalog file of about `bytes` bytes: Cyrillic names, sizes, prices and attributes.
std::string MakeCatalog(std::size_t bytes) {
  // Subcatalogs of 500 items are added until the items alone reach the wanted size. The check
  // falls between subcatalogs, so the text ends up somewhat longer than asked, by part of the last
  // subcatalog and by the wrapping objects.
  nlohmann::json subs = nlohmann::json::array();
  std::size_t size = 0;
  int id = 0;
  for (int s = 0; size < bytes; ++s) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < 500; ++i, ++id) {
      // 100003 is prime, so names do not repeat while id stays below it, yet they come in
      // scattered order: id 13 gives 102947 % 100003, which is 2944.
      nlohmann::json item = {{"name", "Кухня Модель " + std::to_string(id * 7919 % 100003)},
                             {"id", id},
                             {"sortId", id % 50},
                             {"vendorCode", "VC-" + std::to_string(id)},
                             {"price", id % 1000},
                             {"size", {{"width", 0.6}, {"height", 0.8}, {"length", 0.5}}},
                             {"url", "bundles/model" + std::to_string(id)},
                             {"description", "Модуль кухонного гарнитура с фасадом из массива, артикул " +
                                                 std::to_string(id)},
                             {"attributes", {id % 3 ? "дуб" : "бук", "a"}}};
      // The added 1 stands for the comma between items.
      size += item.dump().size() + 1;
      items.push_back(std::move(item));
    }
    subs.push_back({{"name", "Подкаталог " + std::to_string(s)}, {"id", s + 1}, {"furnitures", items}});
  }
  return nlohmann::json{{"catalogs", {{{"name", "Каталог"}, {"id", 1}, {"subCatatlogs", subs}}}}}.dump();
}

const std::string& Catalog20MB() {
  // The text is built on the first call and then shared, so a caller should make that call before
  // its timed loop.
  static const std::string text = MakeCatalog(20u << 20);
  return text;
}

// The constructor's body runs after folder and world, declared below, are ready. The destructor's
// body runs while the world is still alive, and the two pointers own nothing. The streaming path
// is process-wide and the folder name is the same for each instance, so two of these must not live
// at once.
struct Content {
  Content() {
    engine::Log::SetStderr(false);
    std::filesystem::create_directories(folder / "Configs");
    engine::Paths::SetStreamingAssetsPath(folder);
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // The loader gets a default main configuration in place of none.
    loader->mainConfig.emplace();
  }
  ~Content() {
    engine::Paths::SetStreamingAssetsPath({});
    // With an error code a failed delete is passed over; the other overload would throw out of a
    // destructor and end the process.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("content-bench-" + std::to_string(::getpid()));
  engine::World world;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
};

void BM_LoaderReadsAndMergesA20MBCatalog(benchmark::State& state) {
  const std::string& text = Catalog20MB();
  bench::Samples load, bare;
  // The parser lives across iterations, so after the first parse it can reuse its buffers, which
  // favours the bare side.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration starts from a new world and an empty registry, because merging into one that
    // already holds the catalog would be different work. Building it and writing the file stay
    // outside the library's clock.
    auto content = std::make_unique<Content>();
    engine::WriteFileAtomic(content->folder / "Configs" / "big.json", text);
    LoadCatalog entry;
    entry.name = "Big";
    entry.id = 3;
    entry.path = "big.json";
    // The loading task is given a reference to this list's element, so the list must stay as it is
    // until the load ends.
    content->loader->currentCatalogs = {entry};
    state.ResumeTiming();
    // The bare parse works on text in memory, while the load also reads the file from disk.
    bare.Time([&] { benchmark::DoNotOptimize(parser.parse(text).value().is_object()); });
    load.Time([&] {
      // A packed copy: read and merged within the task's first frame steps.
      content->loader->StartTask(content->loader->LoadCatalogCoroutine(content->loader->currentCatalogs[0]));
      // The world steps up to ten frames and stops as soon as the entry is marked loaded, so a
      // load that does not finish cannot hang the run.
      for (int frame = 0; frame < 10 && !content->loader->currentCatalogs[0].loaded; ++frame)
        content->world.Step(1.0f / 60);
    });
    if (!content->loader->currentCatalogs[0].loaded) {
      // The library expects the loop to be left after SkipWithError, hence the break.
      state.SkipWithError("the catalog did not load");
      break;
    }
    benchmark::DoNotOptimize(content->registry->Hash().size());
    state.PauseTiming();
    // The teardown happens here, under the paused clock, rather than at the end of the scope where
    // it would be counted.
    content.reset();
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
  // The library's own time covers both the bare parse and the load, so these counters are what
  // tells them apart. A median keeps one slow iteration out of the result.
  state.counters["load_ms"] = load.Median();
  state.counters["bare_simdjson_ms"] = bare.Median();
  state.counters["x_bare_simdjson"] = load.Median() / bare.Median();
}
BENCHMARK(BM_LoaderReadsAndMergesA20MBCatalog)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortFurnitures10000(benchmark::State& state) {
  std::vector<Furniture> items(10000);
  // A fixed seed gives the same names in each run, so results can be compared between runs.
  std::mt19937 random(7);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With 10,000 draws from 100,000 numbers some names can repeat; the stable sort keeps such
    // items in their input order.
    items[i].name = "Кресло " + std::to_string(random() % 100000);
    items[i].sortId = static_cast<int>(i % 100);
  }
  std::vector<Furniture*> list;
  for (Furniture& f : items) list.push_back(&f);
  UErrorCode status = U_ZERO_ERROR;
  // The collator is made once, outside the timed blocks, so the bare time holds comparisons and
  // moves but not its creation.
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("ru"), status));
  bench::Samples sort, bare;
  for (auto _ : state) {
    // The copy is made before the bare clock starts and brings back the unsorted order for each
    // iteration.
    std::vector<Furniture*> copy = list;
    bare.Time([&] {
      std::stable_sort(copy.begin(), copy.end(), [&](const Furniture* a, const Furniture* b) {
        // ICU calls return at once when the status they are given already holds an error, so each
        // comparison starts with a clean one.
        UErrorCode s = U_ZERO_ERROR;
        return collator->compareUTF8(a->name, b->name, s) == UCOL_LESS;
      });
    });
    benchmark::DoNotOptimize(copy.data());
    sort.Time([&] { benchmark::DoNotOptimize(CatalogSortManager::SortFurnitures(list, FurnituresSortType::NameAscending)); });
  }
  state.counters["sort_ms"] = sort.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = sort.Median() / bare.Median();
}
BENCHMARK(BM_SortFurnitures10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ApplyFilterOverAllItems(benchmark::State& state) {
  Content content;
  FurnitureDataJson file;
  std::string error;
  FurnitureDataJson::TryRead(MakeCatalog(8u << 20), file, error);
  content.registry->MergeFromJsonData(std::move(file));
  FilterFurniture* filter = engine::SceneObject::Create("Filter")->AddComponent<FilterFurniture>();
  // MakeCatalog gives "бук" to items whose id divides by 3, so about a third match. The bare loop
  // looks at the first attribute alone, so a second one here would make the two sides do different
  // work.
  filter->attributes = {"бук"};
  // This refers to the registry's own list, so nothing may be merged into the registry while it is
  // in use.
  const std::vector<Furniture*>& all = content.registry->Hash();
  bench::Samples apply, bare;
  for (auto _ : state) {
    bare.Time([&] {
      for (Furniture* f : all)
        f->visible = std::find(f->attributes.begin(), f->attributes.end(), filter->attributes[0]) != f->attributes.end();
    });
    // The filter starts from the visibility flags the bare loop has just written.
    apply.Time([&] { filter->Filter(); });
    benchmark::DoNotOptimize(all.front()->visible);
  }
  state.counters["items"] = static_cast<double>(all.size());
  state.counters["filter_ms"] = apply.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = apply.Median() / bare.Median();
}
BENCHMARK(BM_ApplyFilterOverAllItems)->Unit(benchmark::kMillisecond)->Iterations(20);

// A main configuration with 200 entries over the five lists.
std::string MainConfig200Entries() {
  MainConfig config;
  config.companyName = "Компания";
  config.apiKey = "key";
  for (int i = 0; i < 200; ++i) {
    LoadCatalog entry;
    entry.name = "Каталог " + std::to_string(i);
    entry.id = i;
    entry.path = "catalog" + std::to_string(i) + ".json";
    entry.description = "Описание каталога фабрики номер " + std::to_string(i);
    entry.factory = "Фабрика " + std::to_string(i % 7);
    entry.routerConfig.name = "Прайс " + std::to_string(i % 5);
    entry.routerConfig.factoriesNames = {"A", "B"};
    // Of each five entries one goes to textures, one to materials and three to furniture, which
    // makes 40, 40 and 120. Entry 7 has remainder 2 and lands in the furniture list.
    auto& lists = config.currentCatalogs;
    (i % 5 == 0 ? lists.texturesCatalog : i % 5 == 1 ? lists.materialsCatalogs : lists.furnituresCatalogs)
        .push_back(entry);
  }
  // The text comes from the configuration's own writer, so the keys are the ones it uses itself.
  return config.ParseToJson();
}

void BM_ParsFromJson200Entries(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const std::string text = MainConfig200Entries();
  MainConfig inForce;
  // The same text is read in beforehand, so the timed read meets a record that already holds all
  // 200 entries.
  inForce.ParsFromJson(text);
  bench::Samples over, fresh;
  for (auto _ : state) {
    fresh.Time([&] {
      MainConfig read;
      engine::JsonUtility::FromJsonOverwrite(text, read);
      benchmark::DoNotOptimize(read.currentCatalogs.furnituresCatalogs.size());
    });
    over.Time([&] {
      // Each pass overwrites its own copy, which leaves the record in force unchanged for the
      // next. The copy is made inside the timed block, so over_ms and the ratio include its cost.
      MainConfig read = inForce;
      read.ParsFromJson(text);
      benchmark::DoNotOptimize(read.currentCatalogs.furnituresCatalogs.size());
    });
  }
  state.counters["KB"] = static_cast<double>(text.size()) / 1024;
  state.counters["over_ms"] = over.Median();
  state.counters["fresh_ms"] = fresh.Median();
  state.counters["x_fresh"] = over.Median() / fresh.Median();
}
BENCHMARK(BM_ParsFromJson200Entries)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
