// A piece dragged from its catalog card into the new project's room, through the program itself
// (its start scene, headless, scripted input): let go over any part of the room's floor, it stands
// under the pointer; the floor's box that keeps every piece on the floor takes the room in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/DragItemController.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_floor_drop_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::Centre;
using testing_support::ClickAt;
using testing_support::Gesture;
using testing_support::StartSceneFixture;

const char* kCatalog = R"({"catalogName":"Drop","catalogs":[{"name":"Стулья","id":61,"subCatatlogs":[{"name":"Кухонные","id":62,
  "furnitures":[{"name":"Стул 1","id":63,"price":2900,"size":{"width":0.45,"height":0.9,"length":0.5}},
                {"name":"Стул 2","id":64,"price":2900,"size":{"width":0.45,"height":0.9,"length":0.5}},
                {"name":"Стул 3","id":65,"price":2900,"size":{"width":0.45,"height":0.9,"length":0.5}},
                {"name":"Стул 4","id":66,"price":2900,"size":{"width":0.45,"height":0.9,"length":0.5}},
                {"name":"Стул 5","id":67,"price":2900,"size":{"width":0.45,"height":0.9,"length":0.5}}]}]}]})";

// The card of a chair in the browser, its catalog opened from the main list when it is not shown.
FurnitureItem* ChairCard(StartSceneFixture& program, CatalogMenuManager& menus, const std::string& name) {
  auto find = [&]() -> FurnitureItem* {
    if (!menus.itemsPanel->GetSceneObject().ActiveInHierarchy()) return nullptr;
    for (auto& h : menus.itemsPanel->furnitureItems)
      if (h.Exists() && h->furniture && h->furniture->name == name && h->GetSceneObject().ActiveInHierarchy())
        return h.Get();
    return nullptr;
  };
  if (FurnitureItem* shown = find()) return shown;
  menus.ShowMainCatalog();
  program.Frames(3);
  CatalogItemBase* chairs = menus.mainCatalog->FindItem("Стулья");
  if (!chairs) return nullptr;
  program.Play(ClickAt(chairs->GetSceneObject()), 3);
  return find();
}

TEST(FloorDropRoad, AChairLetGoOverAnyPartOfTheNewRoomsFloorStandsUnderThePointer) {
  struct Case {
    const char* where;
    float x, z;  // shares of the room's outline along the plan's x and z
  };
  // The room stands about the plan's origin: its left half lies at negative plan x, before the
  // plan area's box, which starts at the origin. (Its near half, at negative plan z, is behind the
  // near wall from the start's camera.)
  const Case cases[] = {{"the far left quarter, x negative", 0.25f, 0.8f},
                        {"the left half by the middle, x negative", 0.2f, 0.56f},
                        {"the far right quarter", 0.7f, 0.8f},
                        {"by the middle, the area box's corner", 0.5f, 0.56f}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // A new project each time, one chair let go in it.
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
    ASSERT_NE(registry, nullptr);
    CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
    ASSERT_NE(menus, nullptr);
    PlanArea* area = PlanManager::Inst->planArea.Get();
    ASSERT_NE(area, nullptr);
    PlanArea::PlanFloor* floor = area->FirstFloor();
    ASSERT_EQ(floor->RoomsCount(), 1) << "the new project's room";
    const engine::Bounds room = floor->Rooms().front()->NodesBounds();  // in the world
    const engine::Bounds box = floor->GetLocalBoundsToPlan();             // in the plan's space
    const engine::Vector3 roomMin = area->Trs()->InverseTransformPoint(room.min());
    const engine::Vector3 roomMax = area->Trs()->InverseTransformPoint(room.max());
    EXPECT_LT(roomMin.x, 0.0f) << "part of the room lies at negative plan coordinates";
    EXPECT_TRUE(box.Contains(engine::Vector3(roomMin.x, box.center.y, roomMin.z)) &&
                box.Contains(engine::Vector3(roomMax.x, box.center.y, roomMax.z)))
        << "the floor's box takes the room in: room " << roomMin.x << ".." << roomMax.x << " x " << roomMin.z
        << ".." << roomMax.z << ", box " << box.min().x << ".." << box.max().x << " x " << box.min().z << ".."
        << box.max().z;
    RoomTestGUI* editor = RoomTestGUI::Instance();
    ASSERT_NE(editor, nullptr);
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);

    const std::string name = "Стул " + std::to_string(++number);
    FurnitureItem* card = ChairCard(program, *menus, name);
    ASSERT_NE(card, nullptr) << "the chair's card";
    BundlesLoader::Instance()->DeliverBundle(card->furniture->GetUrl(), testing_support::CubeModel(name));
    const engine::Vector3 aim(room.min().x + room.size().x * c.x, room.min().y, room.min().z + room.size().z * c.z);
    const engine::Vector3 s = camera->WorldToScreenPoint(aim);
    const engine::Vector2 drop(s.x, s.y);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({drop.x, drop.y, 0}), hit) && hit.GetCollider() &&
                hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag))
        << "the room's floor is under the pointer at " << drop.x << ", " << drop.y;
    const engine::Vector3 under = hit.point;

    program.Play(Gesture(Centre(card->GetSceneObject()), drop, 12, 3), 5);
    EXPECT_FALSE(DragItemController::isDragging);
    ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the editor holds the new chair";
    RoomObject& chair = *editor->CurrentRoomObject;
    ASSERT_TRUE(chair.furnitureController.Exists() && chair.furnitureController->furnitureModel);
    EXPECT_EQ(chair.furnitureController->furnitureModel->name, name);
    const engine::Vector3 at = chair.GetTransform().GetPosition();
    EXPECT_LT(std::hypot(at.x - under.x, at.z - under.z), 0.05f)
        << "the chair stands under the pointer: at " << at.x << ", " << at.z << ", the floor point " << under.x
        << ", " << under.z;
    EXPECT_NEAR(chair.GetTransform().TransformPoint(chair.LocalBounds().min()).y, under.y, 0.02f)
        << "its bottom on the floor";
    EXPECT_TRUE(floor->Rooms().front()->IsPointInsideRoom(at)) << "in the room";
  }
}

// A click on a chair's card makes the chair and sets it down in front of the start's camera, whose
// view passes close over the room's near wall to the room's middle: it stands in the room, on its
// floor, wholly within the walls (against the inner face of the wall it looks at), never outside
// them against the near wall.
TEST(FloorDropRoad, AChairMadeByAClickOnItsCardStandsInsideTheNewRoom) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_NE(testing_support::MergeCatalogText(kCatalog), nullptr);
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  PlanArea::PlanFloor* floor = PlanManager::Inst->planArea->FirstFloor();
  ASSERT_EQ(floor->RoomsCount(), 1) << "the new project's room";
  const PlanArea::PlanFloor::RoomPtr room = floor->Rooms().front();
  const engine::Bounds outline = room->NodesBounds();  // in the world, along the walls' middles
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);

  FurnitureItem* card = ChairCard(program, *menus, "Стул 1");
  ASSERT_NE(card, nullptr) << "the chair's card";
  BundlesLoader::Instance()->DeliverBundle(card->furniture->GetUrl(), testing_support::CubeModel("Стул 1"));
  program.Play(ClickAt(card->GetSceneObject()), 5);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the click made the chair";
  RoomObject& chair = *editor->CurrentRoomObject;
  ASSERT_TRUE(chair.furnitureController.Exists() && chair.furnitureController->furnitureModel);
  EXPECT_EQ(chair.furnitureController->furnitureModel->name, "Стул 1");
  const engine::Vector3 at = chair.GetTransform().GetPosition();
  EXPECT_TRUE(room->IsPointInsideRoom(at)) << "in the room: at " << at.x << ", " << at.z;
  const engine::Bounds own = chair.LocalBounds();
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f, bottom = 1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 local(corner & 1 ? own.max().x : own.min().x, corner & 2 ? own.max().y : own.min().y,
                                corner & 4 ? own.max().z : own.min().z);
    const engine::Vector3 w = chair.GetTransform().TransformPoint(local);
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minZ = std::min(minZ, w.z);
    maxZ = std::max(maxZ, w.z);
    bottom = std::min(bottom, w.y);
  }
  EXPECT_GT(minX, outline.min().x) << "within the walls along x";
  EXPECT_LT(maxX, outline.max().x);
  EXPECT_GT(minZ, outline.min().z) << "within the walls along z: " << minZ << " .. " << maxZ;
  EXPECT_LT(maxZ, outline.max().z);
  EXPECT_NEAR(bottom, outline.min().y, 0.02f) << "on the floor";
}

}  // namespace

}  // namespace app_floor_drop_road_test_file
