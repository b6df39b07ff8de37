// Speed of the online-shop platform's price router: GetModulePrice of 1,000 modules over a mapper
// table of 10,000 entries and 1,000 products against a bare hash look-up of the same normalised
// keys, and the merge of four product pages of 250 against a bare insertion by id. Inputs are
// built outside the timed region; each reports its ratio to the bare operation, run beside it.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/shops/InSalesRouter.h"

using namespace DuduverudIzeriv;

namespace {

// Makes count products with ids first to first + count - 1, so neighbouring ranges share no id.
// Each has one variant, whose id is ten times the product's: product 7 gets variant 70, article
// ART-7 and the price text "1007.5".
std::vector<InSalesProduct> Products(int first, int count) {
  std::vector<InSalesProduct> products;
  for (int i = first; i < first + count; ++i) {
    InSalesProduct p;
    p.id = i;
    p.title = "Товар " + std::to_string(i);
    InSalesProductVariant v;
    v.id = i * 10;
    v.sku = "ART-" + std::to_string(i);
    v.price = std::to_string(1000 + i) + ".5";
    p.variants.push_back(v);
    products.push_back(std::move(p));
  }
  return products;
}

void BM_ModulePriceOver10000Entries(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("Router")->AddComponent<InSalesRouter>();
  std::vector<NrxFullMapperData> table;
  for (int i = 0; i < 10000; ++i) {
    NrxFullMapperData d;
    // The remainder and the quotient by 2,500 pair each of 2,500 names with each of four systems,
    // so no pair repeats. Entry 2,501 is name 1 in system 1 with article ART-501; ten entries
    // share each article, and Products(0, 1000) covers them all.
    d.moduleOrigin = "Модуль нижний " + std::to_string(i % 2500);
    d.facadeOrigin = "Система " + std::to_string(i / 2500);
    d.color = "Белый";
    d.nrxMapperData.article = "ART-" + std::to_string(i % 1000);
    table.push_back(std::move(d));
  }
  router->SetMapperData(table);
  router->MergeProductsById(Products(0, 1000));
  std::vector<PartsDictionary> asked;
  // 7 and 2,500 have no common factor, so the 1,000 names asked are all different. They start in
  // lower case while the table's start with a capital, so a match depends on normalising.
  for (int i = 0; i < 1000; ++i)
    asked.push_back({{"Корпус", "модуль нижний " + std::to_string((i * 7) % 2500)},
                     {"Модульная система", "Система " + std::to_string(i % 4)},
                     {"Цвет", "Белый"}});
  std::unordered_map<std::string, float> bare;
  for (const NrxFullMapperData& d : table) bare.emplace(InSalesNorm(*d.moduleOrigin) + "|" + InSalesLower(*d.facadeOrigin), 1.0f);
  float sum = 0;
  bench::MeasureBesideBare(
      state,
      [&] { sum += bench::PriceEach(*router, asked); },
      [&] {
        float found = 0;
        // The keys are normalised again on every pass, so the bare side pays for that as well as
        // for the hash look-up.
        for (const PartsDictionary& parts : asked) {
          const auto it = bare.find(InSalesNorm(parts.at("Корпус")) + "|" + InSalesLower(parts.at("Модульная система")));
          if (it != bare.end()) found += it->second;
        }
        benchmark::DoNotOptimize(found);
      });
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ModulePriceOver10000Entries)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MergeFourPagesOf250(benchmark::State& state) {
  engine::World world;
  std::vector<std::vector<InSalesProduct>> pages;
  // The pages hold ids 0-249, 250-499, 500-749 and 750-999, so every product merged is a new one.
  for (int p = 0; p < 4; ++p) pages.push_back(Products(p * 250, 250));
  bench::MeasureBesideBare(
      state,
      [&] {
        // A new router for each run keeps the merge starting from empty; a reused one would
        // already hold all 1,000 ids. Its object is destroyed at the end so that routers do not
        // pile up in the world.
        auto* router = engine::SceneObject::Create("Router")->AddComponent<InSalesRouter>();
        for (const auto& page : pages) router->MergeProductsById(page);
        benchmark::DoNotOptimize(router->InSalesProducts().size());
        engine::Object::DestroyImmediate(&router->GetSceneObject());
      },
      [&] {
        std::unordered_map<std::int64_t, InSalesProduct> byId;
        for (const auto& page : pages)
          for (const InSalesProduct& product : page) byId.try_emplace(product.id, product);
        benchmark::DoNotOptimize(byId.size());
      });
}
BENCHMARK(BM_MergeFourPagesOf250)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
