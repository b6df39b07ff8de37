// Speed of the Gravo price router: pricing 1,000 parts dictionaries of the demo kinds (carcass
// with facade, shelf, smart cube, plinth, panel, tabletop) against bare hash look-ups of the keys
// their pricing asks, built beforehand; and reading a 5 MB price list against a bare parse of the
// same text into an ordered JSON tree. Inputs are built outside the timed region; each reports its
// ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/gravo/GravoRouter.h"

using namespace DuduverudIzeriv;
using nlohmann::ordered_json;

namespace {

// A price list with `modules` module codes (carcass and facade each) and `rows` rows of the other
// tables.
ordered_json PriceList(int modules, int rows) {
  ordered_json prices = ordered_json::object();
  for (int i = 0; i < modules; ++i) {
    prices["корпус универсальный белый шн " + std::to_string(300 + i)] = 1000 + i;
    prices["грация шн " + std::to_string(300 + i)] = 500 + i;
    prices["грация шн " + std::to_string(300 + i) + " синий"] = 650 + i;
  }
  ordered_json tabletops = ordered_json::object(), cubes = ordered_json::object(), shelves = ordered_json::object(),
               plinths = ordered_json::object(), panels = ordered_json::object();
  for (int i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    tabletops["t" + n] = {{"size", "0," + n}, {"color", "дуб"}, {"prise", 300 + i}, {"isScos", false}, {"orient", 2}};
    cubes["c" + n] = {{"name", "Смарт куб " + n}, {"size", n}, {"price", 900 + i}};
    shelves["s" + n] = {{"name", "Полка " + n}, {"shortName", "шво " + n}, {"price", 90 + i}};
    plinths["p" + n] = {{"name", "цоколь " + n}, {"price", 250 + i}};
    panels["p" + n] = {{"name", "шпм " + n}, {"price", 440 + i}};
  }
  // Built apart: a member added to an ordered object moves the members before it.
  ordered_json list = ordered_json::object();
  list["furnituresPrices"] = std::move(prices);
  list["tabletops"] = std::move(tabletops);
  list["smartCubes"] = std::move(cubes);
  list["openShelfs"] = std::move(shelves);
  list["plinths"] = std::move(plinths);
  list["panels"] = std::move(panels);
  return list;
}

struct Demo {
  std::vector<PartsDictionary> parts;
  std::vector<std::vector<std::string>> keys;  // what each pricing looks up, as stored
};

Demo DemoDictionaries(int count, int modules, int rows) {
  Demo demo;
  for (int i = 0; i < count; ++i) {
    const std::string code = std::to_string(300 + i % modules);
    const std::string row = std::to_string(i % rows);
    switch (i % 6) {
      case 0:
      case 1:
        demo.parts.push_back({{"Корпус", "ШН-" + code}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                              {"Цвет", "Синий.png"}, {"AdditionalParts_Фасады нижние", "Фасад|1"}});
        demo.keys.push_back({"корпус универсальный белый шн " + code, "грация шн " + code + " синий"});
        break;
      case 2:
        demo.parts.push_back({{"Корпус", "ШВО-" + row}, {"Модульная система", "Грация"}, {"Корпус цвет", "Белый"},
                              {"Цвет", "Дуб"}});
        demo.keys.push_back({"шво " + row});
        break;
      case 3:
        demo.parts.push_back({{"Корпус", "Смарт куб-" + row}});
        demo.keys.push_back({"смарт куб " + row});
        break;
      case 4:
        demo.parts.push_back({{"Корпус", "ШПМ-" + row}, {"Модульная система", "Грация"}, {"Цвет", "Дуб"}});
        demo.keys.push_back({"грация шпм " + row, "шпм " + row});
        break;
      default:
        demo.parts.push_back({{"Корпус", "Столешница"}, {"Столешница", "0," + row}, {"Столешница2", "Ст|Дуб.png|600"}});
        demo.keys.push_back({"столешница 0," + row + " дуб"});
        break;
    }
  }
  return demo;
}

void BM_GravoPricesOf1000DemoDictionaries(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("GravoДемо")->AddComponent<GravoRouter>();
  router->specialColor712 = {{"грация", {"синий"}}};
  router->Read(PriceList(100, 20).dump());
  const Demo demo = DemoDictionaries(1000, 100, 20);
  // The bare floor: one hash table of every key, asked for each dictionary's keys.
  std::unordered_map<std::string, float> table;
  for (const auto& [key, price] : router->GetAllModulesPrice()) table[key] = price;
  for (const auto& keys : demo.keys)
    for (const std::string& key : keys) table.emplace(key, 1.0f);
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, demo.parts); },
      [&] {
        for (const auto& keys : demo.keys) bench::SumOfLookUps(table, keys);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_GravoPricesOf1000DemoDictionaries)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_GravoReadOf5MbText(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("GravoДемо")->AddComponent<GravoRouter>();
  const std::string text = PriceList(23000, 5500).dump();
  state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
  bool read = false;
  bench::MeasureBesideBare(
      state, [&] { read = router->Read(text); },
      [&] { benchmark::DoNotOptimize(ordered_json::parse(text)); });
  if (!read) state.SkipWithError("the price text did not read");
}
BENCHMARK(BM_GravoReadOf5MbText)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
