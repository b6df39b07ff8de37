// Speed of the Nrx router's module rules: a 200-module kitchen priced through GetModulePrice (the
// whole chain per module: the branch by catalog, the special groups, the penal, the composed
// module with its carcass, facades and tabletop, each part with its line) against bare hash
// look-ups of as many pre-built keys in a table of the same size as the router's flat prices; and
// the estimate exporter's ExportPrice of a scene of 200 placed pieces (clear, reprice, the lines
// converted and handed to the sending task) against UpdateModulesPrice of that scene alone. Inputs
// are built outside the timed region; each reports its ratio to the bare operation, run beside
// each iteration. The first pricings of the kitchen (its kept pricings forgotten before each
// iteration) are measured beside the repricing the price queue does. The repricing runs as the
// program's frame loop runs it: the log batching, each pass ending with the frame's log write.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchFurnishedScene.h"
#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/nrx/NrxRouter.h"

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::NRXPriceReaderUpdate3;
using nlohmann::ordered_json;

namespace {

constexpr int kModules = 200;
constexpr int kFlatPrices = 5000;

// An envelope with a flat table of kFlatPrices rows (the kitchen's carcasses and facades among
// them) and a row in each section the kitchen's modules reach.
std::string KitchenEnvelope() {
  ordered_json prices = ordered_json::object();
  for (int i = 0; i < kFlatPrices; ++i) prices["модуль " + std::to_string(i)] = 100 + i;
  for (int w = 300; w <= 900; w += 100) {
    const std::string width = std::to_string(w);
    prices["корпус универсальный серый шн " + width] = 3000 + w;
    prices["brenna шн " + width] = 2000 + w;
    prices["brenna шн " + width + "#1"] = 500 + w;
  }
  prices["brenna фасад торцевой 720"] = 580;
  ordered_json envelope{
      {"penalParsing",
       {{"penals", ordered_json::array({{{"moduleName", "пм 400"},
                                         {"corpusName", "корпус пм 400"},
                                         {"corpusPrice", 7000},
                                         {"facadesPrices", {{"brenna пм 400 в", 1500}, {"brenna пм 400 с", 2500}}}}})},
        {"moduleSystems", ordered_json::array()}}},
      {"tableTopParsing",
       {{"firstSize", 26},
        {"firstTableTop",
         {{"colors", {"дуб"}}, {"titleSize", 26}, {"sizes", {"600", "1200", "3000"}}, {"prices", {1000, 2000, 4000}}}}}},
      {"cornicesParsing", {{"cornices", ordered_json::array({{{"price", 700}, {"name", "brenna"}}})}}},
      {"metalPropParsing", {{"metalProps", ordered_json::array({{{"price", 250}, {"name", "мо 495 опора хром"}}})}}},
      {"socleParsing",
       {{"socles", ordered_json::array({{{"price", 400}, {"name", "цоколь пластиковый 4 м"}, {"size", "4000"}}})}}},
      {"complexParsing",
       {{"fiskaHallways", ordered_json::array({{{"name", "шкаф 2д"},
                                                {"fullName", "Шкаф Fiska 2Д"},
                                                {"color", "белый/дуб"},
                                                {"price", 21000},
                                                {"priceCorpus", 13000},
                                                {"priceFacade", 8000}}})}}},
      {"prices", prices}};
  return envelope.dump();
}

// The parts of the kitchen's modules, as placed pieces give them: mostly composed lower modules
// of several widths (carcass, facade, some with a second facade or a tabletop), and among them
// penals, end facades, cornices, socles, metal supports and a ready-made hallway.
std::vector<PartsDictionary> KitchenParts() {
  std::vector<PartsDictionary> kitchen;
  kitchen.reserve(kModules);
  for (int i = 0; i < kModules; ++i) {
    const std::string width = std::to_string(300 + (i % 7) * 100);
    PartsDictionary p{{"Корпус", "ШН " + width},
                      {"Модульная система", "Brenna"},
                      {"Цвет", "Белый"},
                      {"Фасад", "Brenna Белый ШН " + width},
                      {"AdditionalParts_Фасады верх", "Фасад"},
                      {"Ориентация", "Левая"},
                      {"НазваниеКаталога", "Кухни"},
                      {"Размер", width + "x720x560"}};
    switch (i % 10) {
      case 1: p["Фасад2"] = "Brenna ШН " + width; break;
      case 2: p["Столешница2"] = "Столешница 26мм|Дуб|" + width; break;
      case 3:
        p = {{"Корпус", "ПМ 400"},       {"Модульная система", "Brenna"}, {"Цвет", "Белый"}, {"Цвет2", "Белый"},
             {"AdditionalParts_Фасады верх", "Фасад"}, {"AdditionalParts_Фасады низ", "Фасад"}};
        break;
      case 4: p = {{"Корпус", "Фасад торцевой 720"}, {"Модульная система", "Brenna"}, {"Цвет", "Белый"}}; break;
      case 5: p = {{"Корпус", "Карниз"}, {"Модульная система", "Brenna"}}; break;
      case 6: p = {{"Корпус", "Цоколь пластиковый"}, {"Цвет", "черный"}}; break;
      case 7: p = {{"Корпус", "МО 495"}}; break;
      case 8:
        p = {{"Корпус", "Шкаф 2Д"},
             {"НазваниеКаталога", "Прихожие"},
             {"Модульная система", "Прихожая Fiska"},
             {"Корпус цвет", "Белый"},
             {"Цвет", "Дуб"}};
        break;
      default: break;
    }
    kitchen.push_back(std::move(p));
  }
  return kitchen;
}

PriceReaderNrxUpdater3* KitchenRouter() {
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  router->penals = {ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 В", "Фасад ПМ 400 С"}, {}}};
  if (!router->Read(KitchenEnvelope())) return nullptr;
  router->SetMarkup(10);
  return router;
}

// The bare floor: as many look-ups of pre-built keys in a hash table of the flat table's size.
std::pair<std::unordered_map<std::string, float>, std::vector<std::string>> BareKitchenFloor() {
  std::unordered_map<std::string, float> table;
  for (int i = 0; i < kFlatPrices; ++i) table["модуль " + std::to_string(i)] = static_cast<float>(100 + i);
  std::vector<std::string> keys;
  for (int i = 0; i < kModules; ++i) keys.push_back("модуль " + std::to_string(i * 17 % kFlatPrices));
  return {std::move(table), std::move(keys)};
}

// The kitchen priced module by module into fresh lines, as the estimate does; its total.
float PriceKitchen(PriceReaderNrxUpdater3& router, const std::vector<PartsDictionary>& kitchen) {
  router.ClearExportModulesData();
  float total = 0;
  for (const PartsDictionary& parts : kitchen) total += router.GetModulePrice(parts);
  benchmark::DoNotOptimize(total);
  return total;
}

// The floor's walk: each pre-built key looked up and its price added.
void LookUpKeys(const std::unordered_map<std::string, float>& table, const std::vector<std::string>& keys) {
  float sum = 0;
  for (const std::string& key : keys)
    if (auto it = table.find(key); it != table.end()) sum += it->second;
  benchmark::DoNotOptimize(sum);
}

void BM_NrxGetModulePriceOf200Modules(benchmark::State& state) {
  engine::World world;
  PriceReaderNrxUpdater3* router = KitchenRouter();
  if (!router) {
    state.SkipWithError("the envelope did not read");
    return;
  }
  const std::vector<PartsDictionary> kitchen = KitchenParts();
  const auto [table, keys] = BareKitchenFloor();
  float total = 0;
  // As in the program's frame loop: the log batches, and the pass ends as a frame does, writing
  // the pass's log lines (inside the timing).
  engine::Log::SetBatching(true);
  bench::MeasureBesideBare(
      state,
      [&] {
        total = PriceKitchen(*router, kitchen);
        engine::Log::Flush();
      },
      [&] { LookUpKeys(table, keys); });
  engine::Log::SetBatching(false);
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
  if (total <= 0) state.SkipWithError("the kitchen priced nothing");
}
BENCHMARK(BM_NrxGetModulePriceOf200Modules)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same kitchen, each module priced for the first time: the kept pricings forgotten outside
// the timing before each iteration (a non-const access to the flat table changes its stamp), so
// that every module runs its rules as it did before pricings were kept, and keeps them.
void BM_NrxFirstPricingsOf200Modules(benchmark::State& state) {
  engine::World world;
  PriceReaderNrxUpdater3* router = KitchenRouter();
  if (!router) {
    state.SkipWithError("the envelope did not read");
    return;
  }
  const std::vector<PartsDictionary> kitchen = KitchenParts();
  const auto [table, keys] = BareKitchenFloor();
  float total = 0;
  bench::Samples timed, bare;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(&*router->furnituresPrices);
    state.ResumeTiming();
    timed.Time([&] { total = PriceKitchen(*router, kitchen); });
    state.PauseTiming();
    bare.Time([&] { LookUpKeys(table, keys); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
  if (total <= 0) state.SkipWithError("the kitchen priced nothing");
}
BENCHMARK(BM_NrxFirstPricingsOf200Modules)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_NrxExportPriceOf200Pieces(benchmark::State& state) {
  bench::FurnishedScene scene(kModules, false, 7);
  PriceReaderNrxUpdater3* router = KitchenRouter();
  if (!router) {
    state.SkipWithError("the envelope did not read");
    return;
  }
  for (std::size_t k = 0; k < scene.items.size(); ++k) {
    scene.items[k].name = "ШН " + std::to_string(300 + k * 100);
    scene.items[k].SetFurnitureCalculator(router);
  }
  auto* exporter = engine::SceneObject::Create("ExcelExportNRX2")->AddComponent<ExcelExportNRX2>();
  exporter->priceReaderNrxUpdater3 = router;
  exporter->roomTestGUI = scene.editor;
  bench::MeasureExportBesideRepricing(state, *exporter, scene);
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
  if (router->exportModulesData.empty()) state.SkipWithError("the scene recorded no line");
}
BENCHMARK(BM_NrxExportPriceOf200Pieces)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
