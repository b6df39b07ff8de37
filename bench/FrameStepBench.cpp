// The program's own frame step with a furnished room, not drawn: the start scene on the demo
// factory's content with 10, 100 and 1,000 pieces of the catalog placed (bench/
// BenchFurnishedProgram.h), every model arrived, then one frame stepped per sample with the
// screen's drawing and the reflection probe's captures left out (the render callbacks and the
// cameras' steps still run). Beside each
// frame, in the same iteration and outside its timing, the floor: the same program's frame with
// the placed pieces switched off (the empty room's frame). Counters: "ms" and "bare_ms" (medians),
// "mean_ms" and "worst_ms" of the frames, "ratio_to_bare", "objects" of the scene. The program is
// started and furnished outside every timing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

void SetPiecesActive(bench::FurnishedProgram& furnished, bool active) {
  for (const auto& h : furnished.placed)
    if (DuduverudIzeriv::RoomObject* piece = h.Get()) piece->GetSceneObject().SetActive(active);
}

void BM_ProgramFrameStepFurnished(benchmark::State& state) {
  bench::FurnishedProgram furnished(static_cast<int>(state.range(0)));
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  // The frame step alone is measured.
  furnished.DrawNothing();
  std::size_t objects = 0;
  program.World().ForEachObject([&](engine::SceneObject&) {
    ++objects;
    return true;
  });
  bench::Samples timed, bare;
  double sum = 0, worst = 0;
  for (auto _ : state) {
    const double ms = bench::TimeMs([&] { program.Frames(1); });
    timed.Add(ms);
    sum += ms;
    worst = std::max(worst, ms);
    state.PauseTiming();
    // The floor: the same program's frame with the pieces switched off (two frames let what the
    // switch starts settle on either side).
    SetPiecesActive(furnished, false);
    program.Frames(2);
    bare.Time([&] { program.Frames(1); });
    SetPiecesActive(furnished, true);
    program.Frames(2);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["mean_ms"] = sum / static_cast<double>(state.iterations());
  state.counters["worst_ms"] = worst;
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_ProgramFrameStepFurnished)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
