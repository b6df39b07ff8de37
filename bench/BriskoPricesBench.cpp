// Speed of the Brisko router: pricing 1,000 module dictionaries (carcass, facade set and tabletop,
// every tenth of a changed size) over a list of 2,000 carcass rows against bare linear scans of
// the rows by code, the codes lower-cased beforehand; and listing the prices of that list
// (GetAllModulesPrice, its cache dropped before each run) against bare building of the same key
// texts. Inputs are built outside the timed region; each reports its ratio to the bare operation,
// run beside each iteration. The same for the second-generation router: pricing 1,000
// dictionaries over "опт" tables of 2,000 ordinary and 2,000 tall rows against bare linear scans
// by code, and its full dictionary of that list against bare building of its keys.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"

using namespace DuduverudIzeriv;

namespace {

constexpr int kRows = 2000;

const char* const kCollections[] = {"альта", "вега", "лира", "нова"};

// Carcass rows "шн <n>" with a facade set in each collection, and tabletops of both thicknesses.
std::string PriceList() {
  BriskoPRU3Parser list;
  list.modules.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    BriskoModule row;
    row.corpusName = "шн " + std::to_string(100 + i);
    row.corpusPrice = 1000.0f + static_cast<float>(i);
    for (int c = 0; c < 4; ++c) {
      row.facadeNames.emplace_back(kCollections[c]);
      row.facadePrices.push_back(500.0f + static_cast<float>(c));
    }
    list.modules.push_back(std::move(row));
  }
  for (int length = 300; length <= 1200; length += 100)
    for (int thickness : {26, 38}) {
      BriskoPRU3Tabletop top;
      top.titleSize = thickness;
      top.size = static_cast<float>(length);
      top.firstPrice = 1000;
      top.secondPrice = 1200;
      top.thirdPrice = 1400;
      top.fourthPrice = 1600;
      list.tabletops.push_back(top);
    }
  list.for38Colors.firstColors = {"бетон"};
  list.for26Colors.secondColors = {"дуб"};
  return list.ToJson().dump();
}

struct BriskoDictionaries {
  std::vector<PartsDictionary> parts;
  std::vector<std::string> codes;  // the row code each pricing looks up, lower case
};

BriskoDictionaries ModuleDictionaries(int count) {
  BriskoDictionaries d;
  for (int i = 0; i < count; ++i) {
    const int row = (i * 37) % kRows;
    const std::string code = "шн " + std::to_string(100 + row);
    const int width = 300 + 100 * (i % 10);
    const std::string size = std::to_string(i % 10 == 0 ? width - 50 : width) + "x850x560";
    d.parts.push_back({{"Корпус", "ШН " + std::to_string(100 + row)},
                       {"Модульная система", std::string("Кухня ") + kCollections[i % 4]},
                       {"Цвет", "Белый.png"},
                       {"Корпус цвет", "Серый.png"},
                       {"Размер", size},
                       {"СтандартныйРазмер", std::to_string(width) + "x850x560"},
                       {"AdditionalParts_Фасады нижние", "Фасад|1"},
                       {"Столешница3", std::string(i % 2 ? "Столешница 38 мм|Бетон.png|" : "Столешница 26 мм|Дуб.png|") +
                                           std::to_string(width)},
                       {"Ориентация", ""}});
    d.codes.push_back(code);
  }
  return d;
}

void BM_BriskoPricesOf1000DictionariesOver2000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("BriskoДемо")->AddComponent<BriskoPRU3>();
  if (!router->Read(PriceList())) state.SkipWithError("the price list did not read");
  const BriskoDictionaries d = ModuleDictionaries(1000);
  const std::vector<BriskoModule>& rows = router->briskoPRU3Parser->modules;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, d.parts); },
      [&] {
        float sum = 0;
        for (const std::string& code : d.codes)
          for (const BriskoModule& row : rows)
            if (row.corpusName == code) {
              sum += row.corpusPrice;
              break;
            }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["total_price"] = total;
  state.counters["lines"] = static_cast<double>(router->exportModulesData.size());
}
BENCHMARK(BM_BriskoPricesOf1000DictionariesOver2000Rows)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_BriskoListingOf2000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("BriskoДемо")->AddComponent<BriskoPRU3>();
  if (!router->Read(PriceList())) state.SkipWithError("the price list did not read");
  const BriskoPRU3Parser& list = *router->briskoPRU3Parser;
  std::size_t entries = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        router->ClearAllPrices();
        entries = router->GetAllModulesPrice().size();
        benchmark::DoNotOptimize(entries);
      },
      [&] {
        // The bare floor: the same key texts built, nothing stored.
        std::size_t length = 0;
        for (const BriskoModule& row : list.modules) {
          const std::string key = "корпус " + row.corpusName;
          length += key.size();
          for (const std::string& facade : row.facadeNames) length += (facade + " " + row.corpusName).size();
        }
        for (const BriskoPRU3Tabletop& row : list.tabletops) {
          const std::string base = "столешница " + std::to_string(row.titleSize) + "мм " +
                                   std::to_string(static_cast<int>(row.size)) + "мм";
          for (const char* category : {" 1 к", " 2 к", " 3 к", " 4 к"}) length += (base + category).size();
        }
        benchmark::DoNotOptimize(length);
      });
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_BriskoListingOf2000Rows)->Unit(benchmark::kMillisecond)->Iterations(200);

/* THE SECOND GENERATION */

// "опт" and "суперопт" tables of 2,000 ordinary and 2,000 tall rows, each row in the four
// collections; 38 mm tabletops every 100 mm.
std::string SecondGenerationList() {
  BriskoPrice2Parsing list;
  list.ClearPrices();
  for (auto* table : {&list.optModules, &list.optUpperModules, &list.superoptModules, &list.superoptUpperModules}) {
    const bool tall = table == &list.optUpperModules || table == &list.superoptUpperModules;
    table->reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      BriskoModule row;
      row.corpusName = (tall ? "пн " : "шн ") + std::to_string(100 + i);
      row.corpusPrice = 1000.0f + static_cast<float>(i);
      for (int c = 0; c < 4; ++c) {
        row.facadeNames.emplace_back(kCollections[c]);
        row.facadePrices.push_back(500.0f + static_cast<float>(c));
      }
      table->push_back(std::move(row));
    }
  }
  for (int length = 300; length <= 3000; length += 100) {
    BriskoTableTop top;
    top.titleSize = 38;
    top.size = static_cast<float>(length);
    top.firstPrice = 1000;
    top.secondPrice = 1200;
    top.firstColors = {"Бетон"};
    top.secondColors = {"Дуб"};
    list.tableTopParsing->tableTops.push_back(top);
  }
  return list.ToJson().dump();
}

void BM_Brisko2PricesOf1000DictionariesOver2000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("Brisko2Демо")->AddComponent<BriskoPriceReaderUpdater2>();
  if (!router->Read(SecondGenerationList())) state.SkipWithError("the price list did not read");
  // Half ordinary carcasses, half tall ones (found in the second table), every other with a
  // tabletop between two rows.
  std::vector<PartsDictionary> parts;
  std::vector<std::pair<std::string, bool>> codes;  // the code each pricing finds, lower case; tall
  for (int i = 0; i < 1000; ++i) {
    const int row = (i * 37) % kRows;
    const bool tall = i % 2 == 1;
    const std::string code = std::string(tall ? "пн " : "шн ") + std::to_string(100 + row);
    PartsDictionary d{{"Корпус", code}, {"Модульная система", std::string("Кухня ") + kCollections[i % 4]}, {"Цвет", "Белый"}};
    if (i % 2 == 0) {
      d["Столешница2"] = "Столешница 38мм|Бетон|" + std::to_string(350 + 10 * (i % 200));
      d["Ориентация"] = "";
    }
    parts.push_back(std::move(d));
    codes.emplace_back(code, tall);
  }
  const BriskoPrice2Parsing& list = *router->briskoPriceParsing;
  float total = 0;
  bench::MeasureBesideBare(
      state,
      [&] { total = bench::PriceEach(*router, parts); },
      [&] {
        float sum = 0;
        for (const auto& [code, tall] : codes)
          for (const BriskoModule& row : tall ? list.optUpperModules : list.optModules)
            if (row.corpusName == code) {
              sum += row.corpusPrice;
              break;
            }
        benchmark::DoNotOptimize(sum);
      });
  state.counters["total_price"] = total;
}
BENCHMARK(BM_Brisko2PricesOf1000DictionariesOver2000Rows)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_Brisko2FullDictionaryOf2000Rows(benchmark::State& state) {
  engine::World world;
  auto* router = engine::SceneObject::Create("Brisko2Демо")->AddComponent<BriskoPriceReaderUpdater2>();
  if (!router->Read(SecondGenerationList())) state.SkipWithError("the price list did not read");
  const BriskoPrice2Parsing& list = *router->briskoPriceParsing;
  std::size_t entries = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        entries = router->GetAllModulesPrice().size();
        benchmark::DoNotOptimize(entries);
      },
      [&] {
        // The bare floor: the same key texts built, nothing stored.
        std::size_t length = 0;
        const std::pair<const std::vector<BriskoModule>*, const char*> tables[] = {
            {&list.optModules, "ОПТ "},
            {&list.optUpperModules, "ОПТ Высокие "},
            {&list.superoptModules, "СУПЕРОПТ "},
            {&list.superoptUpperModules, "СУПЕРОПТ Высокие "}};
        for (const auto& [table, prefix] : tables)
          for (const BriskoModule& row : *table)
            for (const std::string& facade : row.facadeNames) length += (prefix + row.corpusName + " " + facade).size();
        benchmark::DoNotOptimize(length);
      });
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_Brisko2FullDictionaryOf2000Rows)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
