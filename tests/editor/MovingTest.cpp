// Moving the selection: which placement a hit asks for, the floor check, the results of a move,
// snaps and the turn steps of the rotation button.
#include <cstdio>
#include <string>
#include <vector>

#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

using Hit = RoomManager::PlacementHit;

std::string Text(const Vector3& v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.3f %.3f %.3f)", v.x, v.y, v.z);
  return buf;
}

// Records which placement it was asked for, with the point and normal, and does not move.
class RecordingObject : public RoomObject {
 public:
  std::vector<std::string> asked;
  void PlaceToFloor(const Vector3& p, const Vector3& n) override { asked.push_back("floor " + Text(p) + " " + Text(n)); }
  void PlaceToRoof(const Vector3& p, const Vector3& n) override { asked.push_back("roof " + Text(p) + " " + Text(n)); }
  void PlaceToOtherObjects(const Vector3& p, const Vector3& n, bool renderer) override {
    asked.push_back("objects " + Text(p) + " " + Text(n) + (renderer ? " mesh" : ""));
  }
  void PlaceToWall(const Vector3& p, const Vector3& n, engine::Collider*) override {
    asked.push_back("wall " + Text(p) + " " + Text(n));
  }
};

class MovingTest : public InputTest {
 protected:
  RecordingObject* Recording(Placement placement, const Vector3& at = {0, 1.2f, 0}) {
    auto* ro = room->InstantiateNewRoomObject<RecordingObject>(1, 1, 1, nullptr, placement, kObjectsLayer);
    ro->GetTransform().SetPosition(at);
    return ro;
  }
  static Hit On(Placement kind, const Vector3& p, const Vector3& n) {
    Hit h;
    h.point = p;
    h.normal = n;
    h.placement = kind;
    return h;
  }
};

TEST_F(MovingTest, APlacementHitAsksForThePlacementTheObjectsFlagsAllow) {
  const Vector3 up(0, 1, 0), towards(0, 0, -1), down(0, -1, 0);
  struct Case {
    int flags;
    Hit hit;
    std::string asked;  // empty: nothing
  };
  const Case cases[] = {
      // Floor-only: on the floor as hit; over a wall at floor + 0.001 (and turned); under the ceiling too.
      {1, On(Placement::Floor, {1, 0, 2}, up), "floor (1.000 0.000 2.000) (0.000 1.000 0.000)"},
      {1, On(Placement::Wall, {1, 1.7f, 4.95f}, towards), "floor (1.000 0.001 4.950) (0.000 0.000 -1.000)"},
      {1, On(Placement::Roof, {1, 3, 2}, down), "floor (1.000 0.001 2.000) (0.000 -1.000 0.000)"},
      // Floor and wall (3): follows the surface hit.
      {3, On(Placement::Floor, {1, 0, 2}, up), "floor (1.000 0.000 2.000) (0.000 1.000 0.000)"},
      {3, On(Placement::Wall, {1, 1.7f, 4.95f}, towards), "wall (1.000 1.700 4.950) (0.000 0.000 -1.000)"},
      // Wall-only: over the floor it slides at its own height with no normal.
      {2, On(Placement::Floor, {1, 0, 2}, up), "floor (1.000 1.200 2.000) (0.000 0.000 0.000)"},
      {2, On(Placement::Wall, {1, 1.7f, 4.95f}, towards), "wall (1.000 1.700 4.950) (0.000 0.000 -1.000)"},
      // On other objects.
      {7, On(Placement::OtherObjects, {1, 0.8f, 2}, up), "objects (1.000 0.800 2.000) (0.000 1.000 0.000)"},
      {5, On(Placement::OtherObjects, {1, 0.8f, 2}, up), "objects (1.000 0.800 2.000) (0.000 1.000 0.000)"},
      // A kind the object does not allow asks for nothing.
      {4, On(Placement::Wall, {1, 1.7f, 4.95f}, towards), ""},
  };
  for (const Case& c : cases) {
    RecordingObject* ro = Recording(static_cast<Placement>(c.flags));
    editor->PlaceRO(ro, c.hit);
    const std::vector<std::string> expected = c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked};
    EXPECT_EQ(ro->asked, expected) << "flags " << c.flags << " on " << static_cast<int>(c.hit.placement);
  }
}

TEST_F(MovingTest, AFloorOnlyObjectOverAWallTurnsToTheWallsNormal) {
  RoomObject* ro = Box("chair", {0, 0, 0});
  editor->SelectRoomObject(ro);
  drive.MoveMouse({500, 400});  // the centre ray meets the wall at z = 5
  Frame();
  EXPECT_EQ(editor->MoveCurrentRoomObject(false), RoomTestGUI::MoveResult::Moved);
  EXPECT_NEAR(ro->CurrentRotation(), 180, 1e-3f);
  EXPECT_GT(ro->GetTransform().GetPosition().z, 4);
  EXPECT_LT(ro->GetTransform().GetPosition().z, 5);
}

TEST_F(MovingTest, ACeilingObjectStaysAtTheFloorsRoomHeight) {
  plan->CreateRoom();
  PlanArea::PlanFloor* floor = plan->Area() ? plan->Area()->SelectedFloor() : nullptr;
  ASSERT_NE(floor, nullptr);
  RecordingObject* ro = Recording(Placement::Roof);
  editor->PlaceRO(ro, On(Placement::Floor, {1, 0, 2}, {0, 1, 0}));
  const float level = floor->trs->GetLocalPosition().y + floor->Height();
  ASSERT_EQ(ro->asked.size(), 1u);
  EXPECT_EQ(ro->asked[0], "roof " + Text({1, level, 2}) + " (0.000 1.000 0.000)");
}

// An editor working on a room of its own (as the kitchen mode's does), not the plan's.
class OwnRoomEditor : public RoomTestGUI {
 public:
  engine::Handle<RoomManager> own;
  RoomManager* PlacementManager() const override { return own.Get(); }

 protected:
  // Not the scene's room editor.
  void OnCreate() override {}
};

TEST_F(MovingTest, AnEditorOfARoomOfItsOwnPlacesOnThatRoomAndMakesItsObjectsThere) {
  auto* manager = SceneObject::Create("OwnRoom")->AddComponent<RoomManager>();
  manager->height = 2.5f;
  manager->length = 4;
  manager->width = 3;
  manager->CreateRoom();
  RoomArea* own = manager->Room();
  ASSERT_NE(own, nullptr);
  auto* editorOfOwn = SceneObject::Create("OwnEditor")->AddComponent<OwnRoomEditor>();
  editorOfOwn->own = manager;
  EXPECT_EQ(editorOfOwn->CurrentArea(), own) << "new objects go into its room";
  EXPECT_EQ(RoomTestGUI::Instance(), editor) << "the scene's editor stays the plan's";
  const float floor =
      manager->GetTransform().InverseTransformPoint(own->GetTransform().TransformPoint(own->GetCornerPosition(RoomArea::Corner::BackLeft))).y;
  // A ceiling object goes to that room's ceiling, a floor object over a wall to that room's floor.
  RecordingObject* lamp = Recording(Placement::Roof);
  editorOfOwn->PlaceRO(lamp, On(Placement::Floor, {1, floor, 2}, {0, 1, 0}));
  ASSERT_EQ(lamp->asked.size(), 1u);
  EXPECT_EQ(lamp->asked[0], "roof " + Text({1, floor + 2.5f, 2}) + " (0.000 1.000 0.000)");
  RecordingObject* chair = Recording(Placement::Floor);
  editorOfOwn->PlaceRO(chair, On(Placement::Wall, {1, 1.5f, 3.9f}, {0, 0, -1}));
  ASSERT_EQ(chair->asked.size(), 1u);
  EXPECT_EQ(chair->asked[0], "floor " + Text({1, floor + 0.001f, 3.9f}) + " (0.000 0.000 -1.000)");
  // The pointer over that room's floor moves the selection there, with no plan behind it.
  editorOfOwn->roomManager.Reset();
  RoomObject* box = own->CreateNewRoomObject(0.5f, 0.5f, 0.5f, nullptr, Placement::Floor, manager->ObjectsLayer());
  box->GetTransform().SetPosition(own->GetTransform().TransformPoint(own->GetCornerPosition(RoomArea::Corner::Center)));
  editorOfOwn->CurrentRoomObject = box;
  const Vector3 middle = own->GetTransform().TransformPoint(own->GetCornerPosition(RoomArea::Corner::Center));
  const Vector3 target(middle.x + 0.6f, manager->GetTransform().TransformPoint(Vector3(0, floor, 0)).y, middle.z + 0.4f);
  cam->GetTransform().SetPosition(target + Vector3(0, 2, -1));
  cam->GetTransform().SetRotation(engine::Quaternion::LookRotation(target - cam->GetTransform().GetPosition(), Vector3::Up()));
  const Vector3 screen = cam->WorldToScreenPoint(target);
  drive.MoveMouse({screen.x, screen.y});
  Frame();
  EXPECT_EQ(editorOfOwn->MoveCurrentRoomObject(false), RoomTestGUI::MoveResult::Moved);
  const Vector3 mn = box->WorldBoundsMin(), mx = box->WorldBoundMax();
  EXPECT_TRUE(target.x > mn.x && target.x < mx.x && target.z > mn.z && target.z < mx.z)
      << "under the pointer: from " << Text(mn) << " to " << Text(mx) << ", the point " << Text(target);
  EXPECT_NEAR(mn.y, target.y, 1e-3f) << "on that room's floor";
}

TEST_F(MovingTest, AMoveTellsMovedRefusedAndNoHitApart) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  struct Case {
    const char* name;
    engine::Vector2 pointer;
    bool checkFloor;
    bool select;
    bool dragStatic;
    bool gizmo;
    RoomTestGUI::MoveResult result;
  };
  using R = RoomTestGUI::MoveResult;
  const Case cases[] = {
      {"over the floor", {500, 100}, false, true, false, false, R::Moved},
      {"bare floor with the check", {500, 100}, true, true, false, false, R::Refused},
      {"nothing selected", {500, 100}, false, false, false, false, R::Refused},
      {"drag-static", {500, 100}, false, true, true, false, R::Refused},
      {"a gizmo dragged", {500, 100}, false, true, false, true, R::Refused},
      {"no surface", {5, 795}, false, true, false, false, R::NoHit},
  };
  engine::Object::DestroyImmediate(ceiling);
  for (const Case& c : cases) {
    ro->GetTransform().SetPosition({0, 0.5f, 0});
    ro->m_staticTrsFlags = c.dragStatic ? RoomObject::StaticTransformFlags::DragStatic : RoomObject::StaticTransformFlags::None;
    GizmoDragState::isDragging = c.gizmo;
    editor->OnChangeCurrentSelection(c.select ? ro : nullptr, false);
    drive.MoveMouse(c.pointer);
    Frame();
    EXPECT_EQ(editor->MoveCurrentRoomObject(c.checkFloor), c.result) << c.name;
    const bool moved = (ro->GetTransform().GetPosition() - Vector3(0, 0.5f, 0)).SqrMagnitude() > 1e-6f;
    EXPECT_EQ(moved, c.result == R::Moved) << c.name;
  }
}

TEST_F(MovingTest, TheFloorCheckLetsAFurnitureTaggedFloorThrough) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  editor->SelectRoomObject(ro);
  floorSlab->AddComponent<FurnitureController>();
  drive.MoveMouse({500, 100});
  Frame();
  EXPECT_EQ(editor->MoveCurrentRoomObject(true), RoomTestGUI::MoveResult::Moved);
}

TEST_F(MovingTest, ButtonValuesTurnInWholeStepsRoundingHalvesToEven) {
  struct Case {
    float val, steps, angle;
  };
  for (const Case c : {Case{8, 20, 0}, Case{9, 20, 0}, Case{10, 20, 18}, Case{27, 20, 36}, Case{-27, 20, -36},
                       Case{45, 20, 36}, Case{-360, 20, -360}, Case{100, 7, 103}, Case{30, 0, 0}})
    EXPECT_FLOAT_EQ(RoomTestGUI::RotationStepAngle(c.val, c.steps), c.angle) << c.val << " in " << c.steps;
}

TEST_F(MovingTest, AButtonTurnIsOneRotateCommandFromTheStartToTheEndAngles) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  editor->SelectRoomObject(ro);
  editor->StartRotateRoomObject();
  for (float v : {5.f, 12.f, 30.f, 40.f}) editor->RotateRoomObject(v);
  editor->EndRotateRoomObject();
  ASSERT_EQ(stack.commands.size(), 1u);
  EXPECT_EQ(stack.commands[0]->kind, "rotate");
  EXPECT_NEAR(stack.commands[0]->start.y, 0, 1e-4f);
  EXPECT_NEAR(stack.commands[0]->goal.y, 36, 1e-4f);
  EXPECT_NEAR(ro->CurrentRotation(), 36, 1e-4f);
}

TEST_F(MovingTest, TheButtonTurnsFromTheStartAngleAndNeverTurnsADragStaticObject) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  ro->SetCurrentRotation(90);
  editor->SelectRoomObject(ro);
  editor->StartRotateRoomObject();
  editor->RotateRoomObject(90);
  EXPECT_NEAR(ro->CurrentRotation(), 180, 1e-4f);
  editor->EndRotateRoomObject();
  ro->m_staticTrsFlags = RoomObject::StaticTransformFlags::DragStatic;
  editor->StartRotateRoomObject();
  editor->RotateRoomObject(90);
  EXPECT_NEAR(ro->CurrentRotation(), 180, 1e-4f);
}

TEST_F(MovingTest, AFixedStepRecordsOneCommandAndZeroNone) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  editor->SelectRoomObject(ro);
  editor->FixedRotateRoomObject(0);
  EXPECT_TRUE(stack.commands.empty());
  editor->FixedRotateRoomObject(15);
  ASSERT_EQ(stack.commands.size(), 1u);
  EXPECT_NE(stack.commands[0]->start.y, stack.commands[0]->goal.y);
}

TEST_F(MovingTest, ASnapRecordsOneMoveCommandEvenWhenNothingMoved) {
  RoomObject* ro = Box("chair", {0, 0.5f, 0});
  editor->SelectRoomObject(ro);
  editor->StickAliginCurrentRoomObject(RoomTestGUI::StickAliginDirection::Left);
  editor->StickAlignByDown();
  EXPECT_EQ(stack.Count("move"), 2);
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->StickAliginCurrentRoomObject(RoomTestGUI::StickAliginDirection::Up);
  EXPECT_EQ(stack.Count("move"), 2);
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

TEST_F(MovingTest, AStepMoveShiftsTheSelectionAndRecordsOneMoveCommand) {
  RoomObject* chair = Box("chair", {0, 1, 0});
  editor->SelectRoomObject(chair);
  const Vector3 before = chair->GetTransform().GetPosition();
  editor->MoveCurrentRoomObjectByStep(Vector3(1, 0, 0), 0.01f);
  const Vector3 after = chair->GetTransform().GetPosition();
  EXPECT_NEAR(after.x - before.x, 0.01f, 1e-5f);
  ASSERT_EQ(stack.Count("move"), 1);
  EXPECT_NEAR(stack.commands.back()->goal.x, after.x, 1e-5f);
  EXPECT_NEAR(stack.commands.back()->start.x, before.x, 1e-5f);
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->MoveCurrentRoomObjectByStep(Vector3(1, 0, 0), 0.01f);  // nothing selected: nothing recorded
  EXPECT_EQ(stack.Count("move"), 1);
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

// A new piece set down in front of the camera in the plan's new room (5 × 5 m about the plan's
// origin, at world x and z from -7.5 to -2.5): where the view meets the room it stands there; a
// view that meets something outside every room (a wall from outside, a piece left outside) sends
// it to the room's centre, also when that centre is seen only over the wall.
TEST_F(MovingTest, APieceSetDownInFrontOfTheCameraStandsInTheRoomItLooksAt) {
  plan->CreateRoom();
  Frame();
  PlanArea* area = plan->Area();
  ASSERT_NE(area, nullptr);
  PlanArea::PlanFloor* floor = area->SelectedFloor();
  ASSERT_TRUE(floor && floor->RoomsCount() == 1);
  const PlanArea::PlanFloor::RoomPtr theRoom = floor->Rooms().front();
  const engine::Bounds nodes = theRoom->NodesBounds();
  ASSERT_NEAR(nodes.min().z, -7.5f, 1e-3f);
  const Vector3 centre = theRoom->WorldInboundCenter();
  // The fixture's wall across the view and its ceiling stand off the plan: away with them.
  engine::Object::DestroyImmediate(wall);
  engine::Object::DestroyImmediate(ceiling);
  struct Case {
    const char* what;
    Vector3 eye, look;  // the camera and the point it looks at, in the world
    bool nearWall;      // a wall outside the room before its near side, 3 m high
    float wallTo;       // how far along x it runs, from x = -7.6
    int piece;          // 0: none; 1: a piece in the room at (-4, -4); 2: one outside, at (-5, -10)
    Vector3 want;       // where the new piece stands (x, z)
    float within;       // how near to it
    bool onAnother;
  };
  const Case cases[] = {
      {"the room's floor in view", {-5, 3, -6}, {-4, 0, -4}, false, 0, 0, {-4, 0, -4}, 0.05f, false},
      {"nothing in view", {-5, 2, -12}, {-5, 3, -14}, false, 0, 0, {-5, 0, -5}, 0.05f, false},
      {"a wall met from outside, the centre seen beside it", {-7, 2, -12}, {-7, 1.5f, -7.7f}, true, -6.0f, 0, {-5, 0, -5}, 0.05f, false},
      {"a wall met from outside, the centre seen only over it", {-5, 2, -12}, {-5, 1.5f, -7.7f}, true, -2.4f, 0, {-5, 0, -5}, 0.05f, false},
      {"a piece in the room in view", {-5, 3, -6}, {-4, 0.5f, -4}, false, 0, 1, {-4, 0, -4}, 0.8f, true},  // on its side or top
      {"a piece outside every room in view", {-5, 2, -13}, {-5, 0.5f, -10}, false, 0, 2, {-5, 0, -5}, 0.05f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* nearWall = nullptr;
    if (c.nearWall) {
      const float from = -7.6f;
      nearWall = Surface("near wall", RoomManager::WallTag, {(from + c.wallTo) / 2, 1.5f, -7.65f}, {c.wallTo - from, 3, 0.1f});
    }
    RoomObject* other = nullptr;
    if (c.piece) {
      other = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
      other->GetTransform().SetPosition(c.piece == 1 ? Vector3(-4, 0.5f, -4) : Vector3(-5, 0.5f, -10));
    }
    RoomObject* ro = area->CreateNewRoomObject(0.5f, 0.5f, 0.5f, nullptr,
                                               static_cast<Placement>(static_cast<int>(Placement::Floor) |
                                                                      static_cast<int>(Placement::OtherObjects)),
                                               kObjectsLayer);
    ro->GetTransform().SetPosition({0, 2, 0});
    editor->OnChangeCurrentSelection(ro, false);
    cam->GetTransform().SetPosition(c.eye);
    cam->GetTransform().LookAt(c.look);
    Frame();
    EXPECT_EQ(editor->PlaceCurrentRoomObject(c.eye), c.onAnother);
    const Vector3 at = ro->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, c.want.x, c.within) << at.x << ", " << at.z;
    EXPECT_NEAR(at.z, c.want.z, c.within) << at.x << ", " << at.z;
    EXPECT_TRUE(theRoom->IsPointInsideRoom(at));
    editor->OnChangeCurrentSelection(nullptr, false);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
    if (other) engine::Object::DestroyImmediate(&other->GetSceneObject());
    if (nearWall) engine::Object::DestroyImmediate(nearWall);
    Frame();
  }
  EXPECT_NEAR(centre.x, -5, 1e-3f);
  EXPECT_NEAR(centre.z, -5, 1e-3f);
}

}  // namespace
}  // namespace editor_test
