// Speed of the estimate window for a scene of 2,000 placed pieces (50 kinds): the furniture tab's
// fill (rows, one table per group, pooled lines) against building the rows alone; the tab as a
// user meets it in a large project, 1,000 and 3,000 rows of their own kinds laid out as the window
// lays them out, against bare copies of the row template; one frame of 2,000 pooled lines'
// visibility tests against a bare loop of containment tests; and the room list's total of 2,000
// lines against a bare float sum. Each reports its ratio to the bare operation, run beside each
// iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchFurnishedScene.h"
#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "prices/estimates/EstimateFurnituresGroups.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"

using namespace DuduverudIzeriv;
using engine::SceneObject;
namespace ui = engine::ui;

namespace {

constexpr int kPieces = 2000;

void AddParts(SceneObject& o, FurnitureItemViewParts& parts) {
  for (auto [name, slot] : {std::pair{"Title", &parts.title}, std::pair{"Price", &parts.price},
                            std::pair{"Amount", &parts.amount}, std::pair{"Number", &parts.number},
                            std::pair{"Total", &parts.totalPrice}, std::pair{"Description", &parts.description}})
    *slot = ui::CreateUIObject(name, &o.GetTransform()).AddComponent<ui::Text>();
}

// A 44-pixel line template under `templates`, with its view parts or without (a pooled line).
SceneObject& MakeLineTemplate(SceneObject& templates, const char* name, bool withParts) {
  SceneObject& o = ui::CreateUIObject(name, &templates.GetTransform());
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 44;
  auto* line = o.AddComponent<FurnitureItemDescription>();
  if (withParts) AddParts(o, *line);
  return o;
}

struct Scene : bench::FurnishedScene {
  Scene() : FurnishedScene(kPieces, true) {
    canvas = &ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<ui::Canvas>();
    templates = &ui::CreateUIObject("Templates", &canvas->GetTransform());
    templates->SetActive(false);
  }

  SceneObject& LineTemplate(const char* name, bool withParts) { return MakeLineTemplate(*templates, name, withParts); }

  SceneObject* canvas = nullptr;
  SceneObject* templates = nullptr;
};

void BM_FurnitureTabOf2000Pieces(benchmark::State& state) {
  Scene s;
  SceneObject& row = s.LineTemplate("Row", true);
  SceneObject& pooledRow = s.LineTemplate("PooledRow", false);
  SceneObject& view = ui::CreateUIObject("View", &s.templates->GetTransform());
  AddParts(view, *view.AddComponent<FurnitureItemDescriptionPoolItem>());
  SceneObject& table = ui::CreateUIObject("Table", &s.templates->GetTransform());
  auto* tableTemplate = table.AddComponent<EstimateFurnituresView>();
  tableTemplate->root = ui::RectTransform::Of(table);
  tableTemplate->furnitureExportDescriptionTemplate = &row;
  tableTemplate->furnitureExportDescriptionPoolTemplate = &pooledRow;
  SceneObject& tab = ui::CreateUIObject("FurnitureTab", &s.canvas->GetTransform());
  auto* groups = tab.AddComponent<EstimateFurnituresGroups>();
  groups->root = ui::RectTransform::Of(tab);
  groups->poolRect = ui::RectTransform::Of(tab);
  groups->tableTemplate = tableTemplate;
  groups->poolItemTemplate = view.GetComponent<FurnitureItemDescriptionPoolItem>();
  bench::MeasureBesideBare(
      state, [&] { groups->FillItemsWithExportData(); },
      [&] {
        std::vector<FurnitureExportData> rows = s.editor->GetFurnitureExportData(true, true, SortFurnituresType::None);
        benchmark::DoNotOptimize(rows.data());
      });
  state.counters["tables"] = static_cast<double>(groups->tables.size());
}
BENCHMARK(BM_FurnitureTabOf2000Pieces)->Unit(benchmark::kMillisecond);

// The estimate tab as a user meets it in a large project: every piece of its own kind, so each is
// a row of its own (1,000 and 3,000 rows). Each iteration fills the tab again (the previous tables
// cleared, their lines' views given back to the pool) and steps the frame that lays the rows out
// and frees the old tables; beside it, outside the timing, as many bare copies of the row template
// are made under a plain parent (the previous ones destroyed) and the same frame stepped.
void BM_EstimateTabOfRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench::FurnishedScene s(rows, true, rows);
  auto* canvas = &ui::CreateUIObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  auto* templates = &ui::CreateUIObject("Templates", &canvas->GetTransform());
  templates->SetActive(false);
  // Laid out as the program's estimate window lays out its furniture tab: a column of tables in a
  // scrolled view of 800 × 600, each table a title over a column of 44-pixel lines.
  auto column = [](SceneObject& o) {
    auto* layout = o.AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 2;
    layout->childForceExpandHeight = false;
    o.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  };
  auto lineTemplate = [&](const char* name, bool withParts) -> SceneObject& {
    return MakeLineTemplate(*templates, name, withParts);
  };
  SceneObject& row = lineTemplate("Row", true);
  SceneObject& pooledRow = lineTemplate("PooledRow", false);
  SceneObject& view = ui::CreateUIObject("View", &templates->GetTransform());
  AddParts(view, *view.AddComponent<FurnitureItemDescriptionPoolItem>());
  SceneObject& table = ui::CreateUIObject("Table", &templates->GetTransform());
  column(table);
  auto* tableTemplate = table.AddComponent<EstimateFurnituresView>();
  SceneObject& title = ui::CreateUIObject("Title", &table.GetTransform());
  title.AddComponent<ui::LayoutElement>()->preferredHeight = 30;
  tableTemplate->title = title.AddComponent<ui::Text>();
  SceneObject& lines = ui::CreateUIObject("Lines", &table.GetTransform());
  column(lines);
  tableTemplate->root = ui::RectTransform::Of(lines);
  tableTemplate->furnitureExportDescriptionTemplate = &row;
  tableTemplate->furnitureExportDescriptionPoolTemplate = &pooledRow;
  SceneObject& tab = ui::CreateUIObject("FurnitureTab", &canvas->GetTransform());
  auto* viewport = ui::RectTransform::Of(tab);
  viewport->SetSizeDelta({800, 600});
  SceneObject& content = ui::CreateUIObject("Content", &tab.GetTransform());
  auto* contentRect = ui::RectTransform::Of(content);
  contentRect->SetAnchorMin({0, 1});
  contentRect->SetAnchorMax({1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 0});
  column(content);
  auto* groups = tab.AddComponent<EstimateFurnituresGroups>();
  groups->root = contentRect;
  groups->poolRect = viewport;
  groups->tableTemplate = tableTemplate;
  groups->poolItemTemplate = view.GetComponent<FurnitureItemDescriptionPoolItem>();
  SceneObject& bareParent = ui::CreateUIObject("BareRows", &canvas->GetTransform());
  std::vector<SceneObject*> bareCopies;
  // One fill and its frame before the timings, as the tab was shown once before.
  groups->FillItemsWithExportData();
  s.world.Step(0.02f);
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] {
      groups->FillItemsWithExportData();
      s.world.Step(0.02f);
    });
    state.PauseTiming();
    bare.Time([&] {
      for (SceneObject* o : bareCopies) engine::Object::Destroy(o);
      bareCopies.clear();
      for (int i = 0; i < rows; ++i) {
        SceneObject* copy = SceneObject::Instantiate(pooledRow, &bareParent.GetTransform());
        copy->SetActive(true);
        bareCopies.push_back(copy);
      }
      s.world.Step(0.02f);
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  std::size_t made = 0;
  for (auto& [group, h] : groups->tables)
    if (h.Exists()) made += h->items.size();
  state.counters["lines"] = static_cast<double>(made);
  state.counters["views"] = groups->pool.Exists() ? groups->pool->Made() : 0;
}
BENCHMARK(BM_EstimateTabOfRows)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VisibilityTestsOf2000PooledLines(benchmark::State& state) {
  Scene s;
  SceneObject& area = ui::CreateUIObject("Area", &s.canvas->GetTransform());
  auto* areaRect = ui::RectTransform::Of(area);
  areaRect->SetSizeDelta({800, 600});
  std::vector<FurnitureItemDescription*> lines;
  for (int i = 0; i < kPieces; ++i) {
    SceneObject& o = ui::CreateUIObject("Line", &area.GetTransform());
    auto* rect = ui::RectTransform::Of(o);
    rect->SetSizeDelta({800, 44});
    rect->SetAnchoredPosition({0, -44.0f * static_cast<float>(i)});
    auto* line = o.AddComponent<FurnitureItemDescription>();
    line->rootRect = areaRect;
    lines.push_back(line);
  }
  s.world.Step(0.02f);
  std::vector<engine::Rect> rects;
  for (FurnitureItemDescription* line : lines) rects.push_back(ui::RectTransform::Of(line->GetSceneObject())->GetScreenRect());
  const engine::Rect view = areaRect->GetScreenRect();
  bench::MeasureBesideBare(
      state,
      [&] {
        int inside = 0;
        for (FurnitureItemDescription* line : lines) inside += line->WithinRect() ? 1 : 0;
        benchmark::DoNotOptimize(inside);
      },
      [&] {
        int inside = 0;
        for (const engine::Rect& r : rects) inside += view.Contains(r.center()) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
      });
}
BENCHMARK(BM_VisibilityTestsOf2000PooledLines)->Unit(benchmark::kMillisecond);

void BM_ListTotalOf2000Lines(benchmark::State& state) {
  Scene s;
  SceneObject& line = s.LineTemplate("Line", true);
  SceneObject& listObject = ui::CreateUIObject("List", &s.canvas->GetTransform());
  auto* list = listObject.AddComponent<RoomFurnituresListView>();
  list->furnitureDescriptionItem = &line;
  list->furnituresPanel = ui::RectTransform::Of(listObject);
  list->totalPrice = ui::CreateUIObject("Total", &listObject.GetTransform()).AddComponent<ui::Text>();
  for (FurnitureController* fc : s.placed) list->AddOrUpdateRoomFurniture(fc->roomObject->UniqueName(), fc);
  std::vector<float> prices;
  for (const auto& h : list->itemsDesc) prices.push_back(h->GetPrice());
  bench::MeasureBesideBare(
      state, [&] { list->UpdatePrice(); },
      [&] {
        float sum = 0;
        for (float p : prices) sum += p;
        benchmark::DoNotOptimize(sum);
      });
  state.counters["lines"] = static_cast<double>(list->itemsDesc.size());
}
BENCHMARK(BM_ListTotalOf2000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
