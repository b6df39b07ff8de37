// Faults the whole road found, checked where a user sees them, through the program itself (its
// start scene, headless, on the demo factory's content): the wardrobe panel's doors page shows
// its captions apart, the wardrobe's camera frames it whole and large, and a wardrobe and a
// kitchen dragged in from the catalog and made in their constructors stand in the room the user
// works in; a made-to-size table dragged from its card stands where it is let go.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/SubCatalog.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"
#include "tests/road/RoadSteps.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "furniture/FurnitureController.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;

// The shown captions under `root` that cover one another, as "a / b" lines.
std::string CoveringCaptions(engine::SceneObject& root) {
  struct Caption {
    std::string text;
    engine::Rect rect;
  };
  std::vector<Caption> shown;
  for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(false))
    if (!text->GetText().empty() && text->GetSceneObject().ActiveInHierarchy())
      shown.push_back({text->GetText(), engine::ui::RectTransform::Of(text->GetSceneObject())->GetScreenRect()});
  std::string found;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const engine::Rect& a = shown[i].rect;
      const engine::Rect& b = shown[j].rect;
      if (a.xMin() + 0.5f < b.xMax() && b.xMin() + 0.5f < a.xMax() && a.yMin() + 0.5f < b.yMax() &&
          b.yMin() + 0.5f < a.yMax())
        found += shown[i].text + " / " + shown[j].text + "\n";
    }
  return found;
}

bool InARoom(const RoomObject& ro) {
  PlanArea::PlanFloor* floor = PlanManager::Inst->planArea->FirstFloor();
  for (const auto& room : floor->Rooms())
    if (room->IsPointInsideRoom(ro.GetTransform().GetPosition())) return true;
  return false;
}

TEST(RoadFaults, TheDoorsPageShowsItsCaptionsApartAndTheMadeWardrobeAndKitchenStandInTheRoom) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(road::WaitForCatalogs(program));
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();
  ASSERT_GT(PlanManager::Inst->planArea->FirstFloor()->RoomsCount(), 0) << "the start's room";

  // The doors page of a new wardrobe, opened by its tab.
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  IProjectManager* room = modes->CurrentProjectmanager();
  Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф на замер", 0);
  item->loadFromJson = false;
  modes->ShowCupboardManager(item);
  program.Frames(5);
  CupboardPanel* panel = CupboardPanel::inst();
  ASSERT_TRUE(panel && panel->IsShown());
  engine::Transform* doorsTab = panel->GetTransform().Find("Двери");
  ASSERT_NE(doorsTab, nullptr);
  program.Play(ClickAt(doorsTab->GetSceneObject()), 5);
  ASSERT_TRUE(panel->doorsPanel.Exists() && panel->doorsPanel->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(panel->doorsPanel->doors.Exists());
  EXPECT_GE(panel->doorsPanel->doors->DoorViews().size(), 2u) << "the wardrobe's doors are listed";
  EXPECT_EQ(CoveringCaptions(panel->doorsPanel->GetSceneObject()), "");

  // The wardrobe's camera has it whole in the view, left of the panel, and large.
  program.Frames(60);
  CupboardManager* manager = CupboardManager::inst.Get();
  ASSERT_TRUE(manager && manager->GetCupboardArea());
  ASSERT_GT(manager->GetCupboardArea()->GetAllBounds().size().y, 1.0f);
  road::ExpectTheWardrobeWholeAndLargeInView(*manager, *panel);
  // Back to the body page, as a user leaves it, and to the room.
  engine::Transform* bodyTab = panel->GetTransform().Find("Корпус");
  ASSERT_NE(bodyTab, nullptr);
  program.Play(ClickAt(bodyTab->GetSceneObject()), 3);
  modes->ShowCurrentMode();
  program.Frames(5);
  ASSERT_EQ(modes->CurrentProjectmanager(), room);

  // A wardrobe and a kitchen dragged in from the catalog, made in their constructors and kept.
  std::vector<RoomObject*> placed;
  road::MakeAWardrobeAndAKitchen(program, [](const std::string&) {}, data.Path(), placed);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_TRUE(InARoom(*placed[0])) << "the wardrobe stands in the room, at "
                                   << placed[0]->GetTransform().GetPosition().x << ", "
                                   << placed[0]->GetTransform().GetPosition().z;
  EXPECT_TRUE(InARoom(*placed[1])) << "the kitchen stands in the room, at "
                                   << placed[1]->GetTransform().GetPosition().x << ", "
                                   << placed[1]->GetTransform().GetPosition().z;
}

TEST(RoadFaults, AMadeToSizeTableDraggedFromItsCardStandsWhereItIsLetGo) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(road::WaitForCatalogs(program));
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();
  PlanArea::PlanFloor* floor = PlanManager::Inst->planArea->FirstFloor();
  ASSERT_GT(floor->RoomsCount(), 0) << "the start's room";
  ASSERT_FALSE(PlanManager::Inst->Is2dMode()) << "the start shows the room in 3D";

  // The oak table of the living room, made to size.
  std::string subcatalog, name;
  for (Catalog* c : FurnitureData::inst()->Catalogs())
    if (c->name == "Гостиная")
      for (SubCatalog& sub : c->subCatatlogs)
        for (Furniture& item : sub.furnitures)
          if (name.empty() && item.name.rfind("Дубовый стол", 0) == 0) {
            subcatalog = sub.name;
            name = item.name;
            EXPECT_EQ(item.size.typeId, SizeType::CustomSize) << "the demo's tables are made to size";
          }
  ASSERT_FALSE(name.empty()) << "the demo factory has an oak table";
  FurnitureItem* card = road::OpenCard(program, "Гостиная", subcatalog, name);
  ASSERT_NE(card, nullptr);

  // Let go over the first room's floor, left of its middle: the floor point under the pointer.
  const engine::Bounds room = floor->Rooms().front()->NodesBounds();
  const engine::Vector3 aim = room.min() + engine::Vector3(room.size().x * 0.3f, 0, room.size().z * 0.6f);
  engine::Camera* camera = engine::Camera::GetMain();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 s = camera->WorldToScreenPoint(aim);
  const engine::Vector2 drop(s.x, s.y);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({drop.x, drop.y, 0}), hit) && hit.GetCollider() &&
              hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag))
      << "the floor is under the drop point";
  const engine::Vector3 floorPoint = hit.point;

  // Held over the floor until its model arrives and the table shows there, then let go.
  const std::string drag = Gesture(Centre(card->GetSceneObject()), drop, 12);
  program.Play(drag.substr(0, drag.rfind("up 0")));
  const Furniture* item = card->furniture;
  ASSERT_TRUE(road::StepsUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(item->GetUrl());
    return c && c->IsDone();
  })) << "the table's model arrives";
  program.Frames(10);
  program.Play("move-by 2 0\nwait 2\nmove-by -2 0\nwait 2\nup 0\nwait 2\n", 5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_TRUE(editor && editor->CurrentRoomObject.Exists()) << "the editor holds the new table";
  RoomObject& table = *editor->CurrentRoomObject;
  ASSERT_TRUE(table.furnitureController.Exists() && table.furnitureController->furnitureModel);
  EXPECT_EQ(table.furnitureController->furnitureModel->name, name);
  const engine::Vector3 at = table.GetTransform().GetPosition();
  EXPECT_LT(std::hypot(at.x - floorPoint.x, at.z - floorPoint.z), 0.05f)
      << "the table stands under the pointer: at " << at.x << ", " << at.y << ", " << at.z << ", the floor point "
      << floorPoint.x << ", " << floorPoint.z;
  // The piece's transform stands at the middle of its box.
  const float bottom = table.GetTransform().TransformPoint(table.LocalBounds().min()).y;
  EXPECT_NEAR(bottom, floorPoint.y, 0.02f) << "its bottom on the floor";
  EXPECT_TRUE(InARoom(table)) << "the table stands in the room";
}

}  // namespace
