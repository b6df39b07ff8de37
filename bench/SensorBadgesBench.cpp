// The device badges' placement pass (SensorsViewManager::UpdateSensorsPositions: each badge put on
// the line of sight to its anchor, overlapping badges pushed apart and shrunk) with 100 and with
// 300 badges in view, against a bare projection of their anchors by the same camera beside each
// pass; the pass's allocations are counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchCountedNew.h"
#include "bench/BenchTiming.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

void BM_PlaceBadges(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  engine::InputDriver drive;
  drive.SetScreen(1280, 720);
  world.Step(1.0f / 60.0f);
  engine::SceneObject* eye = engine::SceneObject::Create("Eye");
  eye->SetTag(engine::kMainCameraTag);
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
  auto dimmer = std::make_unique<SensorModel::ControlSensor>();
  dimmer->name = "Диммер";
  dimmer->lookId = kLookControl;
  SensorModel::SensorFloatParam level;
  level.name = "Яркость";
  level.units = "%";
  level.floatValue = 60;
  level.maxValue = 100;
  dimmer->values = {level};
  registry->controlSensors.push_back(std::move(dimmer));
  auto* manager = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
  manager->Container = &engine::SceneObject::Create("Container")->GetTransform();
  BuildSensorViewTemplates(*manager, *engine::SceneObject::Create("Templates"));
  SensorsViewManager::SetActiveSensorsUI(true);
  // The anchors on a grid in front of the camera, near enough for neighbours to overlap; every
  // tenth one behind it.
  std::vector<engine::Transform*> anchors;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
    const float z = i % 10 == 9 ? -6.0f : 8.0f + static_cast<float>(i % 3);
    lamp->GetTransform().SetPosition({static_cast<float>(i % 20) * 0.6f - 6.0f, static_cast<float>(i / 20) * 0.5f - 3.0f, z});
    anchors.push_back(&lamp->GetTransform());
    if (!manager->CreateSensorView("Диммер", &lamp->GetTransform(), nullptr)) {
      state.SkipWithError("no badge was made");
      return;
    }
  }
  manager->UpdateSensorsPositions(camera);  // the pass's buffers warmed up

  bench::Samples pass, bare;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::Allocations();
    pass.Time([&] { manager->UpdateSensorsPositions(camera); });
    allocations = bench::Allocations() - before;
    state.PauseTiming();
    bare.Time([&] {
      Vector3 sum{};
      for (const engine::Transform* a : anchors) sum = sum + camera->WorldToScreenPoint(a->GetPosition());
      benchmark::DoNotOptimize(sum);
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = pass.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = pass.Median() / bare.Median();
  state.counters["allocations_per_pass"] = static_cast<double>(allocations);
}
BENCHMARK(BM_PlaceBadges)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
