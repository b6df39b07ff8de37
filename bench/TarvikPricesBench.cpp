// Speed of the Tarvik price router: pricing a 40-module kitchen (carcass and facade of each
// module, the tabletop pieces, a wall panel) over lists of 3,000 rows each against bare linear
// scans of those rows by name for the same look-ups; and building the goods dictionary of those
// lists against bare insertion of their names into a hash table. Inputs are built outside the
// timed region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/tarvik/TarvikRouter.h"

using namespace DuduverudIzeriv;

namespace {

constexpr int kRows = 3000;
constexpr int kModules = 40;

// Lists of kRows rows each; the kitchen's modules are spread over the whole list.
TarvikRouterParser PriceList() {
  TarvikRouterParser list;
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(1000 + i);
    list.corpuses.push_back({"ШН " + n, "белый", 1000.0f + i, "Корпус ШН " + n});
    list.facades.push_back({"Лофт", "графит софт", "ШН " + n, 500.0f + i, "Фасад ШН " + n});
    list.tabletops.push_back({"прямая", 38, std::nullopt, std::to_string(i) + ",0", 2000.0f + i, "белый", "Ст " + n});
    list.wallPanels.push_back({"Панель " + n, 1500.0f + i, "Стеновая панель " + n});
    TarvikComplexModule row;
    row.ms = "Спальни";
    row.name = "кровать " + n;
    row.price = 9000.0f + i;
    row.fullName = "Кровать " + n;
    list.complexModules.push_back(row);
  }
  return list;
}

struct Kitchen {
  std::vector<PartsDictionary> parts;
  std::vector<std::string> corpusNames, facadeNames;  // the rows each module's look-ups ask for
  std::vector<std::string> tabletopSizes, panelNames;
};

Kitchen KitchenOf40() {
  Kitchen k;
  for (int m = 0; m < kModules; ++m) {
    const std::string n = std::to_string(1000 + (m * kRows) / kModules + kRows / kModules - 1);
    k.parts.push_back({{"Корпус", "ШН " + n}, {"Модульная система", "Кухня Лофт"}, {"Корпус цвет", "Белый"},
                       {"Цвет", "Графит софт"}});
    k.corpusNames.push_back("ШН " + n);
    k.facadeNames.push_back("ШН " + n);
  }
  for (const char* piece : {"3000", "2000"}) {
    const std::string size = std::string(piece).substr(0, 1) + ",0";
    k.parts.push_back({{"Корпус", "Столешница 38 мм"}, {"Столешница", "3"}, {"Столешница2", "x"},
                       {"Столешница3", std::string("Столешница 38 мм|Белый|") + piece},
                       {"Модульная система", "Кухня Лофт"}});
    k.tabletopSizes.push_back(size);
  }
  k.parts.push_back({{"Корпус", "Стеновая панель 3000"}, {"Цвет", "Панель 3999"}});
  k.panelNames.push_back("Панель 3999");
  return k;
}

void BM_TarvikPricesA40ModuleKitchenOver3000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TarvikДемо")->AddComponent<TarvikRouter>();
  router->parser = PriceList();
  const Kitchen kitchen = KitchenOf40();
  const TarvikRouterParser& list = *router->parser;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        router->ClearExportModulesData();
        total = bench::PriceEach(*router, kitchen.parts);
      },
      [&] {
        // The same look-ups as bare scans of the rows, comparing the rows' names as stored.
        float sum = 0;
        for (std::size_t m = 0; m < kitchen.corpusNames.size(); ++m) {
          for (const TarvikCorpus& row : list.corpuses)
            if (*row.name == kitchen.corpusNames[m]) {
              sum += row.price;
              break;
            }
          for (const TarvikFacade& row : list.facades)
            if (*row.module == kitchen.facadeNames[m]) {
              sum += row.price;
              break;
            }
        }
        for (const std::string& size : kitchen.tabletopSizes)
          for (const TarvikTabletop& row : list.tabletops)
            if (*row.size == size) {
              sum += row.price;
              break;
            }
        for (const std::string& name : kitchen.panelNames)
          for (const TarvikWallPanel& row : list.wallPanels)
            if (*row.name == name) {
              sum += row.price;
              break;
            }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_TarvikPricesA40ModuleKitchenOver3000Rows)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_TarvikGoodsOf3000RowLists(benchmark::State& state) {
  TarvikRouterParser list = PriceList();
  std::vector<std::string> names;
  for (const TarvikCorpus& row : list.corpuses) names.push_back("корпус " + *row.name);
  for (const TarvikFacade& row : list.facades) names.push_back(*row.ms + " " + *row.module + " " + *row.color);
  for (const TarvikTabletop& row : list.tabletops)
    names.push_back("столешница 38 " + *row.size + " " + *row.color + " " + *row.type);
  for (const TarvikWallPanel& row : list.wallPanels) names.push_back(*row.fullName);
  for (const TarvikComplexModule& row : list.complexModules) names.push_back(*row.fullName);
  std::size_t size = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        list.ClearAllGoods();
        size = list.GetAllGoods().size();
        benchmark::DoNotOptimize(size);
      },
      [&] {
        std::unordered_map<std::string, float> goods;
        goods.reserve(names.size());
        for (const std::string& name : names) goods[name] = 1.0f;
        benchmark::DoNotOptimize(goods.size());
      });
  state.counters["goods"] = static_cast<double>(size);
}
BENCHMARK(BM_TarvikGoodsOf3000RowLists)->Unit(benchmark::kMillisecond)->Iterations(50);

// A kitchen of 50 modules whose carcass and facade rows lie at the lists' ends (the last row
// among them), priced through the router, against its floor: reading each module's parts and one
// hash look-up of its carcass and one of its facade in tables of the same rows built beforehand.
void BM_TarvikPricesA50ModuleKitchenAgainstHashLookUps(benchmark::State& state) {
  constexpr int kKitchen = 50;
  engine::World world;
  auto* router = engine::SceneObject::Create("TarvikДемо")->AddComponent<TarvikRouter>();
  router->parser = PriceList();
  std::vector<PartsDictionary> kitchen;
  for (int m = 0; m < kKitchen; ++m) {
    const std::string n = std::to_string(1000 + kRows - kKitchen + m);
    kitchen.push_back({{"Корпус", "ШН " + n}, {"Модульная система", "Кухня Лофт"}, {"Корпус цвет", "Белый"},
                       {"Цвет", "Графит софт"}});
  }
  std::unordered_map<std::string, float> corpusTable, facadeTable;
  for (const TarvikCorpus& row : router->parser->corpuses) corpusTable.emplace(*row.name + "|" + *row.color, row.price);
  for (const TarvikFacade& row : router->parser->facades)
    facadeTable.emplace(*row.ms + "|" + *row.module + "|" + *row.color, row.price);
  state.counters["total_price"] = bench::MeasureKitchenBesideLookUps(state, *router, kitchen, corpusTable, facadeTable);
}
BENCHMARK(BM_TarvikPricesA50ModuleKitchenAgainstHashLookUps)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
