// The gated input query over a screen of UI graphics, sorting placed furniture, and the
// tooltip's per-frame fitting.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "ui/toolkit/CustomInput.h"
#include "constructors/FurnitureLists.h"
#include "core/utils/Utils.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;

// 2,000 raycastable graphics over the screen; the pointer over the 3D view, so every query
// raycasts all of them when it is not cached.
struct UiScreen {
  // Members are built in this order and destroyed in reverse, so the world exists before the input
  // driver and outlasts it.
  engine::World world;
  engine::InputDriver drive;
  UiScreen() {
    drive.SetScreen(1920, 1080);
    world.Step(0.02f);
    auto* canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    for (int i = 0; i < 2000; ++i) {
      engine::SceneObject& o = engine::ui::CreateUIObject("G" + std::to_string(i), &canvas->GetTransform());
      auto* rt = o.GetComponent<engine::ui::RectTransform>();
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({0, 0});
      rt->SetPivot({0, 0});
      // With anchors and pivot at the lower left corner, this is the graphic's own lower left
      // corner. Fifty columns 20 apart and forty rows 10 apart put the last one, 1,999, at (980,
      // 390), so the grid ends at (998, 398) and the pointer at (1500, 900) lies outside it.
      rt->SetAnchoredPosition({static_cast<float>((i % 50) * 20), static_cast<float>((i / 50) * 10)});
      rt->SetSizeDelta({18, 8});
      o.AddComponent<engine::ui::Image>();
    }
    drive.MoveMouse({1500, 900});
    world.Step(0.02f);
  }
};

// The world is not stepped inside the loop, so queries after the first can be answered from the
// cache. The state is reset before the loop to start without an earlier answer, and after it to
// leave none behind for the next benchmark.
void BM_GatedQueryCachedPerFixedStep(benchmark::State& state) {
  UiScreen screen;
  CustomInput::ResetState();
  for (auto _ : state) benchmark::DoNotOptimize(CustomInput::GetMouseButton(0));
  CustomInput::ResetState();
}
BENCHMARK(BM_GatedQueryCachedPerFixedStep);

void BM_GatedQueryFreshRaycast(benchmark::State& state) {
  UiScreen screen;
  CustomInput::ResetState();
  // Asks about the pointer directly rather than through a button query; the pointer and the
  // graphics stay the same for every call.
  for (auto _ : state) benchmark::DoNotOptimize(CustomInput::IsPointerOverUIObject("none"));
  CustomInput::ResetState();
}
BENCHMARK(BM_GatedQueryFreshRaycast)->Unit(benchmark::kMicrosecond);

void BM_SortFurnitures(benchmark::State& state) {
  engine::World world;
  const char* names[] = {"Шкаф", "ёлка", "Диван", "Ель", "кресло", "Стол", "Tumba", "банкетка"};
  std::vector<std::unique_ptr<Furniture>> models;
  std::vector<FurnitureController*> list;
  for (int i = 0; i < 2000; ++i) {
    // The vector holds pointers, so its growth does not move the models, and the raw pointer given
    // to the controller below stays valid.
    auto& model = models.emplace_back(std::make_unique<Furniture>());
    // 7919 is prime and does not divide 2,000, so the numbers run through 0 to 1,999 without a
    // repeat and no two names are equal. Item 1, for example, is "ёлка 1919".
    model->name = std::string(names[i % 8]) + " " + std::to_string((i * 7919) % 2000);
    engine::SceneObject* o = engine::SceneObject::Create("F");
    auto* fc = o->AddComponent<FurnitureController>();
    fc->furnitureModel = model.get();
    fc->roomObject = o->AddComponent<RoomObject>();
    // Only 97 different x values serve 2,000 items, so the sort by position meets many ties: items
    // 0 and 97 both stand at x = 0.
    o->GetTransform().SetPosition({static_cast<float>((i * 31) % 97), 0, static_cast<float>(i % 13)});
    list.push_back(fc);
  }
  const auto type = static_cast<SortFurnituresType>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FurnitureLists::SortFurnitures(list, type));
}
BENCHMARK(BM_SortFurnitures)->Arg(static_cast<int>(SortFurnituresType::Name))
    ->Arg(static_cast<int>(SortFurnituresType::PositionX))->Unit(benchmark::kMicrosecond);

}  // namespace
