// The accounts in the program's own start scene, against a real TLS server that is both the REST
// and the main server: a token saved by an earlier run logs the user in once the content's main
// configuration is in force, the launch and the first room are counted, and the account button
// shows the result. A refused token is deleted with the alert "Ошибка авторизации"; a server
// fault keeps it for the next start. Pressing the account button then opens the profile side
// panel with the loaded profile for the user, whose logout tells the server, and the login popup
// for a guest.

#include <gtest/gtest.h>

#include <string>

#include "core/app/Accounts.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "core/base/Provider.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/AuthorizationController.h"
#include "net/StatisticsController.h"
#include "net/UserDataController.h"
#include "scene/ProjectRecordServices.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/toolkit/SmallLoader.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;

constexpr const char* kToken = "saved-login-token-0042";

struct Case {
  const char* name;
  int status;
  bool tokenKept;
  const char* alertBody;  // empty: no alert
  const char* button;
};

class AccountsWiring : public ::testing::TestWithParam<Case> {};

TEST_P(AccountsWiring, ASavedTokenLogsInAtStartAndTheButtonShowsTheResult) {
  const Case& c = GetParam();
  testing_support::LogCapture log;
  // Put back also when an assertion ends the test early.
  struct Restore {
    ~Restore() {
      AuthorizationController::authorizationComplite = false;
      engine::WebRequest::SetExtraTrustedCaFile("");
      engine::Paths::SetStreamingAssetsPath({});
    }
  } restore;
  // Programs run earlier in this process finished their own login at start.
  AuthorizationController::authorizationComplite = false;
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
  });
  server.Routes().Post("/api/v2/auth/token", [&](const httplib::Request&, httplib::Response& res) {
    res.status = c.status;
    if (c.status == 200)
      res.set_content(R"({"id":5,"name":"Мария","email":"m@example.com","access_token":"fresh-login-token-0043",)"
                      R"("is_admin":0,"is_activated":1,"profile_settings":{"is_render_complete_send":1}})",
                      "application/json");
  });
  server.Routes().Post("/api/v2/auth/profile", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"name":"Мария Иванова","role":4,"points":5,"bonus_points":1})", "application/json");
  });
  server.Routes().Post("/api/v2/auth/logout", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok", "text/plain");
  });
  // A user's own texture list: none yet (a failed list would raise an alert over the clicks).
  server.Routes().Get(R"(/.*textures)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("[]", "application/json");
  });
  server.Routes().Get(R"(/api/statistics/(start|first_open))", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok", "text/plain");
  });
  // Handshakes get time on a busy machine: the program does not retry a failed request.
  server.Start(10);
  testing_support::TempDir assets, data;
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" +
                                          server.HttpUrl() + R"(","resourcesServerAddress":"http://127.0.0.1:9"})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    // The token an earlier run saved.
    engine::Settings::SetStore(engine::SettingsStore::Open(data.Path() / "settings.sqlite"));
    engine::Settings::SetString("token", kToken);
    engine::Settings::Save();
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  }
  {
    testing_support::StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_NE(AuthorizationController::Instance(), nullptr);
    ASSERT_NE(StatisticsController::Instance(), nullptr);
    UserAccountStatusView* button = program.World().FindObjectOfType<UserAccountStatusView>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(UserDataController::IsAuthorized()) << "a saved token counts before the server answers";

    auto seen = [&](const std::string& path) {
      int n = 0;
      for (const auto& r : server.Requests()) n += r.path == path;
      return n;
    };
    testing_support::StepFramesUntil(
        program, [&] { return AuthorizationController::authorizationComplite && seen("/api/statistics/start"); }, 90);
    ASSERT_TRUE(AuthorizationController::authorizationComplite);
    program.Frames(3);

    ASSERT_EQ(seen("/api/v2/auth/token"), 1);
    for (const auto& r : server.Requests()) {
      if (r.path != "/api/v2/auth/token") continue;
      EXPECT_EQ(r.method, "POST");
      EXPECT_EQ(r.headers.find("Authorization")->second, std::string("Bearer ") + kToken);
      EXPECT_EQ(r.body.rfind("company=", 0), 0u) << r.body;
    }
    EXPECT_EQ(seen("/api/statistics/start"), 1);

    // Rooms made in this run: one first opening is counted.
    StatisticsController::Instance()->OpenProject();
    StatisticsController::Instance()->OpenProject();
    testing_support::StepFramesUntil(program, [&] { return seen("/api/statistics/first_open") >= 1; }, 90);
    program.Frames(10);
    EXPECT_EQ(seen("/api/statistics/first_open"), 1);

    EXPECT_EQ(AuthorizationController::IsAuthorized(), c.status == 200);
    ASSERT_TRUE(button->userName.Exists());
    EXPECT_EQ(button->userName->GetText(), c.button);
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    if (*c.alertBody) {
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->GetBody(), c.alertBody);
      EXPECT_EQ(alert->GetTitle(), c.alertBody);
      // The alert is drawn over the scene: the screen's middle differs from a shot without it.
      const engine::Texture2D with = program.Shot(true);
      engine::ui::DialogManager::Instance().HideAll();
      program.Frames(1);
      const engine::Texture2D without = program.Shot(true);
      EXPECT_GT(testing_support::ChangedShare(with, without, 760, 390, 1160, 690), 0.2f);
    } else {
      for (engine::ui::DialogAlert* open : engine::ui::DialogManager::Instance().OpenDialogs())
        EXPECT_NE(open->GetTitle(), "Ошибка авторизации");
    }
    EXPECT_EQ(engine::Settings::HasKey("token"), c.tokenKept);
    if (c.status == 200) {
      EXPECT_EQ(engine::Settings::GetString("token"), "fresh-login-token-0043");
      // A project saved now names this user.
      IProjectUser* who = Provider<IProjectUser>::Get();
      ASSERT_NE(who, nullptr);
      EXPECT_EQ(who->UserID().value_or("none"), "5");
      EXPECT_TRUE(who->CompanyName().has_value());
      const std::string device = who->DeviceUniqueIdentifier();
      EXPECT_TRUE(device.empty() || device.size() == 32) << device;
      EXPECT_EQ(device, who->DeviceUniqueIdentifier()) << "the same every time";
    } else {
      EXPECT_FALSE(UserDataController::IsAuthorized()) << "logged out for this run";
    }

    // The account button: the profile side panel for the user, the login popup for a guest.
    engine::SceneObject* canvas = engine::SceneObject::Find("AccountCanvas");
    ASSERT_NE(canvas, nullptr);
    auto at = [&](const std::string& path) -> engine::SceneObject* {
      engine::Transform* found = canvas->GetTransform().Find(path);
      EXPECT_NE(found, nullptr) << path;
      return found ? &found->GetSceneObject() : nullptr;
    };
    auto click = [&](const std::string& path) {
      // A person waits for the loader's blocker to go (the projects list asked for at the login
      // comes late on a busy machine) before clicking.
      testing_support::StepFramesUntil(program, [] { return !SmallLoader::IsShowen(); }, 30);
      engine::SceneObject* o = at(path);
      if (!o) return;
      EXPECT_TRUE(o->ActiveInHierarchy()) << path;
      const engine::Rect r = engine::ui::RectTransform::Of(*o)->GetScreenRect();
      program.Play("move " + std::to_string(int(r.x + r.width / 2)) + " " + std::to_string(int(r.y + r.height / 2)) +
                   "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n");
    };
    const auto openDialogs = [] {
      std::string open;
      for (engine::ui::DialogAlert* d : engine::ui::DialogManager::Instance().OpenDialogs()) open += " [" + d->GetBody() + "]";
      return open;
    };
    engine::ui::DialogManager::Instance().HideAll();
    program.Frames(1);
    click("Гость");
    engine::SceneObject* drawer = at("UserProfileDrawer");
    engine::SceneObject* loginPopup = at("AvtorizationForm");
    ASSERT_TRUE(drawer && loginPopup);
    if (c.status != 200) {
      EXPECT_TRUE(loginPopup->ActiveSelf()) << "a guest gets the login popup";
      EXPECT_FALSE(drawer->ActiveSelf());
    } else {
      EXPECT_FALSE(loginPopup->ActiveSelf());
      ASSERT_TRUE(drawer->ActiveSelf()) << "the user gets the profile side panel" << openDialogs();
      EXPECT_TRUE(at("UserProfileDrawer/Side/UserPanel")->ActiveSelf());
      EXPECT_FALSE(at("UserProfileDrawer/Side/LoginPanel")->ActiveSelf());
      auto text = [&](const std::string& row) {
        engine::SceneObject* o = at("UserProfileDrawer/Side/UserPanel/UserProfileView/" + row + "/Text");
        return o ? o->GetComponent<engine::ui::Text>()->GetText() : std::string();
      };
      testing_support::StepFramesUntil(program, [&] { return !text("Nickname").empty(); }, 90);
      EXPECT_EQ(text("Nickname"), "Мария Иванова");
      EXPECT_EQ(text("Role"), "Администратор");
      EXPECT_EQ(text("Points"), "5");
      EXPECT_EQ(text("Description"), "не указано");
      const auto profile = [&] {
        for (const auto& r : server.Requests())
          if (r.path == "/api/v2/auth/profile") return r;
        return LocalHttpServer::Received{};
      }();
      EXPECT_EQ(profile.headers.find("Authorization")->second, "Bearer fresh-login-token-0043");
      engine::SceneObject* initials = at("UserProfileDrawer/Side/UserPanel/UserIcon/ShortName/Text");
      ASSERT_NE(initials, nullptr);
      EXPECT_EQ(initials->GetComponent<engine::ui::Text>()->GetText(), "МА") << "the badge shows the initials";

      // The sharing popup from the user's block: the project of this run is not in the cloud.
      click("UserProfileDrawer/Side/UserPanel/UserProfileView/Общий доступ");
      engine::SceneObject* share = at("SharePanel");
      ASSERT_NE(share, nullptr);
      testing_support::StepFramesUntil(program, [&] { return share->ActiveSelf(); }, 30);
      ASSERT_TRUE(share->ActiveSelf()) << openDialogs();
      EXPECT_FALSE(drawer->ActiveSelf());
      EXPECT_EQ(at("SharePanel/ShareSwitch/Text")->GetComponent<engine::ui::Text>()->GetText(), "Открыть доступ");
      click("SharePanel/ShareSwitch");
      engine::ui::DialogAlert* unsaved = engine::ui::DialogManager::Instance().TopDialog();
      ASSERT_NE(unsaved, nullptr);
      EXPECT_EQ(unsaved->GetBody(), "Сохраниете проект прежде, чем открывать к нему доступ");
      EXPECT_EQ(unsaved->GetTitle(), "Проект не сохранен");
      engine::ui::DialogManager::Instance().HideAll();
      program.Frames(1);
      click("SharePanel/Закрыть");
      EXPECT_FALSE(share->ActiveSelf());
      EXPECT_EQ(seen("/api/v2/projects/0/share"), 0) << "nothing is sent for an unsaved project";
      click("Гость");
      ASSERT_TRUE(drawer->ActiveSelf());

      // The logout tells the server, then logs out here.
      click("UserProfileDrawer/Side/UserPanel/UserProfileView/Выйти");
      testing_support::StepFramesUntil(program, [&] { return button->userName->GetText() == "Гость"; }, 90);
      // Told the server: it got the request, or (a handshake lost on a very busy machine) the
      // failure is logged; the local logout follows either way.
      EXPECT_TRUE(seen("/api/v2/auth/logout") == 1 || log.Has(engine::LogType::Error, "the server logout failed"));
      EXPECT_EQ(button->userName->GetText(), "Гость");
      EXPECT_EQ(engine::Settings::GetString("token"), "");
      EXPECT_FALSE(UserDataController::IsInited());
      EXPECT_TRUE(at("UserProfileDrawer/Side/LoginPanel")->ActiveSelf());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, AccountsWiring,
                         ::testing::Values(Case{"refused", 401, false, "Ошибка авторизации", "Гость"},
                                           Case{"accepted", 200, true, "", "Мария"},
                                           Case{"server_fault", 503, true, "", "Гость"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
