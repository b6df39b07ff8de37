// The plan's display and snapping switches: hiding the wall sides in front of the orbit camera,
// the two binding switches, the white plane and the node marker.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "plan/BindingManager.h"
#include "plan/CreateNodePoint.h"
#include "plan/ICameraTarget.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "plan/WhitePlaneManager.h"
#include "scene/RoomManager.h"
#include "tests/plan/PlanFixture.h"
#include "tests/plan/PlanManagerFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

// Gives the disabler a sight line end that the test can place freely. The target stays empty until
// Look sets it.
class FixedTarget : public engine::Component, public ICameraTarget {
 public:
  std::optional<Vector3> target;
  std::optional<Vector3> TargetPosition() const override { return target; }
};

class WallsRaycastDisabler : public PlanFixture {
 protected:
  // The wall lies along x from -2 to 2 at plan y = 2, which is world z, so a camera looking along
  // z faces its sides. The side height is read only after a Step, since a wall's geometry follows
  // in the step after its creation.
  WallsRaycastDisabler() {
    wall = floor->CreateNewWall(Vector2(-2, 2), Vector2(2, 2));
    Step();
    engine::SceneObject* cam = engine::SceneObject::Create("Camera");
    target = cam->AddComponent<FixedTarget>();
    disabler = cam->AddComponent<PlanWallsRaycastDisabler>();
    sideHeight = wall->wallMono->PositivePart()->GetTransform().GetPosition().y;
    Step();  // the disabler finds the target
  }
  // Removes the camera object at once, while the wall and the base fixture still exist, because
  // this body runs before members and base are destroyed.
  ~WallsRaycastDisabler() override { engine::Object::DestroyImmediate(&disabler->GetSceneObject()); }
  // Looks at the renderer alone: a hidden side keeps its collider, so later passes can still hit
  // it.
  bool Shown(WallPartMono* part) const { return part->MR()->IsEnabled(); }
  // The camera south of the wall at `dyFromSide` above the sides, looking north through the wall.
  void Look(float dyFromSide, float x = 0) {
    // Camera and target share x and height, so the sight line is level and parallel to z. It runs
    // from z = -3 to 6 and crosses the wall at z = 2 as long as x lies between -2 and 2.
    disabler->GetTransform().SetPosition(Vector3(x, sideHeight + dyFromSide, -3));
    target->target = Vector3(x, sideHeight + dyFromSide, 6);
  }

  WallPtr wall;
  FixedTarget* target = nullptr;
  PlanWallsRaycastDisabler* disabler = nullptr;
  float sideHeight = 0;
};

TEST_F(WallsRaycastDisabler, SidesOnTheSightLineHideAndComeBackWhenItLeaves) {
  Look(0.5f);
  disabler->RaycastPass();
  WallPartMono* pos = wall->wallMono->PositivePart();
  WallPartMono* neg = wall->wallMono->NegativePart();
  EXPECT_FALSE(Shown(pos));
  EXPECT_FALSE(Shown(neg));
  // Both faces of the one wall are listed, so a pass collects each side along the line and does
  // not stop at the nearest hit.
  EXPECT_EQ(disabler->cachedColliders.Size(), 2u);
  disabler->RaycastPass();  // still hit although hidden: they stay hidden
  EXPECT_FALSE(Shown(pos));
  Look(0.5f, 5);  // the ray passes beside the wall
  disabler->RaycastPass();
  EXPECT_TRUE(Shown(pos));
  EXPECT_TRUE(Shown(neg));
  EXPECT_TRUE(disabler->cachedColliders.Empty());
}

TEST_F(WallsRaycastDisabler, OnlySidesWithinDyOfTheCameraHeightHide) {
  // The height limit is 1 in both directions and includes the limit itself: 1.0 above or below
  // hides the side, 1.5 leaves it shown.
  const struct {
    float dy;
    bool hidden;
  } cases[] = {{1.5f, false}, {1.0f, true}, {-1.0f, true}, {-1.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dy);
    // Undoes the hiding of the previous case, so that each case starts from visible sides and an
    // empty list.
    disabler->ActivateAllCachedRenderers();
    Look(c.dy);
    disabler->RaycastPass();
    EXPECT_EQ(Shown(wall->wallMono->PositivePart()), !c.hidden);
  }
}

TEST_F(WallsRaycastDisabler, PassesRunAtMostEveryDelayAndDisablingShowsEverything) {
  Look(0.5f);
  world.Step(0.02f);
  EXPECT_FALSE(Shown(wall->wallMono->PositivePart()));
  Look(0.5f, 5);
  world.Step(0.05f);  // within 0.1 s of the last pass
  EXPECT_FALSE(Shown(wall->wallMono->PositivePart()));
  // The two steps add up to 0.05 + 0.06 = 0.11 s since the last pass, just over the 0.1 s delay,
  // so a new pass runs and finds the line clear.
  world.Step(0.06f);
  EXPECT_TRUE(Shown(wall->wallMono->PositivePart()));

  Look(0.5f);
  disabler->RaycastPass();
  std::vector<bool> raised;
  disabler->onSetActive.Add([&](bool active) { raised.push_back(active); });
  disabler->SetActive(false);
  EXPECT_FALSE(disabler->IsEnabled());
  EXPECT_TRUE(Shown(wall->wallMono->PositivePart()));
  EXPECT_TRUE(disabler->cachedColliders.Empty());
  // Switches the disabler back on and raises true. From then on SetActive(false) is ignored, which
  // is why the recorded list ends at false, true.
  disabler->SetActivePermanently(true);
  disabler->SetActive(false);  // kept on, nothing raised
  EXPECT_TRUE(disabler->IsEnabled());
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  // The forced form overrides the permanent switch and does not raise onSetActive, so the count
  // stays at two.
  disabler->SetActiveForce(false);
  EXPECT_FALSE(disabler->IsEnabled());
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(WallsRaycastDisabler, ForceShowShowsAHiddenSideThatStaysListed) {
  Look(0.5f);
  disabler->RaycastPass();
  WallPartMono* pos = wall->wallMono->PositivePart();
  // Only the renderer changes; the collider stays in cachedColliders, so the list can hold a side
  // that is currently visible.
  disabler->ForceShow(pos->BC());
  EXPECT_TRUE(Shown(pos));
  EXPECT_EQ(disabler->cachedColliders.Size(), 2u);
  // Neither null nor the floor's collider belongs to a wall side. Nothing is expected afterwards:
  // the calls only have to return normally.
  disabler->ForceShow(nullptr);
  PlanWallsRaycastDisabler::SetActiveRenderersForCollider(area->floorsList[0]->floorCollider.Get(), false);
}

// A view host that keeps the binding and grid switches in plain fields, so a test can preset them
// and read back what the managers wrote.
class RecordingBindings : public IPlanViewHost {
 public:
  bool bindings = true;
  bool grid = false;
  std::vector<bool> gridCalls;
  bool PlanUIBindingsEnabled() const override { return bindings; }
  void SetPlanUIBindings(bool enable) override { bindings = enable; }
  bool HasGrid() const override { return true; }
  bool IsGridActive() const override { return grid; }
  void SetActiveGrid(bool active) override {
    grid = active;
    gridCalls.push_back(active);
  }
};

TEST(BindingManagerTest, WallBindingIsSuspendedAndResumedAroundTheStoredChoice) {
  engine::World world;
  RecordingBindings host;
  Provider<IPlanViewHost>::Set([&]() -> IPlanViewHost* { return &host; });
  auto* rooms = engine::SceneObject::Create("Room")->AddComponent<RoomManager>();
  auto* manager = engine::SceneObject::Create("Bindings")->AddComponent<BindingManager>();
  world.Step(0.02f);
  EXPECT_EQ(BindingManager::inst.Get(), manager);
  // Both choices start switched on, before any setter has been called.
  EXPECT_TRUE(manager->EnableWallBindingChoice());
  EXPECT_TRUE(manager->EnableObjectsBindingChoice());
  manager->DisableWallBinding();
  EXPECT_FALSE(host.bindings);
  manager->EnableWallBinding();
  EXPECT_TRUE(host.bindings);
  // The host was on just before this, so finding it off below shows that the stored choice reaches
  // the host and that EnableWallBinding cannot override it.
  manager->SetEnableWallBinding(false);
  manager->EnableWallBinding();  // the choice is off: stays off
  EXPECT_FALSE(host.bindings);

  // Object binding and room collisions move together: switching the setting off makes
  // DisableCollisions return true, and switching it on makes it false again.
  manager->SetEnableObjectsBinding(false);
  EXPECT_FALSE(rooms->objectsBindingSettings.enabled);
  EXPECT_TRUE(RoomManager::DisableCollisions());
  // The static call writes straight to the room's setting and leaves the stored choice alone, so
  // the two differ from here on: setting on, choice off.
  BindingManager::SetEnableObjectsBidning(true);  // whatever the choice
  EXPECT_TRUE(rooms->objectsBindingSettings.enabled);
  EXPECT_FALSE(RoomManager::DisableCollisions());
  EXPECT_FALSE(manager->EnableObjectsBindingChoice());
  // Destroying at once matters, since the next call must already find no instance. The setting
  // then keeps its last value, true.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  BindingManager::SetEnableObjectsBidning(false);  // no instance: nothing
  EXPECT_TRUE(rooms->objectsBindingSettings.enabled);
  // The provider's callback refers to the local host, so it is cleared before the host goes out of
  // scope.
  Provider<IPlanViewHost>::Set({});
}

class WhitePlane : public PlanManagerFixture {};

TEST_F(WhitePlane, TheGridAndGroundComeBackAsTheyWere) {
  RecordingBindings grid;
  Provider<IPlanViewHost>::Set([&]() -> IPlanViewHost* { return &grid; });
  manager->CreateRoom();
  auto* white = engine::SceneObject::Create("White")->AddComponent<WhitePlaneManager>();
  white->planManager = manager;
  // Ground on and grid off are chosen to differ, so a restore that simply switched both on or both
  // off would fail.
  manager->SetActiveGround(true);
  grid.grid = false;
  std::vector<bool> raised;
  // Subscribed after the ground was switched on, so only the white plane's changes are recorded.
  // The values follow the white plane, not the ground: true arrives for the call that turns the
  // ground off.
  manager->onActiveGround.Add([&](bool a) { raised.push_back(a); });
  white->SetActiveWhitePlane(true);
  EXPECT_TRUE(manager->WhitePlaneIsActive());
  EXPECT_FALSE(manager->GroundIsActive());
  EXPECT_FALSE(grid.grid);
  white->SetActiveWhitePlane(false);
  EXPECT_FALSE(manager->WhitePlaneIsActive());
  EXPECT_TRUE(manager->GroundIsActive());
  EXPECT_FALSE(grid.grid);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  // Hands the provider back to the fixture's host, because the callback set above refers to the
  // local grid.
  Provider<IPlanViewHost>::Set([this]() -> IPlanViewHost* { return &host; });
}

TEST(CreateNodePointTest, TheMarkerFollowsThePointerOnTheCanvasScale) {
  engine::World world;
  auto* canvasObject = engine::SceneObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  // Pointer positions are in screen pixels and anchored positions in canvas units, so a scale
  // factor of 2 halves them: (300, 120) becomes (150, 60).
  canvas->SetScaleFactor(2.0f);
  engine::SceneObject* markerObject = &engine::ui::CreateUIObject("Marker", &canvasObject->GetTransform());
  auto* marker = markerObject->AddComponent<CreateNodePoint>();
  marker->canvas = canvas;
  engine::InputDriver input;
  input.MoveMouse(engine::Vector2(300, 120));
  world.Step(0.02f);
  world.Step(0.02f);
  const engine::Vector2 at = markerObject->GetComponent<engine::ui::RectTransform>()->GetAnchoredPosition();
  EXPECT_FLOAT_EQ(at.x, 150);
  EXPECT_FLOAT_EQ(at.y, 60);
}

}  // namespace
}  // namespace plan_testing
