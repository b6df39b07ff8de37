// Speed of the Kwem price router: the rebuild of its list from a shop price JSON of 10,000
// elements (alone, and with the reading of the JSON's text) against a bare linear parse of the
// text; and the pricing of 1,000 parts dictionaries of the five rule groups over 10,000 modules
// against bare hash look-ups of the rows each pricing finds, built beforehand, repriced and priced
// for the first time. Inputs are built outside the timed region; each reports its ratio to the
// bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/model/KwemShopPrice.h"

using namespace DuduverudIzeriv;
using nlohmann::ordered_json;

namespace {

const char* const kColours[] = {"белый", "дуб", "серый", "графит", "бежевый"};
const char* const kSystems[] = {"Вельтина", "Ормизана", "Дронна", "Лирана"};

// A shop price JSON of `count` elements in six sections: every other element with two offers
// (its colours), the others their own offer.
std::string ShopJson(int count) {
  ordered_json sections = ordered_json::object();
  const char* const names[] = {"Корпуса для модулей МДФ", "Вельтина", "Ормизана", "Дронна", "26 мм", "Барные модули"};
  for (int s = 0; s < 6; ++s)
    sections[std::to_string(10 + s)] = {{"NAME", names[s]}, {"ID", std::to_string(10 + s)}, {"PARENT", "1"}};
  ordered_json elements = ordered_json::array();
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    const std::string name = "Модуль ШВ " + std::to_string(300 + i % 600) + "/720 №" + n;
    ordered_json e = {{"NAME", name}, {"SECTION", std::to_string(10 + i % 6)}, {"CODE", "K-" + n},
                      {"PRICE", std::to_string(1000 + i) + ".00"}};
    ordered_json offers = ordered_json::array();
    if (i % 2 == 0)
      for (int o = 0; o < 2; ++o)
        offers.push_back({{"NAME", name + " " + kColours[(i + o) % 5]},
                          {"CODE", "K-" + n + "-" + std::to_string(o)},
                          {"PRICE", std::to_string(1000 + i + o) + ".50"}});
    e["OFFERS"] = std::move(offers);
    elements.push_back(std::move(e));
  }
  return ordered_json{{"SECTIONS", std::move(sections)}, {"ELEMENT", std::move(elements)}}.dump();
}

// The bare floor of the rebuilds: one linear parse of the JSON's text into a tree.
void BareParse(const std::string& text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(text).get(root)) std::abort();
  benchmark::DoNotOptimize(root);
}

constexpr int kElements = 10000;
constexpr std::size_t kModulesOfTheShop = kElements / 2 * 2 + kElements / 2;

void BM_KwemShopImportOf10000Elements(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  const std::string text = ShopJson(kElements);
  const KwemShopPrice shop = KwemShopPrice::FromJsonText(text);
  state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
  bench::MeasureBesideBare(state, [&] { router->SetFromShopJson(shop); }, [&] { BareParse(text); });
  if (router->parser->modules.size() != kModulesOfTheShop) state.SkipWithError("the shop's offers were not all taken");
  state.counters["modules"] = static_cast<double>(router->parser->modules.size());
}
BENCHMARK(BM_KwemShopImportOf10000Elements)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shop's whole road: the JSON's text read into the shop record, then the rebuild.
void BM_KwemShopReadAndImportOf10000Elements(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  const std::string text = ShopJson(kElements);
  bench::MeasureBesideBare(
      state, [&] { router->SetFromShopJson(KwemShopPrice::FromJsonText(text)); }, [&] { BareParse(text); });
  if (router->parser->modules.size() != kModulesOfTheShop) state.SkipWithError("the shop's offers were not all taken");
}
BENCHMARK(BM_KwemShopReadAndImportOf10000Elements)->Unit(benchmark::kMillisecond)->Iterations(20);

// The width of the carcass and facade row `i`: 300 to 6,290 mm in steps of 10, five colours each.
std::string Width(int i) { return std::to_string(300 + i / 5 * 10); }

// A list of 10,000 modules: 3,000 carcasses, 3,000 facades of four module systems, 1,500
// tabletops, 1,500 bar modules, 500 facade panels and 500 ready kitchen sets.
KwemParser TenThousandModules() {
  KwemParser list;
  const auto add = [&](const std::string& section, const std::string& name, float price) {
    KwemModule& m = list.modules.emplace_back();
    m.sectionName = section;
    m.name = name;
    m.fullName = name;
    m.vendorCode = "V-" + std::to_string(list.modules.size());
    m.price = price;
  };
  for (int i = 0; i < 3000; ++i)
    add(KwemParser::kCorpusSection, "ШВ " + Width(i) + "/720 " + kColours[i % 5], 4000.0f + i);
  for (int i = 0; i < 3000; ++i) add(kSystems[i % 4], "Фасад ШВ " + Width(i) + "/720 " + kColours[i % 5], 1000.0f + i);
  for (int i = 0; i < 1500; ++i) {
    const std::string length = std::to_string(1000 + i / 5 * 10);
    const std::string colour = kColours[i % 5];
    add(i % 2 ? "26 мм" : "38 мм", "Столешница " + length + " " + colour + (i % 3 == 0 ? " радиус левый" : ""),
        2000.0f + i);
  }
  for (int i = 0; i < 1500; ++i)
    add("Барные модули", "Барный модуль БС-" + std::to_string(1000 + i) + " " + kColours[i % 5], 700.0f + i);
  for (int i = 0; i < 500; ++i)
    add("Сарвел", "Сарвел БФП-" + std::to_string(100 + i / 5) + " " + kColours[i % 5], 800.0f + i);
  for (int i = 0; i < 500; ++i)
    add("Кухни", "Кухня Сарвел " + std::to_string(100 + i / 5) + "м " + kColours[i % 5] + "/дуб", 90000.0f + i);
  return list;
}

// 1,000 dictionaries of the five rule groups, spread over the list of TenThousandModules; with
// each the names of the rows its pricing finds (normalised), which the bare floor looks up.
struct Dictionaries {
  std::vector<PartsDictionary> parts;
  std::vector<std::vector<std::string>> keys;
};
Dictionaries ThousandDictionaries() {
  Dictionaries made;
  std::vector<PartsDictionary>& parts = made.parts;
  std::vector<std::vector<std::string>>& keys = made.keys;
  for (int d = 0; d < 1000; ++d) {
    const int row = (d * 37) % 3000;
    const std::string size = Width(row);
    const std::string colour = kColours[row % 5];
    switch (d % 5) {
      case 0:
      case 1: {
        const std::string ms = kSystems[row % 4];
        parts.push_back({{"Корпус", "ШВ " + size + "х720"}, {"Модульная система", "Кухня " + ms},
                         {"Цвет", colour + " МДФ"}, {"Корпус цвет", colour + " ЛДСП"}, {"Размер", size},
                         {"AdditionalParts_Фасады верхние", "Фасад 1"}});
        keys.push_back({"шв " + size + "/720 " + colour, "фасад шв " + size + "/720 " + colour});
        break;
      }
      case 2: {
        const int top = (d * 13) % 1500;
        const std::string length = std::to_string(1000 + top / 5 * 10);
        const bool radius = top % 3 == 0;
        parts.push_back({{"Корпус", radius ? "ШНТ300Л" : "ШН 600"},
                         {"Столешница2", std::string(top % 2 ? "Столешница 26 мм" : "Столешница 38 мм") + "|" +
                                             kColours[top % 5] + "|" + length}});
        keys.push_back({"столешница " + length + " " + kColours[top % 5] + (radius ? " радиус левый" : "")});
        break;
      }
      case 3: {
        const int bar = (d * 7) % 1500;
        parts.push_back({{"Корпус", "БС-" + std::to_string(1000 + bar)}});
        keys.push_back({"барный модуль бс-" + std::to_string(1000 + bar) + " " + kColours[bar % 5]});
        break;
      }
      default: {
        const int set = (d * 11) % 500;
        if (d % 10 == 4) {
          parts.push_back({{"Корпус", "БФП-" + std::to_string(100 + set / 5)}, {"Модульная система", "Сарвел"},
                           {"Цвет", kColours[set % 5]}});
          keys.push_back({"сарвел бфп-" + std::to_string(100 + set / 5) + " " + kColours[set % 5]});
        } else {
          parts.push_back({{"Модульная система2", "Кухня Сарвел " + std::to_string(100 + set / 5) + "м"},
                           {"Фасад верх", kColours[set % 5]}, {"Фасад нижний", "дуб"}});
          keys.push_back({"кухня сарвел " + std::to_string(100 + set / 5) + "м " + kColours[set % 5] + "/дуб"});
        }
        break;
      }
    }
  }
  return made;
}

// The bare floor: one hash table of every row's normalised name, for each dictionary's rows.
std::unordered_map<std::string, float> BareTable(const KwemRouter& router, const Dictionaries& dictionaries,
                                                 benchmark::State& state) {
  std::unordered_map<std::string, float> table;
  for (const KwemModule& m : router.parser->modules) table[router_kit::Norm(*m.fullName)] = m.price;
  std::size_t missing = 0;
  for (const auto& ks : dictionaries.keys)
    for (const std::string& k : ks) missing += table.count(k) == 0;
  if (missing) state.SkipWithError("a bare key names no row");
  return table;
}

void ReportPricing(benchmark::State& state, KwemRouter& router, float total) {
  if (router.HasNotFoundModulePrice() && router.NotFoundModulePrice().NotEmpty())
    state.SkipWithError("a dictionary was not priced");
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router.exportModulesData.size());
}

void BM_KwemPricesOf1000DictionariesOver10000Modules(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  router->parser = TenThousandModules();
  const Dictionaries dictionaries = ThousandDictionaries();
  const std::unordered_map<std::string, float> table = BareTable(*router, dictionaries, state);
  // One pricing before the timing: the list's first look-up indexes it.
  bench::PriceEach(*router, dictionaries.parts);
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, dictionaries.parts); },
      [&] {
        for (const auto& ks : dictionaries.keys) bench::SumOfLookUps(table, ks);
      });
  ReportPricing(state, *router, total);
}
BENCHMARK(BM_KwemPricesOf1000DictionariesOver10000Modules)->Unit(benchmark::kMillisecond)->Iterations(100);

// The same pieces each priced for the first time: the router forgets what it kept of the pieces
// before each iteration, outside the timing (the excluded collections set anew in another order,
// which excludes the same rows), so every pricing runs the rules and the look-ups.
void BM_KwemFirstPricingsOf1000DictionariesOver10000Modules(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  router->parser = TenThousandModules();
  const Dictionaries dictionaries = ThousandDictionaries();
  const std::unordered_map<std::string, float> table = BareTable(*router, dictionaries, state);
  bench::PriceEach(*router, dictionaries.parts);
  std::vector<std::string> excluded = KwemParser::DefaultExcludedCorpusCollections();
  float total = 0;
  bench::Samples timed, bare;
  for (auto _ : state) {
    state.PauseTiming();
    std::reverse(excluded.begin(), excluded.end());
    router->ApplySettings(nlohmann::ordered_json{{"excludedCorpusCollections", excluded}});
    state.ResumeTiming();
    timed.Time([&] { total = bench::PriceEach(*router, dictionaries.parts); });
    state.PauseTiming();
    bare.Time([&] {
      for (const auto& ks : dictionaries.keys) bench::SumOfLookUps(table, ks);
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  ReportPricing(state, *router, total);
}
BENCHMARK(BM_KwemFirstPricingsOf1000DictionariesOver10000Modules)->Unit(benchmark::kMillisecond)->Iterations(100);

// The first piece priced after the price list's text was read (the router indexes the rows with
// the read, outside the timing): one dictionary of each of the five rule groups, each round after
// a read of its own, against the bare hash look-ups of the rows its pricing finds. Interleaved
// rounds, "ratio_to_bare" the median of the rounds' ratios.
void BM_KwemFirstPricingAfterAReadOf10000Modules(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  router->parser = TenThousandModules();
  const Dictionaries dictionaries = ThousandDictionaries();
  const std::unordered_map<std::string, float> table = BareTable(*router, dictionaries, state);
  std::string name;
  const std::string text = router->ToJson(name);
  bench::Samples timed, bare, ratios;
  std::size_t round = 0;
  float total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!router->Read(text)) state.SkipWithError("the list's text was not read");
    router->ClearExportModulesData();
    const std::size_t d = round++ % 5;
    state.ResumeTiming();
    const double ms = bench::TimeMs([&] { total = router->GetModulePrice(dictionaries.parts[d]); });
    state.PauseTiming();
    const double bareMs = bench::TimeMs([&] { bench::SumOfLookUps(table, dictionaries.keys[d]); });
    timed.Add(ms);
    bare.Add(bareMs);
    if (bareMs > 0) ratios.Add(ms / bareMs);
    state.ResumeTiming();
  }
  if (!router->parser->IsIndexed()) state.SkipWithError("the read did not index the rows");
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = ratios.Median();
  state.counters["total_price"] = total;
}
BENCHMARK(BM_KwemFirstPricingAfterAReadOf10000Modules)->Unit(benchmark::kMillisecond)->Iterations(50);

// The list's first look-up after a rebuild, which indexes the 10,000 modules, against the bare
// hash table of their normalised names built beside it.
void BM_KwemFirstLookUpIndexes10000Modules(benchmark::State& state) {
  const KwemParser list = TenThousandModules();
  bench::MeasureBesideBare(
      state,
      [&] {
        list.Reindex();
        benchmark::DoNotOptimize(list.GetModule("бс-1499"));
      },
      [&] {
        std::unordered_map<std::string, float> table;
        table.reserve(list.modules.size());
        for (const KwemModule& m : list.modules) table[router_kit::Norm(*m.fullName)] = m.price;
        benchmark::DoNotOptimize(table);
      });
}
BENCHMARK(BM_KwemFirstLookUpIndexes10000Modules)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
