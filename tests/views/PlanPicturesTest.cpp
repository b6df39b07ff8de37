// Pictures of the plan: the floor from above on white through its own camera, the grid hidden
// and shown again, one shot at a time, the room picture fitted to the room, and the estimate's
// sequence filling the plan and current-view slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanManager.h"
#include "tests/support/LogCapture.h"
#include "views/GridManager.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
using Bytes = Screenshot2D::Bytes;
using engine::Vector3;

// The scene for plain pictures: a main camera, the plan, the grid and the two screenshot
// components. It sets up neither a materials manager nor a metrics display, so the shots here also
// have to work without them.
class PlanPictures : public ::testing::Test {
 protected:
  PlanPictures() {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    if (!context) ADD_FAILURE() << error;
    // A 4:3 screen. The framing numbers and the middle pixel (160, 120) used in the tests below
    // depend on this size.
    engine::RenderSystem::SetScreenSize(320, 240);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag(engine::kMainCameraTag);
    cam->AddComponent<engine::Camera>()->GetTransform().SetPosition({0, 10, -10});
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    grid = engine::SceneObject::Create("Grid")->AddComponent<GridManager>();
    shots2d = engine::SceneObject::Create("Screenshot2D")->AddComponent<Screenshot2D>();
    shots = engine::SceneObject::Create("Screenshots")->AddComponent<ScreenshotManager>();
    world.StepFrames(1);
  }
  void Frames(int n) { world.StepFrames(n); }
  // The starting 2 x 2 is replaced by the picture's own size. A failed load is recorded and the
  // image is still returned, because ASSERT cannot be used in a function that returns a value.
  static engine::Texture2D* Decode(const Bytes& png) {
    engine::Texture2D* image = engine::Texture2D::Create(2, 2);
    EXPECT_TRUE(image->LoadImage(png));
    return image;
  }

  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  testing_support::LogCapture log;
  PlanManager* plan = nullptr;
  GridManager* grid = nullptr;
  Screenshot2D* shots2d = nullptr;
  ScreenshotManager* shots = nullptr;
};

TEST_F(PlanPictures, TheFloorIsShotOnWhiteAtScreenSizeAndTheSceneIsPutBack) {
  plan->CreateRoom();
  Frames(1);
  Bytes first, second;
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& png) { first = png; }));
  // Started while the first shot is still running, so it has to queue. Both callbacks write to
  // different variables, which shows which shot has finished.
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& png) { second = png; }));
  EXPECT_TRUE(shots2d->IsBusy());
  EXPECT_FALSE(grid->IsActive());  // hidden while the first shot runs
  EXPECT_NE(world.FindObjectOfType<engine::Camera>(), nullptr);
  Frames(5);  // two frames before the line drawing, two after
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(second.empty());  // waits for the first
  Frames(6);
  ASSERT_FALSE(second.empty());
  EXPECT_FALSE(shots2d->IsBusy());
  EXPECT_TRUE(grid->IsActive());
  EXPECT_EQ(engine::SceneObject::Find("Screenshot2DCamera"), nullptr);
  engine::Texture2D* image = Decode(first);
  EXPECT_EQ(image->GetWidth(), 320);
  EXPECT_EQ(image->GetHeight(), 240);
  const engine::Color corner = image->GetPixel(1, 1);
  // White sums to 3, so 2.8 leaves room only for slight rounding or shading in the corner, which
  // lies outside the plan.
  EXPECT_GT(corner.r + corner.g + corner.b, 2.8f);  // white around the plan
  // The component keeps the bytes of the last finished shot only.
  EXPECT_EQ(shots2d->screenshotBytes, second);
}

TEST_F(PlanPictures, TheScreensControlsStayOutOfThePicture) {
  plan->CreateRoom();
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Toolbar", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  engine::SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  // Anchors from 0 to 1 with no extra size stretch the panel over the whole canvas, so it would
  // cover every pixel if the canvas were drawn.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 0, 0, 1));
  Frames(1);
  Bytes picture;
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& png) { picture = png; }));
  Frames(5);
  ASSERT_FALSE(picture.empty());
  const engine::Color corner = Decode(picture)->GetPixel(1, 1);
  // Green plus blue is 2 for white and 0 for the red panel, so 1.8 tells them apart.
  EXPECT_GT(corner.g + corner.b, 1.8f);  // white, not the red panel over the screen
}

TEST_F(PlanPictures, TheUiCameraIsDrawnFromTheShotCamerasPlaceAndPutBack) {
  // A red block on a layer that only the UI camera sees, in the middle of the room picture.
  constexpr int kLayer = 20;
  // Clears bit 20 and leaves the other layers visible. The first picture below shows that the
  // shot's camera leaves this layer out too.
  engine::Camera::GetMain()->SetCullingMask(~(1 << kLayer));
  engine::SceneObject* block = engine::Primitive::Create(engine::PrimitiveType::Cube);
  // The block is centred on the origin, as the room's bounds are, so the middle pixel of the room
  // picture falls on it.
  block->GetTransform().SetLocalScale({2, 0.2f, 2});
  engine::Material* red = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
  red->SetColor(engine::Color(1, 0, 0, 1));
  block->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(red);
  block->SetLayer(kLayer);
  const engine::Bounds room(Vector3::Zero(), Vector3(4, 2, 3));
  // Takes a room picture and returns its middle pixel. It is called before and after the UI camera
  // is set, so both shots are the same apart from that. If no picture came, it returns a default
  // colour instead of decoding nothing.
  auto centre = [&] {
    Bytes picture;
    shots2d->StartTask(shots2d->GetScreenshotOfOneRoom2D([&](const Bytes& png, const std::string&) { picture = png; },
                                                         room, "Room"));
    Frames(5);
    EXPECT_FALSE(picture.empty());
    return picture.empty() ? engine::Color() : Decode(picture)->GetPixel(160, 120);
  };
  // Green alone decides: it is 1 for the white background and 0 for the block.
  EXPECT_GT(centre().g, 0.9f);  // white: the shot camera does not see the layer

  engine::SceneObject* uiObject = engine::SceneObject::Create("UICamera");
  auto* ui = uiObject->AddComponent<engine::Camera>();
  // Disabled, it does not draw by itself, so the block can get into the picture only when the shot
  // draws this camera.
  ui->SetEnabled(false);
  // Clears depth but keeps the colours, so the block is laid over the picture already drawn
  // instead of wiping it.
  ui->SetClearFlags(engine::CameraClearFlags::Depth);
  ui->SetCullingMask(1 << kLayer);
  // Far from where the shot is taken and left in perspective, so the last two checks would notice
  // a pose or projection that was not put back.
  uiObject->GetTransform().SetPosition({5, 5, 5});
  shots2d->uiCamera = ui;
  const engine::Color withUi = centre();
  EXPECT_GT(withUi.r, 0.9f);
  EXPECT_LT(withUi.g, 0.1f);
  EXPECT_EQ(uiObject->GetTransform().GetPosition(), Vector3(5, 5, 5));
  EXPECT_FALSE(ui->GetOrthographic());
}

TEST_F(PlanPictures, AFloorWithoutRoomsIsFramedAsASmallBoxAtItsOrigin) {
  const engine::Bounds none = Screenshot2D::SelectedFloorRoomsBounds();  // no plan area yet
  EXPECT_EQ(none.size(), Vector3::Zero());
  engine::Camera* cam = shots2d->CreateFramedCamera(none, Vector3::Down(), 5, true);
  EXPECT_TRUE(cam->GetOrthographic());
  // The orthographic size is half the view's height. The 1.5 box needs 1.5 / 2 = 0.75 for its
  // height but only 0.75 / (4 / 3) = 0.5625 for its width, so the height decides.
  EXPECT_NEAR(cam->GetOrthographicSize(), 0.75f, 1e-4f);  // the 1.5 box, higher than wide on a 4:3 screen
  EXPECT_NEAR(cam->GetTransform().GetForward().y, -1, 1e-4f);
  EXPECT_GT(cam->GetTransform().GetPosition().y, 5);
  // This camera was made by a direct call and not by a shot task, so the test removes it itself.
  engine::Object::DestroyImmediate(&cam->GetSceneObject());
}

TEST_F(PlanPictures, TheRoomPictureIsFittedToTheRoomAndKeptUnderItsName) {
  engine::SceneObject* room = engine::SceneObject::Create("Гостиная");
  bool shot = false;
  shots2d->StartTask(shots2d->GetScreenshotOfOneRoom2D(
      [&](const Bytes& png, const std::string& name) { shot = !png.empty() && name == "Room"; },
      engine::Bounds(Vector3(0, 1, 0), Vector3(12, 2, 6)), "Room"));
  engine::Camera* cam = engine::SceneObject::Find("Screenshot2DCamera")->GetComponent<engine::Camera>();
  // Half of 12 m plus a margin of 0.5 m is 6.5, and divided by 4 / 3 it gives 4.875. The room's
  // depth of 6 m needs less, so the width decides.
  EXPECT_NEAR(cam->GetOrthographicSize(), 6.5f / (320.0f / 240.0f), 1e-3f);  // 12 m wide plus margins
  // The bounds are centred at height 1 and 2 m high, so their top is at 2 and the camera's height
  // counts from there.
  EXPECT_NEAR(cam->GetTransform().GetPosition().y, 2 + Screenshot2D::kRoomShotHeight, 1e-4f);
  Frames(5);
  EXPECT_TRUE(shot);

  shots->StartTask(shots->GetScreenshotOfOneRoom2D(room));
  Frames(6);
  // Stored from an object whose name starts with a capital and found in lower case, so the lookup
  // must not depend on case, for Cyrillic letters too.
  EXPECT_TRUE(shots->GetRoomScreenshotByName("гостиная").has_value());
}

TEST_F(PlanPictures, TheEstimateSequenceTakesTheCurrentViewAndThePlan) {
  plan->CreateRoom();
  Frames(1);
  shots->StartTask(shots->GetScreenshot2D());
  Frames(7);
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kPlanSlot).has_value());
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kCurrentViewSlot).has_value());
  EXPECT_EQ(shots->Slots().front().key, 0);

  // Two saved views marked for the estimate are asked again instead.
  int asked = 0;
  auto sub = shots->onUpdateScreenshots.Subscribe([&] { ++asked; });
  // From here on the sequence sees two saved views. The event must come once for the whole
  // request, not once for each view.
  shots->savedViewsInEstimate = [] { return 2; };
  shots->StartTask(shots->GetScreenshot2D());
  Frames(5);
  EXPECT_EQ(asked, 1);
}

TEST_F(PlanPictures, TheCameraSetUpsForSceneControls) {
  engine::Camera* main = engine::Camera::GetMain();
  // Rotation, projection and far plane are set to values that the helpers do not produce by
  // themselves, so what is taken from the main camera can be told from a default.
  main->GetTransform().SetRotation(engine::Quaternion::Euler(30, 45, 0));
  main->SetOrthographic(false);
  main->SetFarClipPlane(80);
  engine::SceneObject* object = engine::SceneObject::Create("Extra");
  auto* cam = object->AddComponent<engine::Camera>();

  Screenshot2D::SetDefaultPosition(*cam);
  EXPECT_EQ(cam->GetTransform().GetPosition(), Vector3(0, 10, 0));
  EXPECT_NEAR(cam->GetTransform().GetForward().y, -1, 1e-4f);
  EXPECT_TRUE(cam->GetOrthographic());
  EXPECT_EQ(cam->GetOrthographicSize(), 4);
  EXPECT_EQ(cam->GetFarClipPlane(), 500);

  // Switched off first, to show that copying switches the object on.
  object->SetActive(false);
  Screenshot2D::CopyCamerasComponents(*cam, *main);
  EXPECT_TRUE(object->ActiveSelf());
  // The extra camera becomes a child of the main one with the same pose, so it moves along with it
  // until it is returned.
  EXPECT_EQ(cam->GetTransform().GetParent(), &main->GetTransform());
  EXPECT_LT(Vector3::Distance(cam->GetTransform().GetPosition(), main->GetTransform().GetPosition()), 1e-4f);
  EXPECT_LT(engine::Quaternion::Angle(cam->GetTransform().GetRotation(), main->GetTransform().GetRotation()), 0.01f);
  // Copying sets its own size of 5 in place of the 4 from the default position.
  EXPECT_EQ(cam->GetOrthographicSize(), 5);

  // Returning switches the object off and takes over the main camera's projection and far plane:
  // perspective again, and 80 instead of the 500 set above.
  Screenshot2D::ReturnCameraComponents(*cam, *main);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(cam->GetOrthographic());
  EXPECT_EQ(cam->GetFarClipPlane(), 80);
}

TEST_F(PlanPictures, TheTestShotAndTheSequenceWithItsCallback) {
  plan->CreateRoom();
  Frames(1);
  // Takes no callback, so the result can only be read from screenshotBytes.
  shots2d->TestFloorScreenshot();
  Frames(5);
  EXPECT_FALSE(shots2d->screenshotBytes.empty());
  int called = 0;
  // Counts its calls, so a second call would be noticed, and checks inside that the plan picture
  // is already stored when it runs.
  shots->GetScreenshot2DStartCoroutine([&] {
    ++called;
    EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kPlanSlot).has_value());
  });
  // Three frames are too few for the sequence, which shows that the callback is not called at the
  // start; after eight in all it has run once.
  Frames(3);
  EXPECT_EQ(called, 0);  // waits for the sequence
  Frames(5);
  EXPECT_EQ(called, 1);
  // Without a callback the sequence must still run to its end and leave the shot component free.
  shots->GetScreenshot2DStartCoroutine(nullptr);
  Frames(8);
  EXPECT_FALSE(shots2d->IsBusy());
}

}  // namespace
