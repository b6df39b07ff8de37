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
#include "engine/gfx/RenderSystem.h"
#include "materials/GraphicQualityManager.h"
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

// The drawn frame of the same furnished program in a 1600 × 900 window, every frame drawn as a
// window draws them (its pixels finished: a read-back of one pixel waits for the rasteriser), at
// the quality level the program picks for the frame rate of its start look. Beside it, outside
// its timing, the same frame with the placed pieces switched off. Counters: "ms", "fps",
// "bare_ms", "ratio_to_bare", "level", "triangles" of the picked frame.
void BM_DrawnFrameFurnished(benchmark::State& state) {
  bench::FurnishedProgram furnished(static_cast<int>(state.range(0)));
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  engine::RenderSystem* render = engine::RenderSystem::Current();
  auto* quality = program.World().FindObjectOfType<DuduverudIzeriv::GraphicQualityManager>();
  if (!render || !quality) {
    state.SkipWithError("the program draws nothing or has no automatic quality");
    return;
  }
  engine::RenderSystem::SetScreenSize(1600, 900);
  render->SetHeadlessScreenEvery(1);
  auto frame = [&] {
    return bench::TimeMs([&] {
      program.Frames(1);
      render->ReadPixels(nullptr, 0, 0, 1, 1);
    });
  };
  quality->SetQualityLevel(0);
  // Every frame draws its cameras, as a frame with something changed does.
  render->SetPictureReuse(false);
  program.Frames(3);
  bench::Samples start;
  for (int i = 0; i < 5; ++i) start.Add(frame());
  const int level = DuduverudIzeriv::GraphicQualityManager::LevelForFps(static_cast<int>(1000.0 / start.Median()), false);
  quality->SetQualityLevel(level);
  program.Frames(3);
  bench::Samples timed, bare;
  engine::RenderSystem::DrawStats stats;
  for (auto _ : state) {
    timed.Add(frame());
    stats = render->LastFrameStats();
    state.PauseTiming();
    SetPiecesActive(furnished, false);
    program.Frames(2);
    bare.Add(frame());
    SetPiecesActive(furnished, true);
    program.Frames(2);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["fps"] = timed.Median() > 0 ? 1000.0 / timed.Median() : 0;
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = bare.Median() > 0 ? timed.Median() / bare.Median() : 0;
  state.counters["level"] = level;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_DrawnFrameFurnished)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
