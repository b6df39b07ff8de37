// Speed of the older Nrx readers: the updated reader's Read of six sheets, five of 300 rows (the
// four the sheet text carries and the metabox grid set beside them) and the pencil-case sheet of
// its four named pairs, against a bare walk that
// parses every cell of the same grids; the second-generation router's GetModulePrice over 1,000
// dictionaries (one standard module each) against bare hash look-ups of as many keys. Inputs are
// built outside the timed region; each reports its ratio to the bare operation, run beside each
// iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchPricing.h"
#include "bench/BenchTiming.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "prices/factories/router/RouterKit.h"

using namespace DuduverudIzeriv;

namespace {

using Rows = JsonExelData::Grid;

Rows OlderSheet(const std::string& prefix, int rows, int columns, int nameColumn) {
  Rows grid;
  for (int i = 0; i < rows; ++i) {
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    row[static_cast<std::size_t>(nameColumn)] = prefix + " " + std::to_string(300 + i) + "*720";
    for (int j = 2; j < columns; ++j) row[static_cast<std::size_t>(j)] = std::to_string(1000 + i * 7 + j) + "," + std::to_string(j % 10);
    grid.push_back(std::move(row));
  }
  return grid;
}

nrx_old::Grid OlderGrid(const Rows& rows) {
  nrx_old::Grid grid;
  for (const auto& row : rows) {
    std::vector<std::optional<std::string>> cells;
    for (const std::string& cell : row) cells.push_back(cell.empty() ? std::nullopt : std::optional<std::string>(cell));
    grid.push_back(std::move(cells));
  }
  return grid;
}

// The six sheets of the updated reader: the four the sheet text carries, the metabox grid set
// beside them and the pencil-case sheet of its four named pairs.
struct SixSheets {
  Rows main = OlderSheet("ШН", 300, 21, 1), high = OlderSheet("ВШ", 300, 17, 1), countertops, kitchens,
       metaboxes = OlderSheet("МБ", 300, 20, 1), pencils = OlderSheet("", 8, 19, 0);
  std::string text;
  nrx_old::Grid metaboxGrid, pencilGrid;

  SixSheets() {
    for (int i = 0; i < 300; ++i) {
      countertops.push_back({std::to_string(600 + i * 10) + " (без кромки)", "", "", std::to_string(1000 + i)});
      std::vector<std::string> kitchen(17);
      kitchen[0] = "Кухня " + std::to_string(i);
      kitchen[16] = std::to_string(50000 + i);
      kitchens.push_back(std::move(kitchen));
    }
    // The pencil-case sheet names its four pairs by their place (a later pair would repeat the keys).
    for (auto& row : pencils) row[0].clear();
    const JsonExelData sheet(&main, &countertops, &kitchens, &high);
    text = engine::JsonUtility::ToJson(sheet);
    metaboxGrid = OlderGrid(metaboxes);
    pencilGrid = OlderGrid(pencils);
  }
  // The bare walk: every cell of the six grids parsed.
  float Walk() const {
    float sum = 0;
    for (const Rows* grid : {&main, &high, &countertops, &kitchens, &metaboxes, &pencils})
      for (const auto& row : *grid)
        for (std::size_t j = 1; j < row.size(); ++j) {
          float value = 0;
          if (!row[j].empty() && router_kit::ParseDecimal(row[j], value, true)) sum += value;
        }
    return sum;
  }
};

void BM_NrxUpdatedReadOfSix300RowSheets(benchmark::State& state) {
  engine::World world;
  auto* reader = engine::SceneObject::Create("NrxОбновлённый")->AddComponent<PriceReaderNrxUpdated>();
  const SixSheets sheets;
  bench::MeasureBesideBare(
      state,
      [&] {
        reader->metaboxesArray = sheets.metaboxGrid;
        reader->pencilArray = sheets.pencilGrid;
        // Read fills the four grids of the text; the compile takes all six.
        reader->FillArrays(sheets.text);
        benchmark::DoNotOptimize(reader->Compile());
      },
      [&] { benchmark::DoNotOptimize(sheets.Walk()); });
  state.counters["keys"] = static_cast<double>(reader->furnituresPrices.size());
}
BENCHMARK(BM_NrxUpdatedReadOfSix300RowSheets)->Unit(benchmark::kMillisecond)->Iterations(30);

// What the read's dictionary alone costs beside the same walk: a new hash map of its keys (ready
// texts, copied in), with room for as many, taking the place of the one before it (freed).
void BM_NrxUpdatedDictionaryAloneOfSixSheets(benchmark::State& state) {
  engine::World world;
  auto* reader = engine::SceneObject::Create("NrxОбновлённый")->AddComponent<PriceReaderNrxUpdated>();
  const SixSheets sheets;
  reader->metaboxesArray = sheets.metaboxGrid;
  reader->pencilArray = sheets.pencilGrid;
  reader->FillArrays(sheets.text);
  if (!reader->Compile()) {
    state.SkipWithError("the sheets did not compile");
    return;
  }
  const std::vector<std::pair<std::string, float>> keys(reader->furnituresPrices.begin(), reader->furnituresPrices.end());
  std::unordered_map<std::string, float> dictionary(reader->furnituresPrices);
  bench::MeasureBesideBare(
      state,
      [&] {
        std::unordered_map<std::string, float> made;
        made.reserve(dictionary.size());
        for (const auto& [key, price] : keys) made.try_emplace(key, price);
        dictionary = std::move(made);
      },
      [&] { benchmark::DoNotOptimize(sheets.Walk()); });
  state.counters["keys"] = static_cast<double>(dictionary.size());
}
BENCHMARK(BM_NrxUpdatedDictionaryAloneOfSixSheets)->Unit(benchmark::kMillisecond)->Iterations(30);

// A second-generation router with 1,000 standard modules priced, their parts dictionaries, and
// the bare floor: the facade keys and a hash table of the same prices.
struct Updater2Thousand {
  PriceReaderNrxUpdater2* router = nullptr;
  std::vector<PartsDictionary> requests;
  std::vector<std::string> keys;
  std::unordered_map<std::string, float> bare;
};

Updater2Thousand MakeUpdater2Thousand() {
  Updater2Thousand made;
  auto* router = engine::SceneObject::Create("NrxВторой")->AddComponent<PriceReaderNrxUpdater2>();
  router->ClearPrices();
  for (int i = 0; i < 1000; ++i) {
    const std::string module = "ШН " + std::to_string(300 + i);
    router->furnituresPrices["арна " + router_kit::Lower(module)] = 1000.0f + static_cast<float>(i);
    router->furnituresPrices["корпус универсальный серый " + router_kit::Lower(module)] = 500.0f + static_cast<float>(i);
    made.requests.push_back({{"Фасад", "Арна " + module}, {"Корпус", module}, {"Цвет", "Белый"},
                             {"Модульная система", "Арна"}, {"Размер", "600x820x560"}});
    made.keys.push_back("арна " + router_kit::Lower(module));
  }
  router->SetMarkup(10);
  for (const auto& [key, price] : router->furnituresPrices) made.bare[key] = price;
  made.router = router;
  return made;
}

void BM_NrxUpdater2ModulePriceOf1000(benchmark::State& state) {
  engine::World world;
  auto [router, requests, keys, bare] = MakeUpdater2Thousand();
  bench::MeasureBesideBare(
      state,
      [&] {
        benchmark::DoNotOptimize(bench::PriceEach(*router, requests));
      },
      [&] {
        float sum = 0;
        for (const std::string& key : keys) sum += bare.find(key)->second;
        benchmark::DoNotOptimize(sum);
      });
}
BENCHMARK(BM_NrxUpdater2ModulePriceOf1000)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same dictionaries each priced for the first time: the kept pricings forgotten outside the
// timing before each iteration (a non-const access to the dictionary changes its stamp).
void BM_NrxUpdater2FirstPricingsOf1000(benchmark::State& state) {
  engine::World world;
  auto [router, requests, keys, bare] = MakeUpdater2Thousand();
  bench::Samples timed, floor;
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(router->furnituresPrices.begin());
    state.ResumeTiming();
    timed.Time([&] { benchmark::DoNotOptimize(bench::PriceEach(*router, requests)); });
    state.PauseTiming();
    floor.Time([&] {
      float sum = 0;
      for (const std::string& key : keys) sum += bare.find(key)->second;
      benchmark::DoNotOptimize(sum);
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = floor.Median();
  state.counters["ratio_to_bare"] = timed.Median() / floor.Median();
}
BENCHMARK(BM_NrxUpdater2FirstPricingsOf1000)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
