// The plan editor's hub: mode switching, the handle maps that mirror the selected floor, the
// snapping of plan points and the debug lines.
#include <set>

#include "editor/plan/Mode.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/WallUI.h"
#include "plan/PlanRoom.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

using PlanUIManagerTest = PlanEditorTest;

// With three modes, 5 is clamped to 2 and -1 to 0. The event carries the clamped index, and the
// repeated SwitchMode(0) adds nothing to the list, which leaves 2, 0, 1.
TEST_F(PlanUIManagerTest, SwitchModeClampsTheIndexAndRaisesTheEventOnlyOnAChange) {
  std::vector<int> raised;
  auto sub = ui->switchModeEvent.Subscribe([&](int id) { raised.push_back(id); });
  EXPECT_EQ(ui->CurrentModeIndex(), 0);
  ui->SwitchMode(5);
  EXPECT_EQ(ui->CurrentModeIndex(), 2);
  EXPECT_TRUE(ui->IsCurrentModeSubstrate());
  ui->SwitchMode(-1);
  EXPECT_EQ(ui->CurrentModeIndex(), 0);
  ui->SwitchMode(0);
  ui->SwitchMode(1);
  EXPECT_TRUE(ui->IsCurrentModeWallCreating());
  EXPECT_EQ(raised, (std::vector<int>{2, 0, 1}));
  // The static accessor has to give the same mode object as the index.
  EXPECT_EQ(PlanUIManager::CurrentMode(), ui->ModeAt(1));
}

TEST_F(PlanUIManagerTest, TheSubstrateModeHidesTheWallAndNodeLayersButNotTheRooms) {
  struct Case {
    int mode;
    bool wallsAndNodes;
  };
  // Mode 2 comes up twice, each time followed by another mode, so the layers must come back after
  // being hidden and hide again after that.
  for (const Case c : {Case{2, false}, Case{1, true}, Case{2, false}, Case{0, true}}) {
    ui->SwitchMode(c.mode);
    EXPECT_EQ(ui->WallsParent()->ActiveSelf(), c.wallsAndNodes) << c.mode;
    EXPECT_EQ(ui->NodesParent()->ActiveSelf(), c.wallsAndNodes) << c.mode;
    EXPECT_TRUE(ui->RoomsParent()->ActiveSelf()) << c.mode;
  }
}

TEST_F(PlanUIManagerTest, HandlesMirrorTheFloorsNodesWallsAndRooms) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = a->N2()->ExpandWall({4, 3});
  auto c = b->N2()->ExpandWall({0, 3});
  auto d = c->N2()->ExpandWall({0, 0});
  // The four walls bring five nodes, two of them at (0, 0). The merge leaves four and closes the
  // loop, which gives the one room expected below.
  a->N1()->MergeWithNode(d->N2());
  Frame(2);
  EXPECT_EQ(ui->NodesUiMap().size(), 4u);
  EXPECT_EQ(ui->WallsUiMap().size(), 4u);
  ASSERT_EQ(Floor().RoomsCount(), 1);
  EXPECT_EQ(ui->RoomsUiMap().size(), 1u);
  // Node and wall handles carry the tag, while room labels must not.
  for (const auto& [node, handle] : ui->NodesUiMap()) EXPECT_EQ(handle->GetSceneObject().GetTag(), "PlanUI");
  for (const auto& [wall, handle] : ui->WallsUiMap()) EXPECT_EQ(handle->GetSceneObject().GetTag(), "PlanUI");
  for (const auto& [room, handle] : ui->RoomsUiMap()) EXPECT_NE(handle->GetSceneObject().GetTag(), "PlanUI");
  EXPECT_NE(ui->GetWallUI(a.get()), nullptr);
  EXPECT_EQ(ui->GetWallUI(a.get())->Wall(), a);

  // A removed wall takes its handle along; a removed room its label.
  const engine::Handle<WallUI> handle(ui->GetWallUI(b.get()));
  // Opens the loop, so the room goes along with the wall.
  b->Destroy();
  Frame();
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(ui->WallsUiMap().size(), 3u);
  EXPECT_EQ(ui->RoomsUiMap().size(), 0u);
  // Both ends of the removed wall are shared with a neighbouring wall, so no node is lost.
  EXPECT_EQ(ui->NodesUiMap().size(), 4u);
}

TEST_F(PlanUIManagerTest, BindingTheBoundFloorAgainKeepsTheHandles) {
  auto wall = AddWall({0, 0}, {2, 0});
  const engine::Handle<WallUI> handle(ui->GetWallUI(wall.get()));
  ASSERT_TRUE(handle.Exists());
  // Binding the same floor must not rebuild anything; the handle checked below is the very same
  // object.
  ui->SetupUIforFloor(&Floor());
  EXPECT_TRUE(handle.Exists());
  EXPECT_EQ(ui->GetWallUI(wall.get()), handle.Get());
  // No floor: no handles, and no more events are followed.
  ui->SetupUIforFloor(nullptr);
  EXPECT_FALSE(handle.Exists());
  EXPECT_TRUE(ui->WallsUiMap().empty());
  // The wall does go onto the floor, but with nothing bound the editor makes no handle for it.
  AddWall({0, 1}, {2, 1});
  EXPECT_TRUE(ui->WallsUiMap().empty());
}

TEST_F(PlanUIManagerTest, RemovingASelectedWallDeselectsItFirst) {
  auto wall = AddWall({0, 0}, {2, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  int shown = 0, hidden = 0;
  // The callback is static and captures the two counters by reference, so it has to be cleared
  // before the test returns.
  WallUI::s_showWallControls = [&](WallUI&, bool show) { ++(show ? shown : hidden); };
  handle->OnSelect();
  // No frame follows, so the controls must be hidden within the removal itself.
  wall->Destroy();
  WallUI::s_showWallControls = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(PlanUIManagerTest, MissingTemplatesMakeNoHandles) {
  ui->nodeUiPrefab.Reset();
  ui->wallUiPrefab.Reset();
  // Unbinds first, because binding the floor that is already bound would keep the existing state
  // and never reach the missing templates.
  ui->SetupUIforFloor(nullptr);
  AddWall({0, 0}, {2, 0});
  ui->SetupUIforFloor(&Floor());
  EXPECT_TRUE(ui->NodesUiMap().empty());
  EXPECT_TRUE(ui->WallsUiMap().empty());
  // Has no expectation of its own: it must simply get through with empty maps.
  ui->UpdateUIPosition();
}

TEST_F(PlanUIManagerTest, SnappingPrefersNodeAxesThenTheGridOnBothSidesOfZero) {
  Mode& mode = *ui->ModeAt(0);
  struct Case {
    Vector2 in, out;
  };
  // With no nodes yet only the grid acts. Points 0.15 or 0.19 m from a whole metre are pulled to
  // it, while 0.5 stays. Below zero the nearest line counts as well: -0.81 goes to -1, where
  // cutting off the fraction would give 0.
  for (const Case c : {Case{{2.15f, 3.5f}, {2, 3.5f}}, Case{{-2.15f, 3.5f}, {-2, 3.5f}}, Case{{0.5f, 0.5f}, {0.5f, 0.5f}},
                       Case{{1.85f, -0.81f}, {2, -1}}, Case{{0.19f, -0.19f}, {0, 0}}})
    EXPECT_TRUE(Near(mode.GetPositionByBundings(c.in, {}), c.out, 1e-5f)) << c.in.x << " " << c.in.y;

  // A node 0.1 m beside along x wins over the grid; y still takes the grid.
  auto wall = AddWall({2.25f, 7.5f}, {6.5f, 7.5f});
  // Each axis is settled on its own: x is 0.1 m from the node at 2.25, while both nodes are far
  // away in y, at 7.5, so 3.1 goes to the grid line at 3.
  EXPECT_TRUE(Near(mode.GetPositionByBundings({2.15f, 3.1f}, {}), Vector2(2.25f, 3), 1e-5f));
  // The mode remembers which node gave the x value.
  EXPECT_EQ(mode.xNode, wall->N1());
  // Leaving the node out gives the grid again.
  EXPECT_TRUE(Near(mode.GetPositionByBundings({2.15f, 3.1f}, {wall->N1().get()}), Vector2(2, 3), 1e-5f));

  // An interval of 0 turns off the grid alone: 4.1 and 2.1 stay as they are, yet x = 2.15 is still
  // drawn to the node at 2.25.
  ui->gridBindingInterval = 0;
  EXPECT_TRUE(Near(mode.GetPositionByBundings({4.1f, 2.1f}, {}), Vector2(4.1f, 2.1f), 1e-5f));
  EXPECT_TRUE(Near(mode.GetPositionByBundings({2.15f, 3.1f}, {}), Vector2(2.25f, 3.1f), 1e-5f));
  // This switch turns off node snapping too, so the point comes back unchanged.
  ui->enableBindings = false;
  EXPECT_TRUE(Near(mode.GetPositionByBundings({2.15f, 3.1f}, {}), Vector2(2.15f, 3.1f), 1e-6f));
}

TEST_F(PlanUIManagerTest, WithoutAnEventSystemWallDrawingFallsBackToMode0) {
  ui->SwitchMode(1);
  engine::Object::DestroyImmediate(&engine::ui::EventSystem::Current()->GetSceneObject());
  // The fallback happens in a world step, not at the moment the event system is destroyed.
  Frame();
  EXPECT_EQ(ui->CurrentModeIndex(), 0);
}

TEST_F(PlanUIManagerTest, TheDebugLinesCountTheFloorsWallsAndNodes) {
  // The lines stay empty until drawGUI is set.
  EXPECT_TRUE(ui->DebugLines().empty());
  ui->drawGUI = true;
  AddWall({0, 0}, {2, 0});
  EXPECT_EQ(ui->DebugLines(), (std::vector<std::string>{"Walls Count = 1", "Nodes Count = 2"}));
}

TEST_F(PlanUIManagerTest, ANewPlanRebindsTheHandles) {
  AddWall({0, 0}, {2, 0});
  ASSERT_EQ(ui->WallsUiMap().size(), 1u);
  plan->ClearRoom();
  Frame();
  EXPECT_TRUE(ui->WallsUiMap().empty());
  // Read from the editor, as Floor() cannot be used once the plan is cleared.
  EXPECT_EQ(ui->CurrentFloor(), nullptr);
}

}  // namespace
}  // namespace plan_editor_test
