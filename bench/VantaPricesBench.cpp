// Speed of the Vanta price router and its exporter: pricing 1,000 carcass-module dictionaries over
// a price list of 20,000 module keys against bare hash look-ups of the keys their pricing composes,
// built beforehand; and laying out the order table of 5,000 lines against a bare JSON write of the
// same cells, their texts made beforehand. Inputs are built outside the timed region; each reports
// its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/vanta/VantaExport.h"
#include "prices/factories/vanta/VantaRouter.h"

using namespace DuduverudIzeriv;
using nlohmann::ordered_json;

namespace {

constexpr int kModules = 20000;

const char* const kColours[] = {"белый глянец", "дуб сонома", "серый", "венге", "бетон"};
const char* const kTextures[] = {"Белый_глянец.png", "Дуб_сонома.png", "Серый.png", "Венге.png", "Бетон.png"};

// Module codes "шн-<n>" of the collection «Милана»: one key per code and facade colour, the
// carcass white.
std::string PriceList() {
  VantaParser list;
  list.modules.reserve(kModules);
  for (int i = 0; i < kModules; ++i) {
    VantaKitchenModule row;
    row.fullName = "Шкаф ШН-" + std::to_string(i / 5);
    row.fullDescription = kColours[i % 5];
    row.price = 1000.0f + static_cast<float>(i);
    row.secondCode = "VN-" + std::to_string(i);
    list.modules["милана шн-" + std::to_string(i / 5) + " белый " + kColours[i % 5]] = row;
  }
  return list.ToJson().dump();
}

struct Dictionaries {
  std::vector<PartsDictionary> parts;
  std::vector<std::string> keys;  // the key each pricing looks up, as stored
};

Dictionaries CarcassDictionaries(int count) {
  Dictionaries d;
  for (int i = 0; i < count; ++i) {
    const int module = (i * 37) % kModules;
    const std::string code = std::to_string(module / 5);
    d.parts.push_back({{"Корпус", "ШН-" + code},
                       {"Модульная система", "Кухня Милана"},
                       {"Цвет", kTextures[module % 5]},
                       {"Корпус цвет", "Белый.png"},
                       {"Размер", "600x320x720"}});
    d.keys.push_back("милана шн-" + code + " белый " + kColours[module % 5]);
  }
  return d;
}

void BM_VantaPricesOf1000Dictionaries(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("VantaДемо")->AddComponent<VantaRouter>();
  router->colorAliases = {{"белый глянец", "белыйглянец"}, {"дуб сонома", "дубсонома"}};
  if (!router->Read(PriceList())) state.SkipWithError("the price list did not read");
  const Dictionaries d = CarcassDictionaries(1000);
  std::unordered_map<std::string, float> table;
  for (const auto& [key, row] : router->parser->modules) table.emplace(key, row.price);
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, d.parts); },
      [&] {
        bench::SumOfLookUps(table, d.keys);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_VantaPricesOf1000Dictionaries)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_VantaTableOf5000Lines(benchmark::State& state) {
  engine::World world;
  auto* exporter = engine::SceneObject::Create("VantaExport")->AddComponent<VantaExport>();
  ExportLines lines;
  for (int i = 0; i < 5000; ++i) {
    ExportModuleData line;
    line.name = "Шкаф навесной ШН-" + std::to_string(i);
    line.color = std::string("Корпус белый, фасад ") + kColours[i % 5];
    line.article = "VN-" + std::to_string(i);
    line.amount = 1 + i % 3;
    line.price = 1000.5f * static_cast<float>(line.amount);
    lines.emplace_back(std::to_string(i), std::move(line));
  }
  // The bare floor: the same cells, their texts made beforehand, written as one JSON tree.
  std::vector<std::vector<std::pair<int, std::string>>> cells;
  for (const auto& [key, line] : lines)
    cells.push_back({{2, line.name},
                     {4, line.color},
                     {5, line.article},
                     {10, engine::NumberFormat::ToText(line.price / static_cast<float>(line.amount))},
                     {11, std::to_string(line.amount)},
                     {12, engine::NumberFormat::ToText(line.price)}});
  std::size_t size = 0;
  bench::MeasureBesideBare(
      state, [&] { size = exporter->ConvertPricesToTableJson(lines).size(); },
      [&] {
        ordered_json rows = ordered_json::array();
        int number = 10;
        for (const auto& row : cells) {
          ordered_json written = ordered_json::array();
          for (const auto& [column, value] : row) written.push_back({{"value", value}, {"columnNumber", column}});
          rows.push_back({{"exportModuleCells", std::move(written)}, {"rowNumber", number++}});
        }
        benchmark::DoNotOptimize(ordered_json{{"rows", std::move(rows)}}.dump());
      });
  state.counters["kilobytes"] = static_cast<double>(size) / 1e3;
}
BENCHMARK(BM_VantaTableOf5000Lines)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
