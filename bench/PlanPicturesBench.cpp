// Speed of a floor picture: the framed orthographic camera made over the plan's rooms, its render
// and the PNG of a screen-size picture, against the bare render and PNG of the main camera at the
// same size (headless OpenGL).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchTiming.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "views/Screenshot.h"
#include "views/Screenshot2D.h"

using namespace DuduverudIzeriv;

namespace {

void BM_FloorPicture(benchmark::State& state) {
  std::string error;
  engine::GraphicsContext* context = engine::GraphicsContext::SharedHeadless(&error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::World world;
  engine::RenderSystem::SetScreenSize(1280, 720);
  engine::RenderSystem render(world, *context);
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  camObject->SetTag(engine::kMainCameraTag);
  engine::Camera* main = camObject->AddComponent<engine::Camera>();
  main->GetTransform().SetPosition({0, 10, -10});
  auto* plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
  auto* shots = engine::SceneObject::Create("Screenshot2D")->AddComponent<Screenshot2D>();
  world.StepFrames(1);
  plan->CreateRoom();
  world.StepFrames(1);
  const int w = engine::Camera::GetScreenWidth(), h = engine::Camera::GetScreenHeight();
  for (auto _ : state) {
    engine::Camera* cam = shots->CreateFramedCamera(Screenshot2D::SelectedFloorRoomsBounds(), engine::Vector3::Down(), 5, true);
    benchmark::DoNotOptimize(Screenshot::GetScreenshot(*cam, w, h));
    engine::Object::DestroyImmediate(&cam->GetSceneObject());
  }
  const double bare = bench::BestMs([&] { benchmark::DoNotOptimize(render.Screenshot(*main, w, h, true)); });
  state.counters["bare_render_png_ms"] = bare;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloorPicture)->Unit(benchmark::kMillisecond);

}  // namespace
