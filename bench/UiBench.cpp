// UI figures: a full layout rebuild and a raycast over 2,000 elements.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {

constexpr int kElements = 2000;

using namespace engine;
using namespace engine::ui;

// 2,000 rows of a vertical list, in groups of 20 cells laid out in a grid.
void BM_LayoutRebuild2000(benchmark::State& state) {
  engine::Log::SetStderr(false);
  World world;
  InputDriver(Input::State()).SetScreen(1920, 1080);
  world.Step(0.016f);
  Canvas* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform& list = *CreateUIObject("List", &canvas->GetTransform()).GetComponent<RectTransform>();
  auto* vertical = list.GetSceneObject().AddComponent<VerticalLayoutGroup>();
  vertical->childForceExpandHeight = false;
  list.GetSceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int g = 0; g < kElements / 20; ++g) {
    SceneObject& row = CreateUIObject("Row", &list.GetTransform());
    auto* grid = row.AddComponent<GridLayoutGroup>();
    grid->cellSize = {40, 40};
    for (int i = 0; i < 19; ++i) CreateUIObject("Cell", &row.GetTransform()).AddComponent<Image>();
  }
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_LayoutRebuild2000)->Unit(benchmark::kMillisecond);

void BM_Raycast2000(benchmark::State& state) {
  engine::Log::SetStderr(false);
  World world;
  InputDriver(Input::State()).SetScreen(1920, 1080);
  world.Step(0.016f);
  Canvas* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  for (int i = 0; i < kElements; ++i) {
    SceneObject& o = CreateUIObject("Image", &canvas->GetTransform());
    auto* rt = o.GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({static_cast<float>((i % 50) * 38), static_cast<float>((i / 50) * 26)});
    rt->SetSizeDelta({60, 40});
    o.AddComponent<Image>();
  }
  float x = 0;
  for (auto _ : state) {
    x = x > 1900 ? 0 : x + 7;
    benchmark::DoNotOptimize(EventSystem::RaycastAll({x, 500}));
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_Raycast2000)->Unit(benchmark::kMicrosecond);

}  // namespace
