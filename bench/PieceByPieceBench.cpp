// A project made piece by piece as a person makes it: the start scene on the demo factory's
// content, and 100 / 1,000 of the catalog's plain pieces each made through the editor's own
// creation (`RoomTestGUI::CreateSimpleOrComplexFurniture`, what a catalog card's click does), set
// on its place over the default room's floor and past it (32 to a row), and one frame stepped
// after it with the screen drawn, as a person sees each piece arrive before taking the next; then
// frames, drawn, until every piece's model has arrived. Measured: the whole, from the first piece
// to the last model ("s", "ms_per_piece"), and the last drawn frame ("last_frame_ms").
// Floor, in the same run: the same pieces made in the same way in a second program with nothing
// drawn ("bare_s"); "ratio_to_bare" is the drawn making's time over it. The programs are started
// and their catalogs loaded outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/RenderSystem.h"
#include "scene/room/RoomObject.h"

namespace {

// What one making of `pieces` pieces took; `error` says what failed.
struct Making {
  double ms = 0;
  double lastFrameMs = 0;
  int made = 0;
  std::string error;
};

// Starts a program and makes its pieces one by one, each followed by a frame; `drawn` draws the
// screen at every frame, as a window does, or nothing at all.
Making MakePieceByPiece(int pieces, bool drawn) {
  using namespace DuduverudIzeriv;
  Making result;
  if (testing_support::DemoContentPack::Folder().empty()) {
    result.error = "no demo pack: " + testing_support::DemoContentPack::Error();
    return result;
  }
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  auto program = std::make_unique<testing_support::StartSceneFixture>();
  if (!program->Built()) {
    result.error = program->Error();
    return result;
  }
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (render) render->SetHeadlessScreenEvery(drawn ? 1 : 1 << 30);
  if (!bench::WaitForTheCatalogs(*program)) {
    result.error = "the catalogs did not load";
    return result;
  }
  const std::vector<Furniture*> items = bench::DemoPlainPieces();
  if (items.empty()) {
    result.error = "the demo catalogs hold no pieces";
    return result;
  }
  std::vector<std::string> urls;
  bool arrived = false;
  result.ms = bench::TimeMs([&] {
    for (int i = 0; i < pieces; ++i) {
      Furniture* item = items[static_cast<std::size_t>(i) % items.size()];
      RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
      if (RoomObject* piece = RoomTestGUI::Instance()->CurrentRoomObject.Get()) {
        const engine::Vector3 p = piece->GetTransform().GetPosition();
        piece->GetTransform().SetPosition({p.x - 2.0f + (i % 32) * 0.45f, p.y, p.z - 1.5f + (i / 32) * 0.75f});
        ++result.made;
      }
      urls.push_back(item->GetUrl());
      program->Frames(1);
    }
    arrived = bench::WaitForTheModels(*program, urls, 3600);
  });
  if (!arrived) result.error = "the models did not arrive";
  result.lastFrameMs = bench::TimeMs([&] { program->Frames(1); });
  if (render) render->SetHeadlessScreenEvery(engine::RenderSystem::kHeadlessScreenEvery);
  return result;
}

void BM_AProjectMadePieceByPieceWithTheScreenDrawn(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  bench::Samples drawnMs, bareMs, lastFrames, ratios;
  int made = 0;
  for (auto _ : state) {
    const Making drawn = MakePieceByPiece(pieces, true);
    state.PauseTiming();
    const Making bare = MakePieceByPiece(pieces, false);
    state.ResumeTiming();
    if (!drawn.error.empty() || !bare.error.empty()) {
      state.SkipWithError((drawn.error.empty() ? bare.error : drawn.error).c_str());
      return;
    }
    drawnMs.Add(drawn.ms);
    bareMs.Add(bare.ms);
    lastFrames.Add(drawn.lastFrameMs);
    ratios.Add(drawn.ms / bare.ms);
    made = drawn.made;
  }
  state.counters["s"] = drawnMs.Median() / 1000.0;
  state.counters["ms_per_piece"] = drawnMs.Median() / pieces;
  state.counters["last_frame_ms"] = lastFrames.Median();
  state.counters["bare_s"] = bareMs.Median() / 1000.0;
  state.counters["ratio_to_bare"] = ratios.Median();
  state.counters["pieces"] = made;
}
BENCHMARK(BM_AProjectMadePieceByPieceWithTheScreenDrawn)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
