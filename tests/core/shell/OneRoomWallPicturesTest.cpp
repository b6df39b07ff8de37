// The one-room road of the wall photographer: the selected floor's only room has each side with
// objects near its wall drawn in 2D as "Стена <n>", the scene is put back, and the estimate's
// picture set takes the pictures after its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/Provider.h"
#include "core/shell/ScreenshotFromWall.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "plan/WallPartMono.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotManager.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

// Holds a plan with one room and the components the photographer works with, drawn by a headless
// renderer. A test starts MakeRoomWallScreenshot as a task and then steps frames until it has
// ended.
class OneRoomWalls : public ::testing::Test {
 protected:
  OneRoomWalls() {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    // ADD_FAILURE records the error and carries on, since the ASSERT macros return from the
    // function and can't be used in a constructor. Without a context `render` stays null.
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(160, 120);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    ObjectMetricsFactory::Register();
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag(engine::kMainCameraTag);
    cam->AddComponent<engine::Camera>()->GetTransform().SetPosition({0, 10, -10});
    engine::SceneObject::Create("MetricsManger")->AddComponent<MetricsManger>();
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    engine::SceneObject* pictures = engine::SceneObject::Create("Screenshots");
    shots = pictures->AddComponent<ScreenshotManager>();
    pictures->AddComponent<Screenshot2D>();
    walls = engine::SceneObject::Create("Walls")->AddComponent<ScreenshotFromWall>();
    // The components get a frame to start before CreateRoom is called, and the room gets another
    // before a test uses it.
    world.StepFrames(1);
    plan->CreateRoom();
    world.StepFrames(1);
  }
  ~OneRoomWalls() override {
    // The providers are static and outlive the world, so they are emptied here and the next test
    // doesn't find this one's factories.
    Provider<IObjectMetricsFactory>::Set({});
    Provider<IWallMetricsFactory>::Set({});
  }
  PlanArea::PlanFloor* Floor() const { return plan->Area()->SelectedFloor(); }
  // A cabinet inside the room against every wall side of the room.
  void FurnishEveryWall() {
    for (WallPartMono* side : Floor()->Rooms().front()->WallParts()) {
      PlanWallMono* wall = side->ParentMono();
      // Local x runs across the wall, and Sign picks the side that faces the room. With a wall
      // width of 0.2 the cabinet's centre lands 0.1 + 0.3 = 0.4 from the middle of the wall, at
      // +0.4 or -0.4.
      const Vector3 inside = wall->GetTransform().TransformPoint(Vector3(side->Sign() * (wall->WallWidth() / 2 + 0.3f), 0, 0));
      RoomObject* ro = plan->Area()->CreateNewRoomObject(0.8f, 0.6f, 0.5f, nullptr, RoomObject::ObjectPlacement::Floor, 0);
      ro->GetTransform().SetPosition(inside);
      Floor()->AddRoomObject(ro);
    }
  }

  // The world is declared before `render`, which refers to it. Members are destroyed in reverse
  // order, so the renderer goes first.
  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  testing_support::LogCapture log;
  PlanManager* plan = nullptr;
  ScreenshotManager* shots = nullptr;
  ScreenshotFromWall* walls = nullptr;
};

TEST_F(OneRoomWalls, SidesWithObjectsNearTheirWallArePicturedAndTheSceneIsPutBack) {
  ASSERT_EQ(Floor()->RoomsCount(), 1);
  FurnishEveryWall();
  // The run changes this height while it draws, so the value is remembered here to compare with at
  // the end.
  const float cull = plan->cullCameraHeight;
  auto* hider = engine::SceneObject::Create("Hider")->AddComponent<PlanWallsRaycastDisabler>();
  // The task runs up to its first wait inside StartTask, which is why the next two checks hold
  // before a frame has been stepped.
  walls->StartTask(walls->MakeRoomWallScreenshot());
  EXPECT_FALSE(hider->IsEnabled());  // off while the sides are drawn
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1);
  world.StepFrames(40);
  EXPECT_TRUE(hider->IsEnabled());
  // This has to be an ASSERT: front() on an empty container is undefined.
  ASSERT_FALSE(walls->wallsScreenshotDictionary.empty());
  // rfind with position 0 can match at the start of the string and nowhere else, so this is a test
  // for the prefix.
  EXPECT_EQ(walls->wallsScreenshotDictionary.front().first.rfind("Стена ", 0), 0u);
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, cull);
  EXPECT_TRUE(PlanWallMono::ObjectsDisabler::DisabledObjects().empty());
  // The sizes drawn for the pictures must not stay behind on the plan's walls.
  for (const auto& wall : Floor()->Walls()) EXPECT_EQ(wall->wallMono->SchemeMetrics()->MetricsCount(), 0);
  // The estimate's walk ends with them.
  EXPECT_EQ(shots->GetAllScreenshots().size(), walls->WallPictures().size());
}

TEST_F(OneRoomWalls, AnEmptyRoomOrAFloorWithoutTheOneRoomGivesNoPictures) {
  walls->StartTask(walls->MakeRoomWallScreenshot());
  world.StepFrames(20);
  EXPECT_TRUE(walls->wallsScreenshotDictionary.empty());  // nothing near any wall
  // A picture put in by hand shows whether the next run touches the dictionary: had it been
  // cleared, the size below would be 0, not 1.
  walls->AddWallScreenshot({1, 2}, "Стена 0");
  plan->Area()->AddNewFloor(2.7f);
  // The new floor at index 1 has no rooms, so the run finds nothing to photograph once it is
  // selected.
  ASSERT_TRUE(plan->Area()->SelectFloorAt(1));
  ASSERT_EQ(Floor()->RoomsCount(), 0);
  walls->StartTask(walls->MakeRoomWallScreenshot());
  world.StepFrames(5);
  EXPECT_EQ(walls->wallsScreenshotDictionary.size(), 1u);  // left as it was
}

}  // namespace
