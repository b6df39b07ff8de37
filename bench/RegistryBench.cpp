// The catalog registry at start-up and project open: reading and merging 1, 10 and 20 catalog
// files of 5,000 items and 20 files of 2,000 items (against bare JSON parses of the same texts,
// timed beside each iteration), 2,000 lookups by full name, and a search over 40,000 items with
// Cyrillic names. The files are made before any timing; the ratios set the median iteration
// against the median bare parse of the same iterations.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>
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
std::string MakeFile(int file, int itemsPerFile) {
  nlohmann::json catalogs = nlohmann::json::array();
  for (int c = 0; c < 2; ++c) {
    nlohmann::json subs = nlohmann::json::array();
    for (int s = 0; s < kSubcatalogs / 2; ++s) {
      nlohmann::json items = nlohmann::json::array();
      for (int i = 0; i < itemsPerFile / kSubcatalogs; ++i) {
        const int id = file * itemsPerFile + (c * kSubcatalogs / 2 + s) * (itemsPerFile / kSubcatalogs) + i;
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

// The first `count` files of `items` items each, made once.
const std::vector<std::string>& Files(int count = kFiles, int items = kItemsPerFile) {
  static std::map<int, std::vector<std::string>> made;
  std::vector<std::string>& files = made[items];
  while (static_cast<int>(files.size()) < count) files.push_back(MakeFile(static_cast<int>(files.size()), items));
  static std::map<std::pair<int, int>, std::vector<std::string>> prefixes;
  std::vector<std::string>& prefix = prefixes[{count, items}];
  if (prefix.empty()) prefix.assign(files.begin(), files.begin() + count);
  return prefix;
}

struct LoadedRegistry {
  explicit LoadedRegistry(const std::vector<std::string>& texts = Files()) {
    engine::Log::SetStderr(false);
    data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    for (const std::string& text : texts) {
      FurnitureDataJson file;
      std::string error;
      if (FurnitureDataJson::TryRead(text, file, error)) data->MergeFromJsonData(std::move(file));
    }
  }
  engine::World world;
  FurnitureData* data = nullptr;
};

void ParseAllNlohmann(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

void ParseAllSimdjson(const std::vector<std::string>& texts) {
  static simdjson::dom::parser parser;
  for (const std::string& text : texts) benchmark::DoNotOptimize(parser.parse(text).value().is_object());
}

void BM_BareJsonParse20Files(benchmark::State& state) {
  (void)Files();
  for (auto _ : state) ParseAllNlohmann(Files());
}
BENCHMARK(BM_BareJsonParse20Files)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParse20Files(benchmark::State& state) {
  (void)Files();
  for (auto _ : state) ParseAllSimdjson(Files());
}
BENCHMARK(BM_BareSimdjsonParse20Files)->Unit(benchmark::kMillisecond);

// Read and merge of range(0) files of range(1) items, each iteration beside both bare parses.
void BM_ReadAndMergeFiles(benchmark::State& state) {
  const std::vector<std::string>& texts = Files(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::Samples merge, nlohmannParse, simdjsonParse;
  for (auto _ : state) {
    nlohmannParse.Time([&] { ParseAllNlohmann(texts); });
    simdjsonParse.Time([&] { ParseAllSimdjson(texts); });
    std::unique_ptr<LoadedRegistry> loaded;
    merge.Time([&] { loaded = std::make_unique<LoadedRegistry>(texts); });
    benchmark::DoNotOptimize(loaded->data->Hash().size());
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(state.range(0) * state.range(1));
  state.counters["merge_ms"] = merge.Median();
  state.counters["bare_nlohmann_ms"] = nlohmannParse.Median();
  state.counters["bare_simdjson_ms"] = simdjsonParse.Median();
  state.counters["x_bare_nlohmann"] = merge.Median() / nlohmannParse.Median();
  state.counters["x_bare_simdjson"] = merge.Median() / simdjsonParse.Median();
}
BENCHMARK(BM_ReadAndMergeFiles)
    ->Args({1, 5000})
    ->Args({10, 5000})
    ->Args({20, 5000})
    ->Args({20, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The reads alone, into the files' records, beside a bare simdjson parse of the same texts.
void BM_ReadOnlyFiles(benchmark::State& state) {
  const std::vector<std::string>& texts = Files(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::Samples read, simdjsonParse;
  for (auto _ : state) {
    simdjsonParse.Time([&] { ParseAllSimdjson(texts); });
    std::vector<FurnitureDataJson> files(texts.size());
    std::string error;
    read.Time([&] {
      for (std::size_t i = 0; i < files.size(); ++i) FurnitureDataJson::TryRead(texts[i], files[i], error);
    });
    benchmark::DoNotOptimize(files.data());
    state.PauseTiming();
    files.clear();
    state.ResumeTiming();
  }
  state.counters["read_ms"] = read.Median();
  state.counters["bare_simdjson_ms"] = simdjsonParse.Median();
  state.counters["x_bare_simdjson"] = read.Median() / simdjsonParse.Median();
  state.counters["us_per_item"] = read.Median() * 1000.0 / static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_ReadOnlyFiles)->Args({1, 5000})->Args({20, 5000})->Unit(benchmark::kMillisecond)->Iterations(5);

// What any read into the item records pays before it reads a key: for the same files, each item's
// record made in its own allocation, with its name, address and attribute list, and its catalog,
// subcatalog, factory and saved catalog and subcatalog names (kept texts the subcatalog's items
// share, as the merge gives them); beside a bare simdjson parse.
void BM_RecordsAloneOfFiles(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const int items = static_cast<int>(state.range(1));
  const std::vector<std::string>& texts = Files(files, items);
  bench::Samples make, simdjsonParse;
  for (auto _ : state) {
    simdjsonParse.Time([&] { ParseAllSimdjson(texts); });
    std::vector<std::unique_ptr<Furniture>> records;
    make.Time([&] {
      records.reserve(static_cast<std::size_t>(files) * static_cast<std::size_t>(items));
      const InternedName savedCatalog("Каталог 1"), savedSub("Подкаталог 1"), factory("Фабрика 1");
      for (int i = 0; i < files * items; ++i) {
        auto& f = *records.emplace_back(std::make_unique<Furniture>());
        f.name = "Кухня Модель " + std::to_string(i);
        f.url = "bundles/model" + std::to_string(i);
        f.attributes = {"a", "b"};
        f.catalogName = savedCatalog;
        f.subCatalogName = savedSub;
        f.SetCatatlogAndSubcatalogName(savedCatalog, savedSub);
        f.Factory(factory);
      }
    });
    benchmark::DoNotOptimize(records.data());
    state.PauseTiming();
    records.clear();
    state.ResumeTiming();
  }
  state.counters["records_ms"] = make.Median();
  state.counters["bare_simdjson_ms"] = simdjsonParse.Median();
  state.counters["x_bare_simdjson"] = make.Median() / simdjsonParse.Median();
}
BENCHMARK(BM_RecordsAloneOfFiles)->Args({1, 5000})->Args({20, 5000})->Unit(benchmark::kMillisecond)->Iterations(5);

// The merges alone, the files read before; the per-item cost should not grow with the files.
void BM_MergeOnlyFiles(benchmark::State& state) {
  const std::vector<std::string>& texts = Files(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::Samples merge, second, last;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<FurnitureDataJson> files(texts.size());
    std::string error;
    for (std::size_t i = 0; i < files.size(); ++i) FurnitureDataJson::TryRead(texts[i], files[i], error);
    auto world = std::make_unique<engine::World>();
    FurnitureData* data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    state.ResumeTiming();
    merge.Time([&] {
      for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 1) second.Time([&] { data->MergeFromJsonData(std::move(files[i])); });
        else if (i + 1 == files.size()) last.Time([&] { data->MergeFromJsonData(std::move(files[i])); });
        else data->MergeFromJsonData(std::move(files[i]));
      }
    });
    benchmark::DoNotOptimize(data->Hash().size());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["merge_ms"] = merge.Median();
  state.counters["us_per_item"] = merge.Median() * 1000.0 / static_cast<double>(state.range(0) * state.range(1));
  if (state.range(0) > 2) {
    // The second file merges into the first one's subcatalogs as every later one does.
    state.counters["second_file_ms"] = second.Median();
    state.counters["last_file_ms"] = last.Median();
  }
}
BENCHMARK(BM_MergeOnlyFiles)
    ->Args({1, 5000})
    ->Args({10, 5000})
    ->Args({20, 5000})
    ->Args({20, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
