// Speed of the web-page shops: the Mokvirs offers of one collection module over 5,000 products
// against a bare lower-case name scan of the same products, and the Nrx order of 5,000 lines
// (2,500 articles) against summing their amounts in a bare map. Inputs are built outside the
// timed region; each reports its ratio to the bare operation, run beside it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/shops/MokvirsShop.h"
#include "prices/shops/NrxShop.h"

using namespace DuduverudIzeriv;

namespace {

void BM_MokvirsOffersOver5000Products(benchmark::State& state) {
  engine::World world;
  auto* shop = engine::SceneObject::Create("MokvirsShop")->AddComponent<MokvirsShop>();
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i)
    list.push_back({{"NAME", "Шкаф Модель " + std::to_string(i)},
                    {"CATEGORIES", {{"1", {{"XML_ID", "1"}, {"NAME", "Лучик"}}}}},
                    {"OFFERS", nlohmann::json::array({{{"PRODUCT_ID", std::to_string(i)}, {"NAME", "x"}, {"PRICE", "10"}}})}});
  shop->products = ReadMokvirsProducts(list.dump());
  mokvirs::PrepareProducts(shop->products);
  PartsDictionary parts;
  parts["Корпус"] = "Шкаф модель 4999";
  parts["Модульная система"] = "Лучик";
  const std::string key = router_kit::Lower(parts["Корпус"]);
  std::size_t found = 0;
  bench::MeasureBesideBare(
      state, [&] { found += shop->GetOffers(parts).size(); },
      [&] {
        for (const MokvirsProduct& p : shop->products)
          if (router_kit::Lower(p.NAME) == key) {
            ++found;
            break;
          }
      });
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_MokvirsOffersOver5000Products)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_NrxOrderOf5000Lines(benchmark::State& state) {
  ExportModulesMap lines;
  for (int i = 0; i < 5000; ++i) {
    ExportModuleData line;
    line.article = "NRX-" + std::to_string(i % 2500);
    line.amount = 1 + i % 3;
    lines["line " + std::to_string(i)] = line;
  }
  std::size_t size = 0;
  bench::MeasureBesideBare(
      state, [&] { size += NRXShop::OrderJson(lines).size(); },
      [&] {
        std::map<std::string, long long> totals;
        for (const auto& [key, line] : lines)
          if (!line.article.empty()) totals[line.article] += line.amount;
        size += totals.size();
      });
  benchmark::DoNotOptimize(size);
}
BENCHMARK(BM_NrxOrderOf5000Lines)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
