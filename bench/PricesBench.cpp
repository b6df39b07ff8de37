// Speed of the price manager: binding 20,000 catalog items to the routers of a catalog of ten,
// reading ten packed 2 MB router caches at start, one price of the default router, the price
// queue's flush, missing-price reports and the merged price list of the price view. Each
// reports its ratio to the bare operation it wraps, run beside each iteration.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "prices/PriceCalculateQueue.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/TempDir.h"

using namespace DuduverudIzeriv;

namespace {

// Times price operations against the smallest equivalent work on the same data. Four of the
// benchmarks build the Prices fixture and call Init on its manager before timing; the other two
// need only a world and a single router. Inside the loop the real operation is sampled first, then
// the library's clock is paused while the bare one is sampled, so the library's own time leaves
// the bare run out. The counters come from the medians of the two sample sets. This count ties the
// fixture together: routers, factories and item bindings are all generated from it.
constexpr int kRouters = 10;

// Builds one catalog, "Main", whose router r is named "R" + r and serves only factory "F" + r. The
// comma goes before each entry except the first, so the text stays valid JSON for any router
// count.
std::string CatalogsText() {
  std::string text = R"({"catalogs":[{"name":"Main","exelRouters":[)";
  for (int r = 0; r < kRouters; ++r)
    text += std::string(r ? "," : "") + R"({"router":"R)" + std::to_string(r) +
            R"(","type":"Quenvale3dPriceRouter","factory":["F)" + std::to_string(r) + R"("]})";
  return text + "]}]}";
}

// The shared setup: a furniture registry, a catalog loader and a price manager in one world. The
// three pointers refer to components on scene objects created here, and the fixture does not
// delete them itself.
struct Prices {
  explicit Prices(int items) {
    // Settings live in memory and both data paths point into the temporary folder, set before any
    // component exists, so a run starts from empty settings and an empty folder.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::Paths::SetStreamingAssetsPath(data.Path());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    std::string text = R"({"catalogs":[{"name":"C","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)";
    // Ids start at 10 to stay clear of the catalog's 1 and the subcatalog's 2, and factories go
    // round in turn: item 23 gets id 33 and factory F3. With 20,000 items each router's factory
    // has 2,000.
    for (int i = 0; i < items; ++i)
      text += std::string(i ? "," : "") + R"({"name":"I)" + std::to_string(i) + R"(","id":)" + std::to_string(i + 10) +
              R"(,"factory":"F)" + std::to_string(i % kRouters) + "\"}";
    text += "]}]}]}";
    FurnitureDataJson file;
    std::string error;
    FurnitureDataJson::TryRead(text, file, error);
    registry->MergeFromJsonData(std::move(file));
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // The config must hold a value before the lines below write through it. Its catalog name and
    // factories match those of CatalogsText.
    loader->mainConfig.emplace();
    loader->mainConfig->priceCatalog.name = "Main";
    for (int r = 0; r < kRouters; ++r) {
      ExelCatalog::ExelRouter entry;
      entry.factory = {"F" + std::to_string(r)};
      loader->mainConfig->priceCatalog.exelRouters.push_back(entry);
    }
    manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
    manager->LoadPriceCatalogs(CatalogsText());
  }
  // The body runs before the members are destroyed, so the global paths are cleared while the
  // folder object is still alive.
  ~Prices() {
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetStreamingAssetsPath({});
  }
  // Declared before the other members, and so built before the constructor body creates scene
  // objects and destroyed after the temporary folder object.
  engine::World world;
  testing_support::TempDir data;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  ExelManager* manager = nullptr;
};

void BM_UpdateFurnituresCalculators20000Items10Routers(benchmark::State& state) {
  Prices p(20000);
  p.manager->Init();
  std::vector<Furniture*> items;
  // Collects pointers into the registry's own vectors; they hold only while those vectors are
  // neither resized nor moved.
  for (Catalog& c : p.registry->catalogs)
    for (SubCatalog& s : c.subCatatlogs)
      for (Furniture& f : s.furnitures) items.push_back(&f);
  IFurnitureCalculator* one = items.front()->furnitureCalculator;
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { p.manager->UpdateFurnituresCalculators(); });
    state.PauseTiming();
    bare.Time([&] {
      for (Furniture* f : items) f->furnitureCalculator = one;
      // Makes the compiler treat the pointer writes as observed, so it can't drop the loop.
      benchmark::ClobberMemory();
    });
    // The bare loop has just pointed each item at the same calculator. Binding again, unmeasured,
    // gives the next timed pass properly bound items to start from.
    p.manager->UpdateFurnituresCalculators();
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_UpdateFurnituresCalculators20000Items10Routers)->Unit(benchmark::kMillisecond);

void BM_ReadPricesOfTenPacked2MBCaches(benchmark::State& state) {
  Prices p(10);
  p.manager->Init();
  std::vector<std::string> packed;
  for (int r = 0; r < kRouters; ++r) {
    JsonPriceData data;
    data.title = "R" + std::to_string(r);
    // The keys are distinct, so the loop stops after exactly 60,000 entries.
    for (int i = 0; data.pricesDictionary.size() < 60000; ++i)
      data.pricesDictionary["модуль номер " + std::to_string(i)] = static_cast<float>(i) * 1.5f;
    const std::string text = data.ToJson();
    // The same packed string goes to the cache file and stays in memory: the bare run unpacks and
    // parses from memory, so its time has no file access in it.
    packed.push_back(UtilsFiles::ToBase64(*Network::OnlineUtils::StrToGzipArray(text)));
    engine::WriteFileAtomic(ExelManager::CachePath(data.title), packed.back());
  }
  state.counters["cache_mb"] = static_cast<double>(packed.front().size()) / (1 << 20);
  bench::Samples timed, bare;
  for (auto _ : state) {
    // Clears the flag on each router, outside the timed sample, so that no pass inherits it from
    // the one before.
    for (auto& e : p.manager->CurrentExelCatalog()->exelRouters) e.Working = false;
    timed.Time([&] { p.manager->ReadPrices(); });
    state.PauseTiming();
    bare.Time([&] {
      for (const std::string& text : packed) {
        const auto bytes = UtilsFiles::FromBase64(text);
        const auto json = Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(*bytes));
        benchmark::DoNotOptimize(nlohmann::json::parse(*json).size());
      }
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_ReadPricesOfTenPacked2MBCaches)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GetModulePrice(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("R")->AddComponent<Quenvale3dPriceRouter>();
  std::unordered_map<std::string, float> table;
  for (int i = 0; i < 20000; ++i) table["корпус " + std::to_string(i)] = static_cast<float>(i);
  JsonPriceData data;
  data.pricesDictionary = table;
  router->FillDictionary(data);
  const PartsDictionary parts{{"Корпус", "Корпус 777"}, {"Комплексный", "Кухня"}};
  // Only the second key is in the table. The bare loop looks up both, misses "корпус 777 кухня"
  // and takes 777 from "корпус 777".
  const std::string code = "корпус 777 кухня", carcass = "корпус 777";
  bench::Samples timed, bare;
  // A single price is too short to time well, so one sample holds 1,000 calls. Median is in
  // milliseconds: a sample of 0.5 ms gives 0.5 * 1000 / 1000 = 0.5 µs per price. The ratio needs
  // no scaling, as both sides repeat equally.
  constexpr int kRepeat = 1000;
  for (auto _ : state) {
    timed.Time([&] {
      for (int i = 0; i < kRepeat; ++i) benchmark::DoNotOptimize(router->GetModulePrice(parts));
    });
    state.PauseTiming();
    bare.Time([&] {
      for (int i = 0; i < kRepeat; ++i) {
        auto a = table.find(code);
        auto b = table.find(carcass);
        benchmark::DoNotOptimize(a == table.end() ? b->second : a->second);
      }
    });
    state.ResumeTiming();
  }
  state.counters["us_per_price"] = timed.Median() * 1000 / kRepeat;
  state.counters["bare_us"] = bare.Median() * 1000 / kRepeat;
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_GetModulePrice)->Unit(benchmark::kMillisecond);

void BM_PriceQueueFlushOf1000Pieces(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("R")->AddComponent<Quenvale3dPriceRouter>();
  JsonPriceData data;
  data.pricesDictionary["шкаф"] = 100;
  router->FillDictionary(data);
  // All 1,000 pieces share this one item, so its calculator is set before any piece is initialised
  // with it.
  Furniture item("Шкаф", Size(1, 1, 1));
  item.furnitureCalculator = router;
  auto* queue = engine::SceneObject::Create("PriceCalculateQueue")->AddComponent<PriceCalculateQueue>();
  queue->updateRate = 0;  // the flush comes at the next update
  std::vector<FurnitureController*> pieces;
  for (int i = 0; i < 1000; ++i) {
    auto* fc = engine::SceneObject::Create("Шкаф")->AddComponent<FurnitureController>();
    fc->Init(&item);
    pieces.push_back(fc);
  }
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] {
      for (FurnitureController* fc : pieces) queue->AddToDictionary(fc);
      for (FurnitureController* fc : pieces) queue->AddToDictionary(fc);  // asked twice: priced once
      // Called directly, since no world step runs in this benchmark to bring the flush about.
      queue->CalculateDictionary();
    });
    state.PauseTiming();
    bare.Time([&] {
      // The floor is one notification per piece, 1,000 in all, against 2,000 additions and a flush
      // on the timed side.
      for (FurnitureController* fc : pieces) fc->OnPriceUpdated();
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_PriceQueueFlushOf1000Pieces)->Unit(benchmark::kMillisecond);

void BM_HandleNotFoundedItems5000Reports200Texts(benchmark::State& state) {
  Prices p(10);
  p.manager->Init();
  JsonPriceData data;
  data.title = "R0";
  data.pricesDictionary["i0"] = 1;
  p.manager->ApplyJsonPriceForRouter("R0", data.ToJson());
  std::vector<NotFoundItmesPrice> reports(5000);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    NotFoundItemPrice part;
    // Names repeat every 200 reports, so 25 reports share each one, while the related furniture id
    // differs in every report.
    part.name = "Фасад " + std::to_string(i % 200);
    part.color = "Белый";
    part.size = "716";
    part.exportModuleType = ExportModuleType::Facade;
    reports[i].Add(part);
    reports[i].SetRelatedFurniture("guid-" + std::to_string(i));
    texts.push_back(reports[i].ToString());
  }
  for (const NotFoundItmesPrice& r : reports) p.manager->HandleNotFoundedItems(r);  // the first pass shows them
  // Removes what the untimed first pass showed, so the samples cover only reports the manager has
  // already been given.
  engine::ui::DialogManager::Instance().ClearToasts();
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] {
      for (const NotFoundItmesPrice& r : reports) p.manager->HandleNotFoundedItems(r);
    });
    state.PauseTiming();
    bare.Time([&] {
      std::unordered_set<std::string> seen;
      // The texts were built beforehand, so the floor is only hashing and inserting them into a
      // new set.
      for (const std::string& t : texts) seen.insert(t);
      benchmark::DoNotOptimize(seen.size());
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_HandleNotFoundedItems5000Reports200Texts)->Unit(benchmark::kMillisecond);

void BM_ShowPricesView10RoutersOf10000Keys(benchmark::State& state) {
  Prices p(10);
  p.manager->Init();
  std::vector<std::unordered_map<std::string, float>> lists;
  for (int r = 0; r < kRouters; ++r) {
    JsonPriceData data;
    data.title = "R" + std::to_string(r);
    // The key number is 5k + r, so routers r and r + 5 overlap in 9,999 keys: "ключ 5" is k = 1 in
    // R0 at price 2 and k = 0 in R5 at price 1. The 100,000 entries merge into 50,005 keys.
    for (int k = 0; k < 10000; ++k) data.pricesDictionary["ключ " + std::to_string(k * kRouters / 2 + r)] = 1.0f + k;
    p.manager->ApplyJsonPriceForRouter(data.title, data.ToJson());
    lists.push_back(data.pricesDictionary);
  }
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { p.manager->ShowPricesView(); });
    state.PauseTiming();
    bare.Time([&] {
      std::unordered_map<std::string, float> merged;
      for (const auto& list : lists)
        for (const auto& [key, price] : list) merged.insert_or_assign(key, price);
      benchmark::DoNotOptimize(merged.size());
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_ShowPricesView10RoutersOf10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
