// The furniture UI of the catalog: filtering a settings panel of 12 groups x 20 controls on its
// tabs against a bare loop over the controls' active flags; the alternatives of a module in a
// 500-module catalog (the group's entries made in the panel) against the catalog's
// GetGroupElements alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"
#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/catalog/PanelObjectsGroups.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

void BM_FilterObjects12GroupsOf20(benchmark::State& state) {
  engine::World world;
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  SceneObject& o = engine::ui::CreateUIObject("Groups", &canvas.GetTransform());
  auto* groups = o.AddComponent<PanelObjectsGroups>();
  // Switched off before the world's first step, while the groups are still to be filled.
  groups->initAtStart = false;
  SceneObject& strip = engine::ui::CreateUIObject("Tabs", &o.GetTransform());
  auto* tabs = strip.AddComponent<PanelObjectsTabs>();
  SceneObject& templates = engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
  // The parent of the templates is inactive, so the tab template under it takes no part in the
  // scene as a tab of its own.
  templates.SetActive(false);
  tabs->tabTemplate = engine::ui::CreateUIObject("Tab", &templates.GetTransform()).AddComponent<PanelObjectsTab>();
  groups->panelObjectsTabs = tabs;
  for (int g = 0; g < 12; ++g) {
    PanelGroup group;
    group.groupName = "Группа " + std::to_string(g);
    // Only the first group is active on start.
    group.activeOnStart = g == 0;
    for (int i = 0; i < 20; ++i) {
      SceneObject& control = engine::ui::CreateUIObject("Control", &o.GetTransform());
      // Switches off every third control, shifted by one from group to group. Group 0 has 13 of
      // its 20 controls on, group 1 has 14 and group 2 has 13, so the 12 groups begin with 160 of
      // 240 on.
      control.SetActive((g + i) % 3 != 0);
      group.gameobjects.emplace_back(&control);
    }
    // The group is moved into the list and must not be read afterwards. Each pass declares a new
    // one.
    groups->panelGroups.push_back(std::move(group));
  }
  // One step before the measurement, so the first frame of the new objects isn't counted in it.
  world.Step(0.02f);
  bench::MeasureBesideBare(
      state,
      [&] {
        // The two world steps belong to the measured work, so the figure covers the filter call
        // and the two frames after it, not the call alone.
        groups->FilterObjects(0, true);
        world.Step(0.02f);
        world.Step(0.02f);
      },
      [&] {
        int active = 0;
        // Reads all 240 flags, whatever their group, and changes nothing.
        for (const PanelGroup& group : groups->panelGroups)
          for (const auto& control : group.gameobjects) active += control->ActiveSelf() ? 1 : 0;
        benchmark::DoNotOptimize(active);
      });
}
BENCHMARK(BM_FilterObjects12GroupsOf20)->Unit(benchmark::kMillisecond)->Iterations(200);

// Writes the catalog as JSON text with ids 1000 to 1499. The group number is i % 25, which gives
// 25 groups of 20 modules. Module 26, for example, gets id 1026 and "Группа 1".
std::string Catalog500() {
  std::string modules;
  for (int i = 0; i < 500; ++i) {
    // The comma goes before every module but the first, as JSON allows none after the last.
    if (i) modules += ",";
    modules += R"({"name":"Модуль )" + std::to_string(i) + R"(","id":)" + std::to_string(1000 + i) +
               R"(,"groupName":"Группа )" + std::to_string(i % 25) + R"("})";
  }
  return R"({"catalogName":"Bench","catalogs":[],"elementsCatalog":[{"name":"Кухня","furnitureElements":[)" + modules +
         "]}]}";
}

void BM_AlternativesOfAModuleIn500(benchmark::State& state) {
  engine::World world;
  auto* data = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  data->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(Catalog500()));
  // Module 250 has id 1250 and belongs to "Группа 0", with 20 modules in the group. The pointer
  // leads into the registry's own list, so the catalog must be merged before this line and left
  // alone while the benchmark runs.
  const FurnitureElement* module = &data->elementsCatalog.front().furnitureElements[250];
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  SceneObject& o = engine::ui::CreateUIObject("AlternativesPanel", &canvas.GetTransform());
  auto* panel = o.AddComponent<AlternativesPanel>();
  panel->content = &engine::ui::CreateUIObject("Content", &o.GetTransform()).GetTransform();
  SceneObject& templates = engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
  // Keeps the entry template itself out of view.
  templates.SetActive(false);
  SceneObject& entry = engine::ui::CreateUIObject("Entry", &templates.GetTransform());
  auto* item = entry.AddComponent<AlternativeItem>();
  item->title = engine::ui::CreateUIObject("Title", &entry.GetTransform()).AddComponent<engine::ui::Text>();
  panel->alternativeItem = item;
  bench::MeasureBesideBare(
      state,
      [&] {
        panel->ShowAlternativePanel(module);
        world.Step(0.02f);  // the entries of the previous fill go at the frame's end
      },
      [&] { benchmark::DoNotOptimize(data->GetGroupElements(module)); });
}
// A fixed count of 200 iterations, in place of one chosen by the library from the running time.
BENCHMARK(BM_AlternativesOfAModuleIn500)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
