/*
 * Tests the taking and keeping of wall pictures, from the store on its own to a complete run with
 * a headless renderer. A run switches the colour marks on, has ScreenshotFromWall photograph each
 * wall, stores the pictures in ScreenshotFromWallManager under the room's name and the wall's
 * index, switches the marks off and fills the house plan view. The fixture wires these parts by
 * hand and steps frames until new tiles appear. Pictures are judged by the colour of their centre
 * pixel, which tells the walls apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/ScreenshotFromWallManager.h"
#include "core/base/Provider.h"
#include "prices/model/IRoomWallPictures.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/HousePlanView.h"
#include "views/MetricsController.h"
#include "core/shell/ScreenshotFromWall.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;
using Bytes = std::vector<std::uint8_t>;

TEST(WallScreenshotStore, RoomNamesAreMatchedUpToTheFirstUnderscoreIgnoringCase) {
  engine::World world;
  testing_support::LogCapture log;
  auto* manager = SceneObject::Create("Walls")->AddComponent<ScreenshotFromWallManager>();
  // Each picture is a single byte, so a result below shows directly which of the calls it came
  // from.
  manager->AddScreenshot("гостиная_0", {1});
  manager->AddScreenshot("Кухня_0", {2});
  manager->AddScreenshot("гостиная_1", {3});
  manager->AddScreenshot("гостиная2_0", {4});
  manager->AddScreenshot("гостиная_0", {5});  // replaced in place

  struct Case {
    const char* key;
    // Expected pictures stand in the order they were stored. "ГОСТИНАЯ" finds гостиная_0, holding
    // the later {5}, and гостиная_1, but not гостиная2_0, because the whole part before the
    // underscore has to be equal.
    std::vector<Bytes> expected;
  } cases[] = {
      {"ГОСТИНАЯ", {{5}, {3}}},
      {"кухня", {{2}}},
      {"Гостиная2", {{4}}},
      {"гостиная_0", {}},  // only the part before "_" is compared
      {"Спальня", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(manager->GetScreenshots(c.key), c.expected);
  }
  // Five calls but four keys: the second гостиная_0 replaced the bytes and kept its place at index
  // 0.
  EXPECT_EQ(manager->screenshotDictionary.size(), 4u);
  EXPECT_EQ(manager->screenshotDictionary[0].first, "гостиная_0");
  EXPECT_TRUE(log.Has(LogType::Log, "Кухня/ГОСТИНАЯ"));
}

// Records when the colour marks go on and off, by how many pictures were stored then.
class RecordingMaterials : public MaterialsManager {
 public:
  std::vector<std::string> calls;
  void ShowColorMetrics() override {
    // "show@0" therefore means that the marks went on before a picture was stored. The base method
    // is still called, so the marks really change and colorMetricsIsActive can be checked.
    calls.push_back("show@" + std::to_string(ScreenshotFromWallManager::inst()->screenshotDictionary.size()));
    MaterialsManager::ShowColorMetrics();
  }
  void HideColorMetrics() override {
    calls.push_back("hide@" + std::to_string(ScreenshotFromWallManager::inst()->screenshotDictionary.size()));
    MaterialsManager::HideColorMetrics();
  }
};

// Provides a room with a red and a blue wall, a room without walls, and the objects a run passes
// through. The rooms are given to the photographer directly, so no plan is needed.
class WallScreenshots : public ::testing::Test {
 protected:
  WallScreenshots() {
    std::string error;
    context = engine::GraphicsContext::SharedHeadless(&error);
    // The failure is recorded without leaving the constructor, and the tests that draw stop at
    // their own ASSERT on `context`.
    if (!context) ADD_FAILURE() << error;
    engine::RenderSystem::SetScreenSize(640, 480);
    if (context) render = std::make_unique<engine::RenderSystem>(world, *context);

    SceneObject* cameraObject = SceneObject::Create("RoomCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // With a black background, a picture that misses its wall has a black centre and fails the
    // colour checks.
    camera->SetBackgroundColor({0, 0, 0, 1});
    cameraObject->GetTransform().SetPosition({0, 10, -20});

    // Two walls of one room facing each other across x, coloured red and blue.
    room = SceneObject::Create("Гостиная");
    walls.push_back(MakeWall({-2, 1.5f, 0}, 90, {1, 0, 0, 1}));
    walls.push_back(MakeWall({2, 1.5f, 0}, -90, {0, 0, 1, 1}));
    // A room without walls must add no pictures and must not stop the run.
    SceneObject* emptyRoom = SceneObject::Create("Пустая");

    materials = SceneObject::Create("Materials")->AddComponent<RecordingMaterials>();
    metrics = SceneObject::Create("Metrics")->AddComponent<MetricsController>();
    metrics->allMetricsShowen = true;  // the run hides them all
    shots = SceneObject::Create("Screenshots")->AddComponent<ScreenshotManager>();
    // The view's first tile needs a floor plan picture, so one is stored at index 0 beforehand.
    shots->SetScreenshotAtIndex(0, FloorPng());
    photographer = SceneObject::Create("Photographer")->AddComponent<ScreenshotFromWall>();
    photographer->roomCamera = camera;
    ScreenshotFromWall::Room full{room, {walls[0], walls[1]}};
    ScreenshotFromWall::Room none{emptyRoom, {}};
    photographer->floors = {{{full, none}}};
    SceneObject* viewObject = SceneObject::Create("HousePlan");
    view = viewObject->AddComponent<HousePlanView>();
    // Starts inactive, so the test can see that the run opens it.
    viewObject->SetActive(false);
    manager = SceneObject::Create("Walls")->AddComponent<ScreenshotFromWallManager>();
    manager->housePlanView = view;
    manager->screenshotFromWall = photographer;
    world.Step(0.02f);
  }
  // The screen size isn't part of the world, so it is set again for the tests that follow.
  ~WallScreenshots() override { engine::Camera::SetScreenSize(1920, 1080); }

  // A wall part whose right direction points into the room.
  SceneObject* MakeWall(engine::Vector3 position, float yaw, engine::Color color) {
    SceneObject* wall = engine::Primitive::Create(engine::PrimitiveType::Cube);
    wall->GetTransform().SetPosition(position);
    wall->GetTransform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    wall->GetTransform().SetLocalScale({0.2f, 3, 4});
    // An unlit shader gives the plain colour whatever the lighting, which lets a pixel be compared
    // with it. Each wall has its own material, so a test can repaint one without the other.
    engine::Material* material = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
    material->SetColor(color);
    wall->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return wall;
  }
  // A small but valid PNG, for where a picture has to exist and its content doesn't matter.
  static Bytes FloorPng() {
    engine::Texture2D* floor = engine::Texture2D::Create(4, 4);
    return floor->EncodeToPNG();
  }
  // Runs the sequence to its end; false when it does not end within 5 s of frames.
  bool RunSequence() {
    // The end of a run is recognised by the view holding more tiles than before, for example 3
    // after the first run and 4 after the second. A run that ends with the same number or fewer is
    // reported as false.
    const std::size_t tilesBefore = view->Tiles().size();
    manager->StartScreenshotFromWall();
    for (int frame = 0; frame < 250; ++frame) {
      world.Step(0.02f);
      if (view->Tiles().size() > tilesBefore) return true;
    }
    return false;
  }
  static engine::Color CentreColour(const Bytes& png, int* width = nullptr) {
    // The initial size is of no importance: LoadImage resizes the texture to the picture it
    // decodes. `width` may be null when the caller doesn't need it.
    engine::Texture2D* image = engine::Texture2D::Create(2, 2);
    EXPECT_TRUE(image->LoadImage(png));
    if (width) *width = image->GetWidth();
    EXPECT_EQ(image->GetHeight(), image->GetWidth());
    return image->GetPixel(image->GetWidth() / 2, image->GetHeight() / 2);
  }

  engine::World world;
  engine::GraphicsContext* context = nullptr;
  // Declared after `world`, which it refers to, and so destroyed before it.
  std::unique_ptr<engine::RenderSystem> render;
  engine::Camera* camera = nullptr;
  SceneObject* room = nullptr;
  std::vector<SceneObject*> walls;
  RecordingMaterials* materials = nullptr;
  MetricsController* metrics = nullptr;
  ScreenshotManager* shots = nullptr;
  ScreenshotFromWall* photographer = nullptr;
  HousePlanView* view = nullptr;
  ScreenshotFromWallManager* manager = nullptr;
};

TEST_F(WallScreenshots, EveryWallIsPhotographedWithColourMarksAndTheViewFilled) {
  ASSERT_NE(context, nullptr);
  testing_support::LogCapture log;
  ASSERT_TRUE(RunSequence());

  ASSERT_EQ(manager->screenshotDictionary.size(), 2u);
  EXPECT_EQ(manager->screenshotDictionary[0].first, "Гостиная_0");
  EXPECT_EQ(manager->screenshotDictionary[1].first, "Гостиная_1");
  int width = 0;
  const engine::Color first = CentreColour(manager->screenshotDictionary[0].second, &width);
  EXPECT_EQ(width, ScreenshotFromWall::kPictureSize);
  // The limits of 0.9 and 0.1 leave room for small shifts of colour while still telling red from
  // blue.
  EXPECT_GT(first.r, 0.9f);
  EXPECT_LT(first.b, 0.1f);
  const engine::Color second = CentreColour(manager->screenshotDictionary[1].second);
  EXPECT_GT(second.b, 0.9f);
  EXPECT_LT(second.r, 0.1f);
  EXPECT_TRUE(manager->GetScreenshots("Пустая").empty());

  // The marks were on while the walls were photographed and off for the plan pictures.
  EXPECT_EQ(materials->calls, (std::vector<std::string>{"show@0", "hide@2"}));
  EXPECT_FALSE(materials->colorMetricsIsActive);
  EXPECT_FALSE(metrics->allMetricsShowen);
  EXPECT_TRUE(log.Has(LogType::Log, "HideColorMetrics"));

  // The view shows the floor plan first, then one tile per wall; camera and walls are back.
  EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
  const auto tiles = view->Tiles();
  // One floor plan and two walls. The size is asserted before tiles[2] is read.
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0]->GetSceneObject().GetName(), "Floor");
  EXPECT_EQ(tiles[2]->GetSceneObject().GetName(), "Гостиная_1");
  // The photographer moves this camera from wall to wall, so finding it at its first position
  // shows that it was put back.
  EXPECT_EQ(camera->GetTransform().GetPosition(), engine::Vector3(0, 10, -20));
  for (SceneObject* wall : walls) EXPECT_TRUE(wall->ActiveSelf());
}

TEST_F(WallScreenshots, TheRunSwitchesTheWallHiderOffAndLiftsTheCutUntilItEnds) {
  ASSERT_NE(context, nullptr);
  auto* hider = SceneObject::Create("Hider")->AddComponent<PlanWallsRaycastDisabler>();
  auto* plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
  world.Step(0.02f);
  const float cull = plan->cullCameraHeight;
  // If the height were 1 from the start, the check for the lifted value would prove nothing.
  ASSERT_NE(cull, 1);
  // Starts the photographer alone, without the manager's sequence around it. The pictures still
  // end up in the manager's store, which the loop below watches.
  photographer->StartTask(photographer->GetScreenshotFramWall());
  EXPECT_FALSE(hider->IsEnabled());
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1);
  for (int frame = 0; frame < 100 && manager->screenshotDictionary.size() < 2; ++frame) world.Step(0.02f);
  // Ten more frames after the second picture let the task finish and put things back.
  for (int frame = 0; frame < 10; ++frame) world.Step(0.02f);
  ASSERT_EQ(manager->screenshotDictionary.size(), 2u);
  EXPECT_TRUE(hider->IsEnabled());
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, cull);
}

TEST_F(WallScreenshots, ASecondRunKeepsOnePicturePerKeyTheNewerOne) {
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(RunSequence());
  const Bytes old = FloorPng();
  manager->AddScreenshot("Старая_0", old);  // a room since deleted keeps its picture
  // The first wall turns from red to green between the runs, so its picture shows which run it
  // comes from.
  walls[0]->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->SetColor({0, 1, 0, 1});
  ASSERT_TRUE(RunSequence());

  // Two walls and the picture added by hand. The second run replaced its two keys and added none.
  ASSERT_EQ(manager->screenshotDictionary.size(), 3u);
  const engine::Color first = CentreColour(manager->screenshotDictionary[0].second);
  EXPECT_GT(first.g, 0.9f);
  EXPECT_LT(first.r, 0.1f);
  EXPECT_EQ(manager->GetScreenshots("старая"), std::vector<Bytes>{old});
  // The view shows this run's floor plan and each stored picture once, not the first run's too.
  const auto tiles = view->Tiles();
  // One floor plan plus the three stored pictures. Had the first run's tiles stayed, there would
  // be more.
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_EQ(tiles[0]->GetSceneObject().GetName(), "Floor");
  EXPECT_EQ(tiles[3]->GetSceneObject().GetName(), "Старая_0");
}

TEST_F(WallScreenshots, MissingPartsAreLoggedAndTheRestStillRuns) {
  testing_support::LogCapture log;
  // Resetting the reference leaves the photographer in the world but unknown to the manager. The
  // run skips the walls and still fills the view, which goes from no tiles to one, so RunSequence
  // can see its end.
  manager->screenshotFromWall.Reset();
  ASSERT_TRUE(RunSequence());
  EXPECT_TRUE(log.Has(LogType::Error, "no wall photographer"));
  EXPECT_TRUE(manager->screenshotDictionary.empty());
  EXPECT_EQ(view->Tiles().size(), 1u);  // the floor plan only

  manager->housePlanView.Reset();
  manager->StartScreenshotFromWall();
  // Without its view the manager adds no tiles that RunSequence could wait for, so the frames are
  // stepped here.
  for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
  EXPECT_TRUE(log.Has(LogType::Error, "no house plan view"));
}

TEST_F(WallScreenshots, TheStoreHandsTheRoomsWallPicturesAndTellsEveryWaiterOnceWhenTheRunEnds) {
  ASSERT_NE(context, nullptr);
  // The store is reached through the interface, the way a user that knows nothing of the manager
  // gets it.
  IRoomWallPictures* store = Provider<IRoomWallPictures>::Get();
  ASSERT_EQ(store, manager) << "handed while it lives";
  int first = 0, second = 0;
  store->TakeWallPictures([&] { ++first; });
  EXPECT_TRUE(store->TakingWallPictures());
  // Called while the first run is still going, so it adds a waiter and starts no run of its own.
  store->TakeWallPictures([&] { ++second; });  // joins the run going
  // The limit of 250 frames, 5 s of world time, keeps a run that never ends from hanging the test.
  for (int frame = 0; frame < 250 && store->TakingWallPictures(); ++frame) world.Step(0.02f);
  ASSERT_FALSE(store->TakingWallPictures());
  // A few further frames would let a repeated callback show up as a count of 2.
  for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(view->Tiles().size(), 3u) << "one run: the floor and the two walls";
  EXPECT_EQ(store->GetWallPictures("гостиная").size(), 2u);
  EXPECT_TRUE(store->GetWallPictures("Пустая").empty());
  // No plan here: the photographer keeps the rooms it was given.
  ASSERT_EQ(photographer->floors.size(), 1u);
  EXPECT_EQ(photographer->floors[0].rooms.size(), 2u);

  // Destroying the manager's object must also clear the provider, or later users would be handed a
  // dangling pointer.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  EXPECT_EQ(Provider<IRoomWallPictures>::Get(), nullptr) << "gone with the store";
}

}  // namespace
