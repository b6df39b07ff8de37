// Speed of the estimate window for a scene of 2,000 placed pieces (50 kinds): the furniture tab's
// fill (rows, one table per group, pooled lines) against building the rows alone; one frame of
// 2,000 pooled lines' visibility tests against a bare loop of containment tests; and the room
// list's total of 2,000 lines against a bare float sum. Each reports its ratio to the bare
// operation, run beside each iteration.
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

struct Scene : bench::FurnishedScene {
  Scene() : FurnishedScene(kPieces, true) {
    canvas = &ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<ui::Canvas>();
    templates = &ui::CreateUIObject("Templates", &canvas->GetTransform());
    templates->SetActive(false);
  }

  // A line template with its view parts, or without (a pooled line).
  SceneObject& LineTemplate(const char* name, bool withParts) {
    SceneObject& o = ui::CreateUIObject(name, &templates->GetTransform());
    auto* layout = o.AddComponent<ui::LayoutElement>();
    layout->minHeight = layout->preferredHeight = 44;
    auto* line = o.AddComponent<FurnitureItemDescription>();
    if (withParts) AddParts(o, *line);
    return o;
  }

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
