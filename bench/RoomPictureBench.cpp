// The 3D frame a person waits for in the window: the program's start scene (its default room) on
// the demo factory's content with 50 or 100 pieces of the catalog placed in the room, drawn on the
// software OpenGL of the machine at the window's default size (1280 × 720) or at 1600 × 900, every
// frame drawn as a window draws them. Measured at the quality level the program picks for that frame rate (its
// own measure at start, the same band table) against the same frame without post effects (the
// camera's post layer off, no shadow maps). Counters: "fps" and "ms" of the picked level's
// frame, "bare_ms" of the frame without effects, "ratio" of the two, "level" the picked level;
// beside them in the same rounds the frame from the full mesh program ("full_program_ms") and
// with every mesh drawn in full, no coarser levels ("full_meshes_ms"); "cpu_ms" and
// "full_meshes_cpu_ms" the processor time of those frames over all the process's threads,
// "main_cpu_ms" that of the picked frame on the main thread alone;
// "shared_streams_ms" (and its "shared_streams_cpu_ms") with the vertices drawn once refilling one
// buffer instead of one each (RenderSystem::SetSeparateStreams(false));
// "small_screen_ms" the frame on a screen of a sixteenth of the pixels, "unmerged_ms" (and its
// "unmerged_cpu_ms") with every draw on its own; "draws", "items", "triangles", "programs" and
// "probe_captures" what the picked level's frame drew.
// Those frames all draw their cameras (RenderSystem::SetPictureReuse(false)); BM_RoomIdleFrame
// sets the frame where nothing changed, which shows the kept picture, beside the full one.
// The program is started and furnished once, outside every timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFurnishedProgram.h"
#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "materials/MaterialsInstaller.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The program at the window's size with the lighting a window shows, pieces placed on a grid over
// the default room's floor (50 first, then up to 100 between them); null when the content or a
// model did not come.
struct FurnishedProgram {
  std::unique_ptr<testing_support::ContentRootScope> root;
  std::unique_ptr<StartSceneFixture> program;
  std::string error;
  int placed = 0;

  FurnishedProgram() {
    if (testing_support::DemoContentPack::Folder().empty()) {
      error = "no demo pack: " + testing_support::DemoContentPack::Error();
      return;
    }
    root = std::make_unique<testing_support::ContentRootScope>(testing_support::DemoContentPack::Folder().string());
    program = std::make_unique<StartSceneFixture>();
    if (!program->Built()) {
      error = program->Error();
      return;
    }
    engine::RenderSystem::SetScreenSize(1280, 720);
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetHeadlessScreenEvery(1);
    if (!bench::WaitForTheCatalogs(*program)) {
      error = "the catalogs did not load";
      return;
    }
    ShowLightingEffects(program->World());
    Furnish(50);
  }

  // Places pieces until `pieces` stand in the room; the second fifty between the first.
  bool Furnish(int pieces) {
    if (!error.empty() || placed >= pieces) return error.empty();
    const std::vector<Furniture*> items = bench::DemoPlainPieces();
    if (items.empty()) {
      error = "the demo catalogs hold no pieces";
      return false;
    }
    std::vector<std::string> urls;
    for (int i = placed; i < pieces; ++i) {
      Furniture* item = items[static_cast<std::size_t>(i) % items.size()];
      RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
      if (RoomObject* piece = RoomTestGUI::Instance()->CurrentRoomObject.Get()) {
        const engine::Vector3 p = piece->GetTransform().GetPosition();
        const int k = i % 50;
        const float shift = i >= 50 ? 0.225f : 0.0f;
        piece->GetTransform().SetPosition(
            {p.x - 2.0f + (k % 10) * 0.45f + shift, p.y, p.z - 1.5f + (k / 10) * 0.75f + shift * 1.6f});
      }
      urls.push_back(item->GetUrl());
      program->Frames(1);
    }
    placed = pieces;
    if (!bench::WaitForTheModels(*program, urls, 240)) {
      error = "the models did not arrive";
      return false;
    }
    program->Frames(30);
    return true;
  }
};

FurnishedProgram& Program() {
  static FurnishedProgram program;
  return program;
}

// One frame, its pixels finished (a read-back of one pixel waits for the drawing).
double FrameMs(StartSceneFixture& program) {
  return bench::TimeMs([&] {
    program.Frames(1);
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->ReadPixels(nullptr, 0, 0, 1, 1);
  });
}

// The processor time of the whole process (every rasteriser thread included), in milliseconds:
// the frame's work, which a busy machine stretches less than its wall time.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The processor time of the calling thread (the main one, which runs the program's step and
// hands every draw to the driver: vertex shading and binning happen on it), in milliseconds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double MedianFrameMs(StartSceneFixture& program, int frames, bench::Samples* cpu = nullptr,
                     bench::Samples* mainCpu = nullptr) {
  bench::Samples samples;
  for (int i = 0; i < frames; ++i) {
    const double before = ProcessCpuMs(), mainBefore = ThreadCpuMs();
    samples.Add(FrameMs(program));
    if (cpu) cpu->Add(ProcessCpuMs() - before);
    if (mainCpu) mainCpu->Add(ThreadCpuMs() - mainBefore);
  }
  return samples.Median();
}

// The frame without post effects: no post layer, no shadow maps; everything put back after.
double BareFrameMs(StartSceneFixture& program, int frames) {
  engine::Camera* camera = engine::Camera::GetMain();
  engine::PostProcessLayer* layer = camera ? camera->GetSceneObject().GetComponent<engine::PostProcessLayer>() : nullptr;
  const bool layerWas = layer && layer->IsEnabled();
  const engine::ShadowQuality shadowsWere = engine::QualitySettings::GetShadows();
  if (layer) layer->SetEnabled(false);
  engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
  program.Frames(2);
  const double ms = MedianFrameMs(program, frames);
  if (layer) layer->SetEnabled(layerWas);
  engine::QualitySettings::SetShadows(shadowsWere);
  program.Frames(2);
  return ms;
}

// The furnished program of a benchmark's arguments (the pieces placed, the screen's width, its
// height at 16 : 9) at the level the program picks: the frame rate of its start look, then the
// level of the band table. The start look's frames are drawn, each one, as the program's own
// measurement draws them, and the kept picture stays off after it. False (the benchmark skipped)
// when the room cannot be furnished or the program has no automatic quality.
struct PickedRoom {
  StartSceneFixture* program = nullptr;
  engine::RenderSystem* render = nullptr;
  double startMs = 0;
  int level = 0;
};
bool AtThePickedLevel(benchmark::State& state, PickedRoom& room) {
  FurnishedProgram& furnished = Program();
  if (!furnished.Furnish(static_cast<int>(state.range(0)))) {
    state.SkipWithError(furnished.error.c_str());
    return false;
  }
  const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
  engine::RenderSystem::SetScreenSize(width, height);
  room.program = furnished.program.get();
  room.program->Frames(2);
  GraphicQualityManager* quality = room.program->World().FindObjectOfType<GraphicQualityManager>();
  if (!quality) {
    state.SkipWithError("the program has no automatic quality");
    return false;
  }
  quality->SetQualityLevel(0);
  room.render = engine::RenderSystem::Current();
  if (room.render) room.render->SetPictureReuse(false);
  room.program->Frames(5);
  room.startMs = MedianFrameMs(*room.program, 15);
  room.level = GraphicQualityManager::LevelForFps(static_cast<int>(1000.0 / room.startMs), false);
  quality->SetQualityLevel(room.level);
  room.program->Frames(5);
  return true;
}

// Arguments: the pieces placed (50 or 100) and the screen's width (its height at 16 : 9).
// Every frame here draws its cameras, as a frame with something changed does (an unchanged frame
// shows the kept picture: BM_RoomIdleFrame).
void BM_RoomFrameAtThePickedLevel(benchmark::State& state) {
  PickedRoom room;
  if (!AtThePickedLevel(state, room)) return;
  StartSceneFixture& program = *room.program;
  engine::RenderSystem* render = room.render;
  const int width = static_cast<int>(state.range(1)), height = width * 9 / 16;
  const double startMs = room.startMs;
  const int level = room.level;
  bench::Samples picked, bare, fullProgram, fullMeshes, pickedCpu, pickedMainCpu, fullMeshesCpu, unmerged, unmergedCpu,
      small, shared, sharedCpu, allFaces, allFacesCpu, allFacesMainCpu;
  engine::RenderSystem::DrawStats pickedStats, unmergedStats;
  for (auto _ : state) {
    picked.Add(MedianFrameMs(program, 10, &pickedCpu, &pickedMainCpu));
    if (render) pickedStats = render->LastFrameStats();
    // The same frame with every upload of vertices drawn once refilling one buffer.
    if (render) {
      render->SetSeparateStreams(false);
      program.Frames(2);
      shared.Add(MedianFrameMs(program, 10, &sharedCpu));
      render->SetSeparateStreams(true);
      program.Frames(2);
    }
    // The same frame on a screen of a sixteenth of the pixels: what is left is the vertex and
    // draw work, the rest of the full frame its pixels.
    engine::RenderSystem::SetScreenSize(width / 4, height / 4);
    program.Frames(2);
    small.Add(MedianFrameMs(program, 10));
    engine::RenderSystem::SetScreenSize(width, height);
    program.Frames(2);
    // The same frame with every draw on its own, setting all of its state (no merged draws).
    if (render) {
      render->SetDrawMerging(false);
      program.Frames(2);
      unmerged.Add(MedianFrameMs(program, 10, &unmergedCpu));
      unmergedStats = render->LastFrameStats();
      render->SetDrawMerging(true);
      program.Frames(2);
    }
    // The same frame with every triangle handed to the driver (no runs left out as facing away).
    if (render) {
      render->SetFacingRuns(false);
      program.Frames(2);
      allFaces.Add(MedianFrameMs(program, 10, &allFacesCpu, &allFacesMainCpu));
      render->SetFacingRuns(true);
      program.Frames(2);
    }
    bare.Add(BareFrameMs(program, 10));
    // The same frame with every draw from the full mesh program (no variants), beside it; and
    // with every mesh drawn in full (no coarser levels).
    if (render) {
      render->SetMeshVariants(false);
      fullProgram.Add(MedianFrameMs(program, 10));
      render->SetMeshVariants(true);
      render->SetMeshLevels(false);
      program.Frames(2);
      fullMeshes.Add(MedianFrameMs(program, 10, &fullMeshesCpu));
      render->SetMeshLevels(true);
      program.Frames(2);
    }
  }
  state.counters["level"] = level;
  state.counters["shared_streams_ms"] = shared.Median();
  state.counters["shared_streams_cpu_ms"] = sharedCpu.Median();
  state.counters["separate_vs_shared_streams"] = shared.Median() > 0 ? picked.Median() / shared.Median() : 0;

  state.counters["start_ms"] = startMs;
  state.counters["ms"] = picked.Median();
  state.counters["fps"] = picked.Median() > 0 ? 1000.0 / picked.Median() : 0;
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio"] = bare.Median() > 0 ? picked.Median() / bare.Median() : 0;
  state.counters["full_program_ms"] = fullProgram.Median();
  state.counters["variants_vs_full"] = fullProgram.Median() > 0 ? picked.Median() / fullProgram.Median() : 0;
  state.counters["full_meshes_ms"] = fullMeshes.Median();
  state.counters["levels_vs_full_meshes"] = fullMeshes.Median() > 0 ? picked.Median() / fullMeshes.Median() : 0;
  state.counters["cpu_ms"] = pickedCpu.Median();
  state.counters["main_cpu_ms"] = pickedMainCpu.Median();
  state.counters["unmerged_ms"] = unmerged.Median();
  state.counters["unmerged_cpu_ms"] = unmergedCpu.Median();
  state.counters["merged_vs_unmerged"] = unmerged.Median() > 0 ? picked.Median() / unmerged.Median() : 0;
  state.counters["small_screen_ms"] = small.Median();
  state.counters["probe_captures"] = pickedStats.probeCaptures;
  state.counters["draws"] = pickedStats.draws;
  state.counters["items"] = pickedStats.items;
  state.counters["programs"] = pickedStats.programSwitches;
  state.counters["triangles"] = static_cast<double>(pickedStats.triangles);
  state.counters["facing_away"] = static_cast<double>(pickedStats.facingAway);
  state.counters["facing_runs"] = pickedStats.facingRuns;
  state.counters["all_faces_ms"] = allFaces.Median();
  state.counters["all_faces_cpu_ms"] = allFacesCpu.Median();
  state.counters["all_faces_main_cpu_ms"] = allFacesMainCpu.Median();
  state.counters["runs_vs_all_faces"] = allFaces.Median() > 0 ? picked.Median() / allFaces.Median() : 0;
  state.counters["unmerged_draws"] = unmergedStats.draws;
  state.counters["full_meshes_cpu_ms"] = fullMeshesCpu.Median();
  if (render) render->SetPictureReuse(true);
}

// The frame of a window where nothing changed (a person reading a panel, typing, hovering): the
// kept 3D picture under the interface, against the full frame of the same room drawn again,
// taken in turn in the same rounds at the level the program picks. Counters: "idle_ms" and
// "full_ms" (and their "_cpu_ms", every thread of the process), "ratio" idle / full and
// "cpu_ratio" of their processor times, "reused" the share of idle frames that showed the kept
// picture (1 when every one did).
void BM_RoomIdleFrame(benchmark::State& state) {
  PickedRoom room;
  if (!AtThePickedLevel(state, room)) return;
  if (!room.render) {
    state.SkipWithError("the program has no render system");
    return;
  }
  StartSceneFixture& program = *room.program;
  engine::RenderSystem* render = room.render;
  const int level = room.level;
  bench::Samples idle, full, idleCpu, fullCpu;
  int idleFrames = 0, reusedFrames = 0;
  for (auto _ : state) {
    render->SetPictureReuse(true);
    program.Frames(2);
    for (int i = 0; i < 10; ++i) {
      const double before = ProcessCpuMs();
      idle.Add(FrameMs(program));
      idleCpu.Add(ProcessCpuMs() - before);
      ++idleFrames;
      if (render->LastFrameStats().reused) ++reusedFrames;
    }
    render->SetPictureReuse(false);
    program.Frames(2);
    full.Add(MedianFrameMs(program, 10, &fullCpu));
  }
  render->SetPictureReuse(true);
  state.counters["level"] = level;
  state.counters["idle_ms"] = idle.Median();
  state.counters["full_ms"] = full.Median();
  state.counters["ratio"] = full.Median() > 0 ? idle.Median() / full.Median() : 0;
  state.counters["idle_cpu_ms"] = idleCpu.Median();
  state.counters["full_cpu_ms"] = fullCpu.Median();
  state.counters["cpu_ratio"] = fullCpu.Median() > 0 ? idleCpu.Median() / fullCpu.Median() : 0;
  state.counters["reused"] = idleFrames > 0 ? static_cast<double>(reusedFrames) / idleFrames : 0;
}
// The 50-piece runs first: the program keeps every piece placed.
BENCHMARK(BM_RoomFrameAtThePickedLevel)
    ->Args({50, 1280})
    ->Args({50, 1600})
    ->Args({100, 1280})
    ->Args({100, 1600})
    ->ArgNames({"pieces", "width"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_RoomIdleFrame)->Args({50, 1280})->ArgNames({"pieces", "width"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
