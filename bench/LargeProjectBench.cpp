// A large project in the running program: the start scene on the demo factory's content with 300
// and 3,000 of the catalog's plain pieces placed (bench/BenchFurnishedProgram.h), every model
// arrived. Measured: the estimate window opened on its furniture tab and the frame that lays it
// out, then closed and its frame. Beside each iteration, outside its timing, the floor: one module
// price per placed piece read for the estimate (the walk every estimate row starts from).
// Counters: "ms", "bare_ms", "ratio_to_bare" (medians), "pieces", and "close_ms": the program's
// world torn down with every piece once at the end, as closing the project does. The program is
// started and furnished outside every timing. The second argument is the plan: 0 the default room,
// 10 the 10 × 10 rooms of BM_OpenLargeProject with the pieces spread over them.
// BM_OpenLargeProject: 3,000 pieces spread over a plan of 10 × 10 rooms, the project written as
// the program saves it and opened again through the room manager's own open, measured until the
// rebuilt room's every piece shows its model (the models kept from before, as when a project is
// closed and opened again). Floor: reading the same text into the project's records, the first
// step of every open. Counters "ms", "bare_ms", "ratio_to_bare", "frames", "pieces".
// BM_RestoreFrameOfALargeProject: the same project of 300 / 3,000 pieces opened through the room
// manager's own open until its room objects are rebuilt; "restore_frame_ms" the frame that
// rebuilds the pieces (their models come from the kept bundles in it or the next ones),
// "longest_frame_ms" the longest of the open's frames and "open_to_rebuilt_ms" the whole. Floor: reading the same text into the project's records.
// Interleaved rounds; "ratio_to_bare" the median of the rounds' ratios of the restore frame.
// BM_MoveAllOfALargeProject: the same project's pieces all selected (as the selection frame does),
// moved 0.1 m as one drag step moves the selection, the frame that follows and the selection let
// go. Floor: each piece's transform moved by the same step directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "prices/estimates/EstimateForm.h"
#include "scene/room/SelectionComplexObject.h"

namespace {

void BM_EstimateWindowOfALargeProject(benchmark::State& state) {
  bench::FurnishedProgram furnished(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
constexpr int kRoomsToASide = 10;

BENCHMARK(BM_EstimateWindowOfALargeProject)
    ->ArgNames({"pieces", "rooms_to_a_side"})
    ->Args({300, 0})
    ->Args({3000, 0})
    ->Args({3000, kRoomsToASide})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

bool EveryPieceShows(int expected) {
  int shown = 0;
  for (DuduverudIzeriv::RoomObject* ro : engine::World::Current().FindObjectsOfType<DuduverudIzeriv::RoomObject>()) {
    if (ro->url.empty()) continue;
    if (!ro->SkinTrs()) return false;
    ++shown;
  }
  return shown >= expected;
}

void BM_OpenLargeProject(benchmark::State& state) {
  using namespace DuduverudIzeriv;
  const int pieces = static_cast<int>(state.range(0));
  bench::FurnishedProgram furnished(pieces, kRoomsToASide);
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  furnished.DrawNothing();
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  if (!plan) {
    state.SkipWithError("the program has no plan manager");
    return;
  }
  const int placed = static_cast<int>(furnished.placed.size());
  const std::string project = engine::JsonUtility::ToJson(*plan->Serialize());
  bool rebuilt = false;
  plan->onDeserializeEnd += [&](RoomArea*, Serialization::RoomAreaData*) { rebuilt = true; };
  bench::Samples timed, bare, frames;
  for (auto _ : state) {
    int count = 0;
    timed.Time([&] {
      rebuilt = false;
      plan->DeserializeFromJson(project);
      while ((!rebuilt || !EveryPieceShows(placed)) && count < 6000) {
        program.Frames(1);
        ++count;
      }
    });
    state.PauseTiming();
    frames.Add(count);
    if (!rebuilt || !EveryPieceShows(placed)) state.SkipWithError("the opened project did not show every piece");
    bare.Time([&] {
      auto data = std::make_shared<Serialization::PlanAreaData>();
      engine::JsonUtility::FromJsonOverwrite(project, *data);
      benchmark::DoNotOptimize(data.get());
    });
    program.Frames(2);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  state.counters["frames"] = frames.Median();
  state.counters["pieces"] = placed;
  state.counters["project_kb"] = static_cast<double>(project.size()) / 1024.0;
}
BENCHMARK(BM_OpenLargeProject)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestoreFrameOfALargeProject(benchmark::State& state) {
  using namespace DuduverudIzeriv;
  const int pieces = static_cast<int>(state.range(0));
  bench::FurnishedProgram furnished(pieces, kRoomsToASide);
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  furnished.DrawNothing();
  PlanManager* plan = program.World().FindObjectOfType<PlanManager>();
  if (!plan) {
    state.SkipWithError("the program has no plan manager");
    return;
  }
  const std::string project = engine::JsonUtility::ToJson(*plan->Serialize());
  bool rebuilt = false;
  plan->onDeserializeEnd += [&](RoomArea*, Serialization::RoomAreaData*) { rebuilt = true; };
  bench::Samples frames, whole, restore, longestFrames, bare, ratios;
  auto readRecords = [&] {
    auto data = std::make_shared<Serialization::PlanAreaData>();
    engine::JsonUtility::FromJsonOverwrite(project, *data);
    benchmark::DoNotOptimize(data.get());
  };
  bool bareFirst = false;
  for (auto _ : state) {
    state.PauseTiming();
    const double bareBefore = bareFirst ? bench::TimeMs(readRecords) : 0;
    state.ResumeTiming();
    // The open, and the frame that rebuilds the room objects: the longest of the open's frames.
    int count = 0;
    double longest = 0, restoreMs = 0;
    whole.Time([&] {
      rebuilt = false;
      plan->DeserializeFromJson(project);
      while (!rebuilt && count < 600) {
        const double frameMs = bench::TimeMs([&] { program.Frames(1); });
        longest = std::max(longest, frameMs);
        if (rebuilt) restoreMs = frameMs;
        ++count;
      }
    });
    state.PauseTiming();
    const double bareMs = bareFirst ? bareBefore : bench::TimeMs(readRecords);
    bareFirst = !bareFirst;
    frames.Add(count);
    restore.Add(restoreMs);
    longestFrames.Add(longest);
    bare.Add(bareMs);
    ratios.Add(restoreMs / bareMs);
    state.ResumeTiming();
  }
  if (!rebuilt) state.SkipWithError("the opened project was not rebuilt");
  state.counters["restore_frame_ms"] = restore.Median();
  state.counters["longest_frame_ms"] = longestFrames.Median();
  state.counters["open_to_rebuilt_ms"] = whole.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = ratios.Median();
  state.counters["frames"] = frames.Median();
  state.counters["pieces"] = static_cast<double>(furnished.placed.size());
}
BENCHMARK(BM_RestoreFrameOfALargeProject)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_MoveAllOfALargeProject(benchmark::State& state) {
  using namespace DuduverudIzeriv;
  bench::FurnishedProgram furnished(static_cast<int>(state.range(0)), kRoomsToASide);
  if (!furnished.error.empty()) {
    state.SkipWithError(furnished.error.c_str());
    return;
  }
  testing_support::StartSceneFixture& program = *furnished.program;
  furnished.DrawNothing();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  SelectionComplexObject* selection = editor ? editor->SelectionCO() : nullptr;
  if (!selection) {
    state.SkipWithError("the editor has no selection");
    return;
  }
  const engine::Vector3 step(0.1f, 0, 0);
  float sign = 1;
  bench::Samples timed, bare;
  // Where the move's time goes: the members joined, the selection taken, the step, its frame and
  // the selection let go.
  bench::Samples attach, select, move, frame, release;
  for (auto _ : state) {
    timed.Time([&] {
      attach.Time([&] {
        std::vector<RoomObject*> framed;
        for (const auto& h : furnished.placed)
          if (RoomObject* piece = h.Get()) framed.push_back(piece);
        selection->AttachRoomObjects(framed);
      });
      select.Time([&] { editor->OnChangeCurrentSelection(selection, true); });
      move.Time([&] { selection->SetWPos(selection->WPos() + step * sign); });
      frame.Time([&] { program.Frames(1); });
      release.Time([&] { editor->OnChangeCurrentSelection(nullptr, true); });
    });
    state.PauseTiming();
    if (selection->HaveObjects()) state.SkipWithError("the selection was not let go");
    sign = -sign;
    bare.Time([&] {
      for (const auto& h : furnished.placed)
        if (RoomObject* piece = h.Get()) {
          engine::Transform& t = piece->GetTransform();
          t.SetPosition(t.GetPosition() + step * sign);
        }
    });
    sign = -sign;
    program.Frames(2);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  state.counters["pieces"] = static_cast<double>(furnished.placed.size());
  state.counters["attach_ms"] = attach.Median();
  state.counters["select_ms"] = select.Median();
  state.counters["move_ms"] = move.Median();
  state.counters["frame_ms"] = frame.Median();
  state.counters["release_ms"] = release.Median();
}
BENCHMARK(BM_MoveAllOfALargeProject)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
