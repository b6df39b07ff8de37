// A large project in the running program: the start scene on the demo factory's content with 300
// and 3,000 of the catalog's plain pieces placed (bench/BenchFurnishedProgram.h), every model
// arrived. Measured: the estimate window opened on its furniture tab and the frame that lays it
// out, then closed and its frame. Beside each iteration, outside its timing, the floor: one module
// price per placed piece read for the estimate (the walk every estimate row starts from).
// Counters: "ms", "bare_ms", "ratio_to_bare" (medians), "pieces", and "close_ms": the program's
// world torn down with every piece once at the end, as closing the project does. The program is
// started and furnished outside every timing.
#include <benchmark/benchmark.h>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimateForm.h"

namespace {

void BM_EstimateWindowOfALargeProject(benchmark::State& state) {
  bench::FurnishedProgram furnished(static_cast<int>(state.range(0)));
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  furnished.DrawNothing();
  auto* form = program.World().FindObjectOfType<DuduverudIzeriv::Plan::EstimateForm>(true);
  if (!form) {
    state.SkipWithError("no estimate window");
    return;
  }
  bench::MeasureBesideBare(
      state,
      [&] {
        form->ShowEstimateFurnitures();
        program.Frames(1);
        form->Hide();
        program.Frames(1);
      },
      [&] {
        float sum = 0;
        for (const auto& h : furnished.placed)
          if (DuduverudIzeriv::RoomObject* piece = h.Get())
            if (DuduverudIzeriv::FurnitureController* fc = piece->furnitureController.Get())
              sum += fc->GetModulePriceForEstimate();
        benchmark::DoNotOptimize(sum);
      });
  state.counters["pieces"] = static_cast<double>(furnished.placed.size());
  if (form->IsShowen()) state.SkipWithError("the estimate window stayed open");
  // Closing the project: the program's world with every piece torn down, once.
  state.counters["close_ms"] = bench::TimeMs([&] { furnished.program.reset(); });
}
BENCHMARK(BM_EstimateWindowOfALargeProject)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
