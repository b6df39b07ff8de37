// UI figures: a full layout rebuild and a raycast over 2,000 elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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
#include "engine/ui/Text.h"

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

// The floor of that raycast: 2,000 rectangle tests on rectangles computed beforehand.
void BM_BareRectTests2000(benchmark::State& state) {
  std::vector<Rect> rects;
  for (int i = 0; i < kElements; ++i)
    rects.emplace_back(static_cast<float>((i % 50) * 38), static_cast<float>((i / 50) * 26), 60.0f, 40.0f);
  float x = 0;
  for (auto _ : state) {
    x = x > 1900 ? 0 : x + 7;
    int hits = 0;
    for (const Rect& r : rects) hits += r.Contains({x, 500}) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_BareRectTests2000)->Unit(benchmark::kMicrosecond);

// Ten rows of two labels added to a fitted column that already holds N rows, then the layout
// pass (incremental): the cost should not grow with N. Each iteration does the same to a column
// of 20 rows in the same world, the reference the pass is set against (`x_20_rows`, from the
// best pass of each). The columns are anchored and pivoted at their top like a table's (second
// argument 1), or centred (0): then a column grows both ways and every row moves on screen, so
// each row's transform is written again.
void BM_AddTenRowsAndLayout(benchmark::State& state) {
  engine::Log::SetStderr(false);
  World world;
  InputDriver(Input::State()).SetScreen(1920, 1080);
  world.Step(0.016f);
  Canvas* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  struct Column {
    RectTransform* list;
    int rows = 0;
    double best = 1e300;
  };
  auto makeColumn = [&] {
    RectTransform& list = *CreateUIObject("List", &canvas->GetTransform()).GetComponent<RectTransform>();
    if (state.range(1)) {
      list.SetAnchorMin({0.5f, 1});
      list.SetAnchorMax({0.5f, 1});
      list.SetPivot({0.5f, 1});
    }
    auto* vertical = list.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    vertical->childForceExpandHeight = false;
    list.GetSceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return Column{&list};
  };
  int serial = 0;  // labels never repeat, so no row finds its text measured already
  auto addRow = [&serial](Column& c) {
    ++c.rows;
    const int i = serial++;
    SceneObject& row = CreateUIObject("Row", &c.list->GetTransform());
    row.AddComponent<HorizontalLayoutGroup>();
    CreateUIObject("Name", &row.GetTransform()).AddComponent<Text>()->SetText("Позиция " + std::to_string(i));
    CreateUIObject("Price", &row.GetTransform()).AddComponent<Text>()->SetText(std::to_string(i * 10));
  };
  // Ten rows, then the pass, whose time counts.
  auto batch = [&](Column& c) {
    for (int i = 0; i < 10; ++i) addRow(c);
    const auto start = std::chrono::steady_clock::now();
    LayoutRebuilder::RebuildLayoutImmediate(*c.list);
    c.best = std::min(c.best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  };
  Column column = makeColumn(), reference = makeColumn();
  while (column.rows < state.range(0)) addRow(column);
  while (reference.rows < 20) addRow(reference);
  LayoutRebuilder::RebuildLayoutImmediate(*column.list);
  LayoutRebuilder::RebuildLayoutImmediate(*reference.list);
  for (auto _ : state) {
    batch(column);
    state.PauseTiming();
    batch(reference);
    state.ResumeTiming();
  }
  state.counters["rows"] = column.rows;
  state.counters["layout_us"] = column.best;
  state.counters["layout_20_rows_us"] = reference.best;
  state.counters["x_20_rows"] = column.best / reference.best;
}
BENCHMARK(BM_AddTenRowsAndLayout)
    ->Args({20, 1})
    ->Args({3000, 1})
    ->Args({20, 0})
    ->Args({3000, 0})
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
