// Steps of a user's road through the program itself (its start scene, headless) against the same
// steps' work done by direct calls, with no input and no frame drawn: the view switched from the
// plan to 3D and back by its button, a piece turned by a value typed into the transform panel and
// turned back, the estimate window opened by its button and closed with Escape. Each benchmark
// reports the road step's time ("ms"), the direct calls' ("bare_ms") and their ratio, so the cost
// of the UI layer (input, layout, drawing of the frames a user waits) shows per step. The program
// is started once, outside every timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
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

// The view switch at the top right of the 1920 × 1080 screen.
constexpr float kTopRow = 1050, kViewSwitch = 1878;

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

}  // namespace
