// The placed devices: one change of a switch told to 100 object listeners and passed down a
// chain of 20 linked devices, beside the same listener calls and parameter updates made bare;
// and the restore of 200 devices over 500 furniture beside the same id look-ups in a bare map.
// Each pair in the same run; the scenes are built outside the timed regions.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorKindControllers.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"

namespace {

using namespace DuduverudIzeriv;
using SensorModel::SensorValue;
using SensorModel::SensorValueType;

class BenchListener : public engine::Component, public IObjectToSensorListener {
 public:
  float sum = 0;
  std::string id = "listener";
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool state) override { sum += state ? 1.0f : 0.0f; }
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorValueType, const SensorValue& value, const std::string&,
                   const SensorValue&) override {
    if (const float* f = std::get_if<float>(&value)) sum += *f;
  }
  std::string GetName() override { return id; }
  std::string GetId() override { return id; }
  engine::SceneObject* AssignedRoomObject() override { return nullptr; }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
};

// A device with its record set, as a project's furniture rebuilds it.
struct BenchDevice : ControlSensorController {
  void Record(const SesnorSerializeData& record) { DeserializeFromJson(record); }
};

std::unique_ptr<SensorModel::BaseSensor> Switch() {
  auto model = std::make_unique<SensorModel::ControlSensor>();
  model->name = "Выключатель";
  SensorModel::SensorFloatParam channel;
  channel.name = "Канал";
  channel.maxValue = 100;
  channel.step = 1;
  model->values = {channel};
  model->Init();
  return model;
}

BenchDevice& Device(engine::SceneObject& carrier) {
  auto* device = engine::SceneObject::Create("Badge")->AddComponent<BenchDevice>();
  device->AttachedGo(&carrier);
  device->SetModel(Switch());
  return *device;
}

void BM_SwitchChangeWith100ListenersAnd20LinkedDevices(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& carrier = *engine::SceneObject::Create("Switch");
  carrier.AddComponent<FurnitureController>();
  BenchDevice& root = Device(carrier);
  std::vector<BenchListener*> listeners;
  for (int i = 0; i < 100; ++i) {
    auto* l = engine::SceneObject::Create("Lamp")->AddComponent<BenchListener>();
    l->id = "lamp-" + std::to_string(i);
    root.AddListener(l, "Канал", false);
    listeners.push_back(l);
  }
  SensorController* previous = &root;
  for (int i = 0; i < 20; ++i) {
    engine::SceneObject& next = *engine::SceneObject::Create("Dimmer");
    next.AddComponent<FurnitureController>();
    BenchDevice& d = Device(next);
    previous->AddSensorToSensorLisntener(&d, 0, "Канал");
    previous = &d;
  }
  auto* channel = static_cast<SensorModel::SensorFloatParam*>(root.GetSensorParamByName("Канал"));
  // The bare form: the same models set by hand (the switch with the same 100 assigned actions,
  // 20 wired dimmer models), and the same 100 listener calls.
  std::unique_ptr<SensorModel::BaseSensor> bareSwitch = Switch();
  auto* bareChannel = static_cast<SensorModel::SensorFloatParam*>(bareSwitch->GetSensorParamByName("Канал"));
  for (BenchListener* l : listeners) {
    SensorModel::AssignedAction action;
    action.objectName = l->id;
    bareChannel->AssignAction(action);
  }
  std::vector<std::unique_ptr<SensorModel::BaseSensor>> chainModels;
  std::vector<SensorModel::SensorParam*> chain;
  for (int i = 0; i < 20; ++i) {
    chainModels.push_back(Switch());
    chain.push_back(chainModels.back()->GetSensorParamByIndex(0));
  }
  // The bare calls go through the listener interface, as a device holds its listeners (the
  // listeners' own type would let the compiler inline them).
  const std::vector<IObjectToSensorListener*> held(listeners.begin(), listeners.end());
  const std::string channelName = "Канал";
  const std::string noTargetName;
  const SensorValue noTarget = 0.0f;
  bench::Samples passed, bare;
  float v = 0;
  for (auto _ : state) {
    passed.Time([&] {
      for (int i = 0; i < 100; ++i) channel->SetValue(static_cast<float>((i + static_cast<int>(v)) % 100));
    });
    bare.Time([&] {
      for (int i = 0; i < 100; ++i) {
        const SensorValue value = static_cast<float>((i + static_cast<int>(v)) % 100);
        bareChannel->SetValue(value);
        for (IObjectToSensorListener* l : held) {
          l->UpdateParam(channelName, SensorValueType::Float, value, noTargetName, noTarget);
          l->OnStateChanaged(true);
        }
        for (SensorModel::SensorParam* p : chain) p->UpdateParamByEnotherParam(value, SensorValueType::Float);
      }
    });
    v += 1;
  }
  benchmark::DoNotOptimize(listeners.front()->sum);
  state.counters["change_us"] = passed.Median() * 1000 / 100;
  state.counters["bare_us"] = bare.Median() * 1000 / 100;
  state.counters["x_bare"] = passed.Median() / bare.Median();
}
BENCHMARK(BM_SwitchChangeWith100ListenersAnd20LinkedDevices)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Restore200DevicesOver500Furniture(benchmark::State& state) {
  bench::Samples restored, bare;
  std::size_t found = 0;
  for (auto _ : state) {
    engine::World world;
    SensorsManager& manager = InstallSensorsManager();
    std::vector<FurnitureController*> furniture;
    for (int i = 0; i < 500; ++i) {
      engine::SceneObject& o = *engine::SceneObject::Create("Piece");
      auto* fc = o.AddComponent<FurnitureController>();
      fc->GUID("piece-" + std::to_string(i));
      o.AddComponent<BenchListener>()->id = fc->GUID();
      furniture.push_back(fc);
    }
    manager.sceneFurniture = [&furniture] { return furniture; };
    std::vector<std::string> ids;
    for (int d = 0; d < 200; ++d) {
      FurnitureController& carrier = *furniture[static_cast<std::size_t>(d) * 2];
      BenchDevice& device = Device(carrier.GetSceneObject());
      carrier.ownSensorController = &device;
      SesnorSerializeData record;
      record.name = "Выключатель";
      record.json = "{}";
      SensorListnerSerializeData listened;
      listened.paramName = "Канал";
      for (int k = 0; k < 2; ++k)
        listened.listenersNames.push_back("piece-" + std::to_string((d * 2 + 1 + k * 100) % 500));
      record.sensorParamSerializeData.push_back(listened);
      // Each device drives the next one: a chain of 200.
      for (const auto& n : listened.listenersNames) ids.push_back(n);
      if (d + 1 < 200) {
        SensorListnerSerializeData linked;
        linked.paramName = "Канал";
        linked.listenersNames.push_back("piece-" + std::to_string((d + 1) * 2));
        linked.listenerParamIndex.push_back(0);
        record.sensorToSensorParamSerializeData.push_back(linked);
        ids.push_back(linked.listenersNames[0]);
      }
      device.Record(record);
      manager.RegisterSensorToLoad(&device);
    }
    restored.Time([&] { manager.LoadSensorsData(); });
    bare.Time([&] {
      std::unordered_map<std::string, FurnitureController*> byId;
      for (FurnitureController* f : furniture) byId.emplace(f->GUID(), f);
      for (const std::string& id : ids) found += byId.count(id);
    });
  }
  benchmark::DoNotOptimize(found);
  state.counters["restore_ms"] = restored.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = restored.Median() / bare.Median();
}
BENCHMARK(BM_Restore200DevicesOver500Furniture)->Unit(benchmark::kMillisecond)->Iterations(20);

// A chain of N devices linked last to first, as a person links a row of switches starting from
// its end (each new link checked for a cycle), and first to last; floor: the same number of bare
// insertions of the links' pairs into a hash set. The devices are made outside the timing.
// Interleaved rounds, "ratio_to_bare" the median of the rounds' ratios.
void BM_LinkAChainOfDevices(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool lastToFirst = state.range(1) != 0;
  bench::Samples linked, bare, ratios;
  std::size_t links = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World world;
    std::vector<BenchDevice*> devices;
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& carrier = *engine::SceneObject::Create("Switch");
      carrier.AddComponent<FurnitureController>();
      devices.push_back(&Device(carrier));
    }
    state.ResumeTiming();
    const double ms = bench::TimeMs([&] {
      for (int k = 0; k + 1 < count; ++k) {
        const int i = lastToFirst ? count - 2 - k : k;
        links += devices[static_cast<std::size_t>(i)]->AddSensorToSensorLisntener(
            devices[static_cast<std::size_t>(i) + 1], 0, "Канал");
      }
    });
    state.PauseTiming();
    const double bareMs = bench::TimeMs([&] {
      std::unordered_set<std::uint64_t> pairs;
      for (int k = 0; k + 1 < count; ++k)
        pairs.insert(static_cast<std::uint64_t>(k) << 32 | static_cast<std::uint64_t>(k + 1));
      benchmark::DoNotOptimize(pairs.size());
    });
    linked.Add(ms);
    bare.Add(bareMs);
    if (bareMs > 0) ratios.Add(ms / bareMs);
    state.ResumeTiming();
  }
  state.counters["ms"] = linked.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = ratios.Median();
  state.counters["links"] = static_cast<double>(links) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LinkAChainOfDevices)
    ->ArgNames({"devices", "last_to_first"})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
