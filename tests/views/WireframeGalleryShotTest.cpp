// The estimate set's wireframe gallery shot: the user's screenshot taken in the line drawing with
// transparent fronts (left afterwards), or as it is when the outline is already on; the
// screenshot button's wireframe entry runs it. The estimate's sequence takes its edge-line
// picture from the screenshot component.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/MaterialsManager.h"
#include "tests/support/TempDir.h"
#include "views/EdgeLinePostEffect.h"
#include "views/Screenshot.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotController.h"
#include "views/ScreenshotGallery.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

// Notes whether the line drawing with transparent fronts was on when the screenshot was taken.
class WatchedMaterials : public MaterialsManager {
 public:
  // Once true it stays true, so a later hide with the drawing already off cannot erase what an
  // earlier one noted.
  bool transparentWhenLeft = false;
  void HideWireframeMode() override {
    // Read before the base call, because afterwards the mode may already be off and the flag would
    // miss it.
    transparentWhenLeft = transparentWhenLeft || IsWireframeWithTransparent();
    MaterialsManager::HideWireframeMode();
  }
};

class WireframeGalleryShot : public ::testing::Test {
 protected:
  WireframeGalleryShot() {
    // ADD_FAILURE records the error but does not leave the constructor, so the context is tested
    // again before the render system is built; without a context render stays null.
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(160, 120);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    // The gallery points into the test's own temporary folder, so GalleryFiles counts only what
    // this test wrote.
    ScreenshotGallery::SetFolder(dir / "Quenvale");
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    main = camObject->AddComponent<engine::Camera>();
    mainEffect = camObject->AddComponent<EdgeLinePostEffect>();
    // The effect starts disabled, which is the case where the wireframe shot has to switch the
    // drawing itself. The outline test enables it to reach the other case.
    mainEffect->SetEnabled(false);
    materials = engine::SceneObject::Create("Materials")->AddComponent<WatchedMaterials>();
    materials->mainCamera = main;
    materials->edgeLinePostEffect = mainEffect;
    engine::SceneObject* pictures = engine::SceneObject::Create("Screenshots");
    shots = pictures->AddComponent<ScreenshotManager>();
    maker = pictures->AddComponent<Screenshot>();
    controller = pictures->AddComponent<ScreenshotController>();
    controller->screenshotMaker = maker;
    world.StepFrames(1);
  }
  // The gallery folder and the dialog manager are reached through static calls and would carry
  // over to the next test. The body runs before the members are destroyed, so the world still
  // exists while the toasts are cleared.
  ~WireframeGalleryShot() override {
    ScreenshotGallery::SetFolder({});
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->ClearToasts();
  }
  std::size_t GalleryFiles() const {
    std::size_t n = 0;
    std::error_code ec;
    // With the error code overload a folder that does not exist gives an empty range, so the count
    // is 0 instead of an exception. Subfolders are not counted.
    for (const auto& e : fs::directory_iterator(dir / "Quenvale", ec)) n += e.is_regular_file() ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order: the render system goes before the world it was built
  // on, and the temporary folder goes last.
  testing_support::TempDir dir;
  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  engine::Camera* main = nullptr;
  EdgeLinePostEffect* mainEffect = nullptr;
  WatchedMaterials* materials = nullptr;
  ScreenshotManager* shots = nullptr;
  Screenshot* maker = nullptr;
  ScreenshotController* controller = nullptr;
};

TEST_F(WireframeGalleryShot, TheShotIsTakenInTheTransparentLineDrawingWhichIsLeftAfterwards) {
  controller->MakeWareframeScreenshot();
  // The drawing is on as soon as the call returns, before any frame is stepped; the capture and
  // the switch back come in the frames that follow.
  EXPECT_TRUE(materials->IsWireframeWithTransparent());
  EXPECT_TRUE(mainEffect->IsEnabled());
  world.StepFrames(10);
  EXPECT_EQ(GalleryFiles(), 1u);
  // The final state alone would not show that the drawing lasted until the switch back; the flag
  // noted inside HideWireframeMode does.
  EXPECT_TRUE(materials->transparentWhenLeft);
  EXPECT_FALSE(materials->_isActive);
  EXPECT_FALSE(mainEffect->IsEnabled());
}

TEST_F(WireframeGalleryShot, WithTheOutlineOnTheSceneStaysAsItIs) {
  mainEffect->SetEnabled(true);
  shots->MakeWareframeScreenshot();
  EXPECT_FALSE(materials->IsWireframeWithTransparent());
  world.StepFrames(10);
  EXPECT_EQ(GalleryFiles(), 1u);
  EXPECT_TRUE(mainEffect->IsEnabled());
  EXPECT_FALSE(materials->transparentWhenLeft);

  // Without the screenshot component nothing is taken and nothing switches.
  engine::Object::DestroyImmediate(maker);
  // With the effect disabled the shot would normally switch the drawing on, so the inactive
  // materials below show that the missing component stopped it.
  mainEffect->SetEnabled(false);
  shots->MakeWareframeScreenshot();
  EXPECT_FALSE(materials->_isActive);
  world.StepFrames(10);
  // The one file is still the one from the first half of the test.
  EXPECT_EQ(GalleryFiles(), 1u);
}

TEST_F(WireframeGalleryShot, TheEstimateSequenceTakesTheEdgeLinePictureFromTheScreenshotComponent) {
  engine::SceneObject::Create("Screenshot2D")->AddComponent<Screenshot2D>();
  world.StepFrames(1);
  // The sequence is a task spread over frames, so its slots are read only after enough frames have
  // been stepped.
  shots->StartTask(shots->GetScreenshot2D());
  world.StepFrames(15);
  const std::optional<ScreenshotManager::Bytes> edges = shots->GetScreenshotAtIndex(ScreenshotManager::kEdgeLineSlot);
  // An assertion that ends the test, since the next line dereferences the optional.
  ASSERT_TRUE(edges.has_value());
  EXPECT_FALSE(edges->empty());
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kCurrentViewSlot).has_value());
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kPlanSlot).has_value());
  EXPECT_FALSE(materials->_isActive);
  // The sequence must leave the materials with the camera and effect the fixture gave them, or
  // later wireframe calls would act on other objects.
  EXPECT_EQ(materials->mainCamera.Get(), main);
  EXPECT_EQ(materials->edgeLinePostEffect.Get(), mainEffect);
  EXPECT_EQ(GalleryFiles(), 0u);  // the edge-line picture goes to the estimate only
}

}  // namespace
