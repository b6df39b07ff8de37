// The render service's drawings: the demo room with 20 of the catalog's furniture items ordered as a
// 1920 × 1080 still render, and as a 4096 × 2048 panorama.
//
// BM_StillRenderOfTheDemoRoom: the whole drawing as the demo server runs it (the program started
// as its own process with --render, the project read, the content loaded from the demo content
// folder, the frame drawn and written) against the same frame drawn by the program headless at
// the same quality: the project opened in the program's start scene in this process, at rest, and
// its 1920 × 1080 picture drawn again and again (RenderSystem::Screenshot of the saved view).
// Counters: "ms" of the render process, "frame_ms" of the frame, "ratio" of the two (goal ≤ 1.5).
//
// BM_PanoramaOfTheDemoRoom: the 4096 × 2048 equirectangular picture (the six cube views drawn and
// resampled) against one still frame of the same size in the same program. Counters: "ms",
// "frame_ms", "ratio" (goal ≤ 6), and "process_ms" of the whole panorama order's process.
// The project is made once, outside every timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/RenderOrderRun.h"
#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/gfx/PanoramaDrawing.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "projects/FileJsonSaver.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/FurnishedRoomProject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_server/lib/BoundedProcess.h"

namespace {

// The project file of the furnished demo room, made once.
const std::filesystem::path& ProjectFile(std::string& error) {
  static testing_support::TempDir folder;
  static std::filesystem::path file;
  static std::string made;
  if (file.empty() && made.empty()) {
    const std::string json = testing_support::FurnishedRoomProjectJson(20, made);
    if (!json.empty()) {
      file = folder.Path() / "room.qzx";
      DuduverudIzeriv::FileJsonSaver::WriteProjectFile(file.string(), json);
    }
  }
  error = made;
  return file;
}

// One render order's process as the demo server starts it; its wall time in ms, or -1.
double RenderProcessMs(const std::filesystem::path& project, const std::string& size, const std::string& panorama) {
  testing_support::TempDir work;
  std::vector<std::string> argv{ID_PROGRAM, "--data-dir", (work.Path() / "data").string(), "--content",
                                testing_support::DemoContentPack::Folder().string(), "--render",
                                (work.Path() / "picture.png").string(), "--render-size", size, "--render-quality", "2"};
  if (!panorama.empty()) argv.insert(argv.end(), {"--render-panorama", panorama});
  argv.push_back(project.string());
  demo_server::BoundedRun run;
  const double ms = bench::TimeMs([&] {
    run = demo_server::RunBounded(argv, work.Path() / "render.log", std::chrono::minutes(5), std::size_t{8} << 30);
  });
  return run.started && run.exitCode == 0 ? ms : -1;
}

// The project opened by the program in this process and drawn once by the render-only run (its
// look set as for an order), so that the frames after it draw the same picture.
struct OpenedProject {
  std::unique_ptr<testing_support::ContentRootScope> root;
  std::unique_ptr<testing_support::StartSceneFixture> program;
  testing_support::TempDir work;
  std::string error;

  OpenedProject(const std::filesystem::path& project, int width, int height, bool panorama) {
    root = std::make_unique<testing_support::ContentRootScope>(testing_support::DemoContentPack::Folder().string());
    interior::RenderOrderOptions options;
    options.picture = work.Path() / "picture.png";
    options.width = width;
    options.height = height;
    options.quality = 2;
    if (panorama) options.panoramaAt = engine::Vector3(-5, 1.5f, -5);
    interior::RenderOrderRun run(options, project);
    if (!run.CheckProject()) {
      error = run.Reason();
      return;
    }
    program = std::make_unique<testing_support::StartSceneFixture>(std::filesystem::path{},
                                                                   std::vector<std::string>{project.string()});
    if (!program->Built()) {
      error = program->Error();
      return;
    }
    for (int frame = 0; frame < 20000; ++frame) {
      program->Frames(1);
      if (run.AfterFrame(program->World(), engine::RenderSystem::Current())) break;
    }
    if (run.ExitCode() != 0 || !std::filesystem::exists(options.picture)) error = "not drawn: " + run.Reason();
  }
};

void BM_StillRenderOfTheDemoRoom(benchmark::State& state) {
  engine::Log::SetStderr(false);
  std::string error;
  const std::filesystem::path& project = ProjectFile(error);
  if (project.empty()) return state.SkipWithError(error.c_str());
  OpenedProject opened(project, 1920, 1080, false);
  if (!opened.error.empty()) return state.SkipWithError(opened.error.c_str());
  engine::RenderSystem* render = engine::RenderSystem::Current();
  engine::Camera* camera = engine::Camera::GetMain();
  bench::Samples process, frame;
  for (auto _ : state) {
    const double ms = RenderProcessMs(project, "1920x1080", "");
    if (ms < 0) return state.SkipWithError("the render process did not draw");
    process.Add(ms);
    state.PauseTiming();
    camera->SetAspect(1920.0f / 1080.0f);
    frame.Time([&] { benchmark::DoNotOptimize(render->Screenshot(*camera, 1920, 1080, false)); });
    camera->ResetAspect();
    state.ResumeTiming();
  }
  state.counters["ms"] = process.Median();
  state.counters["frame_ms"] = frame.Median();
  state.counters["ratio"] = process.Median() / frame.Median();
}
BENCHMARK(BM_StillRenderOfTheDemoRoom)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PanoramaOfTheDemoRoom(benchmark::State& state) {
  engine::Log::SetStderr(false);
  std::string error;
  const std::filesystem::path& project = ProjectFile(error);
  if (project.empty()) return state.SkipWithError(error.c_str());
  OpenedProject opened(project, 4096, 2048, true);
  if (!opened.error.empty()) return state.SkipWithError(opened.error.c_str());
  engine::RenderSystem* render = engine::RenderSystem::Current();
  engine::Camera* camera = engine::Camera::GetMain();
  const engine::Vector3 at(-5, 1.5f, -5);
  bench::Samples panorama, frame;
  for (auto _ : state) {
    panorama.Time([&] {
      const engine::CubeViews views = engine::DrawCubeViews(*render, *camera, at, engine::CubeViewSizeFor(4096));
      // Written as PNG, as the still frame beside it is.
      engine::Texture2D image(4096, 2048, engine::TextureFormat::RGB24, false);
      image.SetPixels32(engine::EquirectangularFromCubeViews(views, 4096, 2048));
      benchmark::DoNotOptimize(image.EncodeToPNG());
    });
    state.PauseTiming();
    camera->SetAspect(2.0f);
    frame.Time([&] { benchmark::DoNotOptimize(render->Screenshot(*camera, 4096, 2048, false)); });
    camera->ResetAspect();
    state.ResumeTiming();
  }
  state.counters["ms"] = panorama.Median();
  state.counters["frame_ms"] = frame.Median();
  state.counters["ratio"] = panorama.Median() / frame.Median();
  state.counters["process_ms"] = RenderProcessMs(project, "4096x2048", "-5,1.5,-5");
}
BENCHMARK(BM_PanoramaOfTheDemoRoom)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
