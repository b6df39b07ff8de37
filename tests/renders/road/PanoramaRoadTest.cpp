// The panorama viewer through the program itself (its start scene, headless): its UI in the 3D
// view only; one room panorama per room of the plan, with the room's id, the same ids when the saved project is opened again
// after a new start (the start room's panorama cleared first); a URL panorama made through the
// program's manager for a picture on the local test server, activated by a click on its list
// entry: the picture arrives on the sphere, the room camera goes off and the panorama camera
// stands at the panorama's centre; a drag turns it; the close control brings the room camera back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "core/projects/RoomSaver.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaCameraController.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/panoramas/PanoramaUIManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using PanoramaSystem::Panorama;
using PanoramaSystem::PanoramaManager;
using testing_support::ClickShown;
using testing_support::StartSceneFixture;

// The walls mode and the view switch at the top right of the 1920 × 1080 screen, and four walls
// that close a second room beside the default one.
constexpr const char* kPanoWallsMode = "15 move 1632 1050\n16 down 0\n17 up 0\n";
constexpr const char* kPanoThreeD = "wait 5\nmove 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n";
constexpr const char* kPanoFourWalls =
    "80 drag 0 1420 650 1820 650\n"
    "95 drag 0 1740 650 1740 950\n"
    "110 drag 0 1740 850 1500 850\n"
    "125 drag 0 1580 850 1580 650\n";

PlanArea::PlanFloor& PanoFirstFloor() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  return *plan->Area()->FirstFloor();
}

// What the panorama camera sees now, at the screen size (the room camera, the main one, is off).
engine::Texture2D PanoramaShot(PanoramaSystem::PanoramaCameraController& cam, bool withUi = false) {
  engine::Texture2D image(2, 2);
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) {
    ADD_FAILURE() << "nothing is drawn";
    return image;
  }
  const std::vector<std::uint8_t> png =
      render->Screenshot(*cam.Cam(), engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), withUi);
  EXPECT_TRUE(image.LoadImage(std::span(png.data(), png.size())));
  return image;
}

// With PANORAMA_SHOTS naming a folder, the picture is written there to be looked at.
void KeepShot(const engine::Texture2D& image, const std::string& name) {
  const char* folder = std::getenv("PANORAMA_SHOTS");
  if (!folder) return;
  const auto bytes = image.EncodeToPNG();
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::int32_t> RoomIds() {
  std::set<std::int32_t> ids;
  for (const auto& room : PanoFirstFloor().Rooms()) ids.insert(PanoramaManager::RoomPanoramaId(*room));
  return ids;
}

std::set<std::int32_t> PanoramaIds() {
  std::set<std::int32_t> ids;
  for (Panorama* pan : PanoramaManager::Instance()->PositionPanorams()) ids.insert(pan->ID());
  return ids;
}

TEST(PanoramaRoad, EveryRoomHasItsPanoramaWhoseIdTheReopenedProjectKeeps) {
  testing_support::TempDir data;
  std::set<std::int32_t> ids;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ASSERT_NE(PanoramaManager::Instance(), nullptr);
    EXPECT_EQ(PanoramaIds(), RoomIds()) << "the default room's panorama";
    const engine::SceneObject* button = engine::SceneObject::Find("PanoramasButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveInHierarchy());
    program.Play(std::string(kPanoWallsMode) + kPanoFourWalls);
    EXPECT_FALSE(button->ActiveInHierarchy()) << "the panorama UI stays out of the 2D plan";
    program.Play(kPanoThreeD, 10);
    EXPECT_TRUE(button->ActiveInHierarchy());
    ASSERT_EQ(PanoFirstFloor().RoomsCount(), 2);
    ids = RoomIds();
    EXPECT_EQ(PanoramaIds(), ids);
    EXPECT_EQ(PanoramaManager::Instance()->PositionPanorams().size(), 2u);
    auto* saver = ProjectSaver::RoomSaver::inst();
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(saver->Save());
  }
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ASSERT_EQ(PanoramaManager::Instance()->PositionPanorams().size(), 1u);
    ProjectSaver::RoomSaver::inst()->LoadLastProject();
    program.Frames(90);
    ASSERT_EQ(PanoFirstFloor().RoomsCount(), 2);
    // The start room's panorama went with the old plan; the reopened rooms have their old ids.
    EXPECT_EQ(PanoramaIds(), ids);
    EXPECT_EQ(PanoramaManager::Instance()->PositionPanorams().size(), 2u);
  }
}

TEST(PanoramaRoad, AUrlPanoramaOpensFromItsEntryShowsItsPictureTurnsByDragAndCloses) {
  // The picture: red on its left half, blue on its right.
  engine::Texture2D picture(64, 32, engine::TextureFormat::RGBA32, false);
  std::vector<engine::Color32> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) pixels.push_back(x < 32 ? engine::Color32(230, 20, 20) : engine::Color32(20, 20, 230));
  picture.SetPixels32(pixels);
  const auto png = picture.EncodeToPNG();
  testing_support::LocalHttpServer server;
  server.Routes().Get("/pano/room.png", [png](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(png.begin(), png.end()), "image/png");
  });
  server.Start(3);

  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  PanoramaManager* manager = PanoramaManager::Instance();
  ASSERT_NE(manager, nullptr);
  Panorama* pan = manager->CreateURLPanorama(server.HttpUrl() + "/pano/room.png");
  ASSERT_NE(pan, nullptr);
  pan->GetTransform().SetPosition({0, 1.5f, 0});
  auto* ui = program.World().FindObjectOfType<PanoramaSystem::PanoramaUIManager>(true);
  ASSERT_NE(ui, nullptr);
  PanoramaSystem::PanoramaEntryUI* entry = ui->GetEntryUI(pan);
  ASSERT_NE(entry, nullptr);

  program.Play(ClickShown(*engine::SceneObject::Find("PanoramasButton")), 5);
  ASSERT_TRUE(entry->GetSceneObject().ActiveInHierarchy()) << "the list opens";
  KeepShot(program.Shot(true), "panorama-list.png");
  program.Play(ClickShown(entry->GetSceneObject()), 5);
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [pan] { return pan->LoadedTexture() != nullptr; }, 20))
      << "the picture arrives";
  program.Frames(3);
  EXPECT_EQ(manager->CurrentActivePanorama(), pan);
  RoomCamera* roomCamera = RoomCamera::inst();
  ASSERT_NE(roomCamera, nullptr);
  EXPECT_FALSE(roomCamera->GetSceneObject().ActiveSelf()) << "the room camera is off";
  PanoramaSystem::PanoramaCameraController* cam = manager->m_panoramaCam.Get();
  ASSERT_TRUE(cam->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(cam->GetTransform().GetPosition(), engine::Vector3(0, 1.5f, 0));
  EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetMainTexture(), pan->LoadedTexture());
  const engine::SceneObject* close = engine::SceneObject::Find("ClosePanorama");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->ActiveInHierarchy());

  // The view along +z sees the picture's column at three quarters: its blue half.
  const engine::Texture2D ahead = PanoramaShot(*cam, true);
  KeepShot(ahead, "panorama-ahead.png");
  const engine::Color32 centre(ahead.GetPixel(ahead.GetWidth() / 2, ahead.GetHeight() / 2));
  EXPECT_GT(centre.b, 150);
  EXPECT_LT(centre.r, 80);

  // A drag of 1800 px to the left turns the view 126° to the left, past the picture's middle
  // (straight along −x) into its red half.
  const float yaw = cam->GetTransform().GetEulerAngles().y;
  program.Play(testing_support::Gesture({1850, 540}, {50, 540}, 12), 3);
  const float turned = engine::Mathf::DeltaAngle(yaw, cam->GetTransform().GetEulerAngles().y);
  EXPECT_NEAR(turned, -126, 3);
  const engine::Texture2D left = PanoramaShot(*cam);
  const engine::Color32 seen(left.GetPixel(left.GetWidth() / 2, left.GetHeight() / 2));
  EXPECT_GT(seen.r, 150);
  EXPECT_LT(seen.b, 80);

  program.Play(ClickShown(*close), 5);
  EXPECT_TRUE(roomCamera->GetSceneObject().ActiveSelf()) << "the room camera is back";
  EXPECT_FALSE(cam->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(close->ActiveInHierarchy());

  // Destroyed (as a plan load destroys position panoramas), it gives its loader entry up.
  TextureContainer* container = pan->HeldTextureContainer();
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(container->isShowing);
  manager->DestroyCurrentPanorama();
  program.Frames(2);
  EXPECT_TRUE(manager->AllPanorams().empty());
  EXPECT_EQ(ui->GetEntryUI(pan), nullptr);
  EXPECT_FALSE(container->isShowing);
}

TEST(PanoramaRoad, APanoramaBakesTheRoomAroundItIntoItsCubeTexture) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  PanoramaManager* manager = PanoramaManager::Instance();
  ASSERT_NE(manager, nullptr);
  Panorama* pan = manager->CreatePanorama(engine::Vector3(0, 1.5f, 0));
  pan->Show();
  engine::RenderSystem* render = engine::RenderSystem::Current();
  ASSERT_NE(render, nullptr);
  const std::vector<engine::Color32> before = render->ReadCubeFace(*pan->RenderTex(), engine::CubemapFace::NegativeY);
  pan->StartTask(pan->BakeFromReflectionProbe(engine::Vector3(0.5f, 1.4f, 0.5f)));
  EXPECT_FALSE(pan->Sphere()->ActiveSelf()) << "the sphere is out of its own picture";
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [pan] { return pan->Sphere()->ActiveSelf(); }, 20));
  EXPECT_EQ(pan->GetTransform().GetPosition(), engine::Vector3(0.5f, 1.4f, 0.5f));
  auto* probe = pan->GetSceneObject().GetComponent<engine::ReflectionProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->IsEnabled());
  // Looking down, the face shows the room's floor: it is no longer the empty (black) target.
  const std::vector<engine::Color32> floor = render->ReadCubeFace(*pan->RenderTex(), engine::CubemapFace::NegativeY);
  ASSERT_EQ(floor.size(), before.size());
  const engine::Color32 middle = floor[floor.size() / 2 + Panorama::RENDER_SIZE / 2];
  EXPECT_GT(middle.r + middle.g + middle.b, 60);
  EXPECT_NE(floor, before);
}

}  // namespace
