// The occlusion queue of 500 renderers (100 a frame), one probe refresh of a 10-room floor, the
// common settings' start-up and a quality level applied, each against the bare work it stands on.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/physics/Primitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/DepthTextureOcclusion.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/settings/CommonSettings.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"

namespace {

using namespace DuduverudIzeriv;

// Times one queue check per iteration against projecting 100 boxes by hand. All setup, from the
// camera to the registered cubes, is done before the loop.
void BM_OcclusionQueueOf500Renderers(benchmark::State& state) {
  engine::World world;
  auto* occlusion = engine::SceneObject::Create("Occlusion")->AddComponent<DepthTextureOcclusion>();
  engine::Camera* cam = occlusion->Cam();
  cam->SetFarClipPlane(100);
  cam->SetAspect(2);
  // Projection times world-to-camera takes a world point straight to clip space. The same matrix
  // goes to the occlusion component and to the bare loop, so both work with one view.
  const engine::Matrix4x4 view = cam->GetProjectionMatrix() * cam->GetWorldToCameraMatrix();
  occlusion->SetView(view, engine::Vector3::Zero(), engine::Vector3(0, 0, 1), 100);
  // Every pixel gets the same value, so where a box falls on the screen makes no difference to the
  // depth it is compared with.
  for (engine::Color32& p : occlusion->TextureDepths()) p = engine::Color32(40, 0, 0, 255);
  std::vector<engine::Renderer*> renderers;
  for (int i = 0; i < 500; ++i) {
    engine::SceneObject* go = engine::Primitive::Create(engine::PrimitiveType::Cube);
    // A grid of 20 by 25 cubes: x from -10 to 9, y from -12 to 12, z from 20 to 26. Cube 499 lands
    // at (9, 12, 22). All lie well in front of the camera, so the bare loop's division by w never
    // meets 0.
    go->GetTransform().SetPosition(engine::Vector3(static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 12,
                                                   20.0f + static_cast<float>(i % 7)));
    renderers.push_back(go->GetComponent<engine::MeshRenderer>());
    occlusion->RegisterRenderer(renderers.back());
  }
  bench::Samples queue, bare;
  // Kept across iterations: each one goes on where the last stopped, so five iterations visit all
  // 500 renderers and the 200 iterations visit each 40 times.
  std::size_t next = 0;
  for (auto _ : state) {
    queue.Time([&] { occlusion->RunQueueCheck(); });
    // The bare floor: the screen rectangles of the same 100 boxes.
    bare.Time([&] {
      float sum = 0;
      for (int k = 0; k < 100; ++k, next = (next + 1) % renderers.size()) {
        const engine::Bounds b = renderers[next]->GetBounds();
        float lo = 1e30f, hi = -1e30f;
        // The three bits of c choose max or min on x, y and z, which gives all eight corners: c =
        // 5 is max x, min y, max z.
        for (int c = 0; c < 8; ++c) {
          const engine::Vector3 p(c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
                                  c & 4 ? b.max().z : b.min().z);
          const engine::Vector4 clip = view * engine::Vector4(p.x, p.y, p.z, 1);
          // Only the horizontal extent is kept; lo and hi start far outside any screen value, so
          // the first corner replaces both.
          lo = std::min(lo, clip.x / clip.w);
          hi = std::max(hi, clip.x / clip.w);
        }
        sum += hi - lo;
      }
      benchmark::DoNotOptimize(sum);
    });
  }
  state.counters["queue_us"] = queue.Median() * 1000;
  state.counters["bare_us"] = bare.Median() * 1000;
  state.counters["x_bare"] = queue.Median() / bare.Median();
}
BENCHMARK(BM_OcclusionQueueOf500Renderers)->Iterations(200);

// Builds ten separate closed rooms, then times the manager's refresh against rendering the same
// rooms' probes directly.
void BM_ProbeRefreshOfATenRoomFloor(benchmark::State& state) {
  // An in-memory store keeps the benchmark from reading or changing settings stored on the
  // machine.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::QualitySettings::SetRealtimeReflectionProbes(true);
  engine::World world;
  auto* area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
  area->Init(2.7f, 60.0f, 10.0f, 9);
  PlanArea::PlanFloor* floor = area->FirstFloor();
  for (int r = 0; r < 10; ++r) {
    const float x = static_cast<float>(r) * 5;
    // Rooms are 4 by 4 and start 5 apart, so neighbours share no wall: room 3 spans x from 15 to
    // 19 and room 4 starts at 20. The first point is repeated at the end to close the outline.
    std::vector<engine::Vector2> points{{x, 0}, {x + 4, 0}, {x + 4, 4}, {x, 4}, {x, 0}};
    std::vector<PlanArea::PlanFloor::WallPtr> walls{floor->CreateNewWall(points[0], points[1])};
    // Each new wall grows from the end node of the last one, so points 2 to 4 add three walls to
    // the first.
    for (std::size_t i = 2; i < points.size(); ++i) walls.push_back(walls.back()->N2()->ExpandWall(points[i]));
    // The last wall ends at the first point but on a node of its own. Merging the two nodes is
    // what closes the outline.
    walls.front()->N1()->MergeWithNode(walls.back()->N2());
  }
  world.Step(0.02f);
  world.Step(0.02f);
  engine::SceneObject* object = engine::SceneObject::Create("ProbesManager");
  // The object stays inactive until planArea is set, so the component is never active without its
  // area.
  object->SetActive(false);
  auto* probes = object->AddComponent<ProbesManager>();
  probes->planArea = area;
  object->SetActive(true);
  probes->SetQuality(2);
  std::vector<engine::ReflectionProbe*> bareProbes;
  // Rooms without a mono or a probe are skipped. The rooms counter reports the probes found, so a
  // value below 10 shows that the bare side renders fewer than intended.
  for (const auto& room : floor->Rooms())
    if (engine::ReflectionProbe* p = room->RoomMono() ? room->RoomMono()->ReflectProbe() : nullptr)
      bareProbes.push_back(p);
  bench::Samples refresh, bare;
  for (auto _ : state) {
    refresh.Time([&] {
      for (int k = 0; k < 100; ++k) probes->UpdateProbes();
    });
    bare.Time([&] {
      for (int k = 0; k < 100; ++k)
        for (engine::ReflectionProbe* p : bareProbes) p->RenderProbe();
    });
  }
  state.counters["rooms"] = static_cast<double>(bareProbes.size());
  // A sample is the time of 100 calls in milliseconds, so times 1000 and divided by 100 gives
  // microseconds per call: 0.5 ms becomes 5.
  state.counters["refresh_us"] = refresh.Median() * 10;
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["x_bare"] = refresh.Median() / bare.Median();
}
BENCHMARK(BM_ProbeRefreshOfATenRoomFloor)->Iterations(50);

// Times the start-up read of the settings against plain reads of 14 keys from the same store.
void BM_InitDefaulValues(benchmark::State& state) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  const std::array<const char*, 14> keys{"CutWalls",          "HideWalls",          "AutoSave",
                                         "BottomCameraPanel", "QuickButtonsPanel",  "BoundsMetricsType",
                                         "GridType",          "GlobalUnits",        "DisableSelectWall",
                                         "EnableDefaultHandleGizmo", "SceneGizmo", "ShowObjectsMetrics",
                                         "EnableAlignmentPanel", "EnableObjectsCollisions"};
  // Every key is stored before the component is added, so the bare reads find a value instead of
  // the fallback -1, and each bare sample sums to 1400.
  for (const char* key : keys) engine::Settings::SetInt(key, 1);
  engine::World world;
  auto* settings = engine::SceneObject::Create("Settings")->AddComponent<CommonSettings>();
  bench::Samples init, bare;
  for (auto _ : state) {
    init.Time([&] {
      for (int k = 0; k < 100; ++k) settings->InitDefaulValues();
    });
    bare.Time([&] {
      int sum = 0;
      for (int k = 0; k < 100; ++k)
        for (const char* key : keys) sum += engine::Settings::GetInt(key, -1);
      benchmark::DoNotOptimize(sum);
    });
  }
  state.counters["init_us"] = init.Median() * 10;
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["x_bare"] = init.Median() / bare.Median();
}
BENCHMARK(BM_InitDefaulValues)->Iterations(50);

// 100 quality levels applied (cycling 0 … 5) on a camera with a post-processing layer: the stored
// "Quality", the camera's path, clear and layer, the stored shadows, the samples and the scaling
// wish. The bare floor sets the engine's level, samples and shadows and the camera's values.
void BM_SetQualityLevel(benchmark::State& state) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  // Stored before the component exists; the bare side sets the shadows to All directly instead of
  // reading this value.
  engine::Settings::SetInt("Shadows", 1);
  engine::World world;
  engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* layer = cameraObject->AddComponent<engine::PostProcessLayer>();
  auto* quality = engine::SceneObject::Create("GraphicQualitySettings")->AddComponent<GraphicQualitySettings>();
  quality->camera = camera;
  // Indexed by level, so it needs one entry for each value of k % 6: levels 0 and 1 use no
  // samples, 2 and 3 use 2, 4 uses 4 and 5 uses 8.
  constexpr int kSamples[] = {0, 0, 2, 2, 4, 8};
  // The level changes on every call, also from one lap to the next (k = 99 gives 3, then 0
  // follows), so no call repeats the level of the call before it on this side.
  bench::MeasureBesideBare(
      state, [&] { for (int k = 0; k < 100; ++k) quality->SetQualityLevel(k % 6); },
      [&] {
        for (int k = 0; k < 100; ++k) {
          const int level = k % 6;
          engine::QualitySettings::SetQualityLevel(level);
          engine::Settings::SetInt("Quality", level);
          // Levels 0 and 1 clear to a plain colour with the post-processing layer off; from level
          // 2 on the skybox and the layer are used.
          camera->SetClearFlags(level < 2 ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox);
          layer->SetEnabled(level >= 2);
          engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
          engine::QualitySettings::SetAntiAliasing(kSamples[level]);
        }
      });
  // The quality level, shadows and samples are process-wide and outlive the world, so they are
  // reset for whatever benchmark runs next.
  engine::QualitySettings::Reset();
}
BENCHMARK(BM_SetQualityLevel)->Iterations(50);

}  // namespace
