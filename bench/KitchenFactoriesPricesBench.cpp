// Speed of the Mavrenstock and Vevuviv Kelvadrino price routers: Mavrenstock's look-up of a
// special module among 2,000 against a bare linear scan of their codes for the same names, and
// Kelvadrino's pricing of 1,000 parts dictionaries over a list of 20,000 rows against bare hash
// look-ups of the keys those pricings ask, built beforehand. Inputs are built outside the timed
// region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"

using namespace DuduverudIzeriv;

namespace {

void BM_MavrenstockFindSpecModuleOf2000(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("MavrenstockДемо")->AddComponent<MavrenstockRouter>();
  // 2,000 modules, every other one bound to a gola module system, read as the download reads them.
  std::string file = "[";
  for (int i = 0; i < 2000; ++i) {
    if (i) file += ",";
    file += R"({"name": "ШН )" + std::to_string(i) + R"(", "ms": )" + (i % 2 ? R"("Gola Лофт")" : "null") +
            R"(, "elements": [{"name": "шн 600"}]})";
  }
  file += "]";
  if (!router->SpecModulesFromJson(file)) state.SkipWithError("the special modules did not read");
  // The names asked, spread over the list, as the rules ask them: lower case, trimmed.
  std::vector<std::pair<std::string, std::string>> asked;
  for (int i = 0; i < 200; ++i) {
    const int n = (i * 37) % 2000;
    asked.emplace_back("шн " + std::to_string(n), n % 2 ? "gola лофт" : "");
  }
  // The bare floor: the same codes, normalised beforehand, scanned for each name.
  std::vector<std::pair<std::string, std::string>> codes;
  for (int i = 0; i < 2000; ++i) codes.emplace_back("шн " + std::to_string(i), i % 2 ? "gola лофт" : "");
  std::size_t found = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        std::size_t hits = 0;
        for (const auto& [name, ms] : asked) hits += router->FindSpecModule(name, ms) != nullptr;
        found = hits;
        benchmark::DoNotOptimize(hits);
      },
      [&] {
        std::size_t hits = 0;
        for (const auto& [name, ms] : asked)
          for (const auto& [code, system] : codes)
            if (code == name && system == ms) {
              ++hits;
              break;
            }
        benchmark::DoNotOptimize(hits);
      });
  if (found != asked.size()) state.SkipWithError("a special module was not found");
}
BENCHMARK(BM_MavrenstockFindSpecModuleOf2000)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_KelvadrinoPricesOf1000DictionariesOver20000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KelvadrinoДемо")->AddComponent<VevuvivKelvadrinoRouter>();
  VevuvivKelvadrinoParser list;
  for (int i = 0; i < 20000; ++i) {
    VevuvivKelvadrinoModule row;
    const std::string n = std::to_string(i);
    row.ms = "коллекция " + std::to_string(i % 50);
    row.name = "изделие " + n;
    row.fullName = "Изделие " + n;
    row.article = "A-" + n;
    row.price = 100.0f + static_cast<float>(i);
    row.retailPrice = 150.0f + static_cast<float>(i);
    list.modules.push_back(std::move(row));
  }
  for (int i = 0; i < 200; ++i) {
    VevuvivKelvadrinoModule picture;
    picture.ms = "интерьерные картины";
    picture.name = "картина " + std::to_string(300 + i) + "х" + std::to_string(400 + i);
    picture.fullName = *picture.name;
    picture.price = 2000;
    picture.retailPrice = 3000;
    list.modules.push_back(std::move(picture));
  }
  if (!router->Read(list.ToJson().dump())) state.SkipWithError("the price list did not read");
  router->MSAliasesFromJson(R"([{"ms": "коллекция люкс", "alias": "коллекция 1"}])");
  router->SpecModulesFromJson(R"([{"name": "набор", "moduleSystems": ["коллекция 2"],
      "elements": [{"name": "изделие 2"}, {"name": "изделие 52", "amount": 2}]}])");
  // 1,000 dictionaries: plain items, pictures by their size, items of an aliased collection.
  std::vector<PartsDictionary> parts;
  std::vector<std::vector<std::string>> keys;
  for (int i = 0; i < 1000; ++i) {
    const int row = (i * 97) % 20000;
    switch (i % 4) {
      case 0:
      case 1:
        parts.push_back({{"Корпус", "Изделие " + std::to_string(row)},
                         {"Модульная система", "Коллекция " + std::to_string(row % 50)},
                         {"Цвет", "Белый"}});
        keys.push_back({"коллекция " + std::to_string(row % 50) + " изделие " + std::to_string(row)});
        break;
      case 2: {
        const int p = i % 200;
        parts.push_back({{"Корпус", "Картина Лес"}, {"Модульная система", "Декор"},
                         {"Размер", std::to_string(300 + p) + "x" + std::to_string(400 + p)}});
        keys.push_back({"интерьерные картины картина " + std::to_string(300 + p) + "х" + std::to_string(400 + p)});
        break;
      }
      default:
        parts.push_back({{"Корпус", "Изделие 1"}, {"Модульная система", "Коллекция Люкс"}});
        keys.push_back({"коллекция 1 изделие 1"});
        break;
    }
  }
  // The bare floor: one hash table of every row's key, asked for each dictionary's keys.
  std::unordered_map<std::string, float> table;
  for (const VevuvivKelvadrinoModule& row : router->Parser().modules) table[*row.ms + " " + *row.name] = row.retailPrice;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, parts); },
      [&] {
        for (const auto& ks : keys) bench::SumOfLookUps(table, ks);
      });
  if (router->HasNotFoundModulePrice() && router->NotFoundModulePrice().NotEmpty())
    state.SkipWithError("a dictionary was not priced");
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_KelvadrinoPricesOf1000DictionariesOver20000Rows)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
