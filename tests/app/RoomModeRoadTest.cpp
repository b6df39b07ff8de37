// The single-room mode through the program itself (its start scene, headless): the view menu's
// «Одна комната» shows one room of its own with the size panel in the bottom strip; a height
// typed into the panel raises the room's walls, the walls panel's colour reaches all four walls
// and the floor's only the floor, and «К плану» brings the plan back with the room hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app/PlanProjectManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/RoomProjectManager.h"
#include "editor/RoomWallsPanel.h"
#include "editor/RoomsPanel.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "plan/PlanManager.h"
#include "scene/RoomManager.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/ShowupMenu.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_room_mode_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The room of the single-room mode (the plan and the kitchen constructor have rooms of their own).
RoomManager* SingleRoom(engine::World& world) {
  RoomProjectManager* mode = world.FindObjectOfType<RoomProjectManager>(true);
  return mode ? mode->roomManager.Get() : nullptr;
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

engine::Color ColorOf(engine::SceneObject* object) {
  engine::Renderer* r = object ? object->GetComponent<engine::Renderer>() : nullptr;
  engine::Material* m = r ? r->GetMaterial() : nullptr;
  return m ? m->GetColor() : engine::Color(0, 0, 0, 0);
}

TEST(RoomModeRoad, TheViewMenuOpensOneRoomWhosePanelsResizeAndPaintItAndBackToPlanHidesIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ProjectManager* modes = ProjectManager::Instance();
  ASSERT_NE(modes, nullptr);
  RoomManager* room = SingleRoom(program.World());
  ASSERT_NE(room, nullptr) << "no room of the single-room mode";
  EXPECT_FALSE(room->GetSceneObject().ActiveSelf()) << "the room shows before its mode";
  ShowupMenuConfigItem* single =
      ShowupMenuConfig::Instance() ? ShowupMenuConfig::Instance()->GetShowupMenuConfigItem("ViewButton", "SingleRoomButton")
                                   : nullptr;
  ASSERT_NE(single, nullptr) << "the view menu has no «Одна комната»";
  EXPECT_EQ(single->name, "Одна комната");
  single->Click();
  program.Frames(3);

  EXPECT_NE(dynamic_cast<RoomProjectManager*>(modes->CurrentProjectmanager()), nullptr) << "not in the room mode";
  EXPECT_TRUE(room->GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(room->walls.size(), 4u);
  PlanManager* plan = PlanManager::Inst.Get();
  ASSERT_NE(plan, nullptr);
  EXPECT_FALSE(plan->GetSceneObject().ActiveInHierarchy()) << "the plan stays in the view";
  RoomsPanel* panel = RoomsPanel::inst();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  BottomPanelManager* bottom = BottomPanelManager::Instance();
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->TitleText(), "Параметры комнаты");

  // A height typed into the panel (end of editing) raises the walls; a text that is no number
  // changes nothing.
  panel->height->SetText("3,2");
  panel->height->onEndEdit.Invoke(panel->height->GetText());
  program.Frames(2);
  EXPECT_FLOAT_EQ(room->height, 3.2f);
  engine::SceneObject* wall = room->walls[0]->wallGO.Get();
  ASSERT_NE(wall, nullptr);
  EXPECT_NEAR(wall->GetTransform().GetLocalScale().y, 3.2f, 1e-3f);
  panel->height->SetText("выше");
  panel->height->onEndEdit.Invoke(panel->height->GetText());
  EXPECT_FLOAT_EQ(room->height, 3.2f);

  // The width's «+» clicked twice and its «−» once: 10 cm more, taken as a typed width.
  panel->width->SetText("4");
  panel->width->onEndEdit.Invoke(panel->width->GetText());
  program.Frames(1);
  const float widthBefore = room->width;
  engine::Transform* widthRow = panel->width->GetTransform().GetParent();
  ASSERT_NE(widthRow, nullptr);
  engine::Transform* plusAt = widthRow->Find("Plus");
  engine::Transform* minusAt = widthRow->Find("Minus");
  engine::SceneObject* plus = plusAt ? &plusAt->GetSceneObject() : nullptr;
  engine::SceneObject* minus = minusAt ? &minusAt->GetSceneObject() : nullptr;
  ASSERT_TRUE(plus && minus) << "the width row has its − and + buttons";
  program.Play(testing_support::ClickAt(*plus), 2);
  program.Play(testing_support::ClickAt(*plus), 2);
  program.Play(testing_support::ClickAt(*minus), 2);
  EXPECT_NEAR(room->width, widthBefore + 0.1f, 1e-4f);
  EXPECT_EQ(panel->width->GetText(), "4,1");

  // The walls panel: a colour chosen for the walls paints all four and not the floor.
  RoomWallsPanel* walls = program.World().FindObjectOfType<RoomWallsPanel>(true);
  ASSERT_NE(walls, nullptr);
  ASSERT_TRUE(walls->GetSceneObject().ActiveInHierarchy());
  const engine::Color floorBefore = ColorOf(room->floor.Get());
  const engine::Color red(0.8f, 0.1f, 0.1f, 1), blue(0.1f, 0.2f, 0.8f, 1);
  ASSERT_TRUE(walls->wallsMaterials.Exists() && walls->wallsMaterials->materialItem.Exists());
  walls->wallsMaterials->materialItem->UpdateColor(red);
  for (const auto& w : room->walls) EXPECT_TRUE(SameColor(ColorOf(w->wallGO.Get()), red)) << "a wall kept its colour";
  EXPECT_TRUE(SameColor(ColorOf(room->floor.Get()), floorBefore)) << "the floor took the walls' colour";
  walls->floorMaterials->materialItem->UpdateColor(blue);
  EXPECT_TRUE(SameColor(ColorOf(room->floor.Get()), blue));
  EXPECT_TRUE(SameColor(ColorOf(room->walls[1]->wallGO.Get()), red));

  // «К плану».
  engine::SceneObject* back = engine::SceneObject::Find("BackToPlanButton");
  ASSERT_NE(back, nullptr);
  program.Play(testing_support::ClickAt(*back), 3);
  EXPECT_NE(dynamic_cast<PlanProjectManager*>(modes->CurrentProjectmanager()), nullptr) << "the plan is not back";
  EXPECT_FALSE(room->GetSceneObject().ActiveSelf()) << "the room stays shown";
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf()) << "the room panel stays";
  EXPECT_TRUE(plan->GetSceneObject().ActiveInHierarchy());
}

}  // namespace

}  // namespace app_room_mode_road_test_file
