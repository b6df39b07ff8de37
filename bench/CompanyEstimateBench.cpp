// Speed of the company estimate exports: the base sheet of 5,000 nomenclature lines written as
// JSON against a bare JSON write of the same cells, and the furniture metadata of 1,000 placed
// pieces against the estimate lines alone (GetFurnitureExportData). Inputs are built outside the
// timed region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchFurnishedScene.h"
#include "bench/BenchTiming.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/export/MetadataManager.h"

using namespace DuduverudIzeriv;

namespace {

void BM_CompanyTableOf5000Lines(benchmark::State& state) {
  engine::World world;
  auto* exporter = engine::SceneObject::Create("Exporter")->AddComponent<ExcelExportCompanyEstimate>();
  ExportLines lines;
  for (int i = 0; i < 5000; ++i) {
    ExportModuleData line;
    line.name = "Модуль нижний " + std::to_string(i);
    line.vendorCode = "NRX-" + std::to_string(100000 + i);
    line.amount = 1 + i % 4;
    line.price = 1500.0f + static_cast<float>(i);
    lines.emplace_back(std::to_string(i), line);
  }
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(exporter->ConvertPricesToTableJson(lines)); },
      [&] {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& [key, line] : lines) {
          const float unit = line.price / static_cast<float>(line.amount);
          rows.push_back({line.vendorCode, line.name, std::to_string(line.amount), engine::NumberFormat::ToText(unit),
                          engine::NumberFormat::ToText(unit), engine::NumberFormat::ToText(line.price)});
        }
        benchmark::DoNotOptimize(rows.dump());
      });
}
BENCHMARK(BM_CompanyTableOf5000Lines)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MetadataOf1000Pieces(benchmark::State& state) {
  bench::FurnishedScene scene(1000, false);
  auto* meta = engine::SceneObject::Create("Meta")->AddComponent<MetadataManager>();
  meta->roomTestGUI = scene.editor;
  std::size_t records = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        std::string json;
        records = meta->GenerateMeta(json).size();
        benchmark::DoNotOptimize(json);
      },
      [&] { benchmark::DoNotOptimize(scene.editor->GetFurnitureExportData(false, true, SortFurnituresType::None)); });
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_MetadataOf1000Pieces)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
