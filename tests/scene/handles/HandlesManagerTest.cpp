/*
 * Drives the handles manager, the simple handles and the gizmos with drags between known world
 * points and checks the move, turn or size that results. The manager tests cover which handle is
 * visible and what happens for a type that has none. The drag tests project two points through a
 * camera, call the handle, and compare its state or what its callback reported. The last test goes
 * through a grip, which turns pointer events into calls on its gizmo.
 */
#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "scene/handles/DragByAxisHandle.h"
#include "scene/handles/GizmoGrip.h"
#include "scene/handles/IObjectsBinding.h"
#include "scene/handles/MoveHandle.h"
#include "scene/handles/RotateHandle.h"
#include "scene/handles/ScaleHandle.h"
#include "tests/scene/handles/HandlesFixture.h"

namespace handles_test {
namespace {

class Binding : public IObjectsBinding {
 public:
  int enabled = 0, disabled = 0;
  // Counts the two kinds of call separately, so a test can tell switching on from switching off.
  void SetEnableObjectsBidning(bool enable) override { ++(enable ? enabled : disabled); }
};

class HandlesManagerTest : public HandlesTest {
 protected:
  HandlesManagerTest() {
    Provider<IObjectsBinding>::Set([this]() -> IObjectsBinding* { return &binding; });
  }
  // The provider's function points at this fixture's binding, which is destroyed before the base
  // fixture's world. Clearing it here keeps the teardown of the world from reaching a dead object.
  ~HandlesManagerTest() override { Provider<IObjectsBinding>::Set({}); }

  bool Active(const TransformGizmo* g) const { return g->GetSceneObject().ActiveInHierarchy(); }

  Binding binding;
};

TEST_F(HandlesManagerTest, ShowsOneHandleAtATimeAndNoneForATypeWithoutAHandle) {
  EXPECT_EQ(manager->ShowHandle(HT::Rotate), rotate);
  EXPECT_TRUE(Active(rotate));
  EXPECT_FALSE(Active(move));
  EXPECT_TRUE(manager->IsAnyHandleActive());
  EXPECT_TRUE(manager->IsNotMoveHandleActive());
  EXPECT_FALSE(manager->IsMoveHandleActive());

  EXPECT_EQ(manager->ShowHandle(HT::Move), move);
  EXPECT_TRUE(manager->IsMoveHandleActive());
  EXPECT_FALSE(Active(rotate));

  // No point handle set: none, the last handle forgotten, the others hidden.
  EXPECT_EQ(manager->ShowHandle(HT::CustomPoints), nullptr);
  EXPECT_EQ(manager->LastSelectedHandle(), nullptr);
  for (TransformGizmo* g : manager->AllHandles()) {
    if (g) {
      EXPECT_FALSE(Active(g));
    }
  }
  EXPECT_FALSE(manager->IsAnyHandleActive());

  // A handle is made visible first, to show that asking for an unknown type also hides the current
  // one.
  manager->ShowHandle(HT::Scale);
  EXPECT_EQ(manager->ShowHandle(static_cast<HT>(7)), nullptr);
  EXPECT_FALSE(Active(scale));
  EXPECT_EQ(manager->GetHandle(static_cast<HT>(7)), nullptr);
}

TEST_F(HandlesManagerTest, HidingAllHandlesSwitchesObjectBindingBackOn) {
  manager->ShowHandle(HT::Move);
  manager->HideAllHandles();
  EXPECT_FALSE(Active(move));
  EXPECT_EQ(manager->LastSelectedHandle(), nullptr);
  // At least one call is required, not exactly one, so the test holds however often binding is
  // switched on along the way.
  EXPECT_GE(binding.enabled, 1);
  EXPECT_EQ(manager->AllHandles()[4], nullptr);
  EXPECT_FLOAT_EQ(manager->MobileScaleForScaleGizmo(), 5);
  EXPECT_FLOAT_EQ(manager->StaticSmallScale(), 0.125f);
}

TEST_F(HandlesManagerTest, SimpleScaleHandleGrowsSymmetricallyAndNeverBelowAMillimetre) {
  auto* sh = Gizmo<ScaleHandle>("scale handle");
  // The size starts at 1, so 1 - 5 would be -4; the result is held at 0.001 and the other axes
  // stay as they are.
  sh->IncreaseScaleBy({-5, 0, 0});
  ExpectNear(sh->currentScale, {0.001f, 1, 1});

  sh->SetScale({1, 1, 1});
  Vector3 reported;
  sh->scaleCallback = [&reported](const Vector3& s) { reported = s; };
  // The minus X grip dragged 0.1 to the left.
  sh->ScaleByDimension(-sh->Trs()->GetRight(), -1, *front, Screen(*front, {0, 0, 0}), Screen(*front, {-0.1f, 0, 0}));
  ExpectNear(sh->currentScale, {1.2f, 1, 1}, 1e-3f);
  ExpectNear(reported, {1.2f, 1, 1}, 1e-3f);
  sh->ScaleByDimension(sh->Trs()->GetUp(), 1, *front, Screen(*front, {0, 0, 0}), Screen(*front, {0, 0.25f, 0}));
  ExpectNear(sh->currentScale, {1.2f, 1.5f, 1}, 1e-3f);
}

TEST_F(HandlesManagerTest, SimpleHandlesMoveAndTurnByTheDragOnTheirPlane) {
  auto* mh = Gizmo<MoveHandle>("move handle");
  Vector3 moved;
  mh->moveCallback = [&moved](const Vector3& p) { moved = p; };
  // Only the part of the drag along the axis counts: 0.3 is kept and the 0.2 upwards is dropped.
  mh->MoveByAxis(Vector3::Right(), *front, Screen(*front, {0, 0, 0}), Screen(*front, {0.3f, 0.2f, 0}));
  ExpectNear(mh->GetTransform().GetPosition(), {0.3f, 0, 0}, 1e-3f);
  ExpectNear(moved, {0.3f, 0, 0}, 1e-3f);

  auto* rh = Gizmo<RotateHandle>("rotate handle");
  Vector3 turn;
  rh->rotateCallback = [&turn](const Vector3& v) { turn = v; };
  // The reported value is 0.5 on the turning axis, the length of this drag, and not the swept
  // angle, which would be about 26.6 degrees.
  rh->RotateByAxis(Vector3::Forward(), *front, Screen(*front, {1, 0, 0}), Screen(*front, {1, 0.5f, 0}));
  ExpectNear(turn, {0, 0, 0.5f}, 1e-3f);

  auto* dh = Gizmo<DragByAxisHandle>("drag handle");
  dh->dragNormal = Vector3::Right();
  float along = 0;
  auto sub = dh->onDrag.Subscribe([&along](Vector3, float s) { along = s; });
  dh->MoveByAxis(Vector3::Right(), *front, Screen(*front, {0, 0, 0}), Screen(*front, {-0.4f, 1, 0}));
  EXPECT_NEAR(along, -0.4f, 1e-3f);
}

TEST_F(HandlesManagerTest, ARayParallelToTheDragPlaneMovesNothing) {
  auto* rh = Gizmo<RotateHandle>("rotate handle");
  int turns = 0;
  rh->rotateCallback = [&turns](const Vector3&) { ++turns; };
  // Rays along +z lie in every plane whose normal is x.
  rh->RotateByAxis(Vector3::Right(), *front, Screen(*front, {0, 0, 0}), Screen(*front, {0, 0.5f, 0}));
  EXPECT_EQ(turns, 0);

  auto* mh = Gizmo<MoveHandle>("move handle");
  int moves = 0;
  mh->moveCallback = [&moves](const Vector3&) { ++moves; };
  // An axis along the view has no plane that faces the camera.
  mh->MoveByAxis(Vector3::Forward(), *front, Screen(*front, {0, 0, 0}), Screen(*front, {0.5f, 0.5f, 0}));
  EXPECT_EQ(moves, 0);
  ExpectNear(mh->GetTransform().GetPosition(), {0, 0, 0});

  // A drag that cannot be projected must not leave the gizmo in its dragging state.
  EXPECT_FALSE(rotate->DragAxis(0, *front, Screen(*front, {0, 0, 0}), Screen(*front, {0, 1, 0})));
  EXPECT_FALSE(rotate->IsDragging());
  // A missing event does nothing.
  mh->DragX(nullptr);
  EXPECT_EQ(moves, 0);
}

TEST_F(HandlesManagerTest, GizmosTurnByTheSweptAngleAndSnapSizesToTheirSteps) {
  Vector3 euler;
  rotate->onRotated = [&euler](const Vector3& e) { euler = e; };
  ASSERT_TRUE(rotate->DragAxis(1, *top, Screen(*top, {1, 0, 0}), Screen(*top, {0, 0, 1})));
  // Left-handed: a positive turn about +y takes +z to +x, so +x to +z is minus 90.
  EXPECT_NEAR(euler.y, 270, 1e-2f);

  // Only x has a list of allowed sizes; y and z have empty lists and fall back to scaleStep.
  scale->stepLists = {{{1, 1.5f, 2, 4}, {}, {}}};
  scale->scaleStep = 0.5f;
  scale->BeginDrag();
  // Dragging 0.2 grows both sides, 1 + 2 x 0.2 = 1.4, and the nearest size in the list is 1.5.
  ASSERT_TRUE(scale->DragGrip(0, 1, *front, Screen(*front, {0, 0, 0}), Screen(*front, {0.2f, 0, 0})));
  EXPECT_FLOAT_EQ(scale->currentScale.x, 1.5f);  // 1.4 snaps to the listed 1.5
  ASSERT_TRUE(scale->DragGrip(1, 1, *front, Screen(*front, {0, 0, 0}), Screen(*front, {0, 0.2f, 0})));
  EXPECT_FLOAT_EQ(scale->currentScale.y, 1.5f);  // 1.4 to the step 0.5
  scale->axisMask = {true, false, true};
  // The mask shuts out y, so the drag is refused even though it is long enough to change the size.
  EXPECT_FALSE(scale->DragGrip(1, 1, *front, Screen(*front, {0, 0, 0}), Screen(*front, {0, 1, 0})));
  scale->EndDrag();
}

TEST_F(HandlesManagerTest, AGripTurnsPointerDragEventsIntoOneGizmoDrag) {
  auto* grip = Gizmo<GizmoGrip>("x arrow");
  grip->gizmo = move;
  int starts = 0, ends = 0;
  move->onDragStart = [&starts] { ++starts; };
  move->onDragEnd = [&ends] { ++ends; };
  engine::ui::PointerEventData ped;
  ped.pressEventCamera = front;
  grip->OnBeginDrag(ped);
  for (float x : {0.25f, 0.5f}) {
    // Delta is the step since the previous event and position the point reached, so the two steps
    // of 0.25 join up and add to 0.5. Sending the whole distance in both events would move the
    // gizmo too far.
    ped.delta = Screen(*front, {x, 0, 0}) - Screen(*front, {x - 0.25f, 0, 0});
    ped.position = Screen(*front, {x, 0, 0});
    grip->OnDrag(ped);
  }
  grip->OnEndDrag(ped);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  ExpectNear(move->GetTransform().GetPosition(), {0.5f, 0, 0}, 1e-3f);
  // Without a press camera a drag event does nothing.
  ped.pressEventCamera = nullptr;
  // The event still carries the last delta, so an unchanged position shows that the missing camera
  // stopped it.
  grip->OnDrag(ped);
  ExpectNear(move->GetTransform().GetPosition(), {0.5f, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace handles_test
