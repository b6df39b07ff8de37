// Speed of the Tlaxo price router: pricing a 40-module kitchen (carcass and facade of each
// module) over lists of 3,000 rows each against bare linear scans of those rows by name for the
// same look-ups; and the estimate exporter's join of two routers' 2,000 lines each against bare
// insertion of those lines into one map. Inputs are built outside the timed region; each reports
// its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/tlaxo/TlaxoExport.h"
#include "prices/factories/tlaxo/TlaxoRouter.h"

using namespace DuduverudIzeriv;

namespace {

constexpr int kRows = 3000;
constexpr int kModules = 40;
constexpr int kLines = 2000;

TlaxoRouterParser PriceList() {
  TlaxoRouterParser list;
  for (int i = 0; i < kRows; ++i) {
    const std::string n = "п" + std::to_string(1000 + i);
    list.corpuses.push_back({n, 1000.0f + i, std::string("белый"), "Корпус " + n});
    list.facades.push_back({n, std::string("прага"), std::string("дуб"), 500.0f + i, "Фасад " + n});
  }
  return list;
}

void BM_TlaxoPricesA40ModuleKitchenOver3000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TlaxoДемо")->AddComponent<TlaxoRouter>();
  router->parser = PriceList();
  std::vector<PartsDictionary> kitchen;
  std::vector<std::string> names;
  for (int m = 0; m < kModules; ++m) {
    const std::string n = "п" + std::to_string(1000 + (m * kRows) / kModules + kRows / kModules - 1);
    kitchen.push_back({{"Корпус", n}, {"Модульная система", "Кухня Прага"}, {"Корпус цвет", "белый"}, {"Цвет", "дуб"}});
    names.push_back(n);
  }
  const TlaxoRouterParser& list = router->parser;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        router->ClearExportModulesData();
        total = bench::PriceEach(*router, kitchen);
      },
      [&] {
        float sum = 0;
        for (const std::string& name : names) {
          for (const TlaxoCorpus& row : list.corpuses)
            if (*row.name == name) {
              sum += row.price;
              break;
            }
          for (const TlaxoFacade& row : list.facades)
            if (*row.module == name) {
              sum += row.price;
              break;
            }
        }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_TlaxoPricesA40ModuleKitchenOver3000Rows)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_TlaxoExportJoinOf2x2000Lines(benchmark::State& state) {
  ExportModulesMap first, second;
  for (int i = 0; i < kLines; ++i) {
    ExportModuleData line;
    line.name = "Модуль " + std::to_string(i);
    line.amount = 1;
    line.price = 100.0f + i;
    first["модуль " + std::to_string(i) + "::0"] = line;
    second["тарвик " + std::to_string(i) + "::0"] = line;
  }
  std::size_t size = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        const ExportModulesMap joined = TlaxoExport::Join(&first, &second);
        size = joined.size();
        benchmark::DoNotOptimize(size);
      },
      [&] {
        ExportModulesMap one;
        for (const auto& [key, line] : first) one[key] = line;
        for (const auto& [key, line] : second) one[key] = line;
        benchmark::DoNotOptimize(one);
      });
  state.counters["lines"] = static_cast<double>(size);
}
BENCHMARK(BM_TlaxoExportJoinOf2x2000Lines)->Unit(benchmark::kMillisecond)->Iterations(200);

// A kitchen of 50 modules whose carcass and facade rows lie at the lists' ends, priced through
// the router, against its floor: reading each module's parts and one hash look-up of its carcass
// and one of its facade in tables of the same rows built beforehand.
void BM_TlaxoPricesA50ModuleKitchenAgainstHashLookUps(benchmark::State& state) {
  constexpr int kKitchen = 50;
  engine::World world;
  auto* router = engine::SceneObject::Create("TlaxoДемо")->AddComponent<TlaxoRouter>();
  router->parser = PriceList();
  std::vector<PartsDictionary> kitchen;
  for (int m = 0; m < kKitchen; ++m) {
    const std::string n = "п" + std::to_string(1000 + kRows - kKitchen + m);
    kitchen.push_back({{"Корпус", n}, {"Модульная система", "Кухня Прага"}, {"Корпус цвет", "белый"}, {"Цвет", "дуб"}});
  }
  std::unordered_map<std::string, float> corpusTable, facadeTable;
  for (const TlaxoCorpus& row : router->parser.corpuses) corpusTable.emplace(*row.name + "|" + *row.color, row.price);
  for (const TlaxoFacade& row : router->parser.facades)
    facadeTable.emplace(*row.ms + "|" + *row.module + "|" + *row.color, row.price);
  state.counters["total_price"] = bench::MeasureKitchenBesideLookUps(state, *router, kitchen, corpusTable, facadeTable);
}
BENCHMARK(BM_TlaxoPricesA50ModuleKitchenAgainstHashLookUps)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

