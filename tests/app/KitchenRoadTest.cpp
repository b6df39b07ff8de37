// Kitchens in the program itself (its start scene, headless, scripted input): a three-module set
// along a wall of the start room shows each module's tabletop, its plinths switch on where the
// modules meet the wall, the tabletop depth is typed into the kitchen options panel, the project
// is saved and opened again in a fresh start with the same records; a catalog kitchen opens the
// kitchen mode, gets a module from its menu, and closing with the saver's "ДА" stores it in the
// "Kitchens" store with its 256 × 256 icon and places it in the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "content/BundlesLoader.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "core/app/ProjectManager.h"
#include "core/base/Provider.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/IProjectTitle.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/SettingsStore.h"
#include "engine/math/Ray.h"
#include "views/metrics/BoundsMetrics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallMono.h"
#include "engine/physics/Collider.h"
#include "engine/math/Bounds.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/KitchenArea.h"
#include "scene/store/JsonSaverManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/support/start/WorldScreenInput.h"
#include "ui/panels/RightPanelTitle.h"
#include "views/RoomCamera.h"
#include "ui/toolkit/SizeValueInput.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_kitchen_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::Click;
using testing_support::StartSceneFixture;
using Module = CompositeGarnitureObject;

constexpr const char* kProject = "Кухня у стены";

// Frames until `done`, bounded by wall time (a loaded machine runs slowly).
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return testing_support::StepFramesUntil(program, done, 90);
}

// What a user types into a size field, to the centimetre.
std::string Type(const SizeValueInput& field, float metres) { return testing_support::TypeSize(field, metres, 2); }

engine::SceneObject* ShownText(const std::string& label) {
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

std::vector<Module*> ModulesOf(const ComplexObject& set) {
  std::vector<Module*> modules;
  for (RoomObject* ro : set.AllObjects())
    if (auto* m = dynamic_cast<Module*>(ro)) modules.push_back(m);
  return modules;
}

ComplexObject* TheKitchenSet(std::size_t modules) {
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    if (ModulesOf(*co).size() == modules) return co;
  return nullptr;
}

// The tabletop records of the set's modules, in member order.
std::vector<std::string> TabletopRecords(const ComplexObject& set) {
  std::vector<std::string> records;
  for (Module* m : ModulesOf(set)) {
    auto record = std::dynamic_pointer_cast<Serialization::CompositeGarnitureObjectData>(m->Serialize());
    records.push_back(record ? engine::JsonUtility::ToJson(record->tabletopData) : std::string());
  }
  return records;
}

Vector3 OnScreen(const Vector3& world) { return engine::Camera::GetMain()->WorldToScreenPoint(world); }

TEST(KitchenRoad, ASetAlongTheWallShowsItsTabletopsTakesItsOptionsAndComesBackFromTheProject) {
  testing_support::TempDir data;
  std::vector<std::string> savedTabletops;
  Serialization::KitchenData savedOptions;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
    auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::Instance()->CurrentArea());
    ASSERT_NE(room, nullptr);
    PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
    ASSERT_NE(plan, nullptr);

    // The set with its options, as the editor makes one from a catalog kitchen.
    static Furniture item("Кухня", Size());
    item.type = FurnitureType::ModularKitchen;
    ComplexObject* set = room->CreateNewComplexObject(plan->ComplexObjectLayer());
    FurnitureController* fc = set->furnitureController.Get();
    if (!fc) fc = set->GetSceneObject().AddComponent<FurnitureController>();
    fc->furnitureModel = &item;
    IKitchenOptionsBinder* binder = Provider<IKitchenOptionsBinder>::Get();
    ASSERT_NE(binder, nullptr) << "the start scene hands the kitchen options";
    binder->SetUpNewKitchen(*set, *fc, &item);
    KitchenOptions* options = fc->GetSceneObject().GetComponent<KitchenOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->ApronActive) << "no socle group: aprons shown";
    EXPECT_TRUE(options->EditableTabletop);
    KitchenOptionsPanel* panel = KitchenOptionsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());

    // Three modules made by the room, standing side by side, their backs 5 mm from the plan wall
    // behind them.
    // A wall of the start room that runs along x; the set stands in front of it.
    engine::Bounds wallBox;
    bool found = false;
    for (PlanWallMono* w : engine::World::Current().FindObjectsOfType<PlanWallMono>())
      for (engine::Collider* c : w->GetSceneObject().GetComponentsInChildren<engine::Collider>())
        if (!found && c->GetBounds().size().x > 2.0f && c->GetBounds().size().z < 0.5f) {
          wallBox = c->GetBounds();
          found = true;
        }
    ASSERT_TRUE(found) << "the start room has its walls";
    // The room's side of the wall; the modules turn their backs to it.
    const Vector3 roomCentre = room->GetTransform().TransformPoint(room->Bounds().center);
    const float inside = roomCentre.z > wallBox.center.z ? 1.0f : -1.0f;
    const float face = inside > 0 ? wallBox.max().z : wallBox.min().z;
    engine::Bounds setBox(Vector3(wallBox.center.x, wallBox.min().y + 0.425f, face + inside * 0.3f), Vector3::Zero());
    float x = wallBox.center.x - 0.8f;
    for (float width : {0.6f, 0.4f, 0.6f}) {
      RoomObject* ro = room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, width, nullptr,
                                                               RoomObject::ObjectPlacement::Floor, plan->ObjectsLayer());
      ASSERT_NE(dynamic_cast<Module*>(ro), nullptr) << "the room makes modules through the constructors' maker";
      ASSERT_TRUE(set->AttachRoomObject(ro, true));
      if (inside < 0) ro->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
      ro->SetWorldPosition(Vector3(x + width / 2, wallBox.min().y + 0.425f, face + inside * 0.4f), false);
      x += width;
      IRoomObjectsFloors* floors = ro->PlanAreaFloors();
      ASSERT_NE(floors, nullptr) << "the module stands in the plan";
      engine::RaycastHit wall;
      ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(ro->WPos(), Vector3(0, 0, -inside)), wall, 50,
                                           1 << floors->PlanAreaBoundLayer(), engine::QueryTriggerInteraction::Ignore))
          << "a wall behind the module; bound layer " << floors->PlanAreaBoundLayer();
      const float back = inside > 0 ? ro->WorldBoundsMin().z : ro->WorldBoundMax().z;
      const float gap = (back - wall.point.z) * inside;
      ro->SetWorldPosition(ro->WPos() + Vector3(0, 0, inside * (0.005f - gap)), false);
      const float after = ((inside > 0 ? ro->WorldBoundsMin().z : ro->WorldBoundMax().z) - wall.point.z) * inside;
      EXPECT_NEAR(after, 0.005f, 0.003f) << "5 mm from the wall";
      setBox.Encapsulate(ro->WorldBoundsMin());
      setBox.Encapsulate(ro->WorldBoundMax());
    }
    // The camera looks at the set from the room.
    if (RoomCamera* camera = RoomCamera::inst()) camera->LookAtBounds(setBox, Vector3(0, -0.6f, -inside), 0, 0);
    program.Frames(3);
    const std::vector<Module*> modules = ModulesOf(*set);
    ASSERT_EQ(modules.size(), 3u);
    for (Module* m : modules) {
      ASSERT_NE(m->Tabletop(), nullptr);
      EXPECT_TRUE(m->Tabletop()->IsShown());
      EXPECT_NEAR(m->Tabletop()->Height(), 0.026f, 1e-4f) << "the options' thickness";
    }

    // The tabletops are drawn: hiding one changes the picture where it lies.
    const Vector3 top = OnScreen(modules[0]->Tabletop()->GO()->GetTransform().GetPosition());
    ASSERT_GT(top.z, 0) << "in front of the camera";
    const engine::Texture2D shown = program.Shot();
    modules[0]->Tabletop()->GO()->SetActive(false);
    program.Frames(1);
    const engine::Texture2D hidden = program.Shot();
    modules[0]->Tabletop()->GO()->SetActive(true);
    const int tx = static_cast<int>(top.x), ty = static_cast<int>(top.y);
    EXPECT_GT(testing_support::ChangedShare(shown, hidden, tx - 6, ty - 3, tx + 6, ty + 3, 1), 0.2f) << "the tabletop is seen";

    // Plinths on through the options: each module's back plinth meets the wall, its front none.
    program.Play(Click(panel->tabletopPlinth->GetSceneObject()), 3);
    EXPECT_TRUE(options->TabletopPlintActive);
    for (Module* m : modules) {
      ASSERT_NE(m->GetTTPlinth(RoomObject::CorniceSide::Back), nullptr);
      EXPECT_TRUE(m->GetTTPlinth(RoomObject::CorniceSide::Back)->GO()->ActiveSelf()) << "against the wall";
      EXPECT_FALSE(m->GetTTPlinth(RoomObject::CorniceSide::Fwd)->GO()->ActiveSelf()) << "the open front";
    }

    // The tabletop depth typed into the options panel reaches every module.
    SizeValueInput& depth = *panel->tabletopDepth.Get();
    program.Play(Click(depth.input->GetSceneObject()) + Type(depth, 0.65f), 5);
    EXPECT_NEAR(options->TabletopDepth, 0.65f, 0.002f) << depth.input->GetText();
    for (Module* m : modules) EXPECT_NEAR(m->Tabletop()->ForwardOverhang(), 0.045f, 0.002f);

    savedTabletops = TabletopRecords(*set);
    RightPanelTitle::inst()->SetName(kProject, true);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(set->Serialize());
    ASSERT_NE(record, nullptr);
    savedOptions = record->kitcheData;
    EXPECT_TRUE(savedOptions.serialized);
  }
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ProjectsManager::Instance()->LoadProject(kProject);
    ASSERT_TRUE(FramesUntil(program, [] { return TheKitchenSet(3) != nullptr; })) << "the opened project holds the set";
    program.Frames(5);
    ComplexObject* set = TheKitchenSet(3);
    EXPECT_EQ(TabletopRecords(*set), savedTabletops);
    FurnitureController* fc = set->furnitureController.Get();
    ASSERT_NE(fc, nullptr);
    KitchenOptions* options = fc->GetSceneObject().GetComponent<KitchenOptions>();
    ASSERT_NE(options, nullptr) << "the restored set has its options again";
    EXPECT_NEAR(options->TabletopDepth, savedOptions.tabletopDepth, 1e-5f);
    EXPECT_EQ(options->TabletopPlintActive, savedOptions.tabletopPlintActive);
    EXPECT_FALSE(options->EditableTabletop) << "not saved";
  }
}

TEST(KitchenRoad, ACatalogKitchenOpensTheModeAndClosingWithYesStoresAndPlacesIt) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    Furniture* item = FurnitureData::inst()->CreateFurnitureForKitchen("Кухня-студия", 3);
    item->loadFromJson = false;  // a catalog kitchen
    ProjectManager* modes = ProjectManager::inst();
    ASSERT_NE(modes, nullptr);
    IProjectManager* plan = modes->CurrentProjectmanager();
    modes->ShowKitchenManager(item);
    // The mode is open when its controller, menu and panel are up; a loaded machine may take more
    // frames than an idle one.
    ASSERT_TRUE(FramesUntil(program, [] {
      const KitchenController* c = KitchenController::inst();
      return c && c->IsEnabled() && KitchenMenu::inst() && KitchenMenu::inst()->IsOpen() && KitchenPanel::inst() &&
             KitchenPanel::inst()->IsShown();
    })) << "the kitchen mode opens";
    program.Frames(3);
    // The pointer rests on the kitchen menu, as after a choice there.
    program.Play(testing_support::Move(testing_support::Centre(*KitchenMenu::inst()->returnToRoomButton)) + "wait 1\n", 1);
    KitchenController* controller = KitchenController::inst();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_NE(modes->CurrentProjectmanager(), plan);
    KitchenManager* manager = controller->kitchen.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetSceneObject().ActiveSelf());
    KitchenArea* area = manager->Kitchen();
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->Height(), 2.5f, 1e-4f);
    ASSERT_NE(area->MainCO(), nullptr) << "one main complex object";
    EXPECT_TRUE(KitchenMenu::inst()->IsOpen());
    EXPECT_EQ(KitchenMenu::inst()->title->GetText(), "Кухня");
    EXPECT_TRUE(KitchenPanel::inst()->IsShown());
    EXPECT_EQ(Provider<IProjectTitle>::Get()->GetName(), "Кухня-студия") << "the editable title";
    EXPECT_EQ(KitchenPanel::inst()->GetPanelName(), "");

    // A module element of the kitchen joins the set.
    static FurnitureElement element;
    element.name = "Модуль 60";
    element.type = FurnitureType::CompositeGarniture;
    element.size = Size(0.85f, 0.6f, 0.56f);  // a module is made only with a size or a model
    RoomObject* ro = controller->CreateObject(&element);
    ASSERT_NE(dynamic_cast<Module*>(ro), nullptr);
    ro->SetScale(0.85f, 0.56f, 0.6f);
    EXPECT_TRUE(area->MainCO()->ContainsRoomObject(ro));
    program.Frames(2);

    // The person closes once the kitchen's models have come (here: failed, the content server
    // being unreachable), as the kitchen mode shows them.
    EXPECT_TRUE(FramesUntil(program, [] {
      const std::vector<std::shared_ptr<BundleContainer>> all = BundlesLoader::Instance()->Containers();
      return std::all_of(all.begin(), all.end(), [](const auto& c) { return c->IsDone() || c->disposed; });
    })) << "the kitchen's models come or fail";
    program.Frames(2);

    // Closing asks the kitchen saver's question; "ДА" stores the kitchen and places it.
    controller->CloseAndSave();
    ASSERT_TRUE(FramesUntil(program, [] { return ShownText("Сохранить кухню?") != nullptr; })) << "the saver asks";
    engine::SceneObject* yes = ShownText("ДА");
    ASSERT_NE(yes, nullptr);
    // The question's buttons take the pointer once the dialog stands still.
    program.Frames(5);
    yes = ShownText("ДА");
    ASSERT_NE(yes, nullptr);
    program.Play(Click(yes->GetTransform().GetParent()->GetSceneObject()), 10);
    // Closing ends when the room's mode is back and the kitchen's menus are gone; a loaded machine
    // may take more frames than an idle one for the store's write and the room's return.
    EXPECT_TRUE(FramesUntil(program, [&] { return modes->CurrentProjectmanager() == plan && !KitchenMenu::inst()->IsOpen(); }));
    EXPECT_EQ(modes->CurrentProjectmanager(), plan) << "back in the room";
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_FALSE(KitchenMenu::inst()->IsOpen());
    EXPECT_EQ(area->MainCO(), nullptr) << "the kitchen room is cleared, the set's object with it";
    const std::vector<std::string> names = KitchenManager::KitchenSaver().Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Кухня-студия"), names.end());
    ASSERT_TRUE(FramesUntil(program, [] { return TheKitchenSet(1) != nullptr; })) << "the saved kitchen is placed";

    // A second opening reuses the kitchen room at its first size.
    controller->CreateKitchen(item, 3, 6, 6);
    EXPECT_EQ(manager->Kitchen(), area);
    EXPECT_NEAR(area->Height(), 2.5f, 1e-4f);
    controller->ClearKitchen();
  }
  auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->GetString("Kitchens_json_Кухня-студия").empty());
  EXPECT_FALSE(store->GetString("Kitchens_icon_Кухня-студия").empty()) << "with its 256 × 256 icon";
}

// Modules chosen one after another in the kitchen menu stand at their catalog sizes, a line along
// the set: each one turned as the one before it and beside it, touching it, not on top of it.
TEST(KitchenRoad, ModulesChosenInTheMenuStandAtTheirCatalogSizesSideBySide) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  Furniture* item = FurnitureData::inst()->CreateFurnitureForKitchen("Кухня в линию", 4);
  item->loadFromJson = false;
  ProjectManager::inst()->ShowKitchenManager(item);
  program.Frames(3);
  // The pointer rests on the kitchen menu, as after a choice there.
  program.Play(testing_support::Move(testing_support::Centre(*KitchenMenu::inst()->returnToRoomButton)) + "wait 1\n", 1);
  KitchenController* controller = KitchenController::inst();
  ASSERT_NE(controller, nullptr);
  KitchenArea* area = controller->kitchen->Kitchen();
  ASSERT_TRUE(area && area->MainCO());

  struct Case {
    const char* name;
    float height, width, length;
  };
  static const Case kCases[] = {
      {"Модуль 60", 0.85f, 0.6f, 0.56f}, {"Модуль 40", 0.85f, 0.4f, 0.56f}, {"Пенал 45", 2.1f, 0.45f, 0.56f}};
  static std::vector<FurnitureElement> elements(std::size(kCases));
  std::vector<RoomObject*> run;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.name);
    FurnitureElement& element = elements[i];
    element.name = c.name;
    element.type = FurnitureType::CompositeGarniture;
    element.size = Size(c.height, c.width, c.length);
    RoomObject* ro = controller->CreateObject(&element);
    ASSERT_NE(dynamic_cast<Module*>(ro), nullptr);
    EXPECT_TRUE(area->MainCO()->ContainsRoomObject(ro));
    const Vector3 size = ro->Size();
    EXPECT_NEAR(size.x, c.width, 1e-4f);
    EXPECT_NEAR(size.y, c.height, 1e-4f);
    EXPECT_NEAR(size.z, c.length, 1e-4f);
    if (FurnitureController* fc = ro->furnitureController.Get()) {
      EXPECT_NEAR(fc->currentSize.width, c.width, 1e-4f);
    }
    if (run.empty()) {
      const float floor = area->GetTransform().TransformPoint(area->GetCornerPosition(RoomArea::Corner::BackLeft)).y;
      EXPECT_NEAR(ro->WorldBoundsMin().y, floor, 1e-3f) << "the first one on the kitchen room's floor";
    } else {
      const RoomObject* before = run.back();
      const Vector3 right = before->GetTransform().GetRight();
      const Vector3 step = ro->WPos() - before->WPos();
      EXPECT_NEAR(Vector3::Dot(step, right), (before->Size().x + c.width) / 2, 2e-4f) << "carcass against carcass";
      EXPECT_NEAR(ro->WorldBoundsMin().y, before->WorldBoundsMin().y, 1e-3f) << "on the same floor";
      EXPECT_NEAR(Vector3::Angle(ro->GetTransform().GetForward(), before->GetTransform().GetForward()), 0, 0.1f);
    }
    run.push_back(ro);
  }
  program.Frames(2);
  // The set's dimension lines stay hidden in the mode, the lines the modules were made with too.
  int lines = 0;
  for (RoomObject* ro : run) {
    const auto* metrics = dynamic_cast<const BoundsMetrics*>(ro->mainMetrics.get());
    if (!metrics) continue;
    for (const auto* meter : {&metrics->heightMeter, &metrics->widthMeter, &metrics->lengthMeter})
      if (const ArrowMeter* line = meter->Get()) {
        ++lines;
        EXPECT_FALSE(line->GetSceneObject().ActiveSelf()) << ro->GetSceneObject().GetName();
      }
  }
  EXPECT_GT(lines, 0) << "the modules have their dimension lines";
  // The set spans the run.
  const Vector3 setSize = area->MainCO()->WorldSize();
  EXPECT_NEAR(std::max(setSize.x, setSize.z), 0.6f + 0.4f + 0.45f, 0.02f);
  controller->ClearKitchen();
}

}  // namespace

}  // namespace app_kitchen_road_test_file
