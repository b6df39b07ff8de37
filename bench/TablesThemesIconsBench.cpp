// Table window, colour theme and list icon figures: a 10,000-row price list in batches of 10,
// the visibility pass, theme registration over 5,000 elements, the in-view test of 500 icons
// and idle size fitters.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"
#include "ui/toolkit/tables/TableManager.h"
#include "ui/theme/UiColorController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::ui::RectTransform;

// Plain pointers to parts of the scene, with no ownership. Callers create the engine::World before
// MakeWindow and keep it alive for as long as they use the window.
struct Window {
  TableManager* manager = nullptr;
  RectTransform* content = nullptr;
  engine::ui::Scrollbar* bar = nullptr;
};

// A window like the price list's: 400 × 300 viewport, 30-high rows of two text cells.
Window MakeWindow() {
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  Window w;
  w.manager = canvas.AddComponent<TableManager>();
  SceneObject& viewport = engine::ui::CreateUIObject("viewport", &canvas.GetTransform());
  engine::ui::EnsureRectTransform(viewport).SetSizeDelta({400, 300});
  SceneObject& content = engine::ui::CreateUIObject("content", &viewport.GetTransform());
  w.content = &engine::ui::EnsureRectTransform(content);
  // Anchors and pivot sit at the middle of the top edge, so the content hangs from the viewport's
  // top and a growing y in its anchored position scrolls towards later rows.
  w.content->SetAnchorMin({0.5f, 1});
  w.content->SetAnchorMax({0.5f, 1});
  w.content->SetPivot({0.5f, 1});
  w.manager->container = &content.GetTransform();
  w.bar = engine::ui::CreateUIObject("bar", &canvas.GetTransform()).AddComponent<engine::ui::Scrollbar>();
  // The bar starts at 1, the top of the list, and is set without notifying. The batch benchmarks
  // scroll to the bottom by setting it to 0.
  w.bar->SetValueWithoutNotify(1);
  w.manager->scroll = w.bar;
  SceneObject& viewObject = engine::ui::CreateUIObject("table", &canvas.GetTransform());
  auto& viewRect = engine::ui::EnsureRectTransform(viewObject);
  viewRect.SetAnchorMin({0.5f, 1});
  viewRect.SetAnchorMax({0.5f, 1});
  viewRect.SetPivot({0.5f, 1});
  auto* column = viewObject.AddComponent<engine::ui::VerticalLayoutGroup>();
  // The column neither sets nor stretches row heights, so each row keeps the 30 units given to it
  // below. The visibility benchmark's scroll range is worked out from that height.
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  // With the preferred-size fit the table's height follows its rows instead of staying fixed.
  viewObject.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* view = viewObject.AddComponent<TableView>();
  view->_container = &viewObject.GetTransform();
  view->_viewportRect = &engine::ui::EnsureRectTransform(viewport);
  SceneObject& rowObject = engine::ui::CreateUIObject("row", &viewObject.GetTransform());
  engine::ui::EnsureRectTransform(rowObject).SetSizeDelta({400, 30});
  auto* row = rowObject.AddComponent<TableRow>();
  SceneObject& cellObject = engine::ui::CreateUIObject("cell", &rowObject.GetTransform());
  auto* cell = cellObject.AddComponent<TableCell>();
  cell->_text = engine::ui::CreateUIObject("label", &cellObject.GetTransform()).AddComponent<engine::ui::Text>();
  row->_cellTemplate = cell;
  // Cell, row and table are switched off from the inside out, each after its own parts are wired,
  // because they serve as templates and not as content to show.
  cellObject.SetActive(false);
  view->_rowTemplate = row;
  rowObject.SetActive(false);
  viewObject.SetActive(false);
  w.manager->_tableViewTemplate = view;
  return w;
}

// Builds two-cell rows with predictable text: row 7 holds "Позиция 7" and the price "70". A count
// of zero gives an empty list.
TableRows PriceList(int count) {
  TableRows rows;
  for (int i = 0; i < count; ++i) {
    // Each row gets a description of its own. The list stores shared pointers, so one reused
    // object would make all rows show the last text.
    auto row = std::make_shared<TableRowDescription>();
    row->tableCellDescriptions.resize(2);
    row->tableCellDescriptions[0].name = "Name";
    row->tableCellDescriptions[0].text = "Позиция " + std::to_string(i);
    row->tableCellDescriptions[1].name = "Price";
    row->tableCellDescriptions[1].text = std::to_string(i * 10);
    rows.push_back(row);
  }
  return rows;
}

// One batch of 10 per half second while the user keeps scrolling to the bottom.
void BM_PriceListBatch(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::InputDriver(engine::Input::State()).SetScreen(1920, 1080);
  Window w = MakeWindow();
  world.Step(0.6f);
  TableRows rows = PriceList(10000);
  // The names and the tables are parallel one-element lists here: one factory name and one table
  // of 10,000 rows, shown 10 rows at a time.
  w.manager->InitTableByLineDisplay(std::vector<std::string>{"Фабрика"}, "Список цен", {rows}, 10, false);
  for (auto _ : state) {
    // The half-second step comes first so that the interval between batches has passed when the
    // bar reaches the bottom.
    world.Step(0.5f);
    // The bar is moved off the bottom silently, so that SetValue(0) is a real change of value in
    // each iteration and not a repeat of the last one.
    w.bar->SetValueWithoutNotify(0.5f);
    w.bar->SetValue(0);
    if (w.manager->_tableViews.front()->Rows().size() >= 9990) state.SkipWithError("list exhausted");
  }
  state.counters["rows"] = static_cast<double>(w.manager->_tableViews.front()->Rows().size());
}
// The iteration count is fixed because the list is finite: 500 batches of 10 use about 5,000 of
// the 10,000 rows. Raising it towards 1,000 would run into the exhaustion check.
BENCHMARK(BM_PriceListBatch)->Iterations(500)->Unit(benchmark::kMicrosecond);

// One batch of 10 rows once the list already shows about N rows: the earlier batches are loaded
// outside the timed region. The cost should not grow with N.
void BM_PriceListBatchAtRows(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::InputDriver(engine::Input::State()).SetScreen(1920, 1080);
  Window w = MakeWindow();
  world.Step(0.6f);
  // The list has to be longer than the largest Arg plus the timed batches, since the loading loop
  // below runs until that many rows are shown.
  TableRows rows = PriceList(20000);
  w.manager->InitTableByLineDisplay(std::vector<std::string>{"Фабрика"}, "Список цен", {rows}, 10, false);
  // The same scroll step serves the untimed loading and the timed loop, so both bring rows in by
  // the same path.
  auto batch = [&] {
    world.Step(0.5f);
    w.bar->SetValueWithoutNotify(0.5f);
    w.bar->SetValue(0);
  };
  const auto shown = [&] { return w.manager->_tableViews.front()->Rows().size(); };
  while (shown() < static_cast<std::size_t>(state.range(0))) batch();
  for (auto _ : state) batch();
  state.counters["rows"] = static_cast<double>(shown());
}
// Twenty iterations add about 200 rows, so the 3,000-row case ends near 3,200 and its list size
// hardly changes while it is timed. Compare the two Args to see whether a batch's cost depends on
// the rows already shown.
BENCHMARK(BM_PriceListBatchAtRows)->Arg(20)->Arg(3000)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The visibility pass over 1,000 rows while the content moves, with the pool handing cells over.
void BM_TableVisibilityPass(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  engine::InputDriver(engine::Input::State()).SetScreen(1920, 1080);
  Window w = MakeWindow();
  world.Step(0.6f);
  w.manager->InitTable("Фабрика", "Список цен", PriceList(1000), false);
  TableView* view = w.manager->_tableViews.front().Get();
  float y = 0;
  for (auto _ : state) {
    // Each pass moves by 300, a full viewport or ten rows, so the visible set is replaced as a
    // whole. The position climbs to 29,100 and then returns to 0, which stays within the 30,000
    // units that 1,000 rows take up.
    y = y > 29000 ? 0 : y + 300;
    w.content->SetAnchoredPosition({0, y});
    view->UpdateRowsVisibility();
  }
  // The pool pointer may be null, which is reported as zero pooled cells.
  state.counters["pooled cells"] = static_cast<double>(view->cellsPool ? view->cellsPool->size() : 0);
}
BENCHMARK(BM_TableVisibilityPass)->Unit(benchmark::kMicrosecond);

// Registration of 5,000 labels and images under the canvas.
void BM_ThemeRegistration5000(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  auto* root = canvas.AddComponent<engine::ui::Canvas>();
  // The fourth colour, grey, is in neither preset. Odd elements are labels and even ones images,
  // so labels are green or grey and images red or blue, and 1,250 labels carry a colour the
  // presets do not list.
  const engine::Color slots[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
  for (int i = 0; i < 5000; ++i) {
    SceneObject& o = engine::ui::CreateUIObject("e", &canvas.GetTransform());
    if (i % 2) o.AddComponent<engine::ui::Text>()->SetColor(slots[i % 4]);
    else o.AddComponent<engine::ui::Image>()->SetColor(slots[i % 4]);
  }
  for (auto _ : state) {
    // A new controller is made for each iteration with the clock stopped, so registration starts
    // from an empty one and neither its creation nor its removal is counted.
    state.PauseTiming();
    SceneObject* host = SceneObject::Create("theme");
    auto* controller = host->AddComponent<UiColorController>();
    controller->canvas = root;
    controller->defaultPreset = {"default", {slots[0], slots[1], slots[2]}};
    // This preset holds the default's three colours in rotated order. An element recoloured from
    // one to the other therefore still has a colour that the next iteration's default preset
    // lists.
    controller->availablePresets = {{"a", {slots[2], slots[0], slots[1]}}};
    state.ResumeTiming();
    // The timed part is the registration together with one preset change, so the figure is the sum
    // of both.
    controller->RegisterElements();
    controller->ChangePreset(0);
    state.PauseTiming();
    engine::Object::DestroyImmediate(host);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThemeRegistration5000)->Unit(benchmark::kMillisecond);

// The per-frame in-view test of 500 list icons.
void BM_IconsInView500(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  SceneObject& viewport = engine::ui::CreateUIObject("viewport", &canvas.GetTransform());
  engine::ui::EnsureRectTransform(viewport).SetSizeDelta({400, 300});
  std::vector<ItemSpriteLoader*> items;
  for (int i = 0; i < 500; ++i) {
    SceneObject& o = engine::ui::CreateUIObject("item", &viewport.GetTransform());
    // Icons sit 60 units apart: icon 0 at -150, icon 5 at 150 and icon 499 at 29,790. Against a
    // viewport 300 high just a few can be in view, so the figure mostly reflects the outside case.
    engine::ui::EnsureRectTransform(o).SetAnchoredPosition({0, static_cast<float>(i * 60 - 150)});
    auto* item = o.AddComponent<ItemSpriteLoader>();
    item->rootRect = &engine::ui::EnsureRectTransform(viewport);
    item->icon = o.AddComponent<engine::ui::Image>();
    items.push_back(item);
  }
  int inside = 0;
  for (auto _ : state)
    for (ItemSpriteLoader* item : items) inside += item->IsInsideRect() ? 1 : 0;
  benchmark::DoNotOptimize(inside);
  // Counting 500 items per iteration makes the reported rate one of single icon tests.
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_IconsInView500)->Unit(benchmark::kMicrosecond);

// 500 size fitters whose contents do not change: a frame writes nothing.
void BM_IdleFitters500(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  for (int i = 0; i < 500; ++i) {
    SceneObject& target = engine::ui::CreateUIObject("target", &canvas.GetTransform());
    SceneObject& a = engine::ui::CreateUIObject("a", &target.GetTransform());
    SceneObject& b = engine::ui::CreateUIObject("b", &target.GetTransform());
    auto* fitter = target.AddComponent<RectTransformSizeFitter>();
    fitter->targetRect = &engine::ui::EnsureRectTransform(target);
    // Each fitter sizes its own object from two children that nothing moves or resizes later,
    // which keeps the timed frames idle.
    fitter->contents = {&engine::ui::EnsureRectTransform(a), &engine::ui::EnsureRectTransform(b)};
  }
  // Two frames run before timing so that the first fitting is done outside the loop. Without them
  // the first timed iteration would include that work.
  world.StepFrames(2, 0.016f);
  for (auto _ : state) world.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_IdleFitters500)->Unit(benchmark::kMicrosecond);

}  // namespace
