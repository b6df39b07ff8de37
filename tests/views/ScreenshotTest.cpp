// Screenshots: the icon shot through its own short-lived camera that copies the lens, the
// current view of a camera itself, the edge-line shot, the user's screenshot to the gallery
// folder or a file, the file name, the gallery's refusal, the panel's sizes and the button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "materials/MaterialsManager.h"
#include "views/EdgeLinePostEffect.h"
#include "views/Screenshot.h"
#include "views/ScreenshotController.h"
#include "views/ScreenshotGallery.h"
#include "views/ScreenshotManager.h"
#include "views/ScreenshotPanel.h"

namespace {

using namespace DuduverudIzeriv;
using Bytes = Screenshot::Bytes;
using engine::Vector3;
namespace fs = std::filesystem;

// Stands in for the post effects service and writes down its calls in order; it changes no camera,
// so the tests can tell which calls a shot made and how often.
class RecordingEffects : public IScreenshotPostEffects {
 public:
  std::vector<std::string> calls;
  void CopyPostEffects(engine::Camera& to, const engine::Camera&, bool highQuality) override {
    // The entry names the target camera, so a test can tell a copy to the short-lived camera,
    // \"Copy ScreenshotCamera high\", from any other.
    calls.push_back(std::string("Copy ") + to.GetSceneObject().GetName() + (highQuality ? " high" : ""));
  }
  void OnScreenshotBegin() override { calls.push_back("Begin"); }
  void OnScreenshotEnd() override { calls.push_back("End"); }
  void ApplyHighQualityProfile(engine::Camera&) override { calls.push_back("High"); }
  void ApplyWorkingProfile(engine::Camera&) override { calls.push_back("Working"); }
  int Count(const std::string& call) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of equal entries; a partial match
    // does not count.
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

// Sets up a headless world with a main camera on a plain red background, a recording effects
// service and a gallery in a temporary folder. Shots that run as tasks need frames stepped by the
// test before their results can be checked.
class Screenshots : public ::testing::Test {
 protected:
  Screenshots() {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    // A failure reported in the constructor does not stop the test body, so the tests that draw
    // check the render pointer themselves and skip when it is null.
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(320, 240);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    Provider<IScreenshotPostEffects>::Set([this]() -> IScreenshotPostEffects* { return &effects; });
    // Sends the gallery into this test's own folder, so that file counts start at zero.
    ScreenshotGallery::SetFolder(dir / "Quenvale");
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    main = camObject->AddComponent<engine::Camera>();
    main->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Pure red is what IsBackground looks for: a red pixel means nothing was drawn there.
    main->SetBackgroundColor(engine::Color(1, 0, 0, 1));
    // Five units back along z, which leaves the origin free for a test to place something in view.
    camObject->GetTransform().SetPosition({0, 0, -5});
    shots = engine::SceneObject::Create("Screenshot")->AddComponent<Screenshot>();
    // One frame passes so that the components are started before a test uses them.
    world.StepFrames(1);
  }
  ~Screenshots() override {
    // The provider's function returns a pointer to a member of this fixture, so it has to go
    // before the member does. The gallery folder and the toasts also outlive a test and are reset
    // here.
    Provider<IScreenshotPostEffects>::Set(nullptr);
    ScreenshotGallery::SetFolder({});
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->ClearToasts();
  }
  static std::unique_ptr<engine::Texture2D> Decode(const Bytes& png) {
    // The starting size does not matter, as loading the picture gives the texture the picture's
    // own size; the tests read width and height from it.
    auto image = std::make_unique<engine::Texture2D>(2, 2);
    EXPECT_TRUE(image->LoadImage(png));
    return image;
  }
  // Leaves a tenth of tolerance per channel, so small colour changes on the way through drawing
  // and PNG do not matter.
  static bool IsBackground(const engine::Color& c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
  std::vector<fs::path> GalleryFiles() const {
    std::vector<fs::path> files;
    // With the error code a folder that does not exist yet yields an empty list and no exception,
    // which is what the tests for an empty gallery rely on.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir / "Quenvale", ec)) files.push_back(e.path());
    return files;
  }
  // Gives an empty string both when there is no dialog manager and when no toast is shown.
  std::string Toast() const {
    const auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs && dialogs->CurrentToast() ? dialogs->CurrentToast()->text : std::string();
  }
  bool HasObject(const std::string& name) const {
    for (engine::SceneObject* go : world.AllObjects())
      if (go->GetName() == name) return true;
    return false;
  }

  testing_support::TempDir dir;
  engine::World world;
  engine::GraphicsContext* context = nullptr;
  // Declared after the world it refers to, so that it is destroyed first.
  std::unique_ptr<engine::RenderSystem> render;
  testing_support::LogCapture log;
  RecordingEffects effects;
  engine::Camera* main = nullptr;
  Screenshot* shots = nullptr;
};

TEST_F(Screenshots, TheIconShotIsAPngOfItsSizeThroughACameraThatLivesOnlyDuringTheCall) {
  if (!render) GTEST_SKIP();
  const Bytes png = Screenshot::GetScreenshot(*main, 256, 256);
  ASSERT_FALSE(png.empty());
  const auto image = Decode(png);
  EXPECT_EQ(image->GetWidth(), 256);
  EXPECT_EQ(image->GetHeight(), 256);
  // The middle pixel of a 256 by 256 picture, with nothing in the scene to cover it.
  EXPECT_TRUE(IsBackground(image->GetPixel(128, 128)));  // the copied background colour
  EXPECT_FALSE(HasObject("ScreenshotCamera"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Create camera"));
  // Post-processing is copied only above 512 pixels on a side.
  struct Case { int w, h; bool copied; };
  // The limit is exclusive and one side is enough: 512 x 512 gets no copy, while 513 x 1 does.
  for (const Case& c : {Case{512, 512, false}, Case{513, 1, true}, Case{1024, 1024, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // Cleared for each case, so the count belongs to this one shot.
    effects.calls.clear();
    EXPECT_FALSE(Screenshot::GetScreenshot(*main, c.w, c.h).empty());
    EXPECT_EQ(effects.Count("Copy ScreenshotCamera high"), c.copied ? 1 : 0);
  }
  // A side of zero gives empty bytes.
  EXPECT_TRUE(Screenshot::GetScreenshot(*main, 0, 256).empty());
}

TEST_F(Screenshots, TheIconShotFramesAnOrthographicViewWithTheCamerasOwnSize) {
  if (!render) GTEST_SKIP();
  engine::SceneObject* cube = engine::Primitive::Create(engine::PrimitiveType::Cube);
  cube->GetTransform().SetLocalScale({2, 2, 2});
  main->SetOrthographic(true);
  main->SetOrthographicSize(0.5f);  // the cube fills the whole view
  const auto narrow = Decode(Screenshot::GetScreenshot(*main, 64, 64));
  // Pixel (1, 1) lies next to a corner, so it shows the cube only if the cube reaches the edge of
  // the view. A shot that ignored the camera's orthographic size would give the same answer for
  // both sizes and fail one of the two checks.
  EXPECT_FALSE(IsBackground(narrow->GetPixel(1, 1)));
  main->SetOrthographicSize(10);  // the cube is a small square in the middle
  const auto wide = Decode(Screenshot::GetScreenshot(*main, 64, 64));
  EXPECT_TRUE(IsBackground(wide->GetPixel(1, 1)));
}

TEST_F(Screenshots, CopyingACameraTakesItsPoseLensAndDrawingSettings) {
  engine::SceneObject* go = engine::SceneObject::Create("copy");
  auto* copy = go->AddComponent<engine::Camera>();
  main->GetTransform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(10, 20, 0));
  main->SetFieldOfView(35);
  main->SetOrthographicSize(3);
  main->SetNearClipPlane(0.05f);
  main->SetFarClipPlane(250);
  main->SetCullingMask(0x0F);
  main->SetDepth(4);
  // The target comes first and the source second.
  Screenshot::CopyCamera(*copy, *main);
  EXPECT_NEAR((copy->GetTransform().GetPosition() - Vector3(1, 2, 3)).Magnitude(), 0, 1e-5f);
  EXPECT_FLOAT_EQ(copy->GetFieldOfView(), 35);
  EXPECT_FLOAT_EQ(copy->GetOrthographicSize(), 3);
  EXPECT_FLOAT_EQ(copy->GetNearClipPlane(), 0.05f);
  EXPECT_FLOAT_EQ(copy->GetFarClipPlane(), 250);
  EXPECT_EQ(copy->GetCullingMask(), 0x0F);
  EXPECT_FLOAT_EQ(copy->GetDepth(), 4);
  // This setting comes from the fixture's constructor, so it too must have been copied.
  EXPECT_EQ(copy->GetClearFlags(), engine::CameraClearFlags::SolidColor);
}

TEST_F(Screenshots, TheCurrentViewShotDrawsTheCameraItselfBetweenTheServicesBeginAndEnd) {
  if (!render) GTEST_SKIP();
  const Bytes png = Screenshot::GetScrenshotData(*main, 100, 50);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(Decode(png)->GetWidth(), 100);
  // The whole list is compared, so a copy of effects or a change of profile during this shot would
  // fail the test as well as a wrong order.
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"Begin", "End"}));
}

TEST_F(Screenshots, TheEdgeLineShotUsesItsOwnCameraForTheLinesAndPutsTheMainOneBack) {
  if (!render) GTEST_SKIP();
  auto* mainEffect = main->GetSceneObject().AddComponent<EdgeLinePostEffect>();
  auto* materials = engine::SceneObject::Create("Materials")->AddComponent<MaterialsManager>();
  // The materials manager points to the main camera and its effect; the shot replaces both for a
  // while and has to restore both.
  materials->mainCamera = main;
  materials->edgeLinePostEffect = mainEffect;
  // The callback writes here by reference, so the variable has to live until the frames below have
  // run.
  Bytes got;
  shots->StartTask(shots->CreateWireframeScreen([&](const Bytes& png) { got = png; }));
  // No frame has been stepped yet: the task runs up to its first wait as soon as it is started,
  // and by then its camera exists.
  EXPECT_TRUE(HasObject("Camera"));
  ASSERT_TRUE(materials->mainCamera.Exists());
  EXPECT_EQ(materials->mainCamera->GetSceneObject().GetName(), "Camera");  // the lines follow the shot
  // Enough frames for the task to deliver its picture, remove its camera and put the references
  // back.
  world.StepFrames(3);
  EXPECT_FALSE(got.empty());
  EXPECT_FALSE(HasObject("Camera"));
  EXPECT_EQ(materials->mainCamera.Get(), main);
  EXPECT_EQ(materials->edgeLinePostEffect.Get(), mainEffect);
  EXPECT_TRUE(GalleryFiles().empty());  // handed to the callback only
}

TEST_F(Screenshots, TheUsersScreenshotGoesToTheGalleryOrToTheGivenFileOnly) {
  if (!render) GTEST_SKIP();
  // Turned off first, so that the later count of one profile change can only come from the second
  // shot.
  shots->useHightQualityProfile = false;
  shots->SaveScreen();
  world.StepFrames(3);
  ASSERT_EQ(GalleryFiles().size(), 1u);
  EXPECT_EQ(GalleryFiles()[0].extension(), ".png");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix;
  // the rest of the name is left open.
  EXPECT_EQ(GalleryFiles()[0].filename().string().rfind("Screenshot ", 0), 0u);
  EXPECT_EQ(Toast(), ScreenshotGallery::kSavedToast);
  EXPECT_EQ(effects.Count("High"), 0);

  const fs::path file = dir / "shot.png";
  // The file already exists with other content, so the shot has to overwrite it.
  ASSERT_TRUE(engine::WriteTextFile(file, "old"));
  shots->useHightQualityProfile = true;
  shots->StartTask(shots->ScreeAndSave(file.string()));
  world.StepFrames(3);
  // Still the one file from the first shot: a given path replaces the gallery and is not an extra
  // copy.
  EXPECT_EQ(GalleryFiles().size(), 1u);
  const std::optional<std::string> written = engine::ReadFile(file);
  ASSERT_TRUE(written.has_value());
  // A PNG begins with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(written->substr(1, 3), "PNG");  // replaced by the picture
  // The high profile is applied once and the working one follows once, so the camera does not stay
  // in high quality.
  EXPECT_EQ(effects.Count("High"), 1);
  EXPECT_EQ(effects.Count("Working"), 1);
}

TEST_F(Screenshots, WithTheEdgeLineEffectOnTheGalleryGetsTheLinePictureAndTheProfileIsPutBack) {
  if (!render) GTEST_SKIP();
  // The effect on the main camera is what sends the shot down the edge-line path.
  main->GetSceneObject().AddComponent<EdgeLinePostEffect>();
  shots->useHightQualityProfile = true;
  shots->SaveScreen();
  world.StepFrames(5);
  EXPECT_EQ(GalleryFiles().size(), 1u);
  // High quality is asked for, but the line picture does not apply that profile; the working
  // profile is still set once at the end.
  EXPECT_EQ(effects.Count("High"), 0);
  EXPECT_EQ(effects.Count("Working"), 1);
}

TEST_F(Screenshots, TheEstimateSetGetsItsEdgeLineShotFromTheScreenshotComponent) {
  if (!render) GTEST_SKIP();
  auto* estimate = engine::SceneObject::Create("Estimate")->AddComponent<ScreenshotManager>();
  auto* second = engine::SceneObject::Create("Screenshot 2")->AddComponent<Screenshot>();
  // After this frame the manager holds the edge-line function, which is checked before it is
  // called.
  world.StepFrames(1);
  ASSERT_TRUE(estimate->edgeLineShot);
  Bytes got;
  // The function only returns the task; it still has to be started on a component, here the second
  // one.
  second->StartTask(estimate->edgeLineShot([&](const Bytes& png) { got = png; }));
  world.StepFrames(3);
  EXPECT_FALSE(got.empty());
}

TEST_F(Screenshots, AGalleryThatRefusesTheFileIsToldAndNothingIsWritten) {
  // A plain file under the album's name means that no folder can be made there, so the save fails
  // without any special rights. Nothing is drawn in this test, so it needs no render system.
  ASSERT_TRUE(engine::WriteTextFile(dir / "blocked", "a file where the album should be"));
  ScreenshotGallery::SetFolder(dir / "blocked");
  EXPECT_FALSE(ScreenshotGallery::Save({1, 2, 3}, ""));
  EXPECT_EQ(Toast(), ScreenshotGallery::kRefusedToast);
  // Empty picture data is refused as well, whatever the title.
  EXPECT_FALSE(ScreenshotGallery::Save({}, "empty"));
}

TEST_F(Screenshots, SavedImagesKeepToTheAlbumAndNeverReplaceAnother) {
  // The name tries to climb out of the album; the saved file must still lie directly in it.
  EXPECT_TRUE(ImageSaver::SaveImage("../../render 7", {1, 2, 3}));
  const fs::path first = ScreenshotGallery::LastSaved();
  EXPECT_EQ(first.parent_path(), dir / "Quenvale");
  EXPECT_EQ(first.extension(), ".png");
  // The same name again gets a different path, so the first picture is kept.
  EXPECT_TRUE(ImageSaver::SaveImage("../../render 7", {4, 5}));
  EXPECT_NE(ScreenshotGallery::LastSaved(), first);
  // A name that already ends in .png does not get a second extension.
  EXPECT_TRUE(ImageSaver::SaveImage("panorama.png", {6}));
  EXPECT_EQ(ScreenshotGallery::LastSaved().filename(), "panorama.png");
  // Three saves, three files: none of them replaced another.
  EXPECT_EQ(GalleryFiles().size(), 3u);
}

TEST_F(Screenshots, TheFileNameTakesTheRootTheReferenceSizeAndTheDate) {
  shots->bg = {1280, 720};
  // Judging by the four names, the first argument adds the date and the second the reference size,
  // taken from bg as width x height.
  EXPECT_EQ(shots->Name(false, false), "ScreenShot.png");
  EXPECT_EQ(shots->Name(false, true), "1280x720ScreenShot.png");
  const std::string dated = shots->Name(true, true);
  // Only the fixed part before the date and the extension after it are checked, so the test does
  // not depend on the clock.
  EXPECT_EQ(dated.rfind("1280x720ScreenShot_", 0), 0u);
  EXPECT_EQ(dated.substr(dated.size() - 4), ".png");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "ScreenShot.png"));
}

TEST_F(Screenshots, ThePanelTakesItsSizeByTheRenderOffer) {
  // Both values run in one test, so the panel has to show the sub-panel as well as hide it.
  for (bool render : {false, true}) {
    SCOPED_TRACE(render);
    engine::SceneObject* go = engine::SceneObject::Create("ScreenshotPanel");
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    auto* panel = go->AddComponent<ScreenshotPanel>();
    engine::SceneObject* sub = engine::SceneObject::Create("Octane");
    panel->octaneRenderPanel = sub;
    // The size is set only on request; the frame below is where the panel applies it.
    panel->updateSize = true;
    panel->enabledOctaneRender = render;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 462.2f);
    // The render offer makes the panel taller, 359.2 against 262, while the width stays the same.
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, render ? 359.2f : 262.0f);
    EXPECT_EQ(sub->ActiveSelf(), render);
    EXPECT_EQ(panel->GetPanelName(), "");
    EXPECT_EQ(panel->GetRectTransform(), rect);
  }
}

TEST_F(Screenshots, TheButtonTogglesThePanelInThreeDAndSavesAtOnceInTwoD) {
  if (!render) GTEST_SKIP();
  auto* controller = engine::SceneObject::Create("Controller")->AddComponent<ScreenshotController>();
  auto* panel = engine::SceneObject::Create("Panel")->AddComponent<ScreenshotPanel>();
  engine::SceneObject* content = engine::SceneObject::Create("Content");
  panel->panel = content;
  controller->screenshotMaker = shots;
  controller->screenshotPanel = panel;
  // Without this the panel would not be free to toggle.
  controller->alwaysShowPanel = false;
  // The view mode is static and shared by the whole program, so it is set before the clicks and
  // not taken as found.
  PlanManager::currentViewMode = PlanViewMode::_3D;
  controller->OnClickScreenshotButton();
  // The content starts out active, so the first click hides it and the second shows it again.
  EXPECT_FALSE(content->ActiveSelf());
  controller->OnClickScreenshotButton();
  EXPECT_TRUE(content->ActiveSelf());
  // In 3D the button only works the panel; no picture is saved.
  EXPECT_TRUE(GalleryFiles().empty());

  PlanManager::currentViewMode = PlanViewMode::_2D;
  // Set to true on purpose: the click in 2D has to turn it off itself before it saves, which is
  // why no high profile is counted below.
  shots->useHightQualityProfile = true;
  controller->OnClickScreenshotButton();
  EXPECT_FALSE(shots->useHightQualityProfile);
  world.StepFrames(3);
  EXPECT_EQ(GalleryFiles().size(), 1u);
  EXPECT_EQ(effects.Count("High"), 0);
}

}  // namespace
