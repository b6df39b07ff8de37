// Speed of the Vrenka and Zelto integrations: Vrenka's estimate table of 5,000 nomenclature lines
// (ConvertPricesToTableJson, with its whole-number price columns under the markup and the total
// row) against a bare JSON write of the same cells; and Zelto's pricing of 1,000 parts
// dictionaries (kitchen carcass with facade, collection module, small furniture) over tables of
// 3,000 rows each against bare linear scans by name for the same rows. Inputs are built outside
// the timed region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/vrenka/VrenkaExport.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/factories/zelto/ZeltoRouter.h"

using namespace DuduverudIzeriv;

namespace {

void BM_VrenkaTableOf5000Lines(benchmark::State& state) {
  engine::World world;
  auto* exporter = engine::SceneObject::Create("VrenkaExport")->AddComponent<VrenkaExport>();
  auto* router = engine::SceneObject::Create("VrenkaДемо")->AddComponent<VrenkaRouter>();
  router->SetMarkup(12);
  exporter->vrenkaRouter = router;
  ExportLines lines;
  for (int i = 0; i < 5000; ++i) {
    ExportModuleData line;
    line.name = "Шкаф двухстворчатый 2С " + std::to_string(i);
    line.vendorCode = "ВР-" + std::to_string(100000 + i);
    line.amount = 1 + i % 4;
    line.price = (1500.0f + static_cast<float>(i)) * static_cast<float>(line.amount);
    lines.emplace_back(std::to_string(i), line);
  }
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(exporter->ConvertPricesToTableJson(lines)); },
      [&] {
        // The same cells, their numbers computed alike, written as bare JSON rows.
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& [key, line] : lines) {
          const float marked = router->GetPriceWithMarkup(line.price, router->Markup());
          const float amount = static_cast<float>(line.amount);
          rows.push_back({line.vendorCode, line.name, std::to_string(line.amount),
                          std::to_string(static_cast<std::int64_t>(line.price / amount)),
                          std::to_string(static_cast<std::int64_t>(marked / amount)),
                          std::to_string(static_cast<std::int64_t>(marked))});
        }
        benchmark::DoNotOptimize(rows.dump());
      });
}
BENCHMARK(BM_VrenkaTableOf5000Lines)->Unit(benchmark::kMillisecond)->Iterations(20);

struct ZeltoDemo {
  std::vector<PartsDictionary> parts;
  // Per dictionary the rows its pricing finds: {table, name as stored}; 0 carcass, 1 facade, 2 module.
  std::vector<std::vector<std::pair<int, std::string>>> rows;
};

void BM_ZeltoPricesOf1000Dictionaries(benchmark::State& state) {
  constexpr int kRows = 3000;
  constexpr int kCategories = 30;
  engine::World world;
  auto* router = engine::SceneObject::Create("ZeltoДемо")->AddComponent<ZeltoRouter>();
  ZeltoRouterParser list;
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i);
    ZeltoCorpus carcass;
    carcass.name = "мшн " + n;
    carcass.color = "белый";
    carcass.fullName = "Шкаф нижний " + n;
    carcass.price = 1000.0f + static_cast<float>(i);
    list.corpuses->push_back(carcass);
    ZeltoFacade facade;
    facade.ms = "алва";
    facade.name = "мшн " + n;
    facade.color = "дуб сонома";
    facade.fullName = "Фасад " + n;
    facade.price = 500.0f + static_cast<float>(i);
    list.facades->push_back(facade);
    ZeltoCorpusModule module;
    module.category = "спальня " + std::to_string(i % kCategories);
    module.name = "модуль " + n + " дуб";
    module.fullName = "Модуль " + n;
    module.price = 700.0f + static_cast<float>(i);
    list.corpusModules->push_back(module);
  }
  router->parser = list;
  router->parser->Reindex();
  ZeltoDemo demo;
  for (int i = 0; i < 1000; ++i) {
    const int row = (i * 7919) % kRows;
    const std::string n = std::to_string(row);
    switch (i % 3) {
      case 0:
        demo.parts.push_back({{"Корпус", "МШН " + n}, {"Модульная система", "Кухня Алва"}, {"Цвет", "Дуб сонома"},
                              {"Корпус цвет", "Белый"}, {"НазваниеКаталога", "Кухни Zelto"},
                              {"AdditionalParts_Фасады нижние", "Фасад|1"}});
        demo.rows.push_back({{0, "мшн " + n}, {1, "мшн " + n}});
        break;
      case 1:
        demo.parts.push_back({{"Корпус", "Модуль " + n}, {"Модульная система", "Спальня " + std::to_string(row % kCategories)},
                              {"Цвет", "Дуб"}, {"Корпус цвет", "Дуб"}});
        demo.rows.push_back({{2, "модуль " + n + " дуб"}});
        break;
      default:
        demo.parts.push_back({{"Корпус", "МШН " + n}, {"Модульная система", "Кухня Алва"}, {"Цвет", "Дуб сонома"},
                              {"Корпус цвет", "Белый"}, {"НазваниеКаталога", "Кухни Zelto"}});
        demo.rows.push_back({{0, "мшн " + n}});
        break;
    }
  }
  const ZeltoRouterParser& p = *router->parser;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, demo.parts); },
      [&] {
        float sum = 0;
        for (const auto& wanted : demo.rows)
          for (const auto& [table, name] : wanted) {
            const auto scan = [&](const auto& rows) {
              for (const auto& r : rows)
                if (*r.name == name) return r.price;
              return 0.0f;
            };
            sum += table == 0 ? scan(*p.corpuses) : table == 1 ? scan(*p.facades) : scan(*p.corpusModules);
          }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_ZeltoPricesOf1000Dictionaries)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
