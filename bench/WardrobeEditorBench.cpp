// Benchmarks of the wardrobe editor.
// BM_CalculatePrice/40 runs the per-frame price of a wardrobe with 40 box fillings (each with its
// furniture component and a priced catalog element); its baseline, timed in the same iteration,
// sums the same components' prices directly. BM_ShowDoors rebuilds the door editors of 6 doors of
// 5 panels each (6 door editors, 30 panel editors); its baseline instances as many plain rows of
// the same controls and destroys them.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/CupboardElement.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/CupboardUi.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using engine::Vector3;

// Shared fixture holding a wardrobe 3 wide, 2.4 high and 0.6 deep with its panel and GUI. The raw
// pointers refer to scene objects made in the constructor. The world is declared first so that it
// is constructed before any of them.
struct Editor {
  engine::World world;
  engine::SceneObject* canvas = nullptr;
  CupboardManager* manager = nullptr;
  CupboardPanel* panel = nullptr;
  CupboardTestGUI* gui = nullptr;
  Furniture item;
  std::vector<CupboardElement> elements;

  Editor() {
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    engine::SceneObject* go = engine::SceneObject::Create("CupboardManager");
    go->AddComponent<CupboardCoverManager>();
    manager = go->AddComponent<CupboardManager>();
    manager->height = 2.4f;
    manager->width = 3;
    manager->length = 0.6f;
    panel = &CreateCupboardPanel(*canvas, nullptr, nullptr);
    gui = engine::SceneObject::Create("CupboardTestGUI")->AddComponent<CupboardTestGUI>();
    gui->cpbManager = manager;
    gui->cupboardPanel = panel;
    item.name = "Шкаф";
    // The address of the member item is passed on here, so the editor should stay where it was
    // built while the GUI is in use.
    gui->Init(&item, false, "", false);
    // Three frames run before any measurement, so start-up work done in the first frames stays out
    // of the timings.
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
  }

  // `n` box fillings stacked in the body, each with its priced element.
  void Fill(int n) {
    // Sized once before the loop because the address of each element is handed to the GUI below.
    // Growing the vector inside the loop could move the elements and leave those addresses
    // dangling.
    elements.resize(static_cast<std::size_t>(n));
    CupboardArea* area = manager->GetCupboardArea();
    for (int i = 0; i < n; ++i) {
      CupboardElement& e = elements[static_cast<std::size_t>(i)];
      e.name = "Ящик " + std::to_string(i);
      e.price = 1000 + i;
      PlankObject* box = area->CreateNewPlankObject(0.04f, 0.5f, nullptr, ObjectAligment::Horizontal, 0);
      // Four columns 0.6 apart, with rows rising by 0.05. For i = 39 the column is 3 and the row
      // 9, giving x = 2.1 and y = 0.55, still inside the body.
      box->GetTransform().SetLocalPosition(Vector3(0.3f + 0.6f * static_cast<float>(i % 4), 0.1f + 0.05f * static_cast<float>(i / 4), 0.3f));
      gui->OnCreateNewPlankObject(box);
      gui->InitCurrentPlankObject(box, &e);
    }
    // Clears the current object, so the last filling is not left selected when timing starts.
    gui->currentPlankObject.Reset();
  }
};

void BM_CalculatePrice(benchmark::State& state) {
  Editor editor;
  editor.Fill(static_cast<int>(state.range(0)));
  // Collected once outside the timed code, so the baseline pays for the price calls and the
  // addition but not for finding the components.
  const std::vector<FurnitureController*> components = editor.gui->FurnitureObjects();
  bench::Samples price, bare;
  float sum = 0;
  for (auto _ : state) {
    price.Time([&] { benchmark::DoNotOptimize(editor.gui->CalculatePrice()); });
    bare.Time([&] {
      // The sum outlives the iteration and must restart at zero, or it would grow with each pass.
      sum = 0;
      for (FurnitureController* fc : components) sum += fc->GetPrice(true);
      benchmark::DoNotOptimize(sum);
    });
  }
  // Reports the number of components actually found, not the requested argument, so a filling that
  // got no component shows up in the output.
  state.counters["fillings"] = static_cast<double>(components.size());
  // The median is in milliseconds, so 0.25 is reported as 250 microseconds.
  state.counters["price_us"] = price.Median() * 1000;
  state.counters["bare_us"] = bare.Median() * 1000;
  state.counters["x_bare"] = price.Median() / bare.Median();
}
BENCHMARK(BM_CalculatePrice)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ShowDoors(benchmark::State& state) {
  Editor editor;
  Doors::CupboardDoorsConstuctor* doors = editor.manager->DoorsConstructor();
  doors->SetDoorsCount(6);
  doors->SetDoorsSegmentsCount(5);
  // This is a copy of the list, so it is taken after both counts are set; later changes to the
  // doors would not appear in it.
  const std::vector<Doors::CDCDoorObject*> doorObjects = doors->Doors();
  Doors::CupboardDoorsView& view = *editor.panel->doorsPanel->doors.Get();
  // The baseline rows get their own parent under the same canvas, which keeps them apart from the
  // door view.
  engine::SceneObject& rows = engine::ui::CreateUIObject("Rows", &editor.canvas->GetTransform());
  bench::Samples show, bare;
  for (auto _ : state) {
    show.Time([&] { view.ShowDoors(doorObjects, {}, 1, 5); });
    // Builds 36 blocks of two rows each: 6 with a number and a toggle, 30 with a number and a
    // material. The blocks are gathered first and destroyed together, inside the timed part.
    bare.Time([&] {
      std::vector<engine::SceneObject*> made;
      for (int i = 0; i < 6; ++i) {
        engine::SceneObject& door = Ui::Block(rows, "Door", 0, 320, 100);
        Ui::NumberRow(door, "Секций", 0, 320, true);
        Ui::ToggleRow(door, "Одна текстура", 34, 320);
        made.push_back(&door);
      }
      for (int i = 0; i < 30; ++i) {
        engine::SceneObject& segment = Ui::Block(rows, "Segment", 0, 320, 100);
        Ui::NumberRow(segment, "Высота", 0, 320, false);
        Ui::MaterialRow(segment, "Текстура", 34, 320, nullptr, nullptr);
        made.push_back(&segment);
      }
      for (engine::SceneObject* o : made) engine::Object::Destroy(o);
    });
    // Runs outside both timers, so neither side is charged for the actual removal. Without this
    // step the destroyed objects of all 30 iterations would pile up and burden later passes.
    editor.world.Step(1.0f / 60);  // the deferred destructions of both
  }
  state.counters["editors"] = static_cast<double>(view.doors.size());
  state.counters["show_ms"] = show.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = show.Median() / bare.Median();
}
BENCHMARK(BM_ShowDoors)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
