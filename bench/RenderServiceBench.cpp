// The render service's drawings: the demo room with 20 of the catalog's furniture items ordered as a
// 1920 × 1080 still render, and as a 4096 × 2048 panorama.
//
// BM_StillRenderOfTheDemoRoom: an order as the demo server draws it, from its queueing to its
// written picture (the project's text turned into a project file, handed to the render service's
// warm worker, read, its content loaded, the picture at rest, drawn and written as PNG), against
// the same frame drawn by the program headless at the same quality: the project opened in the
// program's start scene in this process with the look of the program's headless runs, at rest, and
// its 1920 × 1080 picture drawn again and again from the still's view (RenderSystem::Screenshot of
// the saved camera pose). Counters: "ms" of a warm order (the worker
// running, started by the first order), "cold_ms" of that first order (the worker's start
// included), "frame_ms" of the frame, "ratio" of the warm order to the frame (goal ≤ 1.5),
// "cold_ratio", and "workers" started over the run (1: every order after the first reused it).
//
// BM_PanoramaOfTheDemoRoom: the 4096 × 2048 equirectangular picture (the six cube views drawn and
// resampled) against one still frame of the same size in the same program. Counters: "ms",
// "frame_ms", "ratio" (goal ≤ 6), and "order_ms" / "cold_order_ms" of a panorama order through the
// service with its worker warm and cold.
// The project is made once, outside every timing.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/RenderOrderRun.h"
#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/gfx/PanoramaDrawing.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/MaterialsInstaller.h"
#include "projects/FileJsonSaver.h"
#include "renders/orders/RenderProjectText.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/FurnishedRoomProject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_server/lib/RenderService.h"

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

// A render service drawing with the program and the demo content folder, and the time of one
// order from its queueing until its picture is written; -1 when it is not drawn.
struct Service {
  testing_support::TempDir folder;
  std::unique_ptr<demo_server::RenderService> service;
  std::string text;  // the project as an order carries it
  std::string error;  // why the last order that failed failed

  explicit Service(const std::filesystem::path& project) {
    demo_server::RenderServiceOptions options;
    options.renderer = ID_PROGRAM;
    options.folder = folder.Path() / "renders";
    service = std::make_unique<demo_server::RenderService>(options);
    service->SetContent(testing_support::DemoContentPack::Folder().string(), {});
    std::string json;
    if (DuduverudIzeriv::FileJsonSaver::LoadFromFile(project.string(), json))
      text = DuduverudIzeriv::OctaneNetwork::RenderProjectText::FromProjectJson(json);
  }

  double OrderMs(const std::string& resolution, const std::optional<std::array<float, 3>>& panoramaAt) {
    demo_server::RenderOrderRequest order;
    order.account = 1;
    order.panorama = panoramaAt.has_value();
    order.projectText = text;
    order.quality = "2";
    order.resolution = resolution;
    order.camPos = panoramaAt;
    bool failed = false;
    std::string id;
    std::optional<std::filesystem::path> picture;
    const double ms = bench::TimeMs([&] {
      id = service->Queue(order);
      for (;;) {
        picture = service->Picture(id, failed);
        if (picture || failed) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    if (picture && std::filesystem::exists(*picture)) return ms;
    for (const nlohmann::json& r : service->List(order.account, order.panorama, "https://demo"))
      if (r.value("id", "") == id) error = "order " + id + ": " + r.value("error", "") + " (" + r.value("status", "") + ")";
    return -1;
  }
};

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
    // The look the program's headless runs draw with: the sun's soft shadows, the sky and the
    // post stack (ambient occlusion, anti-aliasing), as in the render worker.
    DuduverudIzeriv::ShowLightingEffects(program->World());
    for (int frame = 0; frame < 20000; ++frame) {
      program->Frames(1);
      if (run.AfterFrame(program->World(), engine::RenderSystem::Current())) break;
    }
    if (run.ExitCode() != 0 || !std::filesystem::exists(options.picture)) error = "not drawn: " + run.Reason();
    // The frames timed beside the orders are drawn from the view the still render is drawn from.
    if (engine::Camera* camera = engine::Camera::GetMain(); camera && !panorama && run.SavedPosition()) {
      camera->GetTransform().SetPosition(*run.SavedPosition());
      camera->GetTransform().SetRotation(run.SavedRotation());
    }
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
  Service orders(project);
  // The first order starts the worker.
  const double cold = orders.OrderMs("1920*1080", std::nullopt);
  if (cold < 0) return state.SkipWithError(("the first order was not drawn: " + orders.error).c_str());
  bench::Samples order, frame;
  for (auto _ : state) {
    const double ms = orders.OrderMs("1920*1080", std::nullopt);
    if (ms < 0) return state.SkipWithError(("an order was not drawn: " + orders.error).c_str());
    order.Add(ms);
    state.PauseTiming();
    camera->SetAspect(1920.0f / 1080.0f);
    frame.Time([&] { benchmark::DoNotOptimize(render->Screenshot(*camera, 1920, 1080, false)); });
    camera->ResetAspect();
    state.ResumeTiming();
  }
  state.counters["ms"] = order.Median();
  state.counters["cold_ms"] = cold;
  state.counters["frame_ms"] = frame.Median();
  state.counters["ratio"] = order.Median() / frame.Median();
  state.counters["cold_ratio"] = cold / frame.Median();
  state.counters["workers"] = orders.service->WorkersStarted();

}
BENCHMARK(BM_StillRenderOfTheDemoRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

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
  Service orders(project);
  const std::array<float, 3> around{-5, 1.5f, -5};
  state.counters["cold_order_ms"] = orders.OrderMs("4096*2048", around);
  state.counters["order_ms"] = orders.OrderMs("4096*2048", around);
}
BENCHMARK(BM_PanoramaOfTheDemoRoom)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
