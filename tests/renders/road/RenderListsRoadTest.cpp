// The render lists through the program itself (its start scene, headless), the test server as the
// API server: after the login the products are asked for and the render panel's dropdowns hold
// their names; the render list the projects window reaches lists the server's renders, the
// unfinished one first; while the panel shows that unfinished render the list is asked again after
// 15 s of frames, with the panel hidden not; a finished one opens the viewer, which downloads its
// picture; next wraps; save and download put two pictures into the gallery folder; delete asks,
// sends DELETE and removes the item; the viewer's open-project button asks the server for the
// render's project, and a reply that does not read keeps the open project.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/CatalogLoader.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "net/TokenUtils.h"
#include "tests/support/TempDir.h"
#include "core/base/Provider.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "projects/IRenderLists.h"
#include "renders/orders/OctaneRenderController.h"
#include "renders/orders/ProductService.h"
#include "renders/ui/OctaneRenderView.h"
#include "renders/ui/OctaneRenderViewer.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/ScreenshotGallery.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::ClickShown;
using testing_support::StartSceneFixture;

TEST(RenderListsRoad, ProductsFillThePanelAndTheListOpensTheViewerAndDeletes) {
  testing_support::ProgramServer server(10);
  server.CompanyConfig(R"({"companyName":"Fab","functionalityConfig":{"serverRenderer":true}})");
  server.LoggedInUser();
  server.Json("/api/v2/products",
              R"([{"id":1,"name":"Эскиз","value":"0","option":"QUALITY","price":10,"category":"RENDER"},
                  {"id":2,"name":"Студия","value":"2","option":"QUALITY","price":30,"category":"RENDER"},
                  {"id":3,"name":"1280*720","value":"1280*720","option":"RESOLUTION","price":5,"category":"RENDER"}])");
  const std::string picture = server.HttpUrl().replace(0, 4, "https") + "/pics/r1.png";
  server.Json("/api/v2/renderers/Fab", R"([{"name":"Кухня","id":"r1","url":"","renderUrl":")" + picture +
                                           R"(","viewUrl":"https://example.com/r1"},
                                          {"name":"Зал","id":"r2","url":"","renderUrl":"","viewUrl":""}])");
  engine::Texture2D png(8, 6, engine::TextureFormat::RGBA32, false);
  const auto bytes = png.EncodeToPNG();
  server.Routes().Get("/pics/r1.png", [bytes](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(bytes.begin(), bytes.end()), "image/png");
  });
  server.Routes().Delete(R"(/api/v2/renderers/([^/]+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.matches[1].str(), "text/plain");
  });

  server.Json(R"(/api/v2/renderers/r1/project)", R"({"error":"no project"})");

  // The login of an earlier run, kept in the program's settings.
  testing_support::TempDir data;
  testing_support::TempDir gallery;
  DuduverudIzeriv::ScreenshotGallery::SetFolder(gallery.Path());
  struct GalleryBack {
    ~GalleryBack() { DuduverudIzeriv::ScreenshotGallery::SetFolder({}); }
  } galleryBack;
  engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
  TokenUtils::SaveToken("render-list-token");
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] {
    const CatalogLoader* l = CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading() && PlanManager::Inst.Get();
  }, 90));
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] {
    const auto* products = ProductSystem::ProductService::Instance();
    return products && products->ProductsLoaded();
  }, 60)) << "the login loads the products";
  EXPECT_FALSE(server.Requests("/api/v2/products", "GET").empty());
  EXPECT_EQ(server.Requests("/api/v2/products", "GET").front().headers.count("Authorization"), 0u);
  // The login's own replies may still change the screen as the buttons are pressed: pressed again
  // until the render panel shows.
  OctaneNetwork::OctaneRenderView* view = nullptr;
  for (int attempt = 0; attempt < 3 && !(view && view->GetSceneObject().ActiveInHierarchy()); ++attempt) {
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(2);
    if (PlanManager::currentViewMode != PlanViewMode::_3D) program.Play(ClickShown(*engine::SceneObject::Find("3D")), 10);
    program.Play(ClickShown(*engine::SceneObject::Find("ScreenShot")), 5);
    view = program.World().FindObjectOfType<OctaneNetwork::OctaneRenderView>(true);
  }
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "«Снимок» shows the render panel";
  ASSERT_EQ(view->renderQualityDropdown->options.size(), 2u);
  EXPECT_EQ(view->renderQualityDropdown->options[1].text, "Студия");
  ASSERT_EQ(view->renderResolutionDropdown->options.size(), 1u);

  IRendersList* list = Provider<IRendersList>::Get();
  ASSERT_NE(list, nullptr) << "the start scene hands the render list";
  list->GetRenderesList();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return view->_items.size() == 2; }, 30));
  // The panel's own start may have asked as well; a reload drops the selection, so the replies
  // come first.
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return !server.Requests("/api/v2/renderers/Fab", "GET").empty();
  }, 30));
  program.Frames(30);
  EXPECT_EQ(view->_items[0]->GetTransform().GetSiblingIndex() < view->_items[1]->GetTransform().GetSiblingIndex(),
            false)
      << "the unfinished render leads";

  // The panel shows an unfinished render: 15 s of frames ask for the list again; hidden, they do not.
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy());
  const std::size_t asked = server.Requests("/api/v2/renderers/Fab", "GET").size();
  program.Frames(16 * 60);
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return server.Requests("/api/v2/renderers/Fab", "GET").size() > asked;
  }, 30)) << "the 15 s refresh";
  program.Frames(30);
  view->GetSceneObject().SetActive(false);
  const std::size_t hiddenAsked = server.Requests("/api/v2/renderers/Fab", "GET").size();
  program.Frames(17 * 60);
  EXPECT_EQ(server.Requests("/api/v2/renderers/Fab", "GET").size(), hiddenAsked) << "no refresh while hidden";
  view->GetSceneObject().SetActive(true);
  ASSERT_EQ(view->_items.size(), 2u);

  auto* controller = program.World().FindObjectOfType<OctaneNetwork::OctaneRenderController>(true);
  ASSERT_NE(controller, nullptr);
  auto* viewer = program.World().FindObjectOfType<OctaneNetwork::OctaneRenderViewer>(true);
  ASSERT_NE(viewer, nullptr);
  view->_items[0]->OnSelect();
  ASSERT_TRUE(viewer->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return viewer->GetCurrentTexture().Exists(); }, 30))
      << "the viewer downloads the picture";
  EXPECT_FALSE(server.Requests("/pics/r1.png", "GET").empty());
  program.Frames(3);
  EXPECT_FALSE(viewer->IsLoading());
  viewer->OnShowNextRender();
  EXPECT_EQ(viewer->RenderId(), "r2");
  viewer->OnShowNextRender();
  EXPECT_EQ(viewer->RenderId(), "r1") << "next wraps to the first";
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return viewer->GetCurrentTexture().Exists(); }, 30));

  // Save and download: two pictures in the gallery, neither replacing the other.
  viewer->OnClickSaveRender();
  ASSERT_FALSE(DuduverudIzeriv::ScreenshotGallery::LastSaved().empty()) << "the viewer's picture is saved";
  const std::filesystem::path saved = DuduverudIzeriv::ScreenshotGallery::LastSaved();
  EXPECT_EQ(saved.parent_path(), gallery.Path());
  controller->OnDownloadRenderTexture("r1");
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return DuduverudIzeriv::ScreenshotGallery::LastSaved() != saved;
  }, 30)) << "the download reaches the gallery";
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(gallery.Path()))
    pictures += entry.path().extension() == ".png" ? 1 : 0;
  EXPECT_EQ(pictures, 2);

  // The server answers with no project: the open one stays as it was.
  const PlanArea* shownPlan = PlanManager::Inst->Area();
  ASSERT_NE(shownPlan, nullptr);
  viewer->OnOpenRenderProject();
  EXPECT_FALSE(viewer->GetSceneObject().ActiveSelf()) << "the viewer closes for the project";
  EXPECT_EQ(PlanManager::Inst->Area(), shownPlan) << "nothing is cleared before the reply is read";
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return !server.Requests("/api/v2/renderers/r1/project", "GET").empty();
  }, 30)) << "the render's project is asked for";
  program.Frames(30);
  EXPECT_EQ(PlanManager::Inst->Area(), shownPlan) << "a reply that does not read keeps the open project";
  engine::ui::DialogManager::Instance().HideAll();

  controller->OnDeleteRender("r2");
  engine::ui::DialogAlert* question = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->GetTitle(), "Удаление рендера");
  question->PressAffirmative();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    return !server.Requests("/api/v2/renderers/r2", "DELETE").empty();
  }, 30));
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] {
    std::size_t alive = 0;
    for (auto& item : view->_items) alive += item.Exists() ? 1 : 0;
    return alive == 1;
  }, 30));
}

}  // namespace
