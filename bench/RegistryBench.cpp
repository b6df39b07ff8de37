// The catalog registry at start-up and project open: merging 20 catalog files of 2,000 items
// each (against a bare JSON parse of the same texts), 2,000 lookups by full name, and a search
// over 40,000 items with Cyrillic names. The files are made before any timing; ratios set the best
// iteration against the best of five bare parses in the same process.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kFiles = 20;
constexpr int kItemsPerFile = 2000;
constexpr int kSubcatalogs = 20;

// Files share catalog and subcatalog names, so later files merge into earlier subcatalogs.
std::string MakeFile(int file) {
  nlohmann::json catalogs = nlohmann::json::array();
  for (int c = 0; c < 2; ++c) {
    nlohmann::json subs = nlohmann::json::array();
    for (int s = 0; s < kSubcatalogs / 2; ++s) {
      nlohmann::json items = nlohmann::json::array();
      for (int i = 0; i < kItemsPerFile / kSubcatalogs; ++i) {
        const int id = file * kItemsPerFile + (c * kSubcatalogs / 2 + s) * (kItemsPerFile / kSubcatalogs) + i;
        items.push_back({{"name", "Кухня Модель " + std::to_string(id)},
                         {"id", id},
                         {"vendorCode", "VC-" + std::to_string(id)},
                         {"price", id % 1000},
                         {"size", {{"width", 0.6}, {"height", 0.8}, {"length", 0.5}}},
                         {"url", "bundles/model" + std::to_string(id)},
                         {"attributes", {"a", "b"}}});
      }
      subs.push_back({{"name", "Подкаталог " + std::to_string(s)}, {"id", s + 1}, {"furnitures", items}});
    }
    catalogs.push_back({{"name", "Каталог " + std::to_string((file + c) % 6)}, {"id", c + 1}, {"subCatatlogs", subs}});
  }
  return nlohmann::json{{"id", file}, {"catalogName", "Фабрика " + std::to_string(file)}, {"catalogs", catalogs}}.dump();
}

const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    for (int f = 0; f < kFiles; ++f) out.push_back(MakeFile(f));
    return out;
  }();
  return files;
}

struct LoadedRegistry {
  LoadedRegistry() {
    engine::Log::SetStderr(false);
    data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    for (const std::string& text : Files()) {
      FurnitureDataJson file;
      std::string error;
      if (FurnitureDataJson::TryRead(text, file, error)) data->MergeFromJsonData(std::move(file));
    }
  }
  engine::World world;
  FurnitureData* data = nullptr;
};

using bench::BestMs;

void ParseAllNlohmann() {
  for (const std::string& text : Files()) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

void ParseAllSimdjson() {
  static simdjson::dom::parser parser;
  for (const std::string& text : Files()) benchmark::DoNotOptimize(parser.parse(text).value().is_object());
}

void BM_BareJsonParse20Files(benchmark::State& state) {
  (void)Files();
  for (auto _ : state) ParseAllNlohmann();
}
BENCHMARK(BM_BareJsonParse20Files)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParse20Files(benchmark::State& state) {
  (void)Files();
  for (auto _ : state) ParseAllSimdjson();
}
BENCHMARK(BM_BareSimdjsonParse20Files)->Unit(benchmark::kMillisecond);

void BM_ReadAndMerge20Files(benchmark::State& state) {
  (void)Files();
  const double nlohmannMs = BestMs(ParseAllNlohmann), simdjsonMs = BestMs(ParseAllSimdjson);
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    LoadedRegistry loaded;
    benchmark::DoNotOptimize(loaded.data->Hash().size());
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["items"] = kFiles * kItemsPerFile;
  state.counters["bare_nlohmann_ms"] = nlohmannMs;
  state.counters["bare_simdjson_ms"] = simdjsonMs;
  state.counters["x_bare_nlohmann"] = best / nlohmannMs;
  state.counters["x_bare_simdjson"] = best / simdjsonMs;
}
BENCHMARK(BM_ReadAndMerge20Files)->Unit(benchmark::kMillisecond);

void BM_MergeOnly20Files(benchmark::State& state) {
  (void)Files();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<FurnitureDataJson> files(Files().size());
    std::string error;
    for (std::size_t i = 0; i < files.size(); ++i) FurnitureDataJson::TryRead(Files()[i], files[i], error);
    auto world = std::make_unique<engine::World>();
    FurnitureData* data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    state.ResumeTiming();
    for (FurnitureDataJson& file : files) data->MergeFromJsonData(std::move(file));
    benchmark::DoNotOptimize(data->Hash().size());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeOnly20Files)->Unit(benchmark::kMillisecond);

void BM_GetFurnitureByFullName2000(benchmark::State& state) {
  static LoadedRegistry loaded;
  std::vector<std::pair<std::string, std::string>> names;
  const auto& hash = loaded.data->Hash();
  for (int i = 0; i < 2000; ++i) {
    const Furniture* f = hash[static_cast<std::size_t>(i) * 7919 % hash.size()];
    // Every tenth project entry names an id that changed: found by its name.
    names.emplace_back(f->SavedCatalogName() + ":" + f->SavedSubcatalogName() + ":" + std::to_string(i % 10 ? f->id : -1),
                       f->name);
  }
  for (auto _ : state) {
    for (const auto& [fullName, name] : names) benchmark::DoNotOptimize(loaded.data->GetFurnitureByFullName(fullName, name));
  }
}
BENCHMARK(BM_GetFurnitureByFullName2000)->Unit(benchmark::kMillisecond);

void BM_Search40000(benchmark::State& state) {
  static LoadedRegistry loaded;
  for (auto _ : state) benchmark::DoNotOptimize(loaded.data->Search("КУХНЯ МОДЕЛЬ 12"));
}
BENCHMARK(BM_Search40000)->Unit(benchmark::kMillisecond);

}  // namespace
