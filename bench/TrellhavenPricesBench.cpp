// Speed of the Trellhaven price router: pricing a bed over a list of 3,000 facade, corpus and
// table rows against a bare linear scan of those rows by name; and the import of a Halvorkasten
// shop catalog of 5,000 corpus and facade elements (alone, and with the reading of the catalog's
// text) against a bare linear parse of the catalog's text.
// Inputs are built outside the timed region; each reports its ratio to the bare operation, run
// beside each iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/model/HalvorkastenShopPrice.h"

using namespace DuduverudIzeriv;
using nlohmann::ordered_json;

namespace {

constexpr const char* kBed = "Кровать Нестра 1600";
constexpr int kPricings = 1000;

// 1,000 rows of each: facades, corpuses, tables; the bed's table row the last row of the list.
TrellhavenParser2 ThreeThousandRows() {
  TrellhavenParser2 list;
  for (int i = 0; i < 1000; ++i) {
    const std::string n = std::to_string(i);
    TrellhavenFacade& f = list.facades.emplace_back();
    f.moduleName = "ШВ " + n;
    f.color = "белый";
    f.facadeName = "илви";
    f.price = 100.0f + i;
    TrellhavenCorpus2& c = list.corpuses.emplace_back();
    c.name = "шв " + n;
    c.color = "белый";
    c.price = 1000.0f + i;
    TrellhavenTable& t = list.tables.emplace_back();
    t.name = i == 999 ? std::string(kBed) : "Стол СТ-" + n;
    t.color = i == 999 ? std::string("дуб харбель/белый") : std::string("белый");
    t.price = i == 999 ? 24500.0f : 5000.0f + i;
    t.tail.fullName = *t.name;
  }
  return list;
}

void BM_TrellhavenBedPricedOver3000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TrellhavenДемо")->AddComponent<TrellhavenRouter2>();
  const TrellhavenParser2 list = ThreeThousandRows();
  router->Read(list.ToJson().dump());
  const PartsDictionary bed = {{"Корпус", kBed}, {"Модульная система", "Спальни"}};
  // The bare floor: the 3,000 rows' names in list order, scanned for the bed's name.
  std::vector<std::string> names;
  for (const auto& f : list.facades) names.push_back(*f.moduleName);
  for (const auto& c : list.corpuses) names.push_back(*c.name);
  for (const auto& t : list.tables) names.push_back(*t.name);
  const std::string wanted = kBed;
  float price = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        float sum = 0;
        for (int i = 0; i < kPricings; ++i) sum += router->GetModulePrice(bed);
        price = sum / kPricings;
        benchmark::DoNotOptimize(sum);
      },
      [&] {
        std::size_t found = 0;
        for (int i = 0; i < kPricings; ++i)
          for (std::size_t r = 0; r < names.size(); ++r)
            if (names[r] == wanted) {
              found += r;
              break;
            }
        benchmark::DoNotOptimize(found);
      });
  state.counters["price"] = price;
  if (price != 24500.0f) state.SkipWithError("the bed was not priced from its row");
}
BENCHMARK(BM_TrellhavenBedPricedOver3000Rows)->Unit(benchmark::kMillisecond)->Iterations(50);

// A shop catalog with the modular kitchens of the collection: a corpus and a facade section below
// the kitchens, 2,500 elements in each, and another collection's section beside them.
std::string ShopCatalog(int elements) {
  ordered_json sections = ordered_json::object();
  sections["1"] = {{"NAME", "Кухни модульные Дунвик"}, {"ID", "10"}, {"PARENT", "0"}};
  sections["2"] = {{"NAME", "Корпуса"}, {"ID", "11"}, {"PARENT", "10"}};
  sections["3"] = {{"NAME", "Фасады"}, {"ID", "12"}, {"PARENT", "10"}};
  sections["4"] = {{"NAME", "Кухни модульные Люмо"}, {"ID", "20"}, {"PARENT", "0"}};
  ordered_json items = ordered_json::object();
  const char* colours[] = {"белый", "серый", "бежевый", "графит"};
  for (int i = 0; i < elements; ++i) {
    const std::string n = std::to_string(i);
    const std::string size = std::to_string(300 + (i / 2) % 600);
    const std::string colour = colours[i % 4];
    const bool corpus = i % 2 == 0;
    const std::string name = corpus ? "Корпус " + colour + " ШВ/ШН-" + size + " (премьер)"
                                    : "Фасад Дунвик Илви ШВ/ШН " + size + " (" + colour + ")";
    items["e" + n] = {{"ID", "E" + n},          {"NAME", name},          {"SECTION", corpus ? "11" : "12"},
                      {"PRICE", std::to_string(1000 + i) + ".50"}, {"QUANTITY", "3"}, {"PICTURE", ""},
                      {"DESCRIPTION", "Описание товара " + n},  {"COLOR", colour}};
  }
  ordered_json catalog = ordered_json::object();
  catalog["SECTIONS"] = std::move(sections);
  catalog["ELEMENT"] = std::move(items);
  return catalog.dump();
}

// The bare floor of both: one linear parse of the catalog's text into a tree.
void BareParse(const std::string& text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(text).get(root)) std::abort();
  benchmark::DoNotOptimize(root);
}

void BM_TrellhavenShopImportOf5000Elements(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TrellhavenДемо")->AddComponent<TrellhavenRouter2>();
  const std::string text = ShopCatalog(5000);
  const std::optional<HalvorkastenShopPrice> part = HalvorkastenShopPrice::FromJsonText(text).GetTrellhaven();
  state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
  bench::MeasureBesideBare(state, [&] { router->SetFromShopJson(part); }, [&] { BareParse(text); });
  state.counters["corpus_rows"] = static_cast<double>(router->parser.corpuses.size());
  state.counters["facade_rows"] = static_cast<double>(router->parser.facades.size());
  if (router->parser.corpuses.size() != 5000 || router->parser.facades.size() != 5000)
    state.SkipWithError("the catalog's rows were not all imported");
}
BENCHMARK(BM_TrellhavenShopImportOf5000Elements)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shop's whole road: the catalog's text read, its kitchens' part taken, the import.
void BM_TrellhavenShopReadAndImportOf5000Elements(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("TrellhavenДемо")->AddComponent<TrellhavenRouter2>();
  const std::string text = ShopCatalog(5000);
  bench::MeasureBesideBare(
      state, [&] { router->SetFromShopJson(HalvorkastenShopPrice::FromJsonText(text).GetTrellhaven()); },
      [&] { BareParse(text); });
  if (router->parser.corpuses.size() != 5000) state.SkipWithError("the catalog's rows were not all imported");
}
BENCHMARK(BM_TrellhavenShopReadAndImportOf5000Elements)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
