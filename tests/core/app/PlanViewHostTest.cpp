/*
 * Drives PlanViewHost inside small worlds and checks what its calls do to the components standing
 * around it. The tests create the host first and its partners later, so a call made early must
 * pass quietly and the same call must reach the partner once it exists. Effects are read from
 * counting subclasses, from an event subscription or from the partner's own flags. Each test has
 * its own world, but the outline state is static and has to be reset by hand.
 */
#include <gtest/gtest.h>

#include "core/app/PlanViewHost.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/IPlanViewHost.h"
#include "ui/panels/ContextMenuManager.h"
#include "materials/lighting/SkyBoxLoader.h"
#include "views/FPSModeSwitcher.h"
#include "views/metrics/MetricsManger.h"
#include "views/OutlineHighlightManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

// Overrides the hide call to count it, so the test sees the host reach the menu through its base
// class.
class CountingContextMenu : public ContextMenuManager {
 public:
  int hidden = 0;
  void HideContextMenu() override { ++hidden; }
};

class CountingCamera : public RoomCamera {
 public:
  int resets = 0;
  void ResetCamera() override { ++resets; }
};

TEST(PlanViewHost, ServesThePlanWhileItLives) {
  engine::World world;
  auto* host = SceneObject::Create("Host")->AddComponent<PlanViewHost>();
  ASSERT_EQ(Provider<IPlanViewHost>::Get(), host);
  // No room camera yet: no position, and the camera calls do nothing.
  EXPECT_FALSE(host->RoomCameraPosition().has_value());
  host->ResetCamera();
  auto* camera = SceneObject::Create("Camera")->AddComponent<CountingCamera>();
  camera->GetTransform().SetPosition(Vector3(1, 7, -3));
  ASSERT_TRUE(host->RoomCameraPosition().has_value());
  EXPECT_EQ(*host->RoomCameraPosition(), Vector3(1, 7, -3));
  host->ResetCamera();
  host->SetRoomCameraEnabled(false);
  // One, not two: the reset made before the camera existed is not kept for later. The host also
  // has to find a camera that was added after it.
  EXPECT_EQ(camera->resets, 1);
  EXPECT_FALSE(camera->IsEnabled());
  auto* menu = SceneObject::Create("Menu")->AddComponent<CountingContextMenu>();
  host->HideContextMenu();
  EXPECT_EQ(menu->hidden, 1);
  // The provider must be empty directly after this call, as no frame is stepped in between. The
  // host pointer dangles from here on and is not used again.
  engine::Object::DestroyImmediate(&host->GetSceneObject());
  EXPECT_EQ(Provider<IPlanViewHost>::Get(), nullptr);
}

TEST(PlanViewHost, ThePlanViewsSwitchTheOutlines) {
  engine::World world;
  // The outline state is static and outlives the world, so it is cleared before the test and again
  // at its end; otherwise a 2D switch here could leave outlines off for other tests.
  OutlineHighlightManager::ResetState();
  auto* host = SceneObject::Create("Host")->AddComponent<PlanViewHost>();
  SceneObject* sofa = SceneObject::Create("sofa");
  // The sofa was created without an Outline, so the component read below is there only because of
  // this call.
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{sofa});
  host->SetOutlinesMode(PlanViewMode::_2D);
  EXPECT_FALSE(OutlineHighlightManager::enabled);
  EXPECT_FALSE(sofa->GetComponent<Outline>()->IsEnabled());
  // The sofa is not passed to ShowOutline again, so the switch to 3D itself must turn its existing
  // outline back on.
  host->SetOutlinesMode(PlanViewMode::_3D);
  EXPECT_TRUE(OutlineHighlightManager::enabled);
  EXPECT_TRUE(sofa->GetComponent<Outline>()->IsEnabled());
  OutlineHighlightManager::ResetState();
}

}  // namespace

namespace {

TEST(PlanViewHost, LeavingThe3dViewEndsTheFirstPersonWalk) {
  engine::World world;
  auto* own = SceneObject::Create("Host")->AddComponent<PlanViewHost>();
  own->DisableFPSMode();  // no switcher: nothing
  SceneObject* figure = SceneObject::Create("Player");
  auto* controller = figure->AddComponent<CharacterController>();
  auto* fps = SceneObject::Create("FPS")->AddComponent<FPSModeSwitcher>();
  fps->character = controller;
  world.Step(0.02f);
  fps->EnableFPSMode();
  // Guards the test's meaning: without a running walk, the checks after DisableFPSMode would prove
  // nothing about ending one.
  ASSERT_TRUE(fps->IsFPSMode());
  own->DisableFPSMode();
  EXPECT_FALSE(fps->IsFPSMode());
  EXPECT_FALSE(figure->ActiveSelf());
}

}  // namespace

namespace {

TEST(PlanViewHost, TheViewSwitchReachesTheMetricsAndTheLightsFlag) {
  engine::World world;
  auto* host = SceneObject::Create("Host")->AddComponent<PlanViewHost>();
  // Nothing of the screen exists yet: each call does nothing.
  host->UpdateMetricsMode(PlanViewMode::_3D);
  host->SetGIActive(true);
  host->HideWallPanel();
  host->HideRightPanel();
  host->CloseProjectsWindow();
  host->ResetMainCatalog();
  // Unlike the calls above, this one leaves something to read back without any screen: the host
  // itself reports the flag.
  host->SetPlanUIBindings(false);
  EXPECT_FALSE(host->PlanUIBindingsEnabled());

  auto* metrics = SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  std::vector<PlanViewMode> told;
  // Modes are stored in order of arrival, so the comparison checks values and sequence together.
  // The 3D call made before this component existed must not show up, which leaves exactly 3D, then
  // 2D.
  auto sub = metrics->UpdateModeEvent.Subscribe([&](MetricsManger*, PlanViewMode mode) { told.push_back(mode); });
  host->UpdateMetricsMode(PlanViewMode::_3D);
  host->UpdateMetricsMode(PlanViewMode::_2D);
  EXPECT_EQ(told, (std::vector<PlanViewMode>{PlanViewMode::_3D, PlanViewMode::_2D}));

  auto* gi = SceneObject::Create("GI")->AddComponent<GlobalIlluminationManager>();
  host->SetGIActive(true);
  EXPECT_TRUE(gi->_activeGi);
  host->SetGIActive(false);
  EXPECT_FALSE(gi->_activeGi);
}

}  // namespace
