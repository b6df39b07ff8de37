// Speed of the estimate documents: an EstimateV2Request carrying ten 2 MB screenshots written as
// JSON against the Base64 of the same bytes alone, and the form document's table of 5,000 × 8
// cells against a bare flat JSON array of the same cells. Inputs are built outside the timed
// region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchTiming.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateNetController.h"

using namespace DuduverudIzeriv;

namespace {

void BM_EstimateRequestWithTenScreenshots(benchmark::State& state) {
  std::vector<std::vector<std::uint8_t>> pictures(10, std::vector<std::uint8_t>(2u << 20));
  for (std::size_t p = 0; p < pictures.size(); ++p)
    for (std::size_t i = 0; i < pictures[p].size(); ++i) pictures[p][i] = static_cast<std::uint8_t>(i * 31 + p);
  EstimateApiNetController::EstimateV2Request request;
  for (int i = 0; i < 40; ++i) request.order.push_back({static_cast<float>(i + 1), "http://r/Textures/i.png", "Шкаф", "Размер", 1, 100, 100});
  for (const auto& bytes : pictures) request.screenshots.push_back({UtilsFiles::ToBase64(bytes)});
  std::size_t written = 0;
  bench::MeasureBesideBare(
      state, [&] { written = engine::JsonDumpOrdered(nlohmann::ordered_json(request)).size(); },
      [&] {
        std::size_t n = 0;
        for (const auto& bytes : pictures) n += UtilsFiles::ToBase64(bytes).size();
        benchmark::DoNotOptimize(n);
      });
  state.counters["bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_EstimateRequestWithTenScreenshots)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ContainerTableOf5000Rows(benchmark::State& state) {
  EstimateTable table(5000, 8);
  for (int r = 0; r < table.rows; ++r)
    for (int c = 0; c < table.columns; ++c)
      if ((r + c) % 7 != 0) table.At(r, c) = "ячейка " + std::to_string(r) + ":" + std::to_string(c);
  EstimateContainer container;
  container.complexFurnitures = table;
  container.tableColumns = std::vector<std::int32_t>{8};
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(engine::JsonDumpOrdered(nlohmann::ordered_json(container))); },
      [&] {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const auto& cell : table.cells) cells.push_back(cell ? nlohmann::ordered_json(*cell) : nlohmann::ordered_json(nullptr));
        benchmark::DoNotOptimize(cells.dump());
      });
}
BENCHMARK(BM_ContainerTableOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
