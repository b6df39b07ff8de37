// A render order through the program itself (its start scene, headless), the test server as the API
// server of a company that offers server renders: in the 3D view «Снимок» opens the screenshot
// panel with its render panel; the order button sends nothing but the login alert while logged
// out; logged in, it asks for the render servers with the bearer headers and posts the order form
// in its field order with the plan's project text; each reply status brings its alert.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/ui/OctaneRenderView.h"
#include "tests/support/FormFields.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/ScreenshotPanel.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::ClickShown;
using testing_support::StartSceneFixture;

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 90) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

std::string AlertTitle() {
  engine::ui::DialogAlert* top = engine::ui::DialogManager::Instance().TopDialog();
  return top ? top->GetTitle() : std::string();
}

// The order service's reply with this status; a negative one is a page instead of JSON.
std::string ReplyText(int status) {
  return status < 0 ? std::string("<html>502</html>") : R"({"status":)" + std::to_string(status) + R"(,"renderId":"r-9"})";
}

TEST(RenderOrderRoad, TheScreenshotPanelOrdersARenderOfThePlanAndAnswersEachStatus) {
  testing_support::ProgramServer server(10);
  server.CompanyConfig(R"({"companyName":"Fab","functionalityConfig":{"serverRenderer":true}})");
  server.LoggedInUser();
  server.Json("/api/v2//render_servers/", R"([{"name":"W","platform":"windows","supportOnlineConnection":0}])");
  std::atomic<int> reply{2};
  server.Routes().Post("/api/v2/renderers", [&reply](const httplib::Request&, httplib::Response& res) {
    res.set_content(ReplyText(reply.load()), "application/json");
  });

  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] {
    const CatalogLoader* l = CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading() && PlanManager::Inst.Get();
  }));
  engine::ui::DialogManager::Instance().HideAll();
  program.Play(ClickShown(*engine::SceneObject::Find("3D")), 10);
  ASSERT_EQ(PlanManager::currentViewMode, PlanViewMode::_3D);

  SCOPED_TRACE("«Снимок» opens the screenshot panel with the render panel");
  program.Play(ClickShown(*engine::SceneObject::Find("ScreenShot")), 5);
  auto* panel = program.World().FindObjectOfType<ScreenshotPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  auto* view = program.World().FindObjectOfType<OctaneNetwork::OctaneRenderView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->GetSceneObject().ActiveInHierarchy()) << "the company offers server renders";
  ASSERT_EQ(view->renderQualityDropdown->options.size(), 4u);
  EXPECT_EQ(view->renderQualityDropdown->options[3].text, "очень высокое");
  ASSERT_EQ(view->renderResolutionDropdown->options.size(), 3u);
  view->renderResolutionDropdown->SetValue(2);  // "1920*1080"
  view->renderQualityDropdown->SetValue(1);

  SCOPED_TRACE("logged out: the login alert and no order");
  UserDataController::SetJwtToken("");
  program.Play(ClickShown(view->makeRender->GetSceneObject()), 5);
  ASSERT_TRUE(StepUntil(program, [] { return AlertTitle() == "Необходима авторизация"; }));
  EXPECT_TRUE(server.Requests("/api/v2/renderers", "POST").empty());

  SCOPED_TRACE("logged in: the servers with the bearer headers, then the order form");
  engine::ui::DialogManager::Instance().HideAll();
  UserDataController::SetJwtToken("render-token-77");
  const std::size_t serversBefore = server.Requests("/api/v2//render_servers/", "GET").size();
  program.Play(ClickShown(view->makeRender->GetSceneObject()), 5);
  ASSERT_TRUE(StepUntil(program, [&] { return !server.Requests("/api/v2/renderers", "POST").empty(); }));
  const auto servers = server.Requests("/api/v2//render_servers/", "GET");
  ASSERT_GT(servers.size(), serversBefore);
  EXPECT_EQ(servers.back().headers.find("Authorization")->second, "Bearer render-token-77");
  EXPECT_EQ(servers.back().headers.find("Accept")->second, "application/json");
  std::vector<std::string> keys;
  auto form = testing_support::FormOf(server.Requests("/api/v2/renderers", "POST").front().body, &keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"token", "user_id", "companyName", "project_json", "quality", "resolution",
                                            "company", "custom_parameter", "Content-Type", "Accept",
                                            "Authorization "}));
  EXPECT_EQ(form["token"], "render-token-77");
  EXPECT_EQ(form["project_json"].rfind("1F-8B-08-", 0), 0u);
  EXPECT_EQ(OctaneNetwork::RenderProjectText::ToProjectJson(form["project_json"]), PlanManager::Inst->SerializeToJson(false));
  EXPECT_EQ(form["quality"], "1");
  EXPECT_EQ(form["resolution"], "1920*1080");
  EXPECT_EQ(form["company"], "Fab");
  EXPECT_EQ(form["custom_parameter"], R"({"renderResolution":"1920*1080","renderAutoLighting":1,"renderDefaultLightIntensity":0})");
  EXPECT_EQ(form["Authorization "], "Bearer render-token-77");
  ASSERT_TRUE(StepUntil(program, [] { return AlertTitle() == "Рендер обрабатывается"; }));
  EXPECT_EQ(view->status->GetText().rfind("Последний рендер ", 0), 0u);

  struct Case {
    int status;
    const char* title;
  } cases[] = {{0, "Ошибка рендера"}, {3, "Превышен лимит рендеров"}, {4, "Недостаточный баланс"},
               {-1, "Ошибка"}, {1, "Рендер обрабатывается"}, {7, ""}};
  // A reply comes some wall time after the server has read the order, however few frames that
  // is; the program logs each reply it reads before it answers it, and the alert is looked at
  // only then (the reply of status 7 shows none).
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    engine::ui::DialogManager::Instance().HideAll();
    reply = c.status;
    const std::size_t posts = server.Requests("/api/v2/renderers", "POST").size();
    const int read = log.Count(engine::LogType::Log, ReplyText(c.status));
    program.Play(ClickShown(view->makeRender->GetSceneObject()), 5);
    ASSERT_TRUE(StepUntil(program, [&] { return server.Requests("/api/v2/renderers", "POST").size() > posts; }));
    ASSERT_TRUE(StepUntil(program, [&] { return log.Count(engine::LogType::Log, ReplyText(c.status)) > read; }));
    program.Frames(20);
    EXPECT_EQ(AlertTitle(), c.title);
  }
}

}  // namespace
