// Edge cases of the plan editor: a door mirrored once while dragged in front of it, the curved
// wall's control point drag, a room label dragged, drops after a node went and a wall that
// refuses a node.
#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "editor/plan/EditNodesMode.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanWidgets.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/WallUI.h"
#include "editor/plan/WindowUI.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWallMono.h"
#include "scene/room/WindowObject.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

using engine::Vector3;

using PlanEdgeCasesTest = PlanEditorTest;

TEST_F(PlanEdgeCasesTest, ADoorDraggedWithThePointerInFrontIsMirroredOnce) {
  auto* editor = engine::SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  WindowObject* door = plan->Area()->CreateNewWindowObject(nullptr, 0);
  door->SetScale(2.1f, 0.2f, 0.9f);
  door->GetTransform().SetPosition({0, 0, 0});
  Frame();
  WindowUI* handle = ui->WindowsUiMap().at(door).Get();
  editor->CurrentRoomObject = door;
  editor->moving = true;
  const Vector3 f = door->GetTransform().GetForward();
  const float sign = door->GetTransform().GetLocalScale().z;
  // The pointer well in front of the door along its forward axis times its depth sign.
  const Vector3 inFront = f * (sign * 2.0f);
  driver.MoveMouse(Screen({inFront.x, inFront.z}));
  Frame();
  const float flipped = door->GetTransform().GetLocalScale().z;
  EXPECT_LT(flipped * sign, 0);
  // Now the pointer is behind it: no further mirroring.
  handle->SolveDoorDirection();
  Frame(3);
  EXPECT_EQ(door->GetTransform().GetLocalScale().z, flipped);
  // Not moved: no mirroring at all.
  editor->moving = false;
  const Vector3 other = door->GetTransform().GetForward() * (flipped * 2.0f);
  driver.MoveMouse(Screen({other.x, other.z}));
  Frame();
  EXPECT_EQ(door->GetTransform().GetLocalScale().z, flipped);
}

TEST_F(PlanEdgeCasesTest, AnOpeningLetGoOverThePlanGoesIntoTheWallAtTheDropPoint) {
  auto* editor = engine::SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  editor->roomManager = plan;
  editor->cam = camera;
  auto near = AddWall({0, 0}, {4, 0});
  auto far = AddWall({0, 3}, {4, 3});
  WindowObject* window = plan->Area()->CreateNewWindowObject(nullptr, 0);
  window->SetScale(1.2f, 0.2f, 0.8f);
  Frame();
  // It stands in the first wall (as the wall selected before would have it) ...
  window->PlaceToClosestWall({2, 0, 0});
  ASSERT_EQ(window->ParentWall(), near->wallMono.Get());
  // ... and is let go over the other one, off its middle.
  const Vector2 drop = Screen({1.5f, 2.9f});
  ASSERT_TRUE(editor->PlaceOpeningAtScreenPoint(window, {drop.x, drop.y, 0}));
  EXPECT_EQ(window->ParentWall(), far->wallMono.Get());
  EXPECT_EQ(near->wallMono->WallObjects().size(), 0u) << "the first wall let it go";
  // Not an opening: left to the ordinary placement.
  auto* box = plan->Area()->CreateNewBoxObject<RoomObject>(0, 0, 0, nullptr);
  EXPECT_FALSE(editor->PlaceOpeningAtScreenPoint(box, {drop.x, drop.y, 0}));
}

TEST_F(PlanEdgeCasesTest, AnOpeningDraggedOverThePlanShowsInTheWallUnderThePointerBeforeItIsLetGo) {
  auto* editor = engine::SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  editor->roomManager = plan;
  editor->cam = camera;
  auto near = AddWall({0, 0}, {4, 0});
  auto far = AddWall({0, 3}, {4, 3});
  auto side = AddWall({4, 0}, {4, 3});
  WindowObject* window = plan->Area()->CreateNewWindowObject(nullptr, 0);
  window->SetScale(1.2f, 0.2f, 0.8f);
  Frame();
  window->PlaceToClosestWall({2, 0, 0});
  ASSERT_EQ(window->ParentWall(), near->wallMono.Get());
  editor->CurrentRoomObject = window;
  // The pointer goes over the far wall, then near the side wall: the opening follows each.
  driver.MoveMouse(Screen({1.5f, 2.8f}));
  Frame();
  EXPECT_EQ(editor->MoveCurrentRoomObject(false), RoomTestGUI::MoveResult::Moved);
  EXPECT_EQ(window->ParentWall(), far->wallMono.Get()) << "the wall under the pointer, not the one it came from";
  // Where it shows is where a drop at that point puts it.
  const Vector3 shown = window->GetTransform().GetPosition();
  const Vector2 drop = Screen({1.5f, 2.8f});
  ASSERT_TRUE(editor->PlaceOpeningAtScreenPoint(window, {drop.x, drop.y, 0}));
  EXPECT_NEAR((window->GetTransform().GetPosition() - shown).Magnitude(), 0.0f, 1e-4f);
  driver.MoveMouse(Screen({3.8f, 1.5f}));
  Frame();
  editor->MoveCurrentRoomObjectToMousePosition();
  EXPECT_EQ(window->ParentWall(), side->wallMono.Get());
  EXPECT_EQ(near->wallMono->WallObjects().size() + far->wallMono->WallObjects().size(), 0u)
      << "the walls it passed let it go";
}

TEST_F(PlanEdgeCasesTest, ANewWindowOnTheFloorRisesToItsItemsSillHeight) {
  auto* editor = engine::SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  editor->roomManager = plan;
  editor->cam = camera;
  AddWall({0, 0}, {4, 0});
  struct Case {
    const char* name;
    float sill;     // the item's
    float centreY;  // where it stands before
    float wanted;
  };
  const Case cases[] = {
      {"on the floor with a sill height", 0.91f, 0.6f, 0.91f + 0.6f},
      {"on the floor without one", 0, 0.6f, 0.6f},
      {"set higher by the user", 0.91f, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowObject* window = plan->Area()->CreateNewWindowObject(nullptr, 0);
    window->SetScale(1.2f, 0.2f, 0.8f);
    Frame();
    window->PlaceToClosestWall({2, c.centreY, 0});
    ASSERT_NE(window->ParentWall(), nullptr);
    ASSERT_NEAR(window->GetTransform().GetPosition().y, c.centreY, 1e-4f);
    Furniture item("Окно", Size());
    item.bindDistanceFromFloor = c.sill;
    editor->SeatOpeningAtSill(window, item);
    EXPECT_NEAR(window->GetTransform().GetPosition().y, c.wanted, 1e-4f);
    EXPECT_NEAR(window->GetTransform().GetPosition().x, 2, 1e-4f) << "it stays where it was along the wall";
    engine::Object::DestroyImmediate(&window->GetSceneObject());
  }
}

TEST_F(PlanEdgeCasesTest, DraggingTheControlPointBendsTheCurvedWall) {
  auto wall = AddWall({0, 0}, {4, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  handle->OnSelect();
  handle->OnSwitchWallShape();
  WallBezierControlUI* control = ui->WallBezierControl();
  ASSERT_EQ(control->ParentWall(), wall->wallMono.Get());
  driver.MoveMouse(Screen({2, 1.5f}));
  Frame();
  engine::ui::PointerEventData drag;
  control->OnDrag(drag);
  const Vector3 world = wall->wallMono->BezierControlWorld();
  EXPECT_NEAR(world.x, 2, 1e-3f);
  EXPECT_NEAR(world.z, 1.5f, 1e-3f);
}

TEST_F(PlanEdgeCasesTest, ARoomLabelDraggedKeepsItsNewOffset) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = a->N2()->ExpandWall({4, 3});
  auto c = b->N2()->ExpandWall({0, 3});
  auto d = c->N2()->ExpandWall({0, 0});
  a->N1()->MergeWithNode(d->N2());
  Frame(2);
  RoomUI* label = ui->RoomsUiMap().begin()->second.Get();
  const Vector3 before = label->Room()->UiOffset();
  engine::ui::PointerEventData drag;
  drag.position = Screen({3, 2});
  drag.delta = {50, 0};  // one metre along x
  label->OnDrag(drag);
  EXPECT_NEAR(label->Room()->UiOffset().x - before.x, 1, 1e-3f);
}

TEST_F(PlanEdgeCasesTest, DropsAfterTheDraggedNodeWentOrOntoARefusingWallChangeNothing) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = AddWall({0, 3}, {4, 3});
  auto& editing = *static_cast<EditNodesMode*>(ui->ModeAt(PlanUIManager::kEditNodesMode));
  engine::ui::PointerEventData e;
  // The dragged node is gone before the drop.
  editing.currentDragNode = b->N1();
  b->Destroy();
  Frame();
  editing.OnNodeDrop(ui->GetNodeUI(a->N1().get()), e);
  editing.OnWallDrop(ui->GetWallUI(a.get()), e);
  EXPECT_EQ(Floor().WallsCount(), 1);
  EXPECT_EQ(Floor().NodesCount(), 2);
  // A wall refuses a node whose own wall already touches it.
  auto c = a->N2()->ExpandWall({4, 2});
  Frame();
  editing.currentDragNode = c->N2();
  editing.OnWallDrop(ui->GetWallUI(a.get()), e);
  EXPECT_EQ(Floor().WallsCount(), 2);
  EXPECT_EQ(Floor().NodesCount(), 3);
}

}  // namespace
}  // namespace plan_editor_test
