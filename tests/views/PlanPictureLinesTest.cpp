// The plan pictures' line drawing: the shot camera's own edge-line effect standing in for the
// main camera's in the materials manager, the line drawing for 2D dimensions with the rooms'
// dimensions on the floor picture only, everything put back afterwards and after failures, and
// the estimate's edge-line picture taken in the line drawing with transparent fronts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Provider.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/IMetricsDisplay.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "plan/WallPartMono.h"
#include "tests/support/LogCapture.h"
#include "views/EdgeLinePostEffect.h"
#include "views/GridManager.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
using Bytes = Screenshot2D::Bytes;
using engine::Vector3;

// Writes each call down in order as text, with the flags as digits: ShowAllMetrics(true, false,
// false) becomes "all 100". Comparing the whole list therefore checks the order and the absence of
// other calls as well.
struct RecordingMetrics : IMetricsDisplay {
  std::vector<std::string> calls;
  // Good only for comparing addresses: the shot's camera is removed when the shot ends, before the
  // tests look at this.
  const engine::Camera* lookedFrom = nullptr;
  void ShowAllMetrics(bool a, bool b, bool c) override {
    calls.push_back("all " + std::to_string(a) + std::to_string(b) + std::to_string(c));
  }
  void UpdateRoomsMetrics(bool inner, bool objects) override {
    calls.push_back("rooms " + std::to_string(inner) + std::to_string(objects));
  }
  void UpdateLookRoomsMetrics(const engine::Camera* cam) override {
    calls.push_back("look");
    lookedFrom = cam;
  }
};

// Fails when the line drawing for 2D dimensions is switched on.
class FailingMaterials : public MaterialsManager {
 public:
  // Throws before the base class has changed anything, so the mode stays off. Switching off goes
  // through as usual, which lets the shot's clean-up run.
  void ShowWireframeModeFor2dMetricks(bool show, bool update3d) override {
    if (show) throw std::runtime_error("no line materials");
    MaterialsManager::ShowWireframeModeFor2dMetricks(show, update3d);
  }
};

// A scene with all that a line-drawn plan picture touches: a main camera with its edge-line
// effect, the materials manager pointing at both, the plan, the grid and the two screenshot
// components. Tests start a shot as a task, step frames and then call ExpectPutBack, which
// compares the scene with what the constructor set up.
class PlanPictureLines : public ::testing::Test {
 protected:
  // The materials manager has to be chosen while the scene is built, so a derived fixture passes
  // the choice up through this argument.
  explicit PlanPictureLines(bool failing = false) {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    // ASSERT macros return from the function and cannot be used in a constructor, so the failure
    // is only recorded and render stays null.
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(160, 120);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);
    // The provider hands out a member of this fixture through a captured this, so the destructor
    // must clear it before the fixture is gone.
    Provider<IMetricsDisplay>::Set([this]() -> IMetricsDisplay* { return &metrics; });
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    main = camObject->AddComponent<engine::Camera>();
    main->GetTransform().SetPosition({0, 10, -10});
    mainEffect = camObject->AddComponent<EdgeLinePostEffect>();
    // Not white, so a shot effect with a white background cannot have got it by plain copying.
    mainEffect->BGColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
    engine::SceneObject* materialsObject = engine::SceneObject::Create("MaterialsManager");
    materials = failing ? materialsObject->AddComponent<FailingMaterials>() : materialsObject->AddComponent<MaterialsManager>();
    materials->mainCamera = main;
    materials->edgeLinePostEffect = mainEffect;
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    grid = engine::SceneObject::Create("Grid")->AddComponent<GridManager>();
    shots2d = engine::SceneObject::Create("Screenshot2D")->AddComponent<Screenshot2D>();
    shots = engine::SceneObject::Create("Screenshots")->AddComponent<ScreenshotManager>();
    world.StepFrames(1);
  }
  ~PlanPictureLines() override { Provider<IMetricsDisplay>::Set(nullptr); }
  void Frames(int n) { world.StepFrames(n); }
  // The scene is as it was before the shot.
  void ExpectPutBack() {
    // References are compared by address: the very camera and effect set in the constructor must
    // be back, not equal ones.
    EXPECT_EQ(materials->mainCamera.Get(), main);
    EXPECT_EQ(materials->edgeLinePostEffect.Get(), mainEffect);
    EXPECT_FALSE(materials->IsWireframeFor2dMetricks());
    EXPECT_FALSE(materials->_isActive);
    EXPECT_FALSE(shots2d->IsBusy());
    EXPECT_TRUE(grid->IsActive());
    EXPECT_EQ(engine::SceneObject::Find("Screenshot2DCamera"), nullptr);
  }

  // Declared before render, which is built on it: members are destroyed in reverse order, so the
  // render system goes first.
  engine::World world;
  engine::GraphicsContext* context = nullptr;
  std::unique_ptr<engine::RenderSystem> render;
  testing_support::LogCapture log;
  RecordingMetrics metrics;
  // These pointers refer to components on scene objects; the fixture does not delete them.
  engine::Camera* main = nullptr;
  EdgeLinePostEffect* mainEffect = nullptr;
  MaterialsManager* materials = nullptr;
  PlanManager* plan = nullptr;
  GridManager* grid = nullptr;
  Screenshot2D* shots2d = nullptr;
  ScreenshotManager* shots = nullptr;
};

class FailingLines : public PlanPictureLines {
 protected:
  FailingLines() : PlanPictureLines(true) {}
};

TEST_F(PlanPictureLines, TheFloorShotDrawsLinesThroughItsOwnCameraAndPutsTheReferencesBack) {
  plan->CreateRoom();
  Frames(1);
  Bytes picture;
  // The task runs up to its first wait inside StartTask, which is why the shot's camera can be
  // looked up below without stepping a frame.
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& png) { picture = png; }));
  engine::SceneObject* shotObject = engine::SceneObject::Find("Screenshot2DCamera");
  // ASSERT rather than EXPECT, as the pointer is used right after.
  ASSERT_NE(shotObject, nullptr);
  auto* shotEffect = shotObject->GetComponent<EdgeLinePostEffect>();
  ASSERT_NE(shotEffect, nullptr);
  // Set from the main camera's effect, then as a printed plan: dark lines over the scene's own
  // colours on white, drawn through the shot's camera.
  EXPECT_EQ(shotEffect->SILineEnable, mainEffect->SILineEnable);
  EXPECT_EQ(shotEffect->BGColor, engine::Color::White());
  EXPECT_TRUE(shotEffect->AugmentSceneColor);
  EXPECT_LT(shotEffect->SILineColor.r, 0.2f);
  EXPECT_LT(shotEffect->CRLineColor.r, 0.2f);
  EXPECT_EQ(shotEffect->Cam(), shotObject->GetComponent<engine::Camera>());
  // The references are swapped before the first wait, so for the whole time the line drawing is
  // on, the manager works on the shot's camera and effect.
  EXPECT_EQ(materials->mainCamera.Get(), shotObject->GetComponent<engine::Camera>());
  EXPECT_EQ(materials->edgeLinePostEffect.Get(), shotEffect);
  EXPECT_FALSE(materials->IsWireframeFor2dMetricks());  // two frames first
  Frames(2);
  EXPECT_TRUE(materials->IsWireframeFor2dMetricks());
  EXPECT_TRUE(shotEffect->IsEnabled());
  // At this point the dimensions are set up but the picture is not yet taken: "rooms 01" is
  // UpdateRoomsMetrics(false, true).
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 100", "rooms 01"}));
  EXPECT_TRUE(picture.empty());
  Frames(3);
  EXPECT_FALSE(picture.empty());
  // "look" turns the rooms' dimensions towards the camera that takes the picture, and "all 001" is
  // the closing call that leaves the plan's dimensions.
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 100", "rooms 01", "look", "all 001"}));
  EXPECT_NE(metrics.lookedFrom, main);
  ExpectPutBack();
  EXPECT_TRUE(mainEffect->IsEnabled());  // the main camera's effect is left alone
}

TEST_F(PlanPictureLines, WallAndRoomShotsDrawLinesWithoutTheRoomsDimensions) {
  engine::SceneObject* wall = engine::SceneObject::Create("Wall");
  // Adding !png.empty() counts only callbacks that got a picture, so 2 means that both shots
  // delivered one.
  int shotsTaken = 0;
  shots2d->StartTask(shots2d->GetWllScreenshot([&](const Bytes& png) { shotsTaken += !png.empty(); }, wall, Vector3::Forward()));
  // Five frames finish the wall shot before the room shot starts, so the calls of the two cannot
  // mix.
  Frames(5);
  shots2d->StartTask(shots2d->GetScreenshotOfOneRoom2D(
      [&](const Bytes& png, const std::string&) { shotsTaken += !png.empty(); },
      engine::Bounds(Vector3::Zero(), Vector3(4, 2, 3)), "Room"));
  Frames(5);
  EXPECT_EQ(shotsTaken, 2);
  // Each shot leaves one opening and one closing call. A "rooms" or "look" entry would mean that
  // the floor picture's dimensions had been drawn here too.
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 100", "all 001", "all 100", "all 001"}));
  ExpectPutBack();
}

TEST_F(FailingLines, AFailedSwitchStillTakesThePictureAndRestoresTheReferences) {
  plan->CreateRoom();
  Frames(1);
  Bytes picture;
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& png) { picture = png; }));
  // The switch comes after two frames and throws there. The main effect must be back already at
  // this point, with the picture still to be taken.
  Frames(2);
  EXPECT_EQ(materials->edgeLinePostEffect.Get(), mainEffect);  // set back at once
  Frames(3);
  EXPECT_FALSE(picture.empty());
  // The exception ends up in the log and does not stop the task, so the picture above still
  // arrives.
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "no line materials"));
  ExpectPutBack();
}

TEST_F(PlanPictureLines, AFailingCallbackStillLeavesTheLineDrawingAndRestores) {
  engine::SceneObject* wall = engine::SceneObject::Create("Wall");
  // The callback is foreign code that may throw. The shot has to keep its bytes, leave the line
  // drawing and free itself for the next one all the same.
  shots2d->StartTask(shots2d->GetWllScreenshot([](const Bytes&) { throw std::runtime_error("caller failed"); }, wall,
                                               Vector3::Forward()));
  Frames(5);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "caller failed"));
  EXPECT_FALSE(shots2d->screenshotBytes.empty());
  ExpectPutBack();
  // The next shot runs normally.
  bool again = false;
  // Goes through the same component again: a busy mark left by the failed callback would keep this
  // shot from running.
  shots2d->StartTask(shots2d->GetWllScreenshot([&](const Bytes& png) { again = !png.empty(); }, wall, Vector3::Forward()));
  Frames(5);
  EXPECT_TRUE(again);
}

TEST_F(PlanPictureLines, TheEstimateSequenceTakesTheEdgeLinePictureInTheTransparentLineDrawing) {
  plan->CreateRoom();
  Frames(1);
  materials->ShowWireframeMode(true, true);  // left before the current view is taken
  bool transparentDuringShot = false, outlineDuringShot = false;
  // The lambda is a coroutine: done is taken by value and so lives in the coroutine's frame across
  // the wait, but the captures are reached through the lambda object, which must outlive the task.
  shots->edgeLineShot = [&](std::function<void(const Bytes&)> done) -> engine::Task {
    // Read before the wait, when the shot is asked for, because the modes are switched off again
    // by the end of the sequence.
    transparentDuringShot = materials->IsWireframeWithTransparent();
    outlineDuringShot = materials->IsOutlineEnabled();
    co_await engine::NextFrame();
    // A few marker bytes, which are only compared later and never decoded.
    done(Bytes{0x89, 'P', 'N', 'G', 2});
  };
  shots->StartTask(shots->GetScreenshot2D());
  Frames(9);
  EXPECT_TRUE(transparentDuringShot);
  EXPECT_TRUE(outlineDuringShot);
  EXPECT_EQ(shots->GetScreenshotAtIndex(ScreenshotManager::kEdgeLineSlot), (Bytes{0x89, 'P', 'N', 'G', 2}));
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kPlanSlot).has_value());
  EXPECT_TRUE(shots->GetScreenshotAtIndex(ScreenshotManager::kCurrentViewSlot).has_value());
  std::vector<int> keys;
  for (const ScreenshotManager::Entry& e : shots->Slots()) keys.push_back(e.key);
  // The slots are listed by rising key with no key twice, whatever order the pictures were taken
  // in.
  EXPECT_EQ(keys, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(materials->_isActive);
  EXPECT_FALSE(materials->IsWireframeWithTransparent());
  EXPECT_FALSE(mainEffect->IsEnabled());  // the line drawing switched the scene's effect off again
}

// The runs of dark pixels (every channel below 110) along one row of the picture, as
// {first column, width}.
std::vector<std::pair<int, int>> DarkRuns(const engine::Texture2D& image, int row) {
  // A run is open while its first column plus its width equals the current column. With {19, 3}
  // covering columns 19 to 21, a dark pixel at 22 makes it {19, 4}, and one at 24 starts {24, 1}.
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < image.GetWidth(); ++x) {
    // Pixels lie row after row: row 150, column 20 of a picture 400 wide is at 150 * 400 + 20 =
    // 60020.
    const engine::Color32 c = image.GetPixels32()[static_cast<std::size_t>(row) * image.GetWidth() + x];
    // The brightest channel decides, so a strong single colour such as pure red counts as light
    // and only near-black greys pass.
    if (std::max({c.r, c.g, c.b}) >= 110) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == x)
      ++runs.back().second;
    else
      runs.emplace_back(x, 1);
  }
  return runs;
}

TEST_F(PlanPictureLines, TheFloorShotFillsTheWallsSolidAndDarkAndGivesTheirLooksBack) {
  // Larger than the fixture's screen, so that a wall is wide enough to measure: about 9 pixels at
  // a height of 300 against 3 at 120.
  engine::RenderSystem::SetScreenSize(400, 300);
  // The line drawing's near-white surfaces, as the program sets them.
  engine::Material* paper = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
  paper->SetName("UnlitWireframe");
  // 0.96 is about 245 of 255, far above the limit of 110, so a wall left in this material would
  // not show up as a dark run.
  paper->SetColor(engine::Color(0.96f, 0.96f, 0.96f, 1));
  materials->unlitMaterial = paper;
  plan->CreateRoom();
  Frames(1);
  struct Look {
    engine::MeshRenderer* renderer;
    // A copy of the list of pointers, which stays as it was when the shot changes the renderer's
    // own list.
    std::vector<engine::Material*> materials;
    bool enabled;
  };
  std::vector<Look> before;
  for (WallPartMono* side : world.FindObjectsOfType<WallPartMono>())
    if (engine::MeshRenderer* r = side->MR()) before.push_back({r, r->GetSharedMaterials(), r->IsEnabled()});
  // Must stop the test if it fails, as front() on an empty vector is undefined.
  ASSERT_EQ(before.size(), 8u);  // two sides of four walls
  before.front().renderer->SetEnabled(false);  // a wall the view hides still stands on the plan
  // The record follows the change, so the last check expects this wall to be hidden again after
  // the shot has drawn it.
  before.front().enabled = false;
  Bytes png;
  shots2d->StartTask(shots2d->GetCurrentFloorScreenshot([&](const Bytes& b) { png = b; }));
  Frames(5);
  ASSERT_FALSE(png.empty());
  // The size given here does not matter: loading the picture replaces it, as the checks below
  // show.
  engine::Texture2D image(2, 2);
  ASSERT_TRUE(image.LoadImage(png));
  EXPECT_EQ(image.GetWidth(), 400);  // the screen's size
  EXPECT_EQ(image.GetHeight(), 300);
  // Across the middle: the two side walls, each one solid dark band, the light floor between.
  const int middle = image.GetHeight() / 2;
  const std::vector<std::pair<int, int>> runs = DarkRuns(image, middle);
  // Exactly two runs means that each wall is filled through: a light gap between its two sides
  // would split a band and give more.
  ASSERT_EQ(runs.size(), 2u) << "dark runs across the middle row";
  // A 0.2 m wall in a view 6.5 m high: 0.2 * 300 / 6.5 is 9.2, cut to 9. The check allows 2 pixels
  // less for the edges.
  const int wallPixels = static_cast<int>(0.2f * static_cast<float>(image.GetHeight()) / 6.5f);
  for (const auto& [x, w] : runs) EXPECT_GE(w, wallPixels - 2) << "a wall band from column " << x;
  const engine::Color floor = image.GetPixel(image.GetWidth() / 2, middle);
  EXPECT_GT(std::min({floor.r, floor.g, floor.b}), 0.8f);
  // Each wall side has its own materials and switch again.
  for (const Look& look : before) {
    // Compares pointers, so the renderer must hold the same material objects again, not copies
    // that look alike.
    EXPECT_EQ(look.renderer->GetSharedMaterials(), look.materials);
    EXPECT_EQ(look.renderer->IsEnabled(), look.enabled);
  }
  ExpectPutBack();
}

}  // namespace
