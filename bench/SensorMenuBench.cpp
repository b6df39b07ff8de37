// The sensor menu of a device of 40 parameters with 50 listeners spread over them: one rebuild of
// the whole menu (its rows, items, request views and listener items, with every handler wired)
// beside a bare creation of the same rows and listener items by the same builders, unwired. Both
// in the same run; the device, its listeners and the menu are made outside the timed regions.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorMenu.h"
#include "smarthome/ui/SensorMenuWidgets.h"
#include "smarthome/ui/SensorSubscriberPanel.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace {

using namespace DuduverudIzeriv;

// With more listeners than parameters, the first ten parameters get two listeners and the other
// thirty get one.
constexpr int kParams = 40, kListeners = 50;

void BM_SensorMenuRebuildOf40ParamsAnd50Listeners(benchmark::State& state) {
  engine::World world;
  auto* registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
  auto model = std::make_unique<SensorModel::ControlSensor>();
  model->name = "Модуль";
  model->lookId = kLookControl;
  for (int i = 0; i < kParams; ++i) {
    SensorModel::SensorFloatParam p;
    // The names count from 1, and AddListener below builds the same text, so both places must
    // change together.
    p.name = "Канал " + std::to_string(i + 1);
    p.maxValue = 100;
    model->values.push_back(p);
  }
  // The model is filled in before this move, because the unique_ptr is null afterwards.
  registry->controlSensors.push_back(std::move(model));
  auto* views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
  views->Container = &engine::SceneObject::Create("Container")->GetTransform();
  BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
  SensorsManager& manager = InstallSensorsManager();
  auto* fc = engine::SceneObject::Create("Модуль")->AddComponent<FurnitureController>();
  manager.CreateSensor("Модуль", &fc->GetTransform(), fc);
  auto* device = dynamic_cast<SensorController*>(fc->ownSensorController.Get());
  for (int i = 0; i < kListeners; ++i) {
    auto* lamp = engine::SceneObject::Create("Лампа " + std::to_string(i))->AddComponent<FurnitureController>();
    auto* light = lamp->GetSceneObject().AddComponent<LightActivator>();
    // The remainder wraps the listeners round the parameters: listener 39 goes to "Канал 40",
    // listener 40 back to "Канал 1".
    device->AddListener(light, "Канал " + std::to_string(i % kParams + 1), false);
  }
  engine::SceneObject* side = engine::SceneObject::Create("Side");
  SensorMenu& menu = BuildSensorMenu(*side, [](engine::SceneObject&) -> TimerConditionView* { return nullptr; });
  menu.Show();
  // This first call is untimed, so each timed InitMenu replaces a menu that is already filled and
  // no sample measures a first build.
  menu.InitMenu(device);
  engine::SceneObject* bareParent = engine::SceneObject::Create("Bare");
  bench::Samples rebuild, bare;
  for (auto _ : state) {
    rebuild.Time([&] { menu.InitMenu(device); });
    bare.Time([&] {
      // Rows gets a new parent object per sample, which lets one DestroyImmediate remove
      // everything built under it.
      engine::SceneObject& rows = sensor_widgets::Place(*bareParent, "Rows", {0, 0}, {300, 0});
      for (int i = 0; i < kParams; ++i) {
        SensorParamItem* item = menu.SensorParamItem(rows);
        menu.MaterialInputPrefab(item->GetSceneObject());
      }
      for (int i = 0; i < kListeners; ++i) BuildSensorSubscriberItem(rows, {});
      // The teardown is part of the bare time, and without it the rows of earlier samples would
      // pile up in the world.
      engine::Object::DestroyImmediate(&rows);
    });
  }
  state.counters["rebuild_ms"] = rebuild.Median();
  state.counters["bare_ms"] = bare.Median();
  // This is a ratio of two medians, not a median of ratios: medians of 6 ms and 2 ms give 3.
  state.counters["x_bare"] = rebuild.Median() / bare.Median();
}
// The loop never pauses the library's timer, so the time it reports covers both forms together;
// read the counters to tell them apart.
BENCHMARK(BM_SensorMenuRebuildOf40ParamsAnd50Listeners)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
