// Speed of the Trellhaven kitchen rules: pricing a kitchen of 12 modules (one of them a special
// module) over lists of 3,000 facade and 3,000 corpus rows, against bare linear scans of the same
// rows by code; and the special-module test of 10,000 carcass texts against a bare find of one
// code in each. Inputs are built outside the timed region; each reports its ratio to the bare
// operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/factories/trellhaven/TrellhavenSpecialModule.h"

using namespace DuduverudIzeriv;

namespace {

constexpr int kModules = 12;

// 3,000 rows in each list; the kitchen's rows are the last ones.
TrellhavenParser2 KitchenList() {
  TrellhavenParser2 list;
  for (int i = 0; i < 3000; ++i) {
    const bool ours = i >= 3000 - kModules;
    const std::string code = ours ? "шн " + std::to_string(100 + (i - (3000 - kModules))) : "шх " + std::to_string(i);
    TrellhavenFacade& f = list.facades.emplace_back();
    f.moduleName = code;
    f.facadeName = "кира";
    f.color = "дуб";
    f.price = 100.0f;
    f.tail.fullName = "Фасад " + code;
    TrellhavenCorpus2& c = list.corpuses.emplace_back();
    c.name = i == 2999 ? std::string("швп 600") : code;
    c.color = "белый";
    c.price = 1000.0f;
    c.tail.fullName = "Корпус " + code;
  }
  return list;
}

std::vector<PartsDictionary> Kitchen() {
  std::vector<PartsDictionary> modules;
  for (int m = 0; m < kModules; ++m) {
    const std::string code = m == kModules - 1 ? std::string("П1 600") : "ШН " + std::to_string(100 + m);
    modules.push_back({{"Корпус", code}, {"Корпус цвет", "Белый"}, {"Цвет", "Дуб"},
                       {"Модульная система", "Кухня Кира"}, {"AdditionalParts_Фасады нижние", "Фасад"}});
  }
  return modules;
}

void BM_TrellhavenKitchenOf12ModulesOver3000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TrellhavenКухня")->AddComponent<TrellhavenRouter2>();
  const TrellhavenParser2 list = KitchenList();
  router->Read(list.ToJson().dump());
  const std::vector<PartsDictionary> kitchen = Kitchen();
  std::vector<std::string> codes;
  for (int m = 0; m < kModules; ++m) codes.push_back(m == kModules - 1 ? "швп 600" : "шн " + std::to_string(100 + m));
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        router->ClearExportModulesData();
        total = bench::PriceEach(*router, kitchen);
      },
      [&] {
        // The bare floor: each module's code looked for in the facades, then in the corpuses.
        std::size_t found = 0;
        for (const std::string& code : codes) {
          for (std::size_t r = 0; r < list.facades.size(); ++r)
            if (*list.facades[r].moduleName == code) {
              found += r;
              break;
            }
          for (std::size_t r = 0; r < list.corpuses.size(); ++r)
            if (*list.corpuses[r].name == code) {
              found += r;
              break;
            }
        }
        benchmark::DoNotOptimize(found);
      });
  state.counters["total"] = total;
  if (total <= 11 * 1100.0f) state.SkipWithError("the kitchen was not priced from its rows");
}
BENCHMARK(BM_TrellhavenKitchenOf12ModulesOver3000Rows)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TrellhavenIsSpecialModuleOf10000Texts(benchmark::State& state) {
  std::vector<TrellhavenSpecialModule> modules;
  std::vector<std::string> texts;
  for (int i = 0; i < 10000; ++i) {
    const std::string text = (i % 50 == 0 ? "п1 600 " : "шн ") + std::to_string(i) + " корпус кухни кира";
    texts.push_back(text);
    modules.emplace_back("кира", text, "белый", "дуб", i % 2 == 0, "серый", "графит");
  }
  std::size_t special = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        std::size_t n = 0;
        for (const auto& m : modules) n += m.isSpecialModule() ? 1 : 0;
        special = n;
        benchmark::DoNotOptimize(n);
      },
      [&] {
        std::size_t n = 0;
        for (const auto& t : texts) n += t.find("п1 600") != std::string::npos ? 1 : 0;
        benchmark::DoNotOptimize(n);
      });
  state.counters["special"] = static_cast<double>(special);
  if (special != 200) state.SkipWithError("the special modules were not told apart");
}
BENCHMARK(BM_TrellhavenIsSpecialModuleOf10000Texts)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
