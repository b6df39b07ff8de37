// A device's badge in the plan picture: the picture's UI camera pass places the scene's badges for
// the picture's own camera (through the hook the smart home sets on the picture maker) and draws
// them over the plan; the next frame puts them back in front of the main camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorView.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "views/Screenshot2D.h"

namespace DuduverudIzeriv {
namespace {

using Bytes = Screenshot2D::Bytes;
using engine::Vector3;

class BadgesInPlanPicture : public ::testing::Test {
 protected:
  BadgesInPlanPicture() {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(320, 240);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag(engine::kMainCameraTag);
    main = eye->AddComponent<engine::Camera>();
    eye->GetTransform().SetPosition({0, 3, -6});
    eye->GetTransform().LookAt(Vector3::Zero());

    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto dimmer = std::make_unique<SensorModel::ControlSensor>();
    dimmer->name = "Диммер";
    dimmer->lookId = kLookControl;
    registry->controlSensors.push_back(std::move(dimmer));
    manager = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    manager->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*manager, *engine::SceneObject::Create("Templates"));
    SensorsViewManager::SetActiveSensorsUI(true);

    // The picture maker with its UI camera, as the program makes them.
    shots = engine::SceneObject::Create("Screenshots")->AddComponent<Screenshot2D>();
    engine::SceneObject* uiObject = engine::SceneObject::Create("UICamera");
    auto* ui = uiObject->AddComponent<engine::Camera>();
    ui->SetEnabled(false);
    ui->SetClearFlags(engine::CameraClearFlags::Depth);
    const int layer = engine::LayerMask::NameToLayer("UI");
    ui->SetCullingMask(layer >= 0 ? 1 << layer : 0);
    shots->uiCamera = ui;
    world.StepFrames(1);
  }
  ~BadgesInPlanPicture() override { Screenshot2D::placeWorldUI = nullptr; }

  // A red badge over the origin, where the floor picture of a plan without rooms looks.
  SensorView& RedBadge() {
    SensorController* c = manager->CreateSensorView("Диммер", &engine::SceneObject::Create("Lamp")->GetTransform(), nullptr);
    EXPECT_NE(c, nullptr);
    SensorView& view = *c->View();
    view.SetBackgroundColor(engine::Color(1, 0, 0, 1));
    world.StepFrames(2);
    return view;
  }
  // The floor picture's pixels near its middle that are red (the badge's disk).
  int RedAroundTheMiddle() {
    Bytes picture;
    shots->StartTask(shots->GetCurrentFloorScreenshot([&](const Bytes& png) { picture = png; }));
    world.StepFrames(6);
    EXPECT_FALSE(picture.empty());
    if (picture.empty()) return -1;
    engine::Texture2D* image = engine::Texture2D::Create(2, 2);
    EXPECT_TRUE(image->LoadImage(picture));
    int red = 0;
    for (int y = 100; y < 140; ++y)
      for (int x = 140; x < 180; ++x) {
        const engine::Color c = image->GetPixel(x, y);
        red += c.r > 0.8f && c.g < 0.3f && c.b < 0.3f;
      }
    const engine::Color corner = image->GetPixel(2, 2);
    EXPECT_GT(corner.r + corner.g + corner.b, 2.8f) << "white around the plan";
    return red;
  }

  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  engine::Camera* main = nullptr;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* manager = nullptr;
  Screenshot2D* shots = nullptr;
};

TEST_F(BadgesInPlanPicture, TheBadgesArePlacedForThePicturesCameraAndDrawnOverThePlan) {
  if (!render) GTEST_SKIP() << "no renderer";
  SensorView& badge = RedBadge();
  // In the main view the badge floats in front of the camera, far from its anchor.
  const Vector3 rested = badge.GetTransform().GetPosition();
  ASSERT_GT(rested.Magnitude(), 1);

  Screenshot2D::placeWorldUI = &SensorsViewManager::PlaceForCamera;
  // Seen from above at the plan's scale: a disk of about 13 pixels across lies on the anchor.
  const int red = RedAroundTheMiddle();
  EXPECT_GT(red, 40) << "the badge's disk in the picture";
  EXPECT_LT(red, 400);
  // The next frame puts it back for the main camera.
  world.StepFrames(1);
  EXPECT_LT((badge.GetTransform().GetPosition() - rested).Magnitude(), 1e-3f);
}

TEST_F(BadgesInPlanPicture, WithoutTheHookTheBadgesStayOutOfThePicture) {
  if (!render) GTEST_SKIP() << "no renderer";
  RedBadge();
  EXPECT_EQ(RedAroundTheMiddle(), 0);
}

}  // namespace
}  // namespace DuduverudIzeriv
