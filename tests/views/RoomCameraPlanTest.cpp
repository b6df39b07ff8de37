// The room camera over a real plan: the clamp box around the default room, the limits for its
// size and the target moved to a selected floor's level.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "tests/support/LogCapture.h"
#include "views/RoomCamera.h"
#include "views/ViewsInstaller.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Runs RoomCamera itself against a PlanManager holding the default room, so the clamp box, limits
// and floor levels come from a real plan and not from values set by the test. The fixture builds
// the plan, then the rig with its child camera and target, and steps one frame; the tests then
// change the plan or call the camera and mostly read the results at once. Expected values are
// worked out from the plan's own bounds, floors and nodes.
class RoomCameraOverAPlan : public ::testing::Test {
 protected:
  RoomCameraOverAPlan() {
    plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    plan->height = 2.7f;
    plan->CreateRoom();
    SceneObject* rig = SceneObject::Create("RoomCamera");
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform().SetParent(&rig->GetTransform(), false);
    target = SceneObject::Create("Target");
    camera = rig->AddComponent<RoomCamera>();
    camera->target = &target->GetTransform();
    // The rig finds the plan by itself during this frame, as roomManager is never assigned here;
    // the target has to be in place before it.
    world.Step(0.02f);
  }
  // The view mode is static and outlives the world, so a test that switches forms would otherwise
  // pass its mode on to the next.
  ~RoomCameraOverAPlan() override { PlanManager::currentViewMode = PlanViewMode::_2D; }

  engine::World world;
  testing_support::LogCapture log;
  PlanManager* plan = nullptr;
  SceneObject* target = nullptr;
  RoomCamera* camera = nullptr;
};

TEST_F(RoomCameraOverAPlan, TheClampBoxSurroundsTheRoomAreaOfTheDefaultRoom) {
  EXPECT_EQ(camera->roomManager.Get(), plan);
  const std::optional<engine::Bounds> box = camera->ClampBox();
  ASSERT_TRUE(box);
  const engine::Bounds& area = plan->Area()->Bounds();
  // A margin of 1.5 m on both sides makes 3 m; height is compared by its top alone, where the
  // camera offset is added.
  EXPECT_NEAR(box->size().x, area.size().x + 3, 1e-3f);
  EXPECT_NEAR(box->size().z, area.size().z + 3, 1e-3f);
  EXPECT_NEAR(box->max().y, area.max().y + 1.5f + camera->cameraOffsetY, 1e-3f);
  // A small plan keeps the start limits.
  camera->ClampPosition(target->GetTransform());
  EXPECT_FLOAT_EQ(camera->maxDistance, 20);
  EXPECT_FLOAT_EQ(camera->currentAreaExtension, 0);
}

TEST_F(RoomCameraOverAPlan, SelectingAFloorMovesTheTargetToItsLevel) {
  plan->AddNewFloor();
  ASSERT_EQ(plan->Area()->Floors().size(), 2u);
  // Index 1 is the second floor. Selecting it must move the target without a direct call to the
  // camera and before another frame runs.
  plan->SelectFloor(1, false);
  const PlanArea::PlanFloor* floor = plan->Area()->SelectedFloor();
  ASSERT_NE(floor, nullptr);
  const float level = floor->WorldCenter().y - floor->Height() / 2 + 0.5f;
  EXPECT_NEAR(camera->floorLevel, level, 1e-4f);
  EXPECT_NEAR(target->GetTransform().GetPosition().y, level, 1e-4f);
}

// An opened project's plan is seen whole in the form the open leaves: its outline's centre under
// the 2D view (the form kept) or at the 3D orbit's target.
TEST_F(RoomCameraOverAPlan, FramingThePlanCentresTheViewOnItsOutlineInTheFormInForce) {
  PlanArea::PlanFloor* floor = plan->Area()->FirstFloor();
  ASSERT_NE(floor, nullptr);
  // A wall far to one side pulls the outline's centre away from the default room's, so a view left
  // at its old place would fail.
  floor->CreateNewWall(engine::Vector2(20, 10), engine::Vector2(24, 10));
  world.Step(0.02f);
  engine::Bounds outline;
  bool first = true;
  for (const auto& node : floor->Nodes()) {
    const engine::Vector3 p = node->WorldPosition();
    // The first node starts a box of zero size, which keeps the origin of default bounds out of
    // the outline.
    if (first) outline = engine::Bounds(p, engine::Vector3::Zero());
    outline.Encapsulate(p);
    first = false;
  }
  for (bool plan2d : {true, false}) {
    SCOPED_TRACE(plan2d ? "2D" : "3D");
    if (plan2d) {
      camera->Set2dCamera();
      camera->ResetCamera();  // the open resets the camera first
    } else {
      camera->Set3dCamera();
    }
    FramePlanView(*plan);
    EXPECT_NEAR(camera->m_targetPosition.x, outline.center.x, 1e-3f);
    EXPECT_NEAR(camera->m_targetPosition.z, outline.center.z, 1e-3f);
    if (plan2d) {
      const engine::Vector3 at = camera->GetTransform().GetPosition();
      EXPECT_NEAR(at.x, outline.center.x, 1e-3f);
      EXPECT_NEAR(at.z, outline.center.z, 1e-3f);
      EXPECT_TRUE(camera->Cam()->GetOrthographic()) << "the plan form stays";
      EXPECT_NEAR(camera->GetTransform().GetEulerAngles().x, 90, 1e-3f);
      // Wanted and actual size must agree right after framing, or the next frames would ease the
      // view away from the fitted size.
      EXPECT_FLOAT_EQ(camera->targetOrthographicSize, camera->Cam()->GetOrthographicSize());
    } else {
      EXPECT_FALSE(camera->Cam()->GetOrthographic());
    }
  }
}

}  // namespace
