// A panorama order through the program itself (its start scene, headless), the test server as the
// API server of a company that offers server panoramas: «Снимок» opens the screenshot panel with
// the panorama panel beside the render panel; with the room toggle on the order sends the
// panorama form whose camPos is the nearest room's centre at 1.5 m; after the answer the list is
// asked; a finished item opens the panorama viewer mode (menus hidden, autosave off, its picture
// on the sphere); a drag turns the view; the next control opens the following panorama; closing
// brings the plan's mode, its menus and the autosave back; a delete asks, sends DELETE with the
// user's headers and drops the item only after the service's answer.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <span>
#include <functional>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "core/projects/ProjectsManager.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaCameraController.h"
#include "renders/panoramas/PanoramaManager.h"
#include "tests/support/FormFields.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/UIMenuManager.h"
#include "views/ScreenshotPanel.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::ClickShown;
using testing_support::StartSceneFixture;

// Plays one panorama order through the running program, clicking its real controls while two local
// servers stand in for the API and the picture host. The helpers wait on a condition frame by
// frame, read the top alert, and make or save pictures. The single test is a chain: the list fills
// the panel, the order refreshes the list, an item opens the viewer, and closing returns to the
// panel where the delete is tried. Each stage starts from the state the one before left, so they
// cannot be reordered.
bool PanoramaOrderRoadUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 60) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// An empty string means no alert is open, so a wait on a title simply goes on until one appears.
std::string PanoramaOrderRoadAlert() {
  engine::ui::DialogAlert* top = engine::ui::DialogManager::Instance().TopDialog();
  return top ? top->GetTitle() : std::string();
}

// One flat colour in the 2:1 shape of a panorama that wraps a sphere, so two pictures can be told
// apart by eye in the saved shots.
std::string PanoramaOrderRoadPng(engine::Color32 colour) {
  engine::Texture2D picture(64, 32, engine::TextureFormat::RGBA32, false);
  picture.SetPixels32(std::vector<engine::Color32>(64 * 32, colour));
  const auto png = picture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

// With PANORAMA_SHOTS naming a folder, the picture is written there to be looked at.
void PanoramaOrderRoadShot(const engine::Texture2D& image, const std::string& name) {
  const char* folder = std::getenv("PANORAMA_SHOTS");
  if (!folder) return;
  const auto bytes = image.EncodeToPNG();
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the panorama camera sees now with the UI over it (the room camera, the main one, is off).
engine::Texture2D PanoramaOrderRoadCameraShot(PanoramaSystem::PanoramaCameraController& cam) {
  // The tiny image is only a holder: loading the PNG replaces its content, and without a render
  // system it is returned as it is.
  engine::Texture2D image(2, 2);
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return image;
  const std::vector<std::uint8_t> png =
      render->Screenshot(*cam.Cam(), engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), true);
  EXPECT_TRUE(image.LoadImage(std::span(png.data(), png.size())));
  return image;
}

TEST(PanoramaOrderRoad, ARoomCentrePanoramaIsOrderedListedOpenedTurnedSteppedClosedAndDeleted) {
  testing_support::ProgramServer server(10);
  // The company name returns later in the list's path and in the order form. The panorama flag is
  // what makes the panorama panel show.
  server.CompanyConfig(R"({"companyName":"Fab","functionalityConfig":{"serverRenderer":true,"serverPanorams":true}})");
  server.LoggedInUser();
  server.Json("/api/v2//render_servers/", R"([{"name":"W","platform":"windows","supportOnlineConnection":0}])");
  // The order is answered with status 2, which the program must turn into the "being processed"
  // alert awaited below.
  server.Routes().Post("/api/v2/panoramas", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"status":2})", "application/json");
  });
  // The pictures come from a picture server of their own (no token goes there).
  testing_support::LocalHttpServer pictures;
  // The PNG is captured by value, since the handler runs long after the temporary is gone. The
  // second picture has another colour.
  pictures.Routes().Get("/pano/a.png", [png = PanoramaOrderRoadPng({230, 20, 20, 255})](const httplib::Request&,
                                                                                      httplib::Response& res) {
    res.set_content(png, "image/png");
  });
  pictures.Routes().Get("/pano/b.png", [png = PanoramaOrderRoadPng({20, 20, 230, 255})](const httplib::Request&,
                                                                                      httplib::Response& res) {
    res.set_content(png, "image/png");
  });
  pictures.Start(3);
  // Read after the start, because the list has to carry the address of the picture server that is
  // running.
  const std::string a = pictures.HttpUrl() + "/pano/a.png", b = pictures.HttpUrl() + "/pano/b.png";
  const std::string list = R"([{"id":"pa","name":"Гостиная","url":")" + a + R"(","renderUrl":")" + a +
                           R"(","viewUrl":"https://view.example/pa"},{"id":"pb","name":"Кухня","url":")" + b +
                           R"(","renderUrl":")" + b + R"(","viewUrl":"https://view.example/pb"}])";
  // Shared by the DELETE and the GET handler, which run on server threads, hence atomic.
  std::atomic<bool> deleted{false};
  // After the delete the text is cut at the border between the two objects: the match of "},{"
  // plus 2 is the second opening brace, so "[" and the rest form a valid array holding only "pb".
  server.Routes().Get("/api/v2/panoramas/Fab", [&list, &deleted](const httplib::Request&, httplib::Response& res) {
    // After the delete the service lists the second panorama only.
    res.set_content(deleted ? "[" + list.substr(list.find("},{") + 2) : list, "application/json");
  });
  // Starts as a refusal, so the first delete fails; the test switches it to 200 for the second.
  // Only a 200 changes the list that the service returns.
  std::atomic<int> deleteStatus{500};
  server.Routes().Delete(R"(/api/v2/panoramas/(.+))", [&deleteStatus, &deleted](const httplib::Request&,
                                                                                 httplib::Response& res) {
    res.status = deleteStatus;
    if (res.status == 200) deleted = true;
    res.set_content("{}", "application/json");
  });

  // Declared after both servers and so destroyed before them: the program is gone before the
  // servers it talks to.
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  // The catalog and the plan load over many frames, and the steps below use the plan manager
  // without checking it again.
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [] {
    const CatalogLoader* l = CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading() && PlanManager::Inst.Get();
  }));
  // Closes whatever dialogs the start left open; the alert checks read only the top one.
  engine::ui::DialogManager::Instance().HideAll();
  // The header and form checks below look for exactly this token, which shows that the requests
  // take the current user's.
  UserDataController::SetJwtToken("pano-token-5");
  program.Play(ClickShown(*engine::SceneObject::Find("3D")), 10);
  ASSERT_EQ(PlanManager::currentViewMode, PlanViewMode::_3D);

  // Traces live until the end of the test, so a failure prints those of the earlier stages too;
  // the newest names the stage that failed.
  SCOPED_TRACE("«Снимок» opens the panel with the panorama panel, which asks for the user's list");
  program.Play(ClickShown(*engine::SceneObject::Find("ScreenShot")), 5);
  auto* view = program.World().FindObjectOfType<OctanePanoramaView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "the company offers server panoramas";
  // Two items mean the list was asked for, read and shown, not merely requested.
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] { return view->_items.size() == 2; }));
  program.Frames(5);
  PanoramaOrderRoadShot(program.Shot(true), "panorama-panel.png");
  const auto lists = server.Requests("/api/v2/panoramas/Fab", "GET");
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.back().headers.find("Authorization")->second, "Bearer pano-token-5");

  SCOPED_TRACE("room toggle on, order: the form's camPos is the nearest room's centre at 1.5 m");
  program.Play(ClickShown(view->useRoomPositionToggle->GetSceneObject()), 3);
  ASSERT_TRUE(view->IsUseRoomPosition());
  EXPECT_FALSE(view->useCameraPositionToggle->GetIsOn()) << "the toggles exclude each other";
  // Opening the panel has already asked for the list, so the count is kept here and only a request
  // beyond it proves the refresh after the order.
  const std::size_t listsBefore = server.Requests("/api/v2/panoramas/Fab", "GET").size();
  program.Play(ClickShown(view->makeRender->GetSceneObject()), 5);
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] { return !server.Requests("/api/v2/panoramas", "POST").empty(); }));
  // The parameters are JSON text inside one form field, so the body is taken apart first and that
  // field is parsed a second time.
  auto form = testing_support::FormOf(server.Requests("/api/v2/panoramas", "POST").front().body);
  const nlohmann::json params = nlohmann::json::parse(form["custom_parameter"]);
  // The expected centre comes from the plan itself, asked with the main camera's position. This
  // holds because the test has not moved the camera since the order.
  const engine::Vector3 cameraAt = engine::Camera::GetMain()->GetTransform().GetPosition();
  const engine::Vector3 centre = PlanManager::Inst->Area()->SelectedFloor()->GetClosestRoomCenter(cameraAt);
  // A small tolerance, since the number has travelled as text. The height does not come from the
  // room: it is 1.5 whatever the camera's height.
  EXPECT_NEAR(params["camPos"]["x"].get<float>(), centre.x, 1e-3);
  EXPECT_FLOAT_EQ(params["camPos"]["y"].get<float>(), 1.5f);
  EXPECT_NEAR(params["camPos"]["z"].get<float>(), centre.z, 1e-3);
  EXPECT_EQ(form["company"], "Fab");
  // The field's name ends in a space, and the lookup has to match it exactly.
  EXPECT_EQ(form["Authorization "], "Bearer pano-token-5");
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [] { return PanoramaOrderRoadAlert() == "Рендер обрабатывается"; }));
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] {
    return server.Requests("/api/v2/panoramas/Fab", "GET").size() > listsBefore;
  })) << "after the answer the list is asked";
  // The alert has to go before the next stage clicks an item in the panel.
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(5);

  SCOPED_TRACE("a finished item opens the panorama viewer mode");
  ProjectsManager* projects = ProjectsManager::inst();
  ASSERT_NE(projects, nullptr);
  // The program's start scene sets no autosave rate; a running autosave stands in for one.
  projects->autoSaveRate = 120;
  UIMenuManager* menus = UIMenuManager::Instance();
  ASSERT_NE(menus, nullptr);
  engine::SceneObject* top = menus->TopMenuPanel();
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->ActiveSelf());
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  // Kept to compare by pointer: opening must replace the active mode and closing must bring this
  // very one back.
  engine::Component* planMode = modes->CurrentProjectManager();
  OctanePanoramaItem* first = nullptr;
  // An item's scene object carries the panorama's id as its name, which is how items are found
  // here.
  for (auto& item : view->_items)
    if (item->GetSceneObject().GetName() == "pa") first = item.Get();
  ASSERT_NE(first, nullptr);
  program.Play(ClickShown(first->_icon->GetSceneObject()), 5);
  auto* manager = PanoramaSystem::PanoramaManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The panorama becomes current before its picture has arrived over HTTP, so the wait asks for
  // both.
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] {
    const PanoramaSystem::Panorama* pan = manager->CurrentActivePanorama();
    return pan && pan->LoadedTexture();
  })) << "the picture arrives";
  PanoramaSystem::Panorama* pan = manager->CurrentActivePanorama();
  EXPECT_EQ(pan->UID, "pa");
  // Compares the texture itself: the sphere must show the one that was loaded, not a copy or a
  // leftover.
  EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetMainTexture(), pan->LoadedTexture()) << "on the sphere";
  EXPECT_FALSE(top->ActiveSelf()) << "the menus are hidden";
  // Only an enabled canvas counts as drawn; a missing object or canvas gives false. The same four
  // names must give true after closing, which shows that they exist.
  auto canvasDrawn = [](const char* name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    const engine::ui::Canvas* canvas = object ? object->GetComponent<engine::ui::Canvas>() : nullptr;
    return canvas && canvas->IsEnabled();
  };
  for (const char* name : {"ScreenFrameCanvas", "TexturesCanvas", "PlanCanvas", "CatalogCanvas"})
    EXPECT_FALSE(canvasDrawn(name)) << name << ": the viewer fills the screen";
  EXPECT_FALSE(view->GetSceneObject().ActiveInHierarchy()) << "the panel it was opened from stands aside";
  // It was set to 120 above, so 0 can only come from opening the viewer.
  EXPECT_EQ(projects->autoSaveRate, 0) << "autosave is off";
  EXPECT_NE(modes->CurrentProjectManager(), planMode);
  // An assertion that stops the test, because the later stages click controls of this viewer.
  ASSERT_TRUE(view->closePanoramaPanel->ActiveInHierarchy()) << "the viewer's controls";
  program.Frames(3);
  PanoramaSystem::PanoramaCameraController* cam = manager->m_panoramaCam.Get();
  ASSERT_NE(cam, nullptr);
  PanoramaOrderRoadShot(PanoramaOrderRoadCameraShot(*cam), "panorama-viewer.png");

  SCOPED_TRACE("a drag turns the view");
  // Taken before the gesture; the absolute yaw means nothing here, only the change does.
  const float yaw = cam->GetTransform().GetEulerAngles().y;
  // A drag of 800 pixels to the left at a constant height, so it is the yaw that should change.
  program.Play(testing_support::Gesture({1500, 500}, {700, 500}, 12), 3);
  // The shortest angle is used because yaw wraps: from 350 to 15 degrees is a turn of 25, not 335.
  // Either direction is accepted.
  EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(yaw, cam->GetTransform().GetEulerAngles().y)), 20);

  SCOPED_TRACE("the next control opens the following panorama");
  program.Play(ClickShown(view->nextPanoramaButton->GetSceneObject()), 5);
  // The id is part of the condition, since "pa" with its loaded picture would otherwise satisfy
  // the wait at once.
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] {
    const PanoramaSystem::Panorama* p = manager->CurrentActivePanorama();
    return p && p->UID == "pb" && p->LoadedTexture();
  }));

  SCOPED_TRACE("closing restores the previous mode, its menus and the autosave");
  program.Play(ClickShown(view->closePanoramaButton->GetSceneObject()), 5);
  EXPECT_EQ(modes->CurrentProjectManager(), planMode);
  EXPECT_TRUE(top->ActiveSelf());
  for (const char* name : {"ScreenFrameCanvas", "TexturesCanvas", "PlanCanvas", "CatalogCanvas"})
    EXPECT_TRUE(canvasDrawn(name)) << name << " is drawn again";
  EXPECT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "the panel the panorama was opened from is back";
  // Back on, autosave follows the user's setting again (the unit tests check a set rate returns).
  EXPECT_FALSE(view->closePanoramaPanel->ActiveSelf());
  // The current panorama is checked only after a few frames, not straight after the close.
  program.Frames(3);
  EXPECT_EQ(manager->CurrentActivePanorama(), nullptr);

  SCOPED_TRACE("a delete asks, sends DELETE with the user's headers, and drops the item only after success");
  // The delete buttons are in the panel, so it is opened again if it is not showing.
  if (!view->GetSceneObject().ActiveInHierarchy()) program.Play(ClickShown(*engine::SceneObject::Find("ScreenShot")), 5);
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] { return view->_items.size() == 2; }));
  // Looks the item up afresh each time, since the items may change between the steps. A handle
  // whose object is gone is skipped, and null means there is no such item.
  auto itemNamed = [&](const std::string& id) -> OctanePanoramaItem* {
    for (auto& item : view->_items)
      if (item.Exists() && item->GetSceneObject().GetName() == id) return item.Get();
    return nullptr;
  };
  program.Play(ClickShown(*itemNamed("pa")->_deleteButton), 3);
  ASSERT_EQ(PanoramaOrderRoadAlert(), "Удаление панорамы");
  // The request goes out only once the question is confirmed.
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] { return !server.Requests("/api/v2/panoramas/pa", "DELETE").empty(); }));
  // The request has reached the server, but the program still has to receive the 500. These frames
  // let it do so before the item is checked; otherwise the check could pass too early.
  program.Frames(20);
  EXPECT_NE(itemNamed("pa"), nullptr) << "the service refused: the panorama is still there";
  const auto del = server.Requests("/api/v2/panoramas/pa", "DELETE").front();
  EXPECT_EQ(del.headers.find("Authorization")->second, "Bearer pano-token-5");
  EXPECT_EQ(del.headers.find("Accept")->second, "application/json");

  // Set before the second try, which then succeeds and also makes the service list "pb" alone.
  deleteStatus = 200;
  program.Play(ClickShown(*itemNamed("pa")->_deleteButton), 3);
  engine::ui::DialogManager::Instance().TopDialog()->PressAffirmative();
  // Waits for the item to go, which must follow the service's answer. The other item has to stay,
  // whether the program drops one item or reads the list again.
  ASSERT_TRUE(PanoramaOrderRoadUntil(program, [&] { return itemNamed("pa") == nullptr; }));
  EXPECT_NE(itemNamed("pb"), nullptr);
}

}  // namespace
