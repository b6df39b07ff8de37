// Steps of a user's road through the program itself (its start scene, headless) against the same
// steps' work done by direct calls, with no input and no frame drawn: a wall drawn in the plan's
// walls mode, the view switched from the plan to 3D and back by its button, a piece turned by a
// value typed into the transform panel and turned back, a wardrobe's width typed into the wardrobe
// constructor's body panel, the textures panel opened, its walls chosen and closed, the estimate
// window opened by its button and closed with Escape. Each benchmark
// reports the road step's time ("ms"), the direct calls' ("bare_ms") and their ratio, so the cost
// of the UI layer (input, layout, drawing of the frames a user waits) shows per step. The program
// is started once, outside every timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "core/app/ProjectManager.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "prices/estimates/EstimateForm.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/TransformPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The view switch and the walls mode at the top right of the 1920 × 1080 screen.
constexpr float kTopRow = 1050, kViewSwitch = 1878, kWallsMode = 1632;

// The program, started once, with one piece placed and selected.
struct Road {
  StartSceneFixture program;
  Furniture item{"Комод", Size(0.8f, 1.2f, 0.5f)};
  RoomObject* piece = nullptr;

  Road() {
    if (!program.Built()) return;
    program.Frames(5);
    RoomTestGUI* editor = RoomTestGUI::Instance();
    if (!editor) return;
    item.size.typeId = SizeType::CustomSize;
    editor->CreateSimpleOrComplexFurniture(&item, false);
    program.Frames(1);
    engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
    model->SetName(item.name);
    model->AddComponent<FurnitureController>();
    BundlesLoader::Instance()->DeliverBundle(item.GetUrl(), model);
    program.Frames(3);
    piece = editor->CurrentRoomObject.Get();
  }
};

Road& TheRoad() {
  static Road* road = new Road();  // kept to the end of the program, as the program's own world is
  return *road;
}

void BM_RoadStepViewSwitch(benchmark::State& state) {
  Road& road = TheRoad();
  PlanManager* plan = PlanManager::Inst.Get();
  if (!plan) {
    state.SkipWithError("no plan");
    return;
  }
  const std::string twice =
      testing_support::ClickAt(engine::Vector2(kViewSwitch, kTopRow)) + testing_support::ClickAt(engine::Vector2(kViewSwitch, kTopRow));
  bench::MeasureBesideBare(
      state, [&] { road.program.Play(twice, 2); },
      [&] {
        const bool flat = plan->Is2dMode();
        if (flat) plan->Set3dMode(); else plan->Set2dMode();
        if (flat) plan->Set2dMode(); else plan->Set3dMode();
      });
}
BENCHMARK(BM_RoadStepViewSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RoadStepTurnInTheTransformPanel(benchmark::State& state) {
  Road& road = TheRoad();
  TransformPanel* panel = road.program.World().FindObjectOfType<TransformPanel>(true);
  if (!road.piece || !panel || !panel->rotationTab.Exists() || !panel->GetSceneObject().ActiveInHierarchy()) {
    state.SkipWithError("no selected piece with its transform panel");
    return;
  }
  road.program.Play(testing_support::ClickAt(panel->rotationTab->GetSceneObject()), 3);
  const engine::Vector2 field = testing_support::Centre(panel->rotation->yInput->input->GetSceneObject());
  const std::string turns = testing_support::TypeInto(field, "90") + testing_support::TypeInto(field, "0");
  RoomObject* piece = road.piece;
  bench::MeasureBesideBare(
      state, [&] { road.program.Play(turns, 2); },
      [&] {
        piece->UpdateRotation({0, 90, 0});
        piece->UpdateRotation({0, 0, 0});
      });
  if (std::fabs(piece->GetTransform().GetRotation().EulerAngles().y) > 0.5f) state.SkipWithError("the piece was not turned back");
}
BENCHMARK(BM_RoadStepTurnInTheTransformPanel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RoadStepEstimateWindow(benchmark::State& state) {
  Road& road = TheRoad();
  engine::SceneObject* canvas = engine::SceneObject::Find("EstimateCanvas");
  engine::Transform* button = canvas ? canvas->GetTransform().Find("Смета") : nullptr;
  auto* form = road.program.World().FindObjectOfType<Plan::EstimateForm>(true);
  if (!button || !form) {
    state.SkipWithError("no estimate window");
    return;
  }
  const std::string openAndClose = testing_support::ClickAt(button->GetSceneObject()) + "wait 3\ntap escape\nwait 3\n";
  bench::MeasureBesideBare(
      state, [&] { road.program.Play(openAndClose, 2); },
      [&] {
        form->ShowEstimateFurnitures();
        form->Hide();
      });
  if (form->IsShowen()) state.SkipWithError("the estimate window stayed open");
}
BENCHMARK(BM_RoadStepEstimateWindow)->Unit(benchmark::kMillisecond)->Iterations(10);


// Step 2: a wall drawn by a drag in the plan's walls mode, each one a little lower on the screen,
// against the floor's own call that makes a wall between two points.
void BM_RoadStepDrawAWall(benchmark::State& state) {
  Road& road = TheRoad();
  PlanManager* plan = PlanManager::Inst.Get();
  PlanArea::PlanFloor* floor = plan && plan->planArea.Exists() ? plan->planArea->FirstFloor() : nullptr;
  if (!floor) {
    state.SkipWithError("no plan");
    return;
  }
  if (!plan->Is2dMode()) {
    plan->Set2dMode();
    road.program.Frames(5);
  }
  road.program.Play(testing_support::ClickAt(engine::Vector2(kWallsMode, kTopRow)), 5);
  const std::size_t before = floor->Walls().size();
  int drawn = 0;
  bench::Samples timed, bare;
  for (auto _ : state) {
    const float y = 200 + 40.0f * static_cast<float>(drawn % 12);
    const std::string drag = testing_support::Gesture({1300, y}, {1500, y});
    timed.Time([&] { road.program.Play(drag, 2); });
    state.PauseTiming();
    const float z = 40 + 2.0f * static_cast<float>(drawn);
    bare.Time([&] { floor->CreateNewWall({30, z}, {34, z}); });
    ++drawn;
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  if (floor->Walls().size() < before + 2 * static_cast<std::size_t>(drawn)) state.SkipWithError("a drag drew no wall");
}
BENCHMARK(BM_RoadStepDrawAWall)->Unit(benchmark::kMillisecond)->Iterations(10);

// Step 5: the wardrobe constructor on a new wardrobe, its width typed into the body panel (two
// widths in turn), against the same width handed to the field's change.
void BM_RoadStepTypeAWardrobeWidth(benchmark::State& state) {
  Road& road = TheRoad();
  ProjectManager* modes = ProjectManager::inst();
  FurnitureData* registry = FurnitureData::inst();
  if (!modes || !registry) {
    state.SkipWithError("no modes");
    return;
  }
  IProjectManager* room = modes->CurrentProjectmanager();
  Furniture* item = registry->CreateFurnitureForCupboard("Шкаф для замера", 0);
  item->loadFromJson = false;
  modes->ShowCupboardManager(item);
  road.program.Frames(5);
  CupboardPanel* panel = CupboardPanel::inst();
  CupboardManager* manager = CupboardManager::inst.Get();
  SizeValueInput* width = panel && panel->bodyPanel.Exists() ? panel->bodyPanel->widthInput.Get() : nullptr;
  if (!manager || !width || !width->input.Exists()) {
    state.SkipWithError("no wardrobe constructor");
    return;
  }
  const engine::Vector2 field = testing_support::Centre(width->input->GetSceneObject());
  const std::string typed[2] = {testing_support::TypeInto(field, "1.6"), testing_support::TypeInto(field, "1.2")};
  int turn = 0;
  bool followed = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    const int i = turn++ % 2;
    timed.Time([&] { road.program.Play(typed[i], 2); });
    state.PauseTiming();
    followed = followed && std::fabs(manager->width - (i == 0 ? 1.6f : 1.2f)) < 0.01f;
    bare.Time([&] { width->SetInputValueAndChange(i == 0 ? 1.2f : 1.6f); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
  if (!followed) state.SkipWithError("the wardrobe did not take the typed width");
  // Back to the room without keeping the wardrobe.
  if (room) modes->ShowCurrentMode();
  road.program.Frames(5);
}
BENCHMARK(BM_RoadStepTypeAWardrobeWidth)->Unit(benchmark::kMillisecond)->Iterations(10);

// Step 6: the textures button, the walls of the chosen room and "Закрыть", against the panel
// manager's calls that open the panel, choose the walls and close it.
void BM_RoadStepTexturesPanel(benchmark::State& state) {
  Road& road = TheRoad();
  TexturesPanelsManager* manager = TexturesPanelsManager::inst();
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  engine::Transform* button = canvas ? canvas->GetTransform().Find("Текстуры") : nullptr;
  engine::Transform* walls = canvas ? canvas->GetTransform().Find("AdvancedTexturesPanel/Стены") : nullptr;
  engine::Transform* close = canvas ? canvas->GetTransform().Find("AdvancedTexturesPanel/Закрыть") : nullptr;
  if (!manager || !manager->advancedTexturesPanel.Exists() || !button || !walls || !close) {
    state.SkipWithError("no textures panel");
    return;
  }
  // The panel's rows are laid out once it shows: their places are read then.
  road.program.Play(testing_support::ClickAt(button->GetSceneObject()), 3);
  const std::string steps = testing_support::ClickAt(walls->GetSceneObject()) + testing_support::ClickAt(close->GetSceneObject());
  road.program.Play(testing_support::ClickAt(close->GetSceneObject()), 3);
  const std::string openChooseClose = testing_support::ClickAt(button->GetSceneObject()) + "wait 2\n" + steps;
  bool closed = true;
  bench::MeasureBesideBare(
      state,
      [&] {
        road.program.Play(openChooseClose, 2);
        closed = closed && !manager->advancedTexturesPanel->IsShown();
      },
      [&] {
        manager->SetActiveTexturesPanel(true);
        manager->OnSelectWalls();
        manager->CloseAdvancedTexturesPanel();
      });
  if (!closed) state.SkipWithError("the textures panel stayed open");
}
BENCHMARK(BM_RoadStepTexturesPanel)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
