// A project made piece by piece as a person makes it: the start scene on the demo factory's
// content, and 100 / 1,000 of the catalog's plain pieces each made through the editor's own
// creation (`RoomTestGUI::CreateSimpleOrComplexFurniture`, what a catalog card's click does), set
// on its place over the default room's floor and past it (32 to a row), and one frame stepped
// after it with the screen drawn, as a person sees each piece arrive before taking the next; then
// frames, drawn, until every piece's model has arrived. Measured: the whole, from the first piece
// to the last model ("s", "ms_per_piece"), and the last drawn frame ("last_frame_ms").
// Floor, in the same run: the same pieces made in the same way in a second program with nothing
// drawn ("bare_s"); "ratio_to_bare" is the drawn making's time over it. The programs are started
// and their catalogs loaded outside the timing. After the making, outside the timing, the frame
// of the finished project is drawn again with the kept picture off (the best of three frames each):
// as the program draws it ("drawn_frame_ms", with its "samples" and "shadowed_lights"), without
// multisampling ("no_msaa_ms"), without shadows ("no_shadows_ms") and without either
// ("neither_ms"): where a drawn frame's pixels go at the level the program picked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "scene/room/RoomObject.h"

namespace {

// What one making of `pieces` pieces took; `error` says what failed.
struct Making {
  double ms = 0;
  double lastFrameMs = 0;
  int made = 0;
  std::string error;
  // The finished project's frame drawn in full, by what it draws (drawn making only).
  double drawnFrameMs = 0, noMsaaMs = 0, noShadowsMs = 0, neitherMs = 0;
  int samples = 0, shadowedLights = 0;
};

// The finished project's frame drawn in full (the kept picture off) as the program draws it and
// with multisampling, shadows or both switched off; the settings are put back afterwards.
void SplitTheDrawnFrame(testing_support::StartSceneFixture& program, engine::RenderSystem& render, Making& result) {
  using engine::QualitySettings;
  const auto best = [&] {
    double ms = 1e300;
    for (int k = 0; k < 3; ++k) ms = std::min(ms, bench::TimeMs([&] { program.Frames(1); }));
    return ms;
  };
  const engine::ShadowQuality shadows = QualitySettings::GetShadows();
  const int samples = QualitySettings::GetAntiAliasing();
  result.samples = samples;
  for (const engine::Light* light : engine::World::Current().FindObjectsOfType<engine::Light>(false))
    if (light->IsActiveAndEnabled() && light->GetShadows() != engine::LightShadows::None) ++result.shadowedLights;
  render.SetPictureReuse(false);
  result.drawnFrameMs = best();
  QualitySettings::SetAntiAliasing(0);
  result.noMsaaMs = best();
  QualitySettings::SetShadows(engine::ShadowQuality::Disable);
  result.neitherMs = best();
  QualitySettings::SetAntiAliasing(samples);
  result.noShadowsMs = best();
  QualitySettings::SetShadows(shadows);
  render.SetPictureReuse(true);
}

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
  if (drawn && render) SplitTheDrawnFrame(*program, *render, result);
  if (render) render->SetHeadlessScreenEvery(engine::RenderSystem::kHeadlessScreenEvery);
  return result;
}

void BM_AProjectMadePieceByPieceWithTheScreenDrawn(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  bench::Samples drawnMs, bareMs, lastFrames, ratios;
  int made = 0;
  Making split;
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
    split = drawn;
  }
  state.counters["s"] = drawnMs.Median() / 1000.0;
  state.counters["ms_per_piece"] = drawnMs.Median() / pieces;
  state.counters["last_frame_ms"] = lastFrames.Median();
  state.counters["bare_s"] = bareMs.Median() / 1000.0;
  state.counters["ratio_to_bare"] = ratios.Median();
  state.counters["pieces"] = made;
  state.counters["drawn_frame_ms"] = split.drawnFrameMs;
  state.counters["no_msaa_ms"] = split.noMsaaMs;
  state.counters["no_shadows_ms"] = split.noShadowsMs;
  state.counters["neither_ms"] = split.neitherMs;
  state.counters["samples"] = split.samples;
  state.counters["shadowed_lights"] = split.shadowedLights;
}
BENCHMARK(BM_AProjectMadePieceByPieceWithTheScreenDrawn)->Arg(100)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
