// The price list view over 10,000 prices: the view's Init (title row, row descriptions, the table
// window's first batch, one frame) against building the row descriptions alone; and a markup
// change over the 10,000 rows against a bare loop of the same percentages. The input is built
// outside the timed region; each pair reports its ratio ("x_bare").
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "core/utils/UtilsGeometry.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "bench/BenchTiming.h"
#include "prices/FurniturePricesView.h"

using namespace DuduverudIzeriv;

namespace {

// Sets the cost of a price list view against plain work on the same rows, in two benchmarks that
// share one generated price set. Each builds its own world, canvas and view, then takes paired
// samples in every iteration, one of the view and one of the bare work. Medians go into the
// counters, so a single slow run hardly moves the ratio.
constexpr int kRows = 10000;

ExelCatalog::ExelRouterPriceData Data() {
  ExelCatalog::ExelRouterPriceData d;
  // Row i costs 100 + i, so prices run from 100 to 10099; the names are distinct, which keeps the
  // map at exactly kRows entries.
  for (int i = 0; i < kRows; ++i) d.pricesDictionary["Позиция " + std::to_string(i)] = 100.0f + static_cast<float>(i);
  d.markup = 10;
  d.factories = {"Демо"};
  d.priceWithMarkup = [](float price, float markup) { return UtilsGeometry::AddPercentToValue(price, markup); };
  return d;
}

void BM_PriceListViewInit(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("PricesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  FurniturePricesView& view = CreateFurniturePricesView(canvas);
  const std::vector<ExelCatalog::ExelRouterPriceData> data = {Data()};
  bench::Samples full, rows;
  // Both samples are taken with the library's clock running, so its own time column covers the two
  // together; init_ms and rows_ms tell them apart. From the second pass on, Init runs on a view
  // that was already initialised.
  for (auto _ : state) {
    full.Time([&] {
      view.Init(data, {}, {});
      world.Step(1.0f / 60.0f);
    });
    rows.Time([&] {
      benchmark::DoNotOptimize(
          FurniturePricesView::InitPriceDescriptionsRows(data[0].pricesDictionary, data[0].markup, data[0].priceWithMarkup));
    });
  }
  state.counters["init_ms"] = full.Median();
  state.counters["rows_ms"] = rows.Median();
  state.counters["x_bare"] = rows.Median() > 0 ? full.Median() / rows.Median() : 0;
}
BENCHMARK(BM_PriceListViewInit)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UpdateMarkup(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("PricesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  FurniturePricesView& view = CreateFurniturePricesView(canvas);
  const ExelCatalog::ExelRouterPriceData data = Data();
  view.Init({data}, {}, {});
  world.Step(1.0f / 60.0f);
  std::vector<float> prices;
  // Flattened into a vector so that the bare loop pays for no walk over a hash map.
  for (const auto& [name, price] : data.pricesDictionary) prices.push_back(price);
  bench::Samples update, bare;
  int markup = 0;
  for (auto _ : state) {
    // Raised before use: the ten iterations pass 1 to 10, and no call repeats the markup of the
    // one before.
    ++markup;
    update.Time([&] { view.UpdateMarkup(static_cast<float>(markup)); });
    bare.Time([&] {
      float sum = 0;
      for (float p : prices) {
        const float final = UtilsGeometry::AddPercentToValue(p, static_cast<float>(markup));
        // The bare side also formats each price as text, so the ratio leaves out the cost of
        // formatting.
        benchmark::DoNotOptimize(engine::NumberFormat::ToText(final));
        sum += final;
      }
      benchmark::DoNotOptimize(sum);
    });
  }
  state.counters["update_ms"] = update.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = bare.Median() > 0 ? update.Median() / bare.Median() : 0;
}
BENCHMARK(BM_UpdateMarkup)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
