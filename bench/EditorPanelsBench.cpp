// The editor panels as the start scene builds them: the transform panel's refresh each frame
// while nothing changed (beside a bare loop comparing the three vectors), and the side panel's
// fill for a piece with 40 upholstery presets (beside instancing 40 rows of the presets' list
// template bare).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsPanel.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/EditorPanelsUi.h"
#include "ui/panels/TransformPanel.h"

using namespace DuduverudIzeriv;
using engine::SceneObject;

namespace {

// Builds the editor panels on a canvas and times two of their paths, each beside a bare equivalent
// run in the same iteration. Panels owns the world and keeps pointers to the description menu and
// the transform panel found in it. The refresh benchmark first fills the transform panel, then
// feeds it the same values again. The fill benchmark switches the menu between two pieces, timing
// only the switch to the one with 40 presets, and at the end checks that the list holds 40
// entries.
struct Panels {
  Panels() {
    // The in-memory store is set before the panels are built, so settings they read or write do
    // not touch a store on disk.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    SceneObject& canvasObject = engine::ui::CreateUIObject("Canvas", nullptr);
    canvasObject.AddComponent<engine::ui::Canvas>();
    menu = &BuildEditorPanels(canvasObject, *SceneObject::Create("Managers"));
    // The true argument includes inactive objects, so the panel is found even if it starts hidden.
    transform = world.FindObjectOfType<TransformPanel>(true);
    world.Step(0.02f);
  }
  engine::World world;
  DescriptionMenu* menu = nullptr;
  TransformPanel* transform = nullptr;
};

void BM_TransformPanelUpdateUnchanged(benchmark::State& state) {
  Panels p;
  TransformPanel& panel = *p.transform;
  const auto none = [](float) {};
  Size size(2.0f, 0.9f, 0.6f);
  size.typeId = SizeType::CustomSize;
  // The numbers given here and in the two calls below are the ones the loop sends back, which is
  // what makes each refresh an unchanged one. The callbacks do nothing.
  panel.SetScale(size, 0.9f, 2.0f, 0.6f, none, none, none, nullptr, Units::Millimeter);
  panel.SetPosition(1, 0, 2, none, none, none, Units::Meter);
  panel.SetRotation(0, 90, 0, none, none, none, Units::Degrees);
  panel.ShowAndSelectPosition();
  p.world.Step(0.02f);
  // The selection's values as the editor reads them each frame.
  std::vector<engine::Vector3> frames(64);
  // The 64 entries are equal, so stepping through them reads a new element each frame without ever
  // presenting a new value.
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = {0.9f, 2.0f, 0.6f};
  const engine::Vector3 position{1, 0, 2}, rotation{0, 90, 0};
  // Only lastScale is written again in the bare loop; position and rotation are constants, so
  // their last values stay right without it.
  engine::Vector3 lastScale = frames[0], lastPosition = position, lastRotation = rotation;
  std::size_t i = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        // One timed step covers 1000 refreshes, and the bare step the same number, so the reported
        // times are per thousand frames while the ratio is unaffected.
        for (int frame = 0; frame < 1000; ++frame) {
          const engine::Vector3& s = frames[i++ % frames.size()];
          panel.UpdateTransform(s.x, s.y, s.z, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z);
        }
      },
      [&] {
        for (int frame = 0; frame < 1000; ++frame) {
          const engine::Vector3& s = frames[i++ % frames.size()];
          // The limit applies to the squared distance, so 1e-10 means a move of 1e-5. Equal
          // vectors give 0 and count as unchanged.
          bool changed = (s - lastScale).SqrMagnitude() >= 1e-10f;
          changed |= (position - lastPosition).SqrMagnitude() >= 1e-10f;
          changed |= (rotation - lastRotation).SqrMagnitude() >= 1e-10f;
          lastScale = s;
          benchmark::DoNotOptimize(changed);
        }
      });
}
BENCHMARK(BM_TransformPanelUpdateUnchanged);

void BM_SideFillOf40PresetsAgainst40Rows(benchmark::State& state) {
  Panels p;
  Furniture item("Диван", Size(0.9f, 2.2f, 1.0f));
  SceneObject* pieceObject = SceneObject::Create("Диван");
  auto* fc = pieceObject->AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  for (int n = 0; n < 40; ++n) {
    Presets::UpholsteryPreset preset;
    preset.presetName = "Обивка " + std::to_string(n);
    fc->upholsteryPresets.push_back(preset);
  }
  MaterialsPanel& presets = *p.menu->materials;
  // The bare rows are copied from the panel's own template, so both sides instance the same object
  // tree.
  SceneObject& rowTemplate = *presets.materialRowTemplate;
  SceneObject* bareParent = SceneObject::Create("BareRows");
  // Another piece with a preset of its own in between, so that every fill builds its 40 rows
  // afresh.
  SceneObject* otherObject = SceneObject::Create("Стул");
  auto* other = otherObject->AddComponent<FurnitureController>();
  other->furnitureModel = &item;
  Presets::UpholsteryPreset single;
  single.presetName = "Кожа";
  other->upholsteryPresets.push_back(single);
  bench::Samples timed, bare;
  for (auto _ : state) {
    // Switching to the other piece is left out of the timing; only the switch back to the 40
    // presets is sampled.
    state.PauseTiming();
    p.menu->SetDescription(&item, other);
    state.ResumeTiming();
    timed.Time([&] { p.menu->SetDescription(&item, fc); });
    state.PauseTiming();
    bare.Time([&] {
      for (int n = 0; n < 40; ++n) {
        SceneObject* copy = SceneObject::Instantiate(rowTemplate, &bareParent->GetTransform());
        copy->SetActive(true);
        benchmark::DoNotOptimize(copy);
      }
    });
    // The children are gathered first because destroying a row at once changes the child list
    // being walked. Clearing them each iteration keeps bareParent from growing by 40 rows a time.
    std::vector<SceneObject*> rows;
    for (engine::Transform* child : bareParent->GetTransform().Children())
      if (child) rows.push_back(&child->GetSceneObject());
    for (SceneObject* row : rows) engine::Object::DestroyImmediate(row);
    state.ResumeTiming();
  }
  // The last menu call of an iteration selects the piece with 40 presets, so the list must hold
  // exactly 40 here. A different count means the timed work was not the intended fill, and the run
  // is reported as an error.
  if (presets.materials.size() != 40) state.SkipWithError("the fill did not list the 40 presets");
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_SideFillOf40PresetsAgainst40Rows);

}  // namespace
