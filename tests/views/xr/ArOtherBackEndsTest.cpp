// The Vuforia and Wikitude back ends: the marker scene, the position slider, restoring the
// furniture, and the permission retries that end without an alert.

#include "engine/render/MeshRenderer.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/xr/ArFixture.h"

namespace ar_testing {
namespace {

using testing_support::ExpectNear;

// Counts the calls, so a test can tell one call from several or from none.
class FakeBottom : public engine::Component, public IBottomPanelSlot {
 public:
  int hides = 0, toggles = 0;
  void HideCurrentPanel() override { ++hides; }
  void ShowHide() override { ++toggles; }
};

// Adds the marker back end beside the ARCore one, reusing the sofa, room and menu of the base
// fixture.
class Vuforia : public ArTest {
 protected:
  Vuforia() {
    vuforia = SceneObject::Create("Vuforia")->AddComponent<VuforiaProjectController>();
    vuforia->imageTarget = SceneObject::Create("Target");
    // Well away from the sofa's own place at (2, 0, 3), so standing on the marker cannot be
    // confused with not having moved.
    vuforia->imageTarget->GetTransform().SetPosition({10, 0, 0});
    vuforia->groundPlaneModeObj = SceneObject::Create("GroundPlane");
    vuforia->arImageTargetMode = SceneObject::Create("ImageTarget");
    vuforia->groundPlaneModeObj->SetActive(false);
    vuforia->arImageTargetMode->SetActive(false);
    // Chooses groundPlaneModeObj over arImageTargetMode. Both start inactive, so the test sees
    // which one gets switched on.
    vuforia->groundPlaneMode = true;
    vuforia->mainRoot = SceneObject::Create("MainRoot");
    vuforia->mainRoot->SetActive(false);
    vuforia->mainCamera = SceneObject::Create("Main")->AddComponent<engine::Camera>();
    bottom = SceneObject::Create("Bottom")->AddComponent<FakeBottom>();
    SceneObject* part = SceneObject::Create("Door");
    part->GetTransform().SetParent(&furniture->GetTransform());
    hidden = part->AddComponent<engine::MeshRenderer>();
    // Disabled before AR begins, and its object is inactive as well. Hiding must still find this
    // renderer below the sofa and enable it, so the parts come back shown and not as they were.
    hidden->SetEnabled(false);
    part->SetActive(false);
  }
  VuforiaProjectController* vuforia = nullptr;
  FakeBottom* bottom = nullptr;
  engine::MeshRenderer* hidden = nullptr;
};

TEST_F(Vuforia, TheFurnitureStandsOnTheMarkerAndComesBackWithItsPartsShown) {
  vuforia->Show();
  EXPECT_FALSE(vuforia->mainCamera->GetSceneObject().ActiveSelf());
  // The fixture assigns no AR camera, so Show has to provide one.
  ASSERT_TRUE(vuforia->arCamera.Exists());
  EXPECT_TRUE(vuforia->IsActive());
  vuforia->SetARObject(furniture, {2, 1, 1});
  EXPECT_TRUE(vuforia->groundPlaneModeObj->ActiveSelf());
  EXPECT_FALSE(vuforia->arImageTargetMode->ActiveSelf());
  EXPECT_EQ(furniture->GetTransform().GetParent(), &vuforia->imageTarget->GetTransform());
  // The marker is at x = 10 and the box is 1 high, so the sofa's centre is raised by 0.5 to rest
  // on it.
  ExpectNear(furniture->GetTransform().GetPosition(), {10, 0.5f, 0});
  EXPECT_TRUE(menu->shown);
  EXPECT_EQ(bottom->hides, 1);

  vuforia->Hide();
  EXPECT_FALSE(vuforia->IsActive());
  EXPECT_TRUE(vuforia->mainCamera->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(vuforia->mainRoot->ActiveSelf());
  EXPECT_FALSE(vuforia->groundPlaneModeObj->ActiveSelf());
  EXPECT_EQ(furniture->GetTransform().GetParent(), &room->GetTransform());
  ExpectNear(furniture->GetTransform().GetPosition(), {2, 0, 3});
  EXPECT_TRUE(hidden->IsEnabled());
  EXPECT_FALSE(vuforia->currentObject.Exists());
  EXPECT_FALSE(menu->shown);
  EXPECT_EQ(bottom->toggles, 1);
}

// Each axis keeps its own offset, and the slider writes to the axis chosen last. The menu gets the
// values, while the sofa stays where the marker put it.
TEST_F(Vuforia, TheSliderOffsetsChangeTheShownValueButNotThePlace) {
  vuforia->Show();
  vuforia->SetARObject(furniture, {2, 1, 1});
  const Vector3 placed = furniture->GetTransform().GetPosition();
  vuforia->SetCurrentObjectLocalPosition(0.7f);  // no axis chosen yet
  EXPECT_EQ(vuforia->positionOffset, Vector3::Zero());
  vuforia->SetCurrentPositionUpdater("Y");
  // The fake's slider starts at -1, so 0 proves that choosing an axis sends its stored offset to
  // the menu.
  EXPECT_EQ(menu->slider, 0.0f);
  vuforia->SetCurrentObjectLocalPosition(0.3f);
  EXPECT_EQ(vuforia->positionOffset.y, 0.3f);
  EXPECT_EQ(menu->currentY, 0.3f);
  vuforia->SetCurrentPositionUpdater("W");  // ignored: the slider still sets Y
  vuforia->SetCurrentObjectLocalPosition(0.4f);
  EXPECT_EQ(vuforia->positionOffset.y, 0.4f);
  vuforia->SetCurrentPositionUpdater("X");
  vuforia->SetCurrentObjectLocalPosition(0.2f);
  EXPECT_EQ(vuforia->positionOffset, Vector3(0.2f, 0.4f, 0));
  vuforia->SetCurrentPositionUpdater("Y");
  // Going back to Y brings its 0.4 back, untouched by the 0.2 set on X in between.
  EXPECT_EQ(menu->slider, 0.4f);
  ExpectNear(furniture->GetTransform().GetPosition(), placed);
}

TEST_F(ArTest, WikitudeOpensItsSceneOrReportsARefusedCameraWithoutAnAlert) {
  auto* wikitude = SceneObject::Create("Wikitude")->AddComponent<WikitudeProjectController>();
  // Placed under the AR mode object, whose component hosts the permission retries.
  wikitude->GetTransform().SetParent(&mode->GetTransform());
  wikitude->arScene = SceneObject::Create("WikitudeScene");
  wikitude->arScene->SetActive(false);
  wikitude->mainCamera = SceneObject::Create("Main")->AddComponent<engine::Camera>();
  wikitude->Show();
  EXPECT_TRUE(wikitude->IsActive());
  EXPECT_TRUE(menu->shown);
  EXPECT_FALSE(wikitude->mainCamera->GetSceneObject().ActiveSelf());

  // Closed by hand, so the second Show begins with the scene shut and IsActive at the end can only
  // be true if that Show opened it.
  wikitude->arScene->SetActive(false);
  permissions.granted = false;
  int errors = 0;
  wikitude->OnErrorLaunch().Add([&] { ++errors; });
  wikitude->Show();
  Seconds(10.1f);
  // Fits one request at once and one for each of the ten full seconds: 1 + 10 = 11. The error is
  // not raised with the last request but within the second that follows, so a late grant still has
  // time to count.
  EXPECT_EQ(permissions.requests, 11);
  EXPECT_EQ(errors, 0);
  Seconds(1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(wikitude->LaunchCount(), 0);
  EXPECT_EQ(Alert(), nullptr);
  EXPECT_FALSE(wikitude->IsActive());
}

}  // namespace
}  // namespace ar_testing
