// Speed of the all-rooms wall road on a plan of several rooms of four walls: per wall the camera
// is placed, the other walls hidden, a 256 × 256 picture taken and stored, with the road's waits
// run as 0.1 s frames. Set against taking the same number of 256 × 256 pictures directly
// (headless OpenGL).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "core/shell/ScreenshotFromWall.h"
#include "core/shell/ScreenshotFromWallManager.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/Screenshot.h"

using namespace DuduverudIzeriv;
using engine::Vector3;

namespace {

// Builds the rooms, runs the wall road to its end once per iteration, then times the direct
// pictures once the loop is over, so their cost stays out of the benchmark's own time.
void BM_AllRoomsWallRoad(benchmark::State& state) {
  std::string error;
  engine::GraphicsContext* context = engine::GraphicsContext::SharedHeadless(&error);
  // SkipWithError only marks the run as failed and does not leave the function, so the return is
  // what keeps the null context from being dereferenced below.
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Declared before the render system, which takes it by reference, so it is destroyed after it.
  engine::World world;
  engine::RenderSystem::SetScreenSize(640, 480);
  engine::RenderSystem render(world, *context);
  engine::SceneObject* camObject = engine::SceneObject::Create("RoomCamera");
  auto* camera = camObject->AddComponent<engine::Camera>();
  engine::SceneObject::Create("Store")->AddComponent<ScreenshotFromWallManager>();
  auto* photographer = engine::SceneObject::Create("Photographer")->AddComponent<ScreenshotFromWall>();
  photographer->roomCamera = camera;
  const int rooms = static_cast<int>(state.range(0));
  ScreenshotFromWall::Floor floor;
  for (int r = 0; r < rooms; ++r) {
    ScreenshotFromWall::Room room;
    room.roomObject = engine::SceneObject::Create("Комната " + std::to_string(r));
    for (int w = 0; w < 4; ++w) {
      engine::SceneObject* wall = engine::Primitive::Create(engine::PrimitiveType::Cube);
      // Rooms stand 6 apart along x; a room's four walls share one centre and differ in their turn
      // about y: 0, 90, 180 and 270 degrees.
      wall->GetTransform().SetPosition(Vector3(static_cast<float>(r) * 6, 1.5f, 0));
      wall->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90.0f * static_cast<float>(w), 0));
      wall->GetTransform().SetLocalScale(Vector3(0.2f, 3, 4));
      room.wallParts.emplace_back(wall);
    }
    floor.rooms.push_back(room);
  }
  photographer->floors = {floor};
  // One frame passes before timing starts, which keeps the world's first step with the new objects
  // out of the result.
  world.StepFrames(1);
  for (auto _ : state) {
    // The task advances as the world is stepped, so the loop steps until it ends; there is no cap
    // on frames.
    const engine::TaskHandle run = photographer->StartTask(photographer->GetScreenshotFramWall());
    while (run.IsRunning()) world.Step(0.1f);
  }
  const int pictures = rooms * 4;
  const double bare = bench::BestMs([&] {
    for (int i = 0; i < pictures; ++i)
      benchmark::DoNotOptimize(Screenshot::GetScreenshot(*camera, ScreenshotFromWall::kPictureSize, ScreenshotFromWall::kPictureSize));
  });
  state.counters["pictures"] = pictures;
  state.counters["bare_pictures_ms"] = bare;
  // The flags turn the bare seconds into time / (iterations × bare). With bare 80 ms and 10
  // iterations in 2 s: 0.08 × 10 / 2 = 0.4, inverted 2.5, the same as 200 ms / 80 ms.
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The argument is the room count: 4 rooms give 16 pictures an iteration.
BENCHMARK(BM_AllRoomsWallRoad)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
