// The module panels of a composite item: ElementsGroupPanels.Show of 500 modules in 30 groups
// (ordered groups, titles, pooled cards) against making the same 500 cards in one panel without
// grouping; SetAvailableSizes of 500 modules with three size variants each against a bare
// insertion of the same values into a hash set.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/FurnitureElement.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/toolkit/layout/HeaderPanel.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
namespace ui = engine::ui;

// Six base names serve however many groups are asked for: Modules picks one with g % 6 and appends
// the group number, so group 1 and group 7 share a base name but stay distinct.
const char* kGroupNames[] = {"Нижние модули", "Модули навесные 300", "Модули навесные 450", "Пеналы", "Полки",
                             "Столешницы"};

// Deals the modules out in turn, so neighbours in the list belong to different groups and the
// input is not sorted by group. With 500 modules in 30 groups, groups 0 to 19 get 17 modules and
// groups 20 to 29 get 16. The group count is a divisor and must not be zero.
std::vector<std::unique_ptr<FurnitureElement>> Modules(int count, int groups) {
  std::vector<std::unique_ptr<FurnitureElement>> out;
  for (int i = 0; i < count; ++i) {
    auto e = std::make_unique<FurnitureElement>(i + 1);
    e->name = "Модуль " + std::to_string(i);
    const int g = i % groups;
    e->groupName = std::string(kGroupNames[g % 6]) + " " + std::to_string(g);
    // Every third group has a root name and the others an empty one. Ten of 30 groups are rooted,
    // spread over four series: group 9 falls in series 1, group 12 in series 0.
    e->groupRootName = g % 3 == 0 ? "Серия " + std::to_string(g % 4) : "";
    e->size.width = 0.3f + 0.05f * static_cast<float>(i % 12);
    e->size.height = 0.72f;
    e->size.length = 0.5f;
    // The first variant repeats the module's own numbers and the next two grow from them. Module
    // 1, 0.35 wide, gets widths of 0.35, 0.45 and 0.55, so gathering the sizes meets many
    // duplicates.
    for (int v = 0; v < 3; ++v)
      e->size.variants.emplace_back(0.72f + 0.09f * static_cast<float>(v), e->size.width + 0.1f * static_cast<float>(v),
                                    0.5f);
    out.push_back(std::move(e));
  }
  return out;
}

// The pointers keep the order of the modules and own nothing, so the vector passed in has to
// outlive the result.
std::vector<FurnitureElement*> Pointers(const std::vector<std::unique_ptr<FurnitureElement>>& modules) {
  std::vector<FurnitureElement*> out;
  for (const auto& m : modules) out.push_back(m.get());
  return out;
}

struct Scene {
  engine::World world;
  ElementsGroupPanels* groups = nullptr;
  ElementItemsPanel* single = nullptr;

  Scene() {
    SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<ui::Canvas>();
    SceneObject& templates = ui::CreateUIObject("Templates", &canvas.GetTransform());
    // The parent is switched off before the card, pool view, group panel and title templates are
    // made under it.
    templates.SetActive(false);
    SceneObject& card = ui::CreateUIObject("Card", &templates.GetTransform());
    auto* item = card.AddComponent<FurnitureElementItem>();
    SceneObject& poolView = ui::CreateUIObject("PoolView", &templates.GetTransform());
    auto* view = poolView.AddComponent<FurnitureElementPoolItem>();
    view->title = ui::CreateUIObject("Title", &poolView.GetTransform()).AddComponent<ui::Text>();
    view->description = ui::CreateUIObject("Size", &poolView.GetTransform()).AddComponent<ui::Text>();
    SceneObject& panelObject = ui::CreateUIObject("Group", &templates.GetTransform());
    panelObject.AddComponent<ui::VerticalLayoutGroup>();
    auto* panel = panelObject.AddComponent<ElementItemsPanel>();
    SceneObject& header = ui::CreateUIObject("Header", &panelObject.GetTransform());
    auto* headerPanel = header.AddComponent<HeaderPanel>();
    headerPanel->title = ui::CreateUIObject("Title", &header.GetTransform()).AddComponent<ui::Text>();
    panel->headerPanel = headerPanel;
    SceneObject& items = ui::CreateUIObject("Items", &panelObject.GetTransform());
    // The header refers to its sibling Items object, so this link has to wait until both exist.
    headerPanel->panel = &items;
    items.AddComponent<ui::GridLayoutGroup>();
    // The root is the Items rectangle, which carries the grid layout, and not the panel's own,
    // whose vertical layout stacks the header above the items.
    panel->root = ui::RectTransform::Of(items);
    panel->elementItemTemplate = item;
    SceneObject& titleObject = ui::CreateUIObject("Title", &templates.GetTransform());
    auto* title = titleObject.AddComponent<ElementsGroupTitle>();
    title->title = titleObject.AddComponent<ui::Text>();

    SceneObject& groupsObject = ui::CreateUIObject("Groups", &canvas.GetTransform());
    ui::RectTransform::Of(groupsObject)->SetSizeDelta({300, 800});
    groups = groupsObject.AddComponent<ElementsGroupPanels>();
    SceneObject& content = ui::CreateUIObject("Content", &groupsObject.GetTransform());
    content.AddComponent<ui::VerticalLayoutGroup>();
    groups->content = ui::RectTransform::Of(content);
    groups->viewPort = ui::RectTransform::Of(groupsObject);
    groups->elemetsPanelTemplate = panel;
    groups->elementsGroupTitle = title;
    groups->furnitureElementPoolItem = view;

    // The panel for the ungrouped side is copied from the same template that the groups use, after
    // its header, root and card template are set, so both sides of the comparison start from one
    // layout.
    SceneObject& singleObject = *SceneObject::Instantiate(panelObject, &canvas.GetTransform());
    singleObject.SetActive(true);
    single = singleObject.GetComponent<ElementItemsPanel>();
    // Both sides get the same 300 by 800 viewport rectangle, so neither has more visible room than
    // the other.
    single->ViewportRect = ui::RectTransform::Of(groupsObject);
  }
};

// One scene serves all iterations, so after the first one both Show calls meet a panel that has
// already been filled.
void BM_ShowOf500ModulesIn30Groups(benchmark::State& state) {
  Scene scene;
  const auto modules = Modules(500, 30);
  const std::vector<FurnitureElement*> elements = Pointers(modules);
  const OnSelectElement pick = [](FurnitureElement*) {};
  bench::MeasureBesideBare(
      state, [&] { scene.groups->Show(elements, pick); },
      [&] { scene.single->Show("Все", elements, pick); });
}
BENCHMARK(BM_ShowOf500ModulesIn30Groups)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SetAvailableSizesOf500(benchmark::State& state) {
  Scene scene;
  const auto modules = Modules(500, 30);
  const std::vector<FurnitureElement*> elements = Pointers(modules);
  bench::MeasureBesideBare(
      state, [&] { scene.groups->SetAvailableSizes(elements); },
      [&] {
        // Each module makes four insertions per set, its own size and three variants, which is
        // 2,000 per set. They collapse to one length, three heights and nominally sixteen widths
        // from 0.30 to 1.05; floats are compared exactly, so a width reached by different sums may
        // count twice.
        std::unordered_set<float> heights, widths, lengths;
        for (const FurnitureElement* e : elements) {
          heights.insert(e->size.height);
          widths.insert(e->size.width);
          lengths.insert(e->size.length);
          for (const BaseSize& v : e->size.variants) {
            heights.insert(v.height);
            widths.insert(v.width);
            lengths.insert(v.length);
          }
        }
        // Using the three sizes keeps the compiler from dropping the sets as unused work.
        benchmark::DoNotOptimize(heights.size() + widths.size() + lengths.size());
      });
}
BENCHMARK(BM_SetAvailableSizesOf500)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
