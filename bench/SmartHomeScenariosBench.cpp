// The scenarios and the sensors panel's filter: a scenario of 1,000 device steps run beside the
// same 1,000 parameter changes made bare through the devices, and the filter refilled for 300
// placed devices (its items kept) beside a bare grouping of the same devices by group type. Each pair in the same
// run; the scenes are built outside the timed regions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/scenarios/ScenarioManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsPanel.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace {

using namespace DuduverudIzeriv;

// A registry of dimmer models, one per group type of the panel, with its badge templates and the
// sensors manager.
struct Scene {
  engine::World world;
  SensorsManager* sensors = nullptr;
  std::vector<SensorController*> devices;

  explicit Scene(int deviceCount) {
    auto* registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    const SensorModel::SensorGroupType groups[] = {SensorModel::SensorGroupType::Light, SensorModel::SensorGroupType::Climate,
                                                    SensorModel::SensorGroupType::Devises,
                                                    SensorModel::SensorGroupType::CurtainMotors};
    for (int g = 0; g < 4; ++g) {
      auto model = std::make_unique<SensorModel::ControlSensor>();
      model->name = "Диммер " + std::to_string(g);
      model->lookId = kLookControl;
      model->sensorGroup.sensorGroupType = groups[g];
      SensorModel::SensorFloatParam level;
      level.name = "Яркость";
      level.maxValue = 100;
      level.step = 1;
      model->values = {level};
      registry->controlSensors.push_back(std::move(model));
    }
    auto* views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    sensors = &InstallSensorsManager();
    for (int i = 0; i < deviceCount; ++i) {
      auto* fc = engine::SceneObject::Create("Piece")->AddComponent<FurnitureController>();
      sensors->CreateSensor("Диммер " + std::to_string(i % 4), &fc->GetTransform(), fc);
      devices.push_back(dynamic_cast<SensorController*>(fc->ownSensorController.Get()));
    }
  }
};

void BM_ScenarioOf1000SensorSteps(benchmark::State& state) {
  Scene scene(10);
  auto* manager = engine::SceneObject::Create("ScenarioManager")->AddComponent<ScenarioManager>();
  manager->sensorsManager = scene.sensors;
  Scenario& scenario = manager->CreateNewScenario();
  std::vector<std::string> ids;
  for (SensorController* d : scene.devices) ids.push_back(d->GetId());
  for (int i = 0; i < 1000; ++i) {
    ScenarioSensor step;
    step.sensorId = step.id = ids[static_cast<std::size_t>(i) % ids.size()];
    step.paramName = "Яркость";
    step.value = ScenarioValue::Float(static_cast<float>(i % 100));
    scenario.AddScenarioSensor(std::move(step));
  }
  // Each step logs its device's id, as the program does; the floor is the run's work, not the
  // terminal's, so the log goes to its listeners only.
  engine::Log::SetStderr(false);
  bench::Samples run, bare;
  for (auto _ : state) {
    run.Time([&] { manager->ExcecuteScenario(scenario); });
    // The bare form: each device found by its id and its parameter set, the same 1,000 times.
    bare.Time([&] {
      for (int i = 0; i < 1000; ++i) {
        SensorController* d = scene.sensors->GetSensorById(ids[static_cast<std::size_t>(i) % ids.size()]);
        d->SetParam("Яркость", static_cast<float>(i % 100));
      }
    });
  }
  engine::Log::SetStderr(true);
  state.counters["run_ms"] = run.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = run.Median() / bare.Median();
}
BENCHMARK(BM_ScenarioOf1000SensorSteps)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FilterFilledFor300Devices(benchmark::State& state) {
  Scene scene(300);
  SensorsPanel& panel = BuildSensorsPanel(scene.sensors, {});
  SensorsGroupFilterController& filter = *panel._sensorsGroupFilterController.Get();
  bench::Samples fill, bare;
  std::size_t groups = 0;
  // The items are made by the first fill; a refill groups the devices again and keeps them.
  filter.FillSensorsFilterGroups();
  for (auto _ : state) {
    fill.Time([&] { filter.FillSensorsFilterGroups(); });
    bare.Time([&] {
      std::vector<SensorModel::SensorGroupType> seen;
      for (SensorController* s : scene.sensors->AllSensors()) {
        const SensorModel::SensorGroupType type = s->sensorModel()->sensorGroup.sensorGroupType;
        if (std::find(seen.begin(), seen.end(), type) == seen.end()) seen.push_back(type);
      }
      groups = seen.size();
    });
  }
  benchmark::DoNotOptimize(groups);
  state.counters["fill_ms"] = fill.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = fill.Median() / bare.Median();
}
BENCHMARK(BM_FilterFilledFor300Devices)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
