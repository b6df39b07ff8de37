// Reading a 5,000-item furniture catalog file against a bare JSON parse of the same bytes, and
// pricing 1,000 placed pieces with chosen additional parts. The text is made before any timing;
// both bare parses run beside each iteration, and the ratios set the medians against each other.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "catalog/model/Catalog.h"
#include "catalog/model/FurnitureDataJson.h"
#include "engine/core/JsonUtility.h"

namespace {

using namespace DuduverudIzeriv;

using CatalogFile = FurnitureDataJson;

AditionalPartsGroup HandlesGroup(int seed) {
  AditionalPartsGroup g;
  g.name = "Ручки";
  g.currentPart = "Ручка 1";
  for (int p = 0; p < 4; ++p) {
    AdditionalParts part;
    part.name = "Ручка " + std::to_string(p + 1);
    part.price = static_cast<float>(100 * p + seed % 7);
    part.amount = 2;
    part.iconUrl = "Icons/Фабрика/Ручки";
    g.parts.push_back(part);
  }
  return g;
}

// 10 catalogs x 10 subcatalogs x 50 items; every item has a size and a group of four handles.
std::string MakeCatalogText() {
  CatalogFile file;
  file.catalogName = "Фабрика";
  int n = 0;
  for (int c = 0; c < 10; ++c) {
    Catalog catalog;
    catalog.name = "Каталог " + std::to_string(c);
    catalog.id = c;
    for (int s = 0; s < 10; ++s) {
      SubCatalog sub;
      sub.name = "Подкаталог " + std::to_string(s);
      sub.id = s;
      for (int i = 0; i < 50; ++i, ++n) {
        Furniture item(i);
        item.name = "Шкаф распашной " + std::to_string(n);
        item.vendorCode = "ART-" + std::to_string(n);
        item.factoryPath = "Фабрика";
        item.description = "Корпус ЛДСП 16 мм, фасады МДФ, фурнитура с доводчиками.";
        item.price = 10000 + n;
        item.size = Size(2.1f, 1.2f + 0.01f * static_cast<float>(i), 0.6f);
        item.attributes = {"Спальня", "Распашной"};
        item.altenatives = {"Каталог 0:Подкаталог 0:1"};
        item.additionalParts.push_back(HandlesGroup(n));
        sub.furnitures.push_back(std::move(item));
      }
      catalog.subCatatlogs.push_back(std::move(sub));
    }
    file.catalogs.push_back(std::move(catalog));
  }
  return engine::JsonUtility::ToJson(file);
}

const std::string& CatalogText() {
  static const std::string text = MakeCatalogText();
  return text;
}

void ParseNlohmann() { benchmark::DoNotOptimize(nlohmann::json::parse(CatalogText())); }

void ParseSimdjson() {
  static simdjson::dom::parser parser;
  benchmark::DoNotOptimize(parser.parse(CatalogText()).value().is_object());
}

void BM_BareSimdjsonParseOfCatalog(benchmark::State& state) {
  const std::string& text = CatalogText();
  for (auto _ : state) ParseSimdjson();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareSimdjsonParseOfCatalog)->Unit(benchmark::kMillisecond);

void BM_BareJsonParseOfCatalog(benchmark::State& state) {
  const std::string& text = CatalogText();
  for (auto _ : state) {
    nlohmann::json j = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_BareJsonParseOfCatalog)->Unit(benchmark::kMillisecond);

// The C allocator merges the small blocks freed since its last merge on the next request of a
// kilobyte or more. The bare nlohmann parse frees some hundred thousand of them just before the
// read; one such request here, outside the timing, merges them, so the read pays only for the
// blocks it frees itself.
void SettleFreedSmallBlocks() {
  void* large = std::malloc(4096);
  benchmark::DoNotOptimize(large);
  std::free(large);
}

void BM_Read5000ItemCatalogFile(benchmark::State& state) {
  const std::string& text = CatalogText();
  bench::Samples read, nlohmannParse, simdjsonParse;
  for (auto _ : state) {
    CatalogFile file;
    std::string error;
    // The program's read of a catalog file.
    read.Time([&] { benchmark::DoNotOptimize(CatalogFile::TryRead(text, file, error)); });
    benchmark::DoNotOptimize(file.catalogs.data());
    state.PauseTiming();
    file = {};
    nlohmannParse.Time(ParseNlohmann);
    simdjsonParse.Time(ParseSimdjson);
    SettleFreedSmallBlocks();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["read_ms"] = read.Median();
  state.counters["bare_nlohmann_ms"] = nlohmannParse.Median();
  state.counters["bare_simdjson_ms"] = simdjsonParse.Median();
  state.counters["x_bare_nlohmann"] = read.Median() / nlohmannParse.Median();
  state.counters["x_bare_simdjson"] = read.Median() / simdjsonParse.Median();
}
BENCHMARK(BM_Read5000ItemCatalogFile)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_GetFullPriceOf1000Pieces(benchmark::State& state) {
  std::vector<Furniture> items(1000);
  for (int i = 0; i < 1000; ++i) {
    items[i].price = 5000 + i;
    items[i].additionalParts.push_back(HandlesGroup(i));
    AditionalPartsGroup legs = HandlesGroup(i);
    legs.name = "Ножки";
    items[i].additionalParts.push_back(legs);
  }
  const PartsDictionary chosen = {{"Ручки", "Ручка 3"}, {"Ножки", "Ручка 1"}};
  PartsDictionary description = {{"Цвет корпуса", "Дуб сонома"}, {"Цвет фасада", "Белый"}};
  for (auto _ : state) {
    float total = 0.0f;
    for (Furniture& item : items) total += item.GetFullPrice(nullptr, &chosen, &description, nullptr, "ART");
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_GetFullPriceOf1000Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
