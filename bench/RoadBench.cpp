// Steps of a user's road through the program itself (its start scene, headless, on the demo
// factory's content) against the same steps' work done by direct calls, with no input and no frame
// drawn: a wall drawn in the plan's walls mode, a wall's length typed into the wall panel, a door
// dragged from the catalog browser into a wall, the view switched from the plan to 3D and back by
// its button, a piece turned by a value typed into the transform panel and turned back, the
// made-to-order wardrobe's width typed into the wardrobe constructor's body panel (the constructor
// opened by its card dragged into the room), a kitchen run placed from the kitchen menu (the
// kitchen mode opened by the set's card dragged into the room and its ring's "Edit"), the textures
// panel opened, its walls chosen and closed, the walls painted from the
// colour window, the floor given a local texture, the estimate window opened by its button and
// closed with Escape, the estimate exported as PDF and Excel to a loopback estimate server. Each
// benchmark reports the road step's time ("ms"), the direct calls' ("bare_ms") and their ratio, so
// the cost of the UI layer (input, layout, drawing of the frames a user waits) shows per step. The
// program is started once, outside every timing; what a step works on is reached through the
// program's controls, as a user reaches it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/ContentRoot.h"
#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "core/base/UtilsFiles.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/NumberFormat.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "net/HttpConfig.h"
#include "net/HttpConfigController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "prices/ExelManager.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateExportConfig.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"
#include "scene/room/WindowObject.h"
#include "tests/support/CheckerPng.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/EstimateExportServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/TransformPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The view's "3D" and "2D" buttons and the walls and nodes modes at the top right of the 1920 × 1080
// screen.
constexpr float kTopRow = 1050, k3dButton = 1878, k2dButton = 1808, kWallsMode = 1632, kNodesMode = 1562;

// The demo factory's content as the program's content root, before the program starts.
struct DemoContent {
  std::string error;
  bool applied = false;
  DemoContent() {
    if (testing_support::DemoContentPack::Folder().empty()) {
      error = testing_support::DemoContentPack::Error();
      return;
    }
    applied = interior::ApplyContentRoot(testing_support::DemoContentPack::Folder().string(), error);
  }
};

// Frames until `done`, bounded by wall time.
bool StepsUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    program.Frames(1);
  }
  return true;
}

// What a user types into a size field: the value in the field's units.
std::string InUnits(const SizeValueInput& field, float metres) {
  const float shown = field.currentUnits == Units::Centimeter   ? metres * 100
                      : field.currentUnits == Units::Millimeter ? metres * 1000
                                                                : metres;
  return engine::NumberFormat::ToText(std::round(shown * 100) / 100);
}

// Reports the medians of both sample sets and their ratio.
void Report(benchmark::State& state, const bench::Samples& timed, const bench::Samples& bare) {
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}

// The view in 3D, switched by its button when the plan shows; true when it was the plan.
bool In3d(StartSceneFixture& program) {
  PlanManager* plan = PlanManager::Inst.Get();
  if (!plan || !plan->Is2dMode()) return false;
  program.Play(testing_support::ClickAt(engine::Vector2(k3dButton, kTopRow)), 10);
  return true;
}

// The plan shown again by the view switch when `wasPlan` (a step that needed the 3D view leaves the
// view as it found it, so the steps after it are measured in the same view).
void BackToThePlan(StartSceneFixture& program, bool wasPlan) {
  PlanManager* plan = PlanManager::Inst.Get();
  if (wasPlan && plan && !plan->Is2dMode()) program.Play(testing_support::ClickAt(engine::Vector2(k2dButton, kTopRow)), 10);
}

// The program, started once on the demo factory's content (its catalogs loaded, its price list
// answering), with a catalog table dragged in from its card in the catalog browser, placed and
// selected.
struct Road {
  DemoContent content;
  testing_support::TempDir data;
  bool written = testing_support::WriteBrickAndTilePictures(data.Path());  // before the program starts
  StartSceneFixture program{data.Path()};
  RoomObject* piece = nullptr;  // the table
  std::vector<std::shared_ptr<PlanArea::Wall>> startWalls;  // the start room's
  const Furniture* table = nullptr;  // a catalog piece of the demo factory's, with its price

  Road() {
    if (!program.Built()) return;
    StepsUntil(program, [] {
      const CatalogLoader* loader = CatalogLoader::Instance();
      return loader && loader->CatalogLoaded && !loader->IsLoading();
    });
    StepsUntil(program, [] {
      const auto* router = ExelManager::Instance()->FindExelRouter(demo_factory::kPriceRouter);
      return router && router->Working;
    });
    program.Frames(5);
    if (PlanManager* plan = PlanManager::Inst.Get())
      if (PlanArea::PlanFloor* floor = plan->planArea.Exists() ? plan->planArea->FirstFloor() : nullptr)
        startWalls = floor->Walls();
    RoomTestGUI* editor = RoomTestGUI::Instance();
    if (!editor) return;
    std::string subcatalog;
    for (Catalog* c : FurnitureData::inst()->Catalogs())
      for (SubCatalog& sub : c->subCatatlogs)
        for (Furniture& f : sub.furnitures)
          if (!table && c->name == "Гостиная" && f.name.rfind("Дубовый стол", 0) == 0) {
            table = &f;
            subcatalog = sub.name;
          }
    if (!table) return;
    // Its card held over the start room's floor until the table shows there, then let go.
    In3d(program);
    FurnitureItem* card = testing_support::OpenCatalogCard(program, "Гостиная", subcatalog, table->name);
    engine::Vector2 drop;
    if (!card || !testing_support::FloorPointNear({1920 * 0.4f, 1080 * 0.45f}, drop)) return;
    const std::string drag = testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), drop, 12);
    program.Play(drag.substr(0, drag.rfind("up 0")));
    StepsUntil(program, [&] {
      const auto c = BundlesLoader::Instance()->FindContainer(table->GetUrl());
      return c && c->IsDone();
    });
    program.Frames(10);
    program.Play("move-by 2 0\nwait 2\nmove-by -2 0\nwait 2\nup 0\nwait 2\n", 5);
    const FurnitureController* fc = editor->currentFurnitureController.Get();
    if (editor->CurrentRoomObject.Exists() && fc && fc->furnitureModel == table) piece = editor->CurrentRoomObject.Get();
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
      testing_support::ClickAt(engine::Vector2(k2dButton, kTopRow)) + testing_support::ClickAt(engine::Vector2(k3dButton, kTopRow));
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
  // Back in 3D from the plan the piece still selected has its panel again; the view switch's direct
  // calls, with no frame between them, hide it unseen: a user clicks on the floor beside the piece and
  // on the piece again.
  In3d(road.program);
  engine::Vector2 onPiece, onFloor;
  if (road.piece && panel && !panel->GetSceneObject().ActiveInHierarchy() &&
      testing_support::PointOnThePiece(*road.piece, onPiece) &&
      testing_support::FloorPointNear(onPiece + engine::Vector2(0, -250), onFloor))
    road.program.Play(testing_support::ClickAt(onFloor) + testing_support::ClickAt(onPiece), 5);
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
  engine::SceneObject* canvas = engine::SceneObject::Find("EstimateButtonsCanvas");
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
  // The walls mode's button shows the plan.
  road.program.Play(testing_support::ClickAt(engine::Vector2(kWallsMode, kTopRow)), 5);
  if (!plan->Is2dMode()) {
    state.SkipWithError("the walls mode shows no plan");
    return;
  }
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

// Step 5: the catalog's made-to-order wardrobe dragged from its card into the room, the wardrobe
// constructor opened on it over the room, its width typed into the body panel (two widths in
// turn), against the same width handed to the field's change.
void BM_RoadStepTypeAWardrobeWidth(benchmark::State& state) {
  Road& road = TheRoad();
  const bool wasPlan = In3d(road.program);
  FurnitureItem* card =
      testing_support::OpenCatalogCard(road.program, "Спальня", demo_factory::kWardrobeSubcatalog, demo_factory::kWardrobeName);
  engine::Vector2 drop;
  if (!card || !testing_support::FloorPointNear({1920 * 0.35f, 1080 * 0.45f}, drop)) {
    state.SkipWithError("no wardrobe card or no floor in view");
    return;
  }
  road.program.Play(testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), drop, 12), 10);
  CupboardPanel* panel = CupboardPanel::inst();
  CupboardManager* manager = CupboardManager::inst.Get();
  SizeValueInput* width = panel && panel->IsShown() && panel->bodyPanel.Exists() ? panel->bodyPanel->widthInput.Get() : nullptr;
  if (!manager || !manager->GetCupboardArea() || !width || !width->input.Exists()) {
    state.SkipWithError("the dropped wardrobe opened no wardrobe constructor");
    return;
  }
  const engine::Vector2 field = testing_support::Centre(width->input->GetSceneObject());
  const std::string typed[2] = {testing_support::TypeInto(field, InUnits(*width, 1.6f)),
                                testing_support::TypeInto(field, InUnits(*width, 1.2f))};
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
  Report(state, timed, bare);
  if (!followed) state.SkipWithError("the wardrobe did not take the typed width");
  // Back to the room with the panel's "Закрыть", without keeping the wardrobe.
  if (engine::Transform* close = panel->GetTransform().Find("Закрыть"))
    road.program.Play(testing_support::ClickAt(close->GetSceneObject()), 5);
  if (panel->IsShown()) state.SkipWithError("\"Закрыть\" left the wardrobe constructor open");
  BackToThePlan(road.program, wasPlan);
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

engine::Vector2 OnScreen(const engine::Vector3& p) {
  const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(p);
  return {s.x, s.y};
}

engine::Vector3 Middle(const PlanArea::Wall& wall) { return (wall.N1()->WorldPosition() + wall.N2()->WorldPosition()) * 0.5f; }

// The start room's wall that runs most along x furthest up (`alongX`), or along z furthest left.
PlanArea::Wall* StartWall(const Road& road, bool alongX) {
  PlanArea::Wall* found = nullptr;
  for (const auto& wall : road.startWalls) {
    const engine::Vector3 a = wall->N1()->WorldPosition(), b = wall->N2()->WorldPosition();
    if ((std::fabs(a.x - b.x) > std::fabs(a.z - b.z)) != alongX) continue;
    if (!found || (alongX ? Middle(*wall).z > Middle(*found).z : Middle(*wall).x < Middle(*found).x)) found = wall.get();
  }
  return found;
}

// The plan in 2D, its nodes mode on (a click on a wall selects it).
PlanArea::PlanFloor* PlanInNodesMode(Road& road) {
  PlanManager* plan = PlanManager::Inst.Get();
  PlanArea::PlanFloor* floor = plan && plan->planArea.Exists() ? plan->planArea->FirstFloor() : nullptr;
  if (!floor) return nullptr;
  if (!plan->Is2dMode()) road.program.Play(testing_support::ClickAt(engine::Vector2(k2dButton, kTopRow)), 10);
  road.program.Play(testing_support::ClickAt(engine::Vector2(kNodesMode, kTopRow)), 5);
  return plan->Is2dMode() ? floor : nullptr;
}

// Step 2: a wall of the start room selected in the plan and its length typed into the wall panel
// (half a metre longer each time), against the same length handed to the field's callback and the
// floor's update of its walls; the bare call sets the wall back, so every typed value changes it.
void BM_RoadStepTypeAWallLength(benchmark::State& state) {
  Road& road = TheRoad();
  PlanArea::PlanFloor* floor = PlanInNodesMode(road);
  PlanArea::Wall* wall = StartWall(road, true);
  if (!floor || !wall) {
    state.SkipWithError("no start room");
    return;
  }
  road.program.Play(testing_support::ClickAt(OnScreen(Middle(*wall))), 5);
  WallPanel* panel = WallPanel::inst();
  if (!panel || !panel->GetSceneObject().ActiveInHierarchy() || !panel->length.Exists()) {
    state.SkipWithError("a click on the wall opened no wall panel");
    return;
  }
  SizeValueInput& field = *panel->length;
  const float shown = field.GetCurrentVal();
  const std::string typed = testing_support::TypeInto(testing_support::Centre(field.input->GetSceneObject()), InUnits(field, shown + 0.5f));
  bool followed = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { road.program.Play(typed, 2); });
    state.PauseTiming();
    const float longer = wall->Length();
    bare.Time([&] {
      field.SetInputValue(shown);
      field.onChangeValue.Invoke(field.GetCurrentVal());
      floor->Update();
    });
    followed = followed && std::fabs(longer - wall->Length() - 0.5f) < 0.05f;
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  if (!followed) state.SkipWithError("the wall did not take the typed length");
}
BENCHMARK(BM_RoadStepTypeAWallLength)->Unit(benchmark::kMillisecond)->Iterations(10);

// The door of the catalog's "Двери и окна" standing in `wall`, or none.
WindowObject* DoorIn(const PlanArea::Wall& wall, const Furniture& door) {
  for (WindowObject* o : engine::World::Current().FindObjectsOfType<WindowObject>()) {
    auto* host = dynamic_cast<PlanWallMono*>(o->ParentWall());
    const FurnitureController* fc = o->furnitureController.Get();
    if (host && host->Wall().get() == &wall && fc && fc->furnitureModel == &door) return o;
  }
  return nullptr;
}

// Step 2: a door dragged from the catalog browser onto a wall of the start room in the plan, until
// it stands in the wall with its catalog item, against the room's and the opening's own calls that
// make the same door with a copy of its model and its catalog item and put it in the wall's middle,
// cut through (the editor's creation waits a frame for the model; its selection, undo record and
// estimate line are left out). Each door is deleted outside both timings; the door's model is in
// the loader from a first drag outside them.
void BM_RoadStepPutADoorInAWall(benchmark::State& state) {
  Road& road = TheRoad();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  PlanArea::PlanFloor* floor = PlanInNodesMode(road);
  PlanArea::Wall* wall = StartWall(road, false);
  FurnitureItem* card = testing_support::OpenCatalogCard(road.program, "Двери и окна", "Двери", "Уличная дверь");
  if (!editor || !floor || !wall || !card || !card->furniture) {
    state.SkipWithError("no start room or no door in the catalog browser");
    return;
  }
  const Furniture& door = *card->furniture;
  auto* area = dynamic_cast<RoomArea*>(editor->CurrentArea());
  PlanManager* plan = PlanManager::Inst.Get();
  const std::string drag = testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), OnScreen(Middle(*wall)), 12);
  auto dropAndWait = [&] {
    road.program.Play(drag, 5);
    return StepsUntil(road.program, [&] { return DoorIn(*wall, door) != nullptr; }, 60);
  };
  auto remove = [&] {
    while (WindowObject* o = DoorIn(*wall, door)) {
      editor->DeleteRoomObject(o->furnitureController.Get(), true);
      road.program.Frames(2);
    }
  };
  if (!dropAndWait()) {
    state.SkipWithError("the dragged door stands in no wall");
    return;
  }
  remove();
  const std::shared_ptr<BundleContainer> model = BundlesLoader::Instance()->FindContainer(door.GetUrl());
  if (!area || !plan || !model || !model->IsDone()) {
    state.SkipWithError("no room area or no door model in the loader");
    return;
  }
  bool placed = true, placedBare = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { placed = dropAndWait() && placed; });
    state.PauseTiming();
    remove();
    bare.Time([&] {
      WindowObject* opening = area->CreateNewWindowObject(nullptr, plan->ObjectsLayer());
      opening->GetSceneObject().SetName(door.name);
      opening->SetURL(door.GetUrl());
      if (engine::SceneObject* skin = model->InstantiateMainAsset()) opening->AttachSkinGOWithMeshScale(skin);
      FurnitureController* fc = opening->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
      if (!fc) fc = opening->GetSceneObject().AddComponent<FurnitureController>();
      opening->AdoptFurnitureController(fc);
      fc->SetRoomObject(opening);
      fc->furnitureModel = const_cast<Furniture*>(&door);
      fc->currentSize = door.size;
      opening->FindClosestFloor();
      opening->PlaceToClosestWall(Middle(*wall));
      opening->BooleanUpdate();
    });
    placedBare = placedBare && DoorIn(*wall, door) != nullptr;
    road.program.Frames(3);
    remove();
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  if (!placed) state.SkipWithError("a dragged door stood in no wall");
  if (!placedBare) state.SkipWithError("the editor's calls put no door in the wall");
}
BENCHMARK(BM_RoadStepPutADoorInAWall)->Unit(benchmark::kMillisecond)->Iterations(10);

std::size_t ModulesOf(const ComplexObject* set) {
  std::size_t n = 0;
  if (set)
    for (RoomObject* ro : set->AllObjects()) n += dynamic_cast<CompositeGarnitureObject*>(ro) != nullptr;
  return n;
}

// The shown text `label` of an open dialog's button, or none.
engine::SceneObject* ShownText(const std::string& label) {
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

// Step 5: the catalog's kitchen set dragged from its card into the room and its ring's "Edit"
// clicked, the kitchen mode opened on it; a run of its modules placed by clicks on their rows of
// the kitchen menu, against the kitchen controller's call each row makes.
void BM_RoadStepPlaceAKitchenRun(benchmark::State& state) {
  Road& road = TheRoad();
  ProjectManager* modes = ProjectManager::inst();
  FurnitureData* registry = FurnitureData::inst();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  const bool wasPlan = In3d(road.program);
  FurnitureItem* card =
      testing_support::OpenCatalogCard(road.program, "Кухня", demo_factory::kKitchenSubcatalog, demo_factory::kKitchenName);
  engine::Vector2 drop;
  if (!modes || !registry || !editor || !card || !card->furniture ||
      !testing_support::FloorPointNear({1920 * 0.55f, 1080 * 0.5f}, drop)) {
    state.SkipWithError("no kitchen set in the catalog browser or no floor in view");
    return;
  }
  Furniture* set = card->furniture;
  IProjectManager* room = modes->CurrentProjectmanager();
  road.program.Play(testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), drop, 12), 10);
  engine::SceneObject* edit = nullptr;
  const bool offered = StepsUntil(road.program, [&] {
    const FurnitureController* fc = editor->currentFurnitureController.Get();
    edit = testing_support::ShownUiObject("EditButton");
    return dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get()) && fc && fc->furnitureModel == set && edit;
  }, 60);
  if (!offered) {
    state.SkipWithError("the dropped set stands unselected or its ring offers no \"Edit\"");
    return;
  }
  road.program.Play(testing_support::ClickAt(*edit), 5);
  KitchenController* kitchen = KitchenController::inst();
  KitchenMenu* menu = KitchenMenu::inst();
  const auto elements = registry->GetElements(set);
  if (!kitchen || !kitchen->ka.Exists() || !menu || !menu->IsOpen() || !elements || elements->empty()) {
    state.SkipWithError("no kitchen mode");
    return;
  }
  std::string clicks;
  for (engine::SceneObject* row : menu->Items()) clicks += testing_support::ClickAt(*row);
  const std::size_t rows = menu->Items().size();
  bool followed = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    const std::size_t before = ModulesOf(kitchen->ka->MainCO());
    timed.Time([&] { road.program.Play(clicks, 2); });
    state.PauseTiming();
    followed = followed && ModulesOf(kitchen->ka->MainCO()) == before + rows;
    bare.Time([&] {
      for (const FurnitureElement* fe : *elements) kitchen->CreateObject(fe);
    });
    road.program.Frames(2);
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  if (!followed) state.SkipWithError("a click on a row placed no module");
  // Back to the room with the kitchen panel's "Закрыть", its question answered "НЕТ" (or the
  // name's question "Нет"): the run is not kept, the dropped set stays.
  if (KitchenPanel* panel = KitchenPanel::inst())
    if (engine::Transform* close = panel->GetTransform().Find("Закрыть"))
      road.program.Play(testing_support::ClickAt(close->GetSceneObject()), 5);
  engine::SceneObject* no = ShownText("НЕТ");
  if (!no) no = ShownText("Нет");
  if (no) road.program.Play(testing_support::ClickAt(no->GetTransform().GetParent()->GetSceneObject()), 10);
  if (modes->CurrentProjectmanager() != room) state.SkipWithError("\"Закрыть\" left the kitchen mode open");
  BackToThePlan(road.program, wasPlan);
}
BENCHMARK(BM_RoadStepPlaceAKitchenRun)->Unit(benchmark::kMillisecond)->Iterations(10);

// A click on a UI object under the textures canvas (at a share of its rectangle), or none.
std::string ClickTextures(const std::string& path, float u = 0.5f, float v = 0.5f) {
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
  if (!found || !found->GetSceneObject().ActiveInHierarchy()) return {};
  const engine::Rect r = engine::ui::RectTransform::Of(found->GetSceneObject())->GetScreenRect();
  return testing_support::ClickAt(engine::Vector2(r.x + r.width * u, r.y + r.height * v));
}

// The textures panel opened on the first room ("Текстуры", the room's row); false when it is not.
bool OpenTexturesOnTheFirstRoom(Road& road) {
  road.program.Play(ClickTextures("Текстуры"), 3);
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  engine::Transform* rooms = canvas ? canvas->GetTransform().Find("AdvancedTexturesPanel/Rooms") : nullptr;
  if (!rooms || rooms->GetChildCount() == 0) return false;
  road.program.Play(testing_support::ClickAt(rooms->GetChild(0)->GetSceneObject()), 3);
  return true;
}

MaterialContainer* FirstRoomWall() {
  PlanArea::PlanFloor* floor = PlanManager::Inst.Exists() ? PlanManager::Inst->planArea->FirstFloor() : nullptr;
  if (!floor || floor->Rooms().empty()) return nullptr;
  for (WallPartMono* part : floor->Rooms().front()->WallParts())
    if (part && part->FC())
      for (MaterialContainer* mc : part->FC()->GetMaterials(false)) return mc;
  return nullptr;
}

// Step 6: the first room's walls painted from the colour window (a click on its hue strip and
// one on its saturation and brightness square), against the colour handed to the window's change
// as the square hands it; the bare call paints them grey, so every click changes the colour.
void BM_RoadStepPaintTheWalls(benchmark::State& state) {
  Road& road = TheRoad();
  if (!OpenTexturesOnTheFirstRoom(road)) {
    state.SkipWithError("no textures panel with the rooms");
    return;
  }
  road.program.Play(ClickTextures("AdvancedTexturesPanel/Материал"), 3);
  road.program.Play(ClickTextures("CustomMaterialsPanel/Color"), 3);
  ColorPickerPanel* colours = ColorPickerPanel::Instance();
  MaterialContainer* wall = FirstRoomWall();
  const std::string pick = ClickTextures("ColorPickerPanel/ColorPicker/Hue") +
                           ClickTextures("ColorPickerPanel/ColorPicker/SaturationBrightness", 0.9f, 0.8f);
  if (!colours || !colours->IsShowen() || !wall || pick.empty()) {
    state.SkipWithError("no colour window for the walls");
    return;
  }
  const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
  bool followed = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { road.program.Play(pick, 2); });
    state.PauseTiming();
    const engine::Color painted = wall->material->GetColor();
    followed = followed && std::fabs(painted.r - painted.b) + std::fabs(painted.g - painted.b) > 0.2f;
    bare.Time([&] { colours->ChangetColor(grey); });
    followed = followed && std::fabs(wall->material->GetColor().r - 0.5f) < 1e-3f;
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  if (!followed) state.SkipWithError("the walls did not take the colours");
  road.program.Play(ClickTextures("ColorPickerPanel/Закрыть"), 5);
  road.program.Play(ClickTextures("CustomMaterialsPanel/Назад"), 3);
  road.program.Play(ClickTextures("AdvancedTexturesPanel/Закрыть"), 3);
}
BENCHMARK(BM_RoadStepPaintTheWalls)->Unit(benchmark::kMillisecond)->Iterations(10);

bool FloorShows(const std::string& texture) {
  PlanArea::PlanFloor* floor = PlanManager::Inst.Exists() ? PlanManager::Inst->planArea->FirstFloor() : nullptr;
  PlanRoomMono* mono = floor && !floor->Rooms().empty() ? floor->Rooms().front()->RoomMono() : nullptr;
  SurfaceController* surface = mono ? mono->Floor().GO()->GetComponent<SurfaceController>() : nullptr;
  if (!surface) return false;
  for (MaterialContainer* mc : surface->GetMaterials(true))
    if (mc && mc->GetTextureContainer() && mc->GetTextureContainer()->url.find(texture) != std::string::npos) return true;
  return false;
}

// Step 6: the first room's floor given a local texture by a click on its tile in the textures
// panel, against the panel's pick of the other tile as a click picks it.
void BM_RoadStepTextureTheFloor(benchmark::State& state) {
  Road& road = TheRoad();
  if (!OpenTexturesOnTheFirstRoom(road)) {
    state.SkipWithError("no textures panel with the rooms");
    return;
  }
  road.program.Play(ClickTextures("AdvancedTexturesPanel/Пол"), 3);
  road.program.Play(ClickTextures("TexturesItemsPanel/Catalogs/Локальные текстуры"), 3);
  TexturesItemsPanel* view = TexturesItemsPanel::Instance();
  const std::string tile = ClickTextures("TexturesItemsPanel/Tiles/Кирпич.png");
  if (!view || !view->IsShown() || tile.empty()) {
    state.SkipWithError("no local textures for the floor");
    return;
  }
  bool followed = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { road.program.Play(tile, 2); });
    state.PauseTiming();
    followed = followed && FloorShows("Кирпич.png");
    bare.Time([&] { view->SelectTile("Плитка.png"); });
    followed = followed && FloorShows("Плитка.png");
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  if (!followed) state.SkipWithError("the floor did not take the textures");
  road.program.Play(ClickTextures("TexturesItemsPanel/Назад"), 3);
  road.program.Play(ClickTextures("AdvancedTexturesPanel/Закрыть"), 3);
}
BENCHMARK(BM_RoadStepTextureTheFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

// Step 7: the open estimate exported by its "PDF" and "Excel" buttons to the estimate server on
// loopback, until each answer is stored; against the same requests built from the scene's lines,
// posted and their answers stored by direct calls, with no frame stepped.
void BM_RoadStepExportTheEstimate(benchmark::State& state) {
  Road& road = TheRoad();
  testing_support::EstimateExportServer server;
  HttpConfig& config = HttpConfigController::Config();
  const std::string address = config.estimateServerAddress;
  config.estimateServerAddress = server.Address();
  engine::SceneObject* canvas = engine::SceneObject::Find("EstimateButtonsCanvas");
  engine::Transform* open = canvas ? canvas->GetTransform().Find("Смета") : nullptr;
  auto* settings = road.program.World().FindObjectOfType<EstimateExportConfig>(true);
  if (open) road.program.Play(testing_support::ClickAt(open->GetSceneObject()), 3);
  struct Format {
    const char* button;
    const char* file;
    const char* field;
    const char* head;
    engine::SceneObject* object = nullptr;
  } formats[] = {{"PDF", "Смета.pdf", "pdf", testing_support::EstimateExportServer::kPdfHead},
                 {"Excel", "Смета.xlsx", "excel", testing_support::EstimateExportServer::kExcelHead}};
  for (Format& f : formats)
    if (engine::Transform* b = canvas ? canvas->GetTransform().Find(std::string("EstimateForm/") + f.button) : nullptr)
      f.object = &b->GetSceneObject();
  if (!settings || !formats[0].object || !formats[1].object || !formats[0].object->ActiveInHierarchy()) {
    config.estimateServerAddress = address;
    state.SkipWithError("no estimate window with its export buttons");
    return;
  }
  const std::filesystem::path folder = road.program.DataDir() / "Estimate";
  // Each stored document begins with its format's head and holds the catalog piece's row.
  auto stored = [&](const Format& f) {
    const std::optional<std::string> text = engine::ReadFile(folder / f.file);
    return text && text->rfind(f.head, 0) == 0 && road.table && text->find("\n" + road.table->name + ";") != std::string::npos;
  };
  bool exported = true, exportedBare = true;
  bench::Samples timed, bare;
  for (auto _ : state) {
    for (const Format& f : formats) std::filesystem::remove(folder / f.file);
    timed.Time([&] {
      for (const Format& f : formats) {
        road.program.Play(testing_support::ClickAt(*f.object), 1);
        exported = StepsUntil(road.program, [&] { return std::filesystem::exists(folder / f.file); }, 60) && exported;
      }
    });
    state.PauseTiming();
    for (const Format& f : formats) exported = exported && stored(f);
    for (const Format& f : formats) std::filesystem::remove(folder / f.file);
    bare.Time([&] {
      for (const Format& f : formats) {
        EstimateApiNetController::ShortEstimateRequest request;
        request.order = EstimateApiNetController::CreateOrderRequest(EstimateApiNetController::SceneLines(false));
        request.estimateConfiguration =
            EstimateApiNetController::CreateShortEstimateConfigurationRequest(settings->estimateExportCommonConfig);
        const engine::WebRequest::FormFields fields{{"data", engine::JsonDumpOrdered(nlohmann::ordered_json(request))},
                                                    {"format", f.field}};
        std::unique_ptr<engine::WebRequest> web =
            engine::WebRequest::Post(HttpConfigController::ShortEstimateServerAddressApiV2(), fields);
        web->Send();
        while (!web->Poll()) std::this_thread::yield();
        const std::vector<std::uint8_t> bytes = web->Bytes();
        UtilsFiles::SaveFileAtPersistanceDatapath("Estimate", f.file, bytes);
      }
    });
    for (const Format& f : formats) exportedBare = exportedBare && stored(f);
    road.program.Frames(2);
    state.ResumeTiming();
  }
  Report(state, timed, bare);
  state.counters["requests"] = server.Requests();
  if (!exported) state.SkipWithError("an export button stored no estimate of the rows");
  if (!exportedBare) state.SkipWithError("the direct requests stored no estimate of the rows");
  road.program.Play("tap escape\nwait 3\n", 2);
  engine::ui::DialogManager::Instance().HideAll();
  road.program.Frames(2);
  config.estimateServerAddress = address;
}
BENCHMARK(BM_RoadStepExportTheEstimate)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
