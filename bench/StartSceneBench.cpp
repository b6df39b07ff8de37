// Start-up to the first frame: the program's full start scene (every subsystem's installer, then
// one frame drawn headless) against the bare engine start (a headless OpenGL context, an empty
// world, one frame drawn), both measured in each iteration. The counter "ratio" is the start
// scene's time over the bare start's; tear-down is outside both timings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/StartScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Started {
  std::unique_ptr<engine::GraphicsContext> context;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::RenderSystem> render;
};

// Seconds from nothing to the end of the first frame; what was made is kept in `out`.
double StartOnce(bool withScene, Started& out) {
  const auto start = Clock::now();
  std::string error;
  out.context = engine::GraphicsContext::CreateHeadless(error);
  out.world = std::make_unique<engine::World>();
  if (out.context) out.render = std::make_unique<engine::RenderSystem>(*out.world, *out.context);
  if (withScene && !interior::BuildStartScene(*out.world, {}, error)) throw std::runtime_error(error);
  out.world->Step(1.0f / 60.0f);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void TearDown(Started& s) {
  s.world->Quit();
  s.render.reset();
  s.world.reset();
  s.context.reset();
}

void BM_StartSceneToFirstFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "interior-start-scene-bench";
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Log::SetStderr(false);
  double scene = 0, bare = 0;
  for (auto _ : state) {
    Started s;
    bare += StartOnce(false, s);
    state.PauseTiming();
    TearDown(s);
    state.ResumeTiming();
    scene += StartOnce(true, s);
    state.PauseTiming();
    TearDown(s);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = 1000 * scene / n;
  state.counters["bare_ms"] = 1000 * bare / n;
  state.counters["ratio"] = bare > 0 ? scene / bare : 0;
  engine::Paths::SetPersistentDataPath({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartSceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
