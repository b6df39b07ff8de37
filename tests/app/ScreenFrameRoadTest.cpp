// The screen frame through the running program: the news of the company come from the server once
// the main configuration is known and open their window by themselves while one is unread; the
// item seen in the window is not news any more in the next run on the same data folder. The main
// menu's "FileButton" drops its menu down and a press outside closes it; the 2D view shows the
// toolbar's 2D set; a smaller move step set on the camera panel's slider makes the same drag pan
// the view less.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "content/CatalogLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/News.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

constexpr const char* kCompany = "Мебель и Ко";

class NewsServer {
 public:
  NewsServer() {
    server_.Start(10);
    const std::string https = "https" + server_.HttpUrl().substr(4);
    Json("/CatalogsJson/ServerConfig.json", R"({"resourcessSeverAddress":")" + https + R"("})");
    Json("/DirazuvudOzezavo/CatalogsJson//MainConfig.json",
         std::string(R"({"companyName":")") + kCompany + R"(","currentCatalogs":{"furnituresCatalogs":[]}})");
    // The user's cloud textures: none (a failed list would put its alert over the screen).
    Json(R"(/(textures|api/v2/personal_textures))", "[]");
    server_.Routes().Get(R"(/api/v2/+projectNews/get/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        company_ = req.matches[1];
      }
      ++newsAnswers;
      res.set_content(R"([{"id":"n-1","companyName":"x","title":"Новая коллекция","subtitle":"Кухни",)"
                      R"("newsText":"Кухни нового сезона уже в каталоге.","date":"01.12.2026","imageUrl":"",)"
                      R"("link":"https://example.com/news/1","newsType":0,"actualNews":true}])",
                      "application/json");
    });
    server_.Routes().Get(R"(/api/statistics/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ok", "text/plain");
    });
    EXPECT_TRUE(engine::WriteFileAtomic(assets_.Path() / "Configs" / "HttpConfig.json",
                                        R"({"serverAddress":")" + server_.HttpUrl() + R"(","apiServerPath":")" +
                                            server_.HttpUrl() + R"("})"));
    engine::Paths::SetStreamingAssetsPath(assets_.Path());
    engine::WebRequest::SetExtraTrustedCaFile(server_.CaFile().string());
  }
  ~NewsServer() {
    server_.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
  }
  std::atomic<int> newsAnswers{0};
  // The company segment of the last news request, as the server read it.
  std::string Company() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return company_;
  }

 private:
  void Json(const std::string& path, std::string body) {
    server_.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
  }
  mutable std::mutex mutex_;
  std::string company_;
  LocalHttpServer server_{LocalHttpServer::Mode::Tls};
  testing_support::TempDir assets_;
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

NewsView* News() { return engine::World::Current().FindObjectOfType<NewsView>(true); }

engine::Rect ScreenRect(const engine::SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetScreenRect(); }

std::string ClickAt(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

std::string ClickOn(const engine::SceneObject& o) {
  const engine::Rect r = ScreenRect(o);
  return ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

ShowupMenuButton* MenuButton(const std::string& name) {
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == name) return b;
  return nullptr;
}

bool LoadingScreenShown() {
  const engine::SceneObject* view = engine::SceneObject::Find("LoadingView");
  return view && view->ActiveInHierarchy();
}

// How far one scripted drag on the floor moves the camera's target.
float PanOfOneDrag(StartSceneFixture& program) {
  RoomCamera* camera = RoomCamera::inst();
  if (!camera || !camera->target.Exists()) return -1;
  const engine::Vector3 before = camera->target->GetPosition();
  std::string drag = "move 1200 520\nwait 1\ndown 0\nwait 1\n";
  for (int i = 0; i < 10; ++i) drag += "move-by -25 0\nwait 1\n";
  program.Play(drag + "up 0\n", 90);
  return (camera->target->GetPosition() - before).Magnitude();
}

TEST(ScreenFrameRoad, UnreadNewsOpenTheirWindowOnceAndTheMenuToolbarAndCameraPanelAnswerTheUser) {
  NewsServer server;
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [] { return News() && News()->IsShown(); })) << "the news window opens by itself";
    ASSERT_NE(CatalogLoader::Instance(), nullptr);
    EXPECT_EQ(server.Company(), CatalogLoader::Instance()->GetCompanyName()) << "the company's own news";
    ASSERT_EQ(News()->items.size(), 1u);
    ShowupMenuButton* common = MenuButton("CommonButton");
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->notification->ActiveSelf()) << "the unread news mark the common menu";
    ASSERT_TRUE(StepUntil(program, [] { return !LoadingScreenShown(); }));
    program.Frames(2);
    const engine::Texture2D withNews = program.Shot(true);
    // The item is in view: after its first half second it counts as seen, once, for good.
    ASSERT_TRUE(StepUntil(program, [] { return News()->items[0]->Showen; }, 30));
    EXPECT_NE(engine::Settings::GetString("AllNewsRelevance").find(R"({"id":"n-1","showen":true})"), std::string::npos);
    EXPECT_FALSE(common->notification->ActiveSelf());
    const engine::Rect window = ScreenRect(*News()->window);
    program.Play(ClickOn(*engine::SceneObject::Find("CloseNewsButton")), 3);
    EXPECT_FALSE(News()->IsShown());
    const engine::Texture2D closed = program.Shot(true);
    EXPECT_GT(testing_support::ChangedShare(withNews, closed, static_cast<int>(window.x) + 10,
                                            static_cast<int>(window.y) + 10, static_cast<int>(window.xMax()) - 10,
                                            static_cast<int>(window.yMax()) - 10),
              0.3f)
        << "the first screenshot shows the news window";
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(2);

    // "FileButton" opens its drop-down; a press outside closes it.
    ShowupMenu* menu = ShowupMenu::Instance();
    ASSERT_NE(menu, nullptr);
    ShowupMenuButton* file = MenuButton("FileButton");
    ASSERT_NE(file, nullptr);
    program.Play(ClickOn(file->GetSceneObject()), 20);
    EXPECT_TRUE(menu->IsShowen());
    EXPECT_EQ(menu->CurrentMenuGroupTitle(), "FileButton");
    std::vector<std::string> rows;
    for (ShowupMenuItem* row : menu->ShownItems()) rows.push_back(row->GetSceneObject().GetName());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "ExitButton"), 0);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "FbxButton"), 0);
    EXPECT_FALSE(rows.empty());
    program.Play(ClickAt(700, 300), 30);
    EXPECT_FALSE(menu->IsShowen()) << "a press outside closes the menu";

    // The 2D view shows the toolbar's 2D set, the 3D view the 3D set.
    TopPanelButtonsManager* top = TopPanelButtonsManager::inst();
    ASSERT_NE(top, nullptr);
    auto sorted = [](std::vector<std::string> names) {
      std::sort(names.begin(), names.end());
      return names;
    };
    program.Play(ClickOn(*engine::SceneObject::Find("2D")), 10);
    EXPECT_EQ(sorted(top->VisibleButtons()), sorted(PlanManager::TopPanelButtons2d()));
    EXPECT_EQ(top->Find("CameraButton")->ActiveSelf(), false);
    program.Play(ClickOn(*engine::SceneObject::Find("3D")), 10);
    EXPECT_EQ(sorted(top->VisibleButtons()), sorted(PlanManager::TopPanelButtons3d()));

    // The camera panel's move step: the lowest value makes the same drag pan less.
    const float wide = PanOfOneDrag(program);
    ASSERT_GT(wide, 0.05f);
    engine::SceneObject* slider = engine::SceneObject::Find("MoveStepSlider");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->ActiveInHierarchy()) << "the camera panel stands in the 3D view";
    const engine::Rect s = ScreenRect(*slider);
    program.Play(ClickAt(static_cast<int>(s.x) + 2, static_cast<int>(s.y + s.height / 2)), 5);
    EXPECT_LT(slider->GetComponent<engine::ui::Slider>()->GetValue(), 3.0f);
    EXPECT_LT(RoomCamera::inst()->moveStep, 3.0f);
    const float narrow = PanOfOneDrag(program);
    EXPECT_LT(narrow, wide * 0.5f);
  }
  // Started again on that data folder: the same news are not news any more.
  const int answeredBefore = server.newsAnswers;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [&] { return server.newsAnswers > answeredBefore; }));
    program.Frames(30);
    ASSERT_NE(News(), nullptr);
    EXPECT_FALSE(News()->IsShown());
    ASSERT_NE(MenuButton("CommonButton"), nullptr);
    EXPECT_FALSE(MenuButton("CommonButton")->notification->ActiveSelf());
    // The stored move step stands in the new run.
    EXPECT_LT(RoomCamera::inst()->moveStep, 3.0f);
  }
}

}  // namespace
