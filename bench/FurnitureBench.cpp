// Benchmarks of the furniture price: GetPrice(true) on a composite of 30 modules, and the build
// of the description map that goes with each price request. Each reports its ratio to a bare
// baseline: the calculator asked directly with prepared maps, and a map of the same keys filled
// by plain assignments.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/model/IFurnitureCalculator.h"

namespace {

using namespace DuduverudIzeriv;

// Prices a parts map by its size alone: 100 plus one per entry, so a map of 8 entries costs 108.
// What gets timed is then the work around the calculator, such as the building and copying of
// maps, and no price table. The two overloads that take a string return 0 and add nothing to a
// sum.
class SumCalculator : public IFurnitureCalculator {
 public:
  bool UseVendorCode() const override { return false; }
  bool UseVenderCodeAndDescription() const override { return false; }
  void CurrentCalculatedModule(FurnitureController*) override {}
  float GetModulePrice(const PartsDictionary& parts) override { return 100.0f + static_cast<float>(parts.size()); }
  float GetModulePrice(const std::string&) override { return 0.0f; }
  float GetModulePrice(const std::string&, const PartsDictionary&) override { return 0.0f; }
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary&) override { return {}; }
};

// The least room object: children are priced only when they stand in one.
class BenchRoomObject : public engine::Component, public IFurnitureRoomObject {
 public:
  // The component is its own room object, so the interface hands back this very instance.
  engine::Component& RoomComponent() override { return *this; }
  FurnitureController* RoomFurnitureController() const override { return nullptr; }
  void AdoptFurnitureController(FurnitureController*) override {}
  // The same three numbers as the currentSize of the modules below, in another order: Size is
  // given 0.72 first, this vector 0.6.
  engine::Vector3 RoomLocalSize() const override { return {0.6f, 0.72f, 0.56f}; }
  void SetRoomScale(float, float, float) override {}
  void SetRoomNormalOffset(float) override {}
  engine::Vector3 RoomWorldPosition() const override { return {}; }
  engine::Vector3 RoomTransformPosition() const override { return {}; }
  void SetRoomWorldPosition(const engine::Vector3&, bool) override {}
  engine::Vector3 RoomCurrentRotation() const override { return {}; }
  engine::Vector3 RoomTransformEuler() const override { return {}; }
  void UpdateRoomRotation(const engine::Vector3&) override {}
  ModuleOrientaion RoomOrientation() const override { return ModuleOrientaion::Right; }
  void RoomFlipX() override {}
  IFacadeAttachment::Side RoomRelativeSide(const engine::Vector3&, const engine::Transform&) const override {
    return IFacadeAttachment::Side::Center;
  }
  bool IsDragStatic() const override { return false; }
  void SetDragStatic(bool) override {}
  FurnitureController* ParentComplexFurniture() const override { return nullptr; }
};

// Sets eight material names, each to a texture name made from it, for example "Фасад" to "Фасад
// текстура.png". Assignment through the key makes a second call overwrite the entries, not double
// them.
void FillMaterials(FurnitureController& fc) {
  for (const char* m : {"Корпус", "Фасад", "Столешница", "Каркас", "Цоколь", "Фасад верх", "Фасад низ", "Текстиль"})
    fc.currentUsedMaterials[m] = std::string(m) + " текстура.png";
}

void BM_GetPriceComposite30(benchmark::State& state) {
  engine::World world;
  SumCalculator calculator;
  Furniture kitchen;
  kitchen.name = "Кухня";
  kitchen.type = FurnitureType::Complex;
  // The root and all modules share one calculator, which keeps no state, so the order of the price
  // calls can't change a result.
  kitchen.furnitureCalculator = &calculator;
  Furniture module;
  module.name = "Модуль";
  module.furnitureCalculator = &calculator;
  engine::SceneObject* root = engine::SceneObject::Create("Кухня");
  auto* rootFc = root->AddComponent<FurnitureController>();
  rootFc->Init(&kitchen);
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Модуль " + std::to_string(i));
    o->GetTransform().SetParent(&root->GetTransform(), false);
    // The room object goes on before the controller, so it is already there when the controller is
    // added, initialised and attached to the root.
    o->AddComponent<BenchRoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    fc->Init(&module);
    fc->currentSize = Size(0.72f, 0.6f, 0.56f);
    FillMaterials(*fc);
    rootFc->AttachChild(fc, false);
  }
  std::vector<FurnitureController*> modules;
  for (const auto& h : rootFc->childs) modules.push_back(h.Get());
  auto priceAll = [&] { benchmark::DoNotOptimize(rootFc->GetPrice(true)); };
  // Built once, outside all timing. The modules share one record, one size and one set of
  // materials, so the map of the first serves the baseline for each of them.
  const PartsDictionary prepared = modules[0]->GetCarcassFacadeAndCountertopFullName();
  const double bareMs = bench::BestMs([&] {
    float sum = 0;
    // 31 calls stand for the 30 modules and the root. Each call copies the prepared map, so the
    // baseline pays for 31 map copies but for no map building. With 8 entries the sum would be 31
    // × 108 = 3348.
    for (int i = 0; i < 31; ++i) sum += calculator.GetModulePrice(PartsDictionary(prepared));
    benchmark::DoNotOptimize(sum);
  });
  for (auto _ : state) priceAll();
  // The state loop above feeds the library's own time column. The ratio needs a time taken by the
  // same helper as bareMs, so the price is measured once more here.
  const double ms = bench::BestMs(priceAll);
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_GetPriceComposite30)->Unit(benchmark::kMicrosecond);

void BM_DescriptionMapBuild(benchmark::State& state) {
  engine::World world;
  SumCalculator calculator;
  Furniture module;
  module.name = "Шкаф";
  module.subCatalogName = "Лайн";
  module.furnitureCalculator = &calculator;
  engine::SceneObject* o = engine::SceneObject::Create("Шкаф");
  auto* fc = o->AddComponent<FurnitureController>();
  fc->Init(&module);
  fc->currentSize = Size(0.72f, 0.6f, 0.56f);
  FillMaterials(*fc);
  // Supplies the keys and values that the baseline copies, and the number of keys reported at the
  // end.
  const PartsDictionary built = fc->GetCarcassFacadeAndCountertopFullName();
  auto build = [&] { benchmark::DoNotOptimize(fc->GetCarcassFacadeAndCountertopFullName().size()); };
  const double bareMs = bench::BestMs([&] {
    // Both sides of the ratio repeat their work 100 times, so x_bare compares one map with one
    // map, while bare_ms is the time of 100 maps. Change both counts together.
    for (int i = 0; i < 100; ++i) {
      PartsDictionary map;
      // The map starts empty in each round, so every assignment inserts a key and none merely
      // overwrites a value.
      for (const auto& [k, v] : built) map[k] = v;
      benchmark::DoNotOptimize(map.size());
    }
  });
  // One build per iteration: the time column is for a single map, unlike bare_ms.
  for (auto _ : state) build();
  const double ms = bench::BestMs([&] {
    for (int i = 0; i < 100; ++i) build();
  });
  state.counters["keys"] = static_cast<double>(built.size());
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_DescriptionMapBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
