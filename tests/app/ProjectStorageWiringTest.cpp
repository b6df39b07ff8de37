// Project storage in the program itself (its start scene, headless), against a real TLS server that
// is the REST, main and content server: a first run places four served chairs and stores the plan
// as "Квартира" (no login, so in the settings store). The next start has a saved token: the
// loading screen covers the start until the start flow has shown the start window; a click on its
// "Продолжить" opens the last project, whose bar shows "Загрузка... 2/4" while two models are held
// back and goes once they are in; the project front's save then posts "meta_data", "data" and
// "company", and answered 500 the plan is stored locally with the alert.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/app/StartPanel.h"
#include "projects/ProjectsWindowCotroller.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "projects/ProjectLoaderStatus.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/StartLoadingScreen.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

constexpr const char* kNames[] = {"chair_a", "chair_b", "chair_c", "chair_d"};

std::string ChairBundle(const std::string& name) {
  testing_support::GlbWriter glb("model");
  const int root = glb.AddGroup(name);
  glb.AddBox({"Seat", "Wood", {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, {0.6f, 0.4f, 0.2f, 1}}, 0, root);
  return glb.Bytes();
}

class Server {
 public:
  std::atomic<bool> holdBack{false};  // the third and later bundle requests wait while set
  std::atomic<int> bundleRequests{0};

  Server() {
    const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";
    server_.CompanyConfig(
        R"({"companyName":"Fab","currentCatalogs":{"furnituresCatalogs":[{"name":"Стулья","id":7,"path":"chairs.json"}]}})");
    std::string items, files;
    for (int i = 0; i < 4; ++i) {
      items += std::string(i ? "," : "") + R"({"name":")" + kNames[i] + R"(","id":)" + std::to_string(11 + i) +
               R"(,"modelPath":"Chairs","size":{"width":90,"height":90,"length":90}})";
      files += std::string(i ? "," : "") + R"({"name":")" + kNames[i] +
               R"(_android","variants":[{"dir":"/Chairs","time":1700000000,"size":1}]})";
      const std::string bundle = ChairBundle(kNames[i]);
      server_.Routes().Get("/DirazuvudOzezavo/Bundles/Chairs/" + std::string(kNames[i]) + "_android",
                           [this, bundle](const httplib::Request&, httplib::Response& res) {
                             const int n = ++bundleRequests;
                             const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
                             while (n > 2 && holdBack && std::chrono::steady_clock::now() < until)
                               std::this_thread::sleep_for(std::chrono::milliseconds(5));
                             res.set_content(bundle, "model/gltf-binary");
                           });
    }
    server_.Json(folder + "/chairs.json", R"({"catalogs":[{"name":"Стулья","id":1,"subCatatlogs":[{"name":"Кухонные","id":2,)"
                                          R"("furnitures":[)" + items + "]}]}]}");
    server_.Json("/DirazuvudOzezavo/Bundles/bundle_version_control.php", R"({"files":[)" + files + "]}");
    server_.LoggedInUser();
    server_.Json(R"(/api/v2/projects/list/.*)", "[]");
    server_.Routes().Post("/api/v2/projects", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server fault", "text/plain");
    });
  }
  ~Server() { holdBack = false; }  // before the server stops
  std::vector<LocalHttpServer::Received> Requests(const std::string& path) const { return server_.Requests(path); }

 private:
  testing_support::ProgramServer server_{10};
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

int DoneChairs() {
  int n = 0;
  if (BundlesLoader* loader = BundlesLoader::Instance())
    for (const char* name : kNames)
      if (auto c = loader->FindContainer(std::string("Chairs/") + name); c && c->IsDone()) ++n;
  return n;
}

void Click(StartSceneFixture& program, engine::SceneObject& o) {
  // What the start still tells (a server's answer, a measurement) is closed first, as a user
  // closes what covers the button.
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(1);
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  program.Play("move " + std::to_string(int(r.x + r.width / 2)) + " " + std::to_string(int(r.y + r.height / 2)) +
               "\nwait 1\n");
  program.Play("down 0\nwait 1\nup 0\nwait 2\n");
}

TEST(ProjectStorageWiring, TheLastProjectContinuesWithItsLoadingBarAndARefusedCloudSaveStaysLocal) {
  struct Restore {
    ~Restore() {
      AuthorizationController::authorizationComplite = false;
      ProjectLoaderStatus::ProjectLoaded = true;
      engine::WebRequest::SetCacheFolder({});
    }
  } restore;
  Server server;
  testing_support::TempDir data, cache;
  AuthorizationController::authorizationComplite = false;

  // The first run: four chairs placed from the served catalog, the plan stored as "Квартира".
  engine::WebRequest::SetCacheFolder((cache / "first").string());
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [] {
      const CatalogLoader* l = CatalogLoader::Instance();
      return l && l->CatalogLoaded && !l->IsLoading();
    }));
    for (const char* name : kNames) {
      const Furniture* chair = FurnitureData::inst()->GetFurnitureWithName("Стулья", "Кухонные", name);
      ASSERT_NE(chair, nullptr) << name;
      RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(chair, false);
      ASSERT_TRUE(StepUntil(program, [&] {
        const auto c = BundlesLoader::Instance()->FindContainer(std::string("Chairs/") + name);
        return c && c->IsDone();
      }));
      program.Frames(5);
    }
    RightPanelTitle::inst()->SetName("Квартира", true);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ASSERT_EQ(ProjectSaver::RoomSaver::GetLastProject(), "Квартира");
    ASSERT_FALSE(engine::Settings::GetString("Plans_json_Квартира").empty());
  }
  {
    // The token an earlier login saved; that earlier run also measured the frame rate once.
    engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
    engine::Settings::SetString("token", "saved-login-token-0042");
    engine::Settings::SetInt("AutoQuality", 1);
    engine::Settings::Save();
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  AuthorizationController::authorizationComplite = false;
  engine::WebRequest::SetCacheFolder((cache / "second").string());
  server.holdBack = true;
  server.bundleRequests = 0;

  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  StartLoadingScreen* loading = StartLoadingScreen::inst();
  ASSERT_NE(loading, nullptr);
  program.Frames(2);
  EXPECT_TRUE(loading->IsShown()) << "the loading screen covers the start";
  const engine::Texture2D loadingShot = program.ShotNow(true);

  // The start window once login, the cloud list and the catalogs are in; the screen is free then.
  ProjectsWindowCotroller* window = program.World().FindObjectOfType<ProjectsWindowCotroller>(true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(StepUntil(program, [&] { return window->IsViewShowen(); })) << "the start flow shows the start window";
  EXPECT_TRUE(AuthorizationController::IsAuthorized());
  EXPECT_FALSE(loading->IsShown()) << "the start flow's report hides the loading screen";
  ASSERT_TRUE(window->projectsWindowView.Exists());
  engine::SceneObject* resume = window->projectsWindowView->continueProjectButton.Get();
  ASSERT_NE(resume, nullptr);
  ASSERT_TRUE(resume->ActiveInHierarchy()) << "a last project can be continued";
  StartPanel* startPanel = program.World().FindObjectOfType<StartPanel>(true);
  ASSERT_NE(startPanel, nullptr);
  EXPECT_FALSE(startPanel->GetSceneObject().ActiveSelf()) << "the start window stands for the start panel";
  const engine::Texture2D panelShot = program.Shot(true);
  EXPECT_GT(testing_support::ChangedShare(loadingShot, panelShot, 0, 0, 1920, 1080, 12), 0.3f)
      << "the loading screen covered what the start window shows";

  // A message the start still shows may come up over the button; the user closes it and clicks again.
  for (int attempt = 0; attempt < 5 && window->IsViewShowen(); ++attempt) {
    Click(program, *resume);
    StepUntil(program, [&] { return !window->IsViewShowen(); }, 2);
  }
  EXPECT_FALSE(window->IsViewShowen()) << "continuing closes the start window";

  // Two models come, two are held back: the bar counts 2 of 4 and blocks the screen.
  ProjectLoaderStatus* status = ProjectLoaderStatus::inst();
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(StepUntil(program, [&] { return status->Text() == "Загрузка... 2/4"; })) << status->Text();
  EXPECT_TRUE(status->IsShown());
  EXPECT_FALSE(ProjectLoaderStatus::ProjectLoaded);
  EXPECT_EQ(RightPanelTitle::inst()->GetEditableName(), "Квартира");
  program.Frames(10);
  EXPECT_EQ(status->Text(), "Загрузка... 2/4") << "nothing more arrives while the server holds them";
  const engine::Texture2D barShot = program.Shot(true);
  ASSERT_TRUE(status->statusView.Exists());
  engine::SceneObject* bar = status->statusView.Get();
  const engine::Rect barRect = engine::ui::RectTransform::Of(*bar)->GetScreenRect();

  // The models in: the project is loaded once, the bar goes a second later.
  server.holdBack = false;
  ASSERT_TRUE(StepUntil(program, [] { return ProjectLoaderStatus::ProjectLoaded; }));
  EXPECT_EQ(DoneChairs(), 4);
  ASSERT_TRUE(StepUntil(program, [&] { return !bar->ActiveSelf(); }));
  const engine::Texture2D planShot = program.Shot(true);
  EXPECT_GT(testing_support::ChangedShare(barShot, planShot, int(barRect.x), int(barRect.y),
                                          int(barRect.x + barRect.width), int(barRect.y + barRect.height), 4),
            0.3f)
      << "the bar is drawn while loading and gone with the plan";

  // The front's save goes to the cloud (logged in, not "Помещение 1"); refused, it stays local.
  engine::Settings::DeleteKey("Plans_json_Квартира");
  ProjectsManager::inst()->SaveProject();
  ASSERT_TRUE(StepUntil(program, [&] { return !engine::Settings::GetString("Plans_json_Квартира").empty(); }));
  const auto posts = server.Requests("/api/v2/projects");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].body.find("meta_data="), std::string::npos);
  EXPECT_NE(posts[0].body.find("&data="), std::string::npos);
  EXPECT_NE(posts[0].body.find("&company="), std::string::npos);
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Проект сохранен локально!");
  EXPECT_EQ(alert->GetBody().rfind("Ошибка сохранения проекта на сервере: ", 0), 0u) << alert->GetBody();
}

}  // namespace
