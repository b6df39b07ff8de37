// The smart-home equipment: the compilation over 4 connection types with 5 vendor modules beside
// the same number of bare module copies (each made through the JSON utility, as the compilation
// copies its templates), and the equipment estimate of 1,000 placed devices beside a bare grouping
// of the same devices by model. Each pair in the same run; the scenes and templates are built
// outside the timed regions.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/equipment/EstimateSensorsTable.h"
#include "smarthome/equipment/PlanSensorsController.h"
#include "smarthome/equipment/SensorsCompilation.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace {

using namespace DuduverudIzeriv;
using SensorModel::ConnectionType;

// FillTemplates indexes this array with a literal bound of 4, and the device map of the first
// benchmark lists the same types, so a change here touches all three.
constexpr ConnectionType kTypes[] = {ConnectionType::LoadOut, ConnectionType::DimmerShimOut, ConnectionType::Valve,
                                     ConnectionType::Motor};

// Five modules, each serving the four types with its own numbers of channels and price.
void FillTemplates(SensorsCompilation& compilation) {
  for (int m = 0; m < 5; ++m) {
    auto module = std::make_unique<Actuator>();
    module->name = "Модуль " + std::to_string(m);
    module->price = 40.0f + 15.0f * static_cast<float>(m);
    for (int t = 0; t < 4; ++t) {
      SensorsChanelType& group = module->channels.emplace_back();
      group.connectionType = kTypes[t];
      // The amounts stay between 1 and 4 and shift by one per module: module 0 gets 1, 2, 3, 4 and
      // module 1 gets 2, 3, 4, 1. Module 4 repeats the amounts of module 0 at a price of 100
      // instead of 40.
      group.amount = 1 + (m + t) % 4;
    }
    compilation.actuators.push_back(std::move(module));
  }
  auto controller = std::make_unique<SensorControllerDevice>();
  controller->name = "Контроллер";
  controller->price = 120;
  controller->maxAttachedDevice = 6;
  compilation.controllers.push_back(std::move(controller));
}

// Adds a node's own actuators and controllers to the counts of its sub-solutions, recursively. A
// node with two actuators, one controller and two children of one actuator each gives 5; a node
// without children ends the descent.
std::size_t ModulesOf(const SensorsSolution& node) {
  std::size_t n = node.actuators.size() + node.controllers.size();
  for (const auto& sub : node.subSolutions) n += ModulesOf(*sub);
  return n;
}

void BM_CompilationOf4TypesBy5Models(benchmark::State& state) {
  engine::World world;
  // Log output to stderr is switched off for the run so that writing it does not enter the
  // timings; it is switched on again after the loop.
  engine::Log::SetStderr(false);
  // Building the map in a lambda lets it be const, so every run gets the same request, with the
  // types in the order inserted here.
  const engine::InsertionOrderedMap<ConnectionType, int> devices = [] {
    engine::InsertionOrderedMap<ConnectionType, int> d;
    d[ConnectionType::LoadOut] = 6;
    d[ConnectionType::DimmerShimOut] = 4;
    d[ConnectionType::Valve] = 3;
    d[ConnectionType::Motor] = 2;
    return d;
  }();
  // This separate set of templates is never compiled; it outlives the loop and serves as the
  // source of the bare copies.
  auto* templates = engine::SceneObject::Create("Templates")->AddComponent<SensorsCompilation>();
  FillTemplates(*templates);
  bench::Samples run, bare;
  std::size_t modules = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh compilation each time: a run grows the trees of the one before.
    engine::SceneObject* object = engine::SceneObject::Create("SensorsCompilation");
    auto* compilation = object->AddComponent<SensorsCompilation>();
    FillTemplates(*compilation);
    state.ResumeTiming();
    run.Time([&] { compilation->CalculateSolutions(devices); });
    state.PauseTiming();
    modules = 0;
    // The count is only known once the tree is built, so it is taken here, with the timer paused,
    // and sets the amount of work for the bare form.
    for (const auto& top : compilation->Solutions()) modules += ModulesOf(*top);
    // The bare form: as many copies of the templates, made the way the compilation makes them.
    std::vector<std::unique_ptr<Actuator>> copies;
    // Reserving first keeps reallocation of the vector out of the bare time.
    copies.reserve(modules);
    bare.Time([&] {
      for (std::size_t i = 0; i < modules; ++i) {
        // The index cycles through the five actuator templates, so copy 7 is made from template 2.
        // Controllers raise the number of copies, but the copies themselves are all of actuators.
        const Actuator& model = *templates->actuators[i % templates->actuators.size()];
        auto copy = std::make_unique<Actuator>();
        engine::JsonUtility::FromJsonOverwrite(engine::JsonUtility::ToJson(model), *copy);
        copies.push_back(std::move(copy));
      }
    });
    // Destroying the object while paused keeps its teardown out of the library's time and stops
    // compilations from piling up in the world.
    engine::Object::DestroyImmediate(object);
    state.ResumeTiming();
  }
  engine::Log::SetStderr(true);
  state.counters["modules"] = static_cast<double>(modules);
  state.counters["run_ms"] = run.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = run.Median() / bare.Median();
}
BENCHMARK(BM_CompilationOf4TypesBy5Models)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// T connection types (2 to 7), three modules serving each type alone: every type's step gives
// each leaf four children (a module each, and the mixed fill), 4^T leaves. Floor: copying the best
// set's modules (the leaf's path, as copies of their records). Interleaved rounds,
// "ratio_to_bare" the median of the rounds' ratios.
void BM_CompilationOfTypesEachServedByItsOwnModules(benchmark::State& state) {
  // The benchmark argument is used as an index limit into this array, so the range registered
  // below must not go past 7.
  constexpr ConnectionType kSeven[] = {ConnectionType::LoadOut,  ConnectionType::DimmerShimOut,
                                       ConnectionType::Valve,    ConnectionType::Motor,
                                       ConnectionType::Wireless, ConnectionType::AnalogInControllerDIN,
                                       ConnectionType::StandardInControllerDIN};
  const int types = static_cast<int>(state.range(0));
  engine::World world;
  engine::Log::SetStderr(false);
  engine::InsertionOrderedMap<ConnectionType, int> devices;
  // The requested amounts repeat as 3, 4, 5, so seven types ask for 3, 4, 5, 3, 4, 5, 3.
  for (int t = 0; t < types; ++t) devices[kSeven[t]] = 3 + t % 3;
  const auto fill = [&](SensorsCompilation& compilation) {
    for (int t = 0; t < types; ++t)
      for (int m = 0; m < 3; ++m) {
        auto module = std::make_unique<Actuator>();
        module->name = "Модуль " + std::to_string(t) + "-" + std::to_string(m);
        // The type adds at most 6 and the module steps by 10, so no two modules share a price:
        // module 1 of type 2 costs 30 + 10 + 2 = 42.
        module->price = 30.0f + 10.0f * static_cast<float>(m) + static_cast<float>(t);
        SensorsChanelType& group = module->channels.emplace_back();
        group.connectionType = kSeven[t];
        group.amount = 1 + m;
        // Of the three modules of a type, the first, which is also the cheapest and has a single
        // channel, is the one marked noController.
        module->noController = m == 0;
        compilation.actuators.push_back(std::move(module));
      }
    auto controller = std::make_unique<SensorControllerDevice>();
    controller->name = "Контроллер";
    controller->price = 120;
    controller->maxAttachedDevice = 6;
    compilation.controllers.push_back(std::move(controller));
  };
  bench::Samples run, bare, ratios;
  std::size_t leaves = 0, bestModules = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneObject* object = engine::SceneObject::Create("SensorsCompilation");
    auto* compilation = object->AddComponent<SensorsCompilation>();
    fill(*compilation);
    state.ResumeTiming();
    // TimeMs returns the duration instead of storing it, because the same figure is needed again
    // for this round's ratio.
    const double ms = bench::TimeMs([&] { compilation->CalculateSolutions(devices); });
    state.PauseTiming();
    // With four children per leaf and step, two types should give 16 leaves and seven types 16384.
    leaves = compilation->FinalSolutions().size();
    std::vector<const Actuator*> best;
    // The walk starts at the best leaf and follows parentSolution up to the root, gathering the
    // modules chosen at each step. If there is no best solution, the list stays empty.
    for (const SensorsSolution* node = compilation->BestSolution(); node; node = node->parentSolution) {
      for (const auto& a : node->actuators) best.push_back(a.get());
      // Controllers are held here through their Actuator base. The list borrows its pointers from
      // the compilation, so it must be used before the object is destroyed below.
      for (const auto& c : node->controllers) best.push_back(c.get());
    }
    bestModules = best.size();
    std::vector<std::unique_ptr<Actuator>> copies;
    copies.reserve(best.size());
    const double bareMs = bench::TimeMs([&] {
      for (const Actuator* model : best) {
        auto copy = std::make_unique<Actuator>();
        engine::JsonUtility::FromJsonOverwrite(engine::JsonUtility::ToJson(*model), *copy);
        copies.push_back(std::move(copy));
      }
    });
    run.Add(ms);
    bare.Add(bareMs);
    // A bare time of zero, possible when the copying is too short for the clock, would divide by
    // zero. Such a round is left out, so ratios may hold fewer samples than the other two.
    if (bareMs > 0) ratios.Add(ms / bareMs);
    engine::Object::DestroyImmediate(object);
    state.ResumeTiming();
  }
  engine::Log::SetStderr(true);
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["best_modules"] = static_cast<double>(bestModules);
  state.counters["ms"] = run.Median();
  state.counters["bare_ms"] = bare.Median();
  // Each ratio pairs two times from one round, so a slow spell affects both sides. Rounds of 10/2,
  // 12/4 and 30/5 give ratios 5, 3 and 6 with median 5, while the medians 12 and 4 would give 3.
  state.counters["ratio_to_bare"] = ratios.Median();
}
// The leaves grow fourfold with each added type, so the number of rounds is fixed instead of being
// left to the library.
BENCHMARK(BM_CompilationOfTypesEachServedByItsOwnModules)
    ->ArgName("types")
    ->DenseRange(2, 7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_EstimateOf1000PlacedDevices(benchmark::State& state) {
  engine::World world;
  engine::Log::SetStderr(false);
  auto* registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
  std::vector<SensorPrices> prices;
  for (int m = 0; m < 5; ++m) {
    auto model = std::make_unique<SensorModel::ControlSensor>();
    model->name = "Реле " + std::to_string(m);
    model->UID = 1000 + m;
    model->price = 990 + 100 * m;
    model->lookId = kLookControl;
    registry->controlSensors.push_back(std::move(model));
    SensorPrices& p = prices.emplace_back();
    // The price record's id is the model's UID as text, and both are made in the same pass, so
    // model 2 and its record share 1002 and the price 1190.
    p.id = std::to_string(1000 + m);
    p.price = p.itemPrice = static_cast<float>(990 + 100 * m);
    p.workPrice = 500;
    p.totalCostOfWork = 500;
  }
  auto* views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
  views->Container = &engine::SceneObject::Create("Container")->GetTransform();
  BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
  SensorsManager& sensors = InstallSensorsManager();
  for (int i = 0; i < 1000; ++i) {
    auto* fc = engine::SceneObject::Create("Piece")->AddComponent<FurnitureController>();
    // The remainder spreads the pieces evenly, 200 to each of the five models.
    sensors.CreateSensor("Реле " + std::to_string(i % 5), &fc->GetTransform(), fc);
  }
  auto* table = engine::SceneObject::Create("EstimateSensorsTable")->AddComponent<EstimateSensorsTableController>();
  bench::Samples estimate, bare;
  std::size_t rows = 0;
  for (auto _ : state) {
    // The same table is filled again in every iteration, so samples after the first work on a
    // table that has been shown before.
    estimate.Time([&] { table->ShowSensorsTable(&prices); });
    bare.Time([&] {
      // The bare form: the devices counted and priced by model name.
      std::map<std::string, std::pair<int, float>> byModel;
      for (SensorController* s : sensors.AllSensors()) {
        SensorModel::BaseSensor* model = s->sensorModel();
        // Indexing the map creates a zero count and total for a name seen for the first time, and
        // the references then update that entry in place. The 200 devices of "Реле 0" at 990 add
        // up to 198000.
        auto& [amount, total] = byModel[model->name];
        amount += 1;
        total += static_cast<float>(model->price);
      }
      // Storing the size outside the lambda gives the grouping a visible result, which
      // DoNotOptimize then keeps alive.
      rows = byModel.size();
    });
  }
  benchmark::DoNotOptimize(rows);
  engine::Log::SetStderr(true);
  // This counter reports the table's own row count, not the local variable filled by the bare
  // form.
  state.counters["rows"] = static_cast<double>(table->estimateData.size());
  state.counters["estimate_ms"] = estimate.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = estimate.Median() / bare.Median();
}
BENCHMARK(BM_EstimateOf1000PlacedDevices)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
