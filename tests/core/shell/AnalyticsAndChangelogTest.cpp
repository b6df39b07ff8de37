#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/shell/ChangelogController.h"
#include "core/shell/ServerStatisticsClient.h"
#include "core/shell/UsageAnalyticsManager.h"
#include "engine/core/JsonUtility.h"
#include "net/HttpConfigController.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace shell_test {
namespace {

using Kind = UsageStatisticsClient::Kind;
using engine::LogType;

class FailingClient : public UsageStatisticsClient {
 public:
  bool fail = false;
  void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                std::int64_t value) override {
    if (fail) throw std::runtime_error("statistics offline");
    UsageStatisticsClient::LogEvent(category, action, label, value);
  }
};

class Analytics : public ShellFixture {
 protected:
  Analytics() {
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    client = SceneObject::Create("Statistics")->AddComponent<FailingClient>();
    client->SetEnabled(false);
    SceneObject* object = SceneObject::Create("Analytics");
    analytics = object->AddComponent<UsageAnalyticsManager>();
    analytics->usageStatisticsClient = client;
    SceneObject::Create("Session")->AddComponent<SessionTimeManager>();
    world.Step(0.02f);
  }
  void Load(const std::string& analyticsJson) {
    MainConfig config;
    engine::JsonUtility::FromJsonOverwrite("{\"companyAnalytics\":" + analyticsJson + "}", config);
    loader->mainConfig = config;
    loader->OnLoaded.Invoke();
  }
  CatalogLoader* loader = nullptr;
  FailingClient* client = nullptr;
  UsageAnalyticsManager* analytics = nullptr;
};

TEST_F(Analytics, NothingIsSentWithoutQualifyingSettings) {
  const char* configs[] = {"{}", R"({"productName":"P","androidKey":"A"})",
                           R"({"bundleIndetifier":"com.x","iosKey":"I"})"};
  for (const char* json : configs) {
    SCOPED_TRACE(json);
    Load(json);
    EXPECT_FALSE(UsageAnalyticsManager::IsReady());
    UsageAnalyticsManager::FurnitureSetupLogEvent("F/S/N");
    UsageAnalyticsManager::LogSessionEnd();
    EXPECT_TRUE(client->items.empty());
  }
  world.Quit();
  EXPECT_TRUE(client->items.empty());
}

TEST_F(Analytics, ConfiguresTheClientAndSendsFurnitureEvents) {
  Load(R"({"productName":"Planner","bundleIndetifier":"com.company","androidKey":"","defaultKey":"UA-1","iosKey":"UA-2"})");
  ASSERT_TRUE(UsageAnalyticsManager::IsReady());
  EXPECT_TRUE(client->IsEnabled());
  EXPECT_EQ(client->productName, "Planner");
  EXPECT_EQ(client->androidTrackingCode, "UA-1");  // the default key stands in
  EXPECT_EQ(client->iosTrackingCode, "UA-2");
  EXPECT_EQ(client->webTrackingCode, "UA-1");

  UsageAnalyticsManager::FurnitureSetupLogEvent("Фабрика/Шкафы/Шкаф 1");
  UsageAnalyticsManager::FurnitureDeleteLogEvent("Фабрика/Шкафы/Шкаф 1");
  UsageAnalyticsManager::FurnitureEstimateLogEvent("Смета");
  ASSERT_EQ(client->items.size(), 4u);
  EXPECT_EQ(client->items[0].kind, Kind::SessionStart);
  const std::pair<const char*, const char*> expected[] = {
      {"Setup", "Фабрика/Шкафы/Шкаф 1"}, {"Delete", "Фабрика/Шкафы/Шкаф 1"}, {"Estimate", "Смета"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& item = client->items[i + 1];
    EXPECT_EQ(item.kind, Kind::Event);
    EXPECT_EQ(item.category, "FurnitureEvent");
    EXPECT_EQ(item.action, expected[i].first);
    EXPECT_EQ(item.label, expected[i].second);
    EXPECT_EQ(item.value, 0);
  }

  // A later load without settings switches it off again.
  Load("{}");
  EXPECT_FALSE(UsageAnalyticsManager::IsReady());
}

TEST_F(Analytics, ClientFailuresAreLoggedAsInformation) {
  Load(R"({"bundleIndetifier":"com.company","androidKey":"UA-1"})");
  client->fail = true;
  testing_support::LogCapture log;
  EXPECT_NO_THROW(UsageAnalyticsManager::FurnitureSetupLogEvent("F/S/N"));
  EXPECT_TRUE(log.Has(LogType::Log, "statistics offline"));
  // The estimate event has no guard.
  EXPECT_THROW(UsageAnalyticsManager::FurnitureEstimateLogEvent("x"), std::runtime_error);
}

TEST_F(Analytics, QuitSendsTheSessionTimeAndEnd) {
  Load(R"({"bundleIndetifier":"com.company","androidKey":"UA-1"})");
  world.Quit();
  ASSERT_GE(client->items.size(), 3u);
  const auto& timing = client->items[client->items.size() - 2];
  EXPECT_EQ(timing.kind, Kind::Timing);
  EXPECT_EQ(timing.category, "SessionTime");
  EXPECT_EQ(client->items.back().kind, Kind::SessionEnd);
}

// Each part of an item is one path segment of its address, whatever it holds.
TEST(ServerStatistics, EveryPartOfAnItemIsEncodedIntoItsOwnSegment) {
  struct Case {
    std::vector<std::string> parts;
    std::string address;
  } cases[] = {
      {{"session_start"}, "https://s/api/statistics/usage/b.id/session_start"},
      {{"timing", "SessionTime", "90"}, "https://s/api/statistics/usage/b.id/timing/SessionTime/90"},
      {{"event", "FurnitureEvent", "Setup", "Фабрика/Стулья/Стул 1"},
       "https://s/api/statistics/usage/b.id/event/FurnitureEvent/Setup/"
       "%D0%A4%D0%B0%D0%B1%D1%80%D0%B8%D0%BA%D0%B0%2F%D0%A1%D1%82%D1%83%D0%BB%D1%8C%D1%8F%2F%D0%A1%D1%82%D1%83%D0%BB%201"},
      {{"exception", "../../x?y#z"}, "https://s/api/statistics/usage/b.id/exception/..%2F..%2Fx%3Fy%23z"},
      {{"event", "..", ".", ""}, "https://s/api/statistics/usage/b.id/event/%2E%2E/%2E/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ServerStatisticsClient::ItemAddress("https://s/api", "b.id", c.parts), c.address);
}

TEST(SessionTime, RoundsHalvesToEven) {
  const std::pair<double, std::int64_t> cases[] = {{90.5, 90}, {91.5, 92}, {90.4, 90}, {90.6, 91}, {0, 0}, {0.5, 0}};
  for (const auto& [seconds, expected] : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(SessionTimeManager::SessionSeconds(seconds), expected);
  }
}

// ---- Changelog

const char* kChangelog = R"({"m_verisons":[
  {"m_sVersion":"1.0.1.206","m_sections":[{"m_sHeader":"Новое","companyName":"","m_changes":["Шкафы"]}]},
  {"m_sVersion":"1.0.1.207","m_sections":[
     {"m_sHeader":"Для всех","companyName":"","m_changes":["Двери","Ручки"]},
     {"m_sHeader":"Чужое","companyName":"Другая","m_changes":["скрыто"]},
     {"m_sHeader":"Своё","companyName":"Наша","m_changes":["видно"]}]},
  {"m_sVersion":"1.0.1.207","m_sections":[{"m_sHeader":"Дубликат","companyName":"","m_changes":["нет"]}]},
  {"m_sVersion":"1.0.1.208","m_sections":[{"m_sHeader":"Только чужое","companyName":"Другая","m_changes":["x"]}]}]})";

class Changelog : public ShellFixture {
 protected:
  Changelog() {
    server.Routes().Get("/res//Json/changelog.json", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/json");
    });
    server.Start();
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "res";
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig = MainConfig();
    loader->mainConfig->companyName = "Наша";

    SceneObject* viewObject = SceneObject::Create("ChangelogView");
    view = viewObject->AddComponent<ChangelogView>();
    view->changelogText = SceneObject::Create("Text")->AddComponent<engine::ui::Text>();
    view->currentVersion = SceneObject::Create("Version")->AddComponent<engine::ui::Text>();
    viewObject->SetActive(false);
  }
  ~Changelog() override {
    HttpConfigController::Config() = HttpConfig{};
    FurnitureData::BuildVersion = "1.0.1.207";
  }
  ChangelogController* MakeController(bool atStart) {
    SceneObject* object = SceneObject::Create("Changelog");
    object->SetActive(false);
    auto* controller = object->AddComponent<ChangelogController>();
    controller->changelogView = view;
    controller->updateChangelogAtStart = atStart;
    controller->changelogData->changelogUrl = "Json/changelog.json";
    VersionData builtIn;
    builtIn.m_sVersion = "1.0.0.1";
    controller->changelogData->m_verisons.push_back(builtIn);
    object->SetActive(true);
    return controller;
  }
  bool Downloaded() {
    return StepUntil([&] { return server.Answered() > 0; }) && (world.StepFrames(3), true);
  }

  testing_support::LocalHttpServer server;
  int status = 200;
  std::string body = kChangelog;
  CatalogLoader* loader = nullptr;
  ChangelogView* view = nullptr;
};

TEST_F(Changelog, DownloadsMergesAndShowsNewestFirst) {
  ChangelogController* controller = MakeController(true);
  ASSERT_TRUE(Downloaded());
  EXPECT_EQ(server.Requests()[0].path, "/res//Json/changelog.json");  // the two slashes are sent as they are
  const auto& versions = controller->changelogData->m_verisons;
  ASSERT_EQ(versions.size(), 3u);
  EXPECT_EQ(versions[1].m_sections.size(), 3u);  // the first record of a version wins
  EXPECT_EQ(controller->CreateChangelogText(),
            "<b>1.0.1.208</b>\n\n"
            "<b>1.0.1.207</b>\n<b>  Для всех</b>\n      - Двери\n      - Ручки\n<b>  Своё</b>\n      - видно\n\n"
            "<b>1.0.1.206</b>\n<b>  Новое</b>\n      - Шкафы\n\n");

  testing_support::LogCapture log;
  FurnitureData::BuildVersion = "1.0.1.207";
  FurnitureData::onVersionUpdated.Invoke();
  EXPECT_TRUE(view->IsShown());
  EXPECT_TRUE(log.Has(LogType::Log, "Show change log"));
  EXPECT_TRUE(log.Has(LogType::Log, "HasVersionDescription: 1.0.1.207::DuduverudIzeriv.VersionData"));
  EXPECT_EQ(view->currentVersion->GetText(), "1.0.1.207");
  EXPECT_TRUE(view->IsInited());
}

TEST_F(Changelog, AVersionWithoutDescriptionDoesNotOpen) {
  MakeController(false);
  testing_support::LogCapture log;
  FurnitureData::BuildVersion = "9.9.9.9";
  FurnitureData::onVersionUpdated.Invoke();
  EXPECT_FALSE(view->IsShown());
  EXPECT_TRUE(log.Has(LogType::Log, "HasVersionDescription: 9.9.9.9::"));
  EXPECT_TRUE(FurnitureData::onVersionUpdated.Count() > 0);
}

TEST_F(Changelog, ADownloadRefreshesTheOpenWindow) {
  ChangelogController* controller = MakeController(false);
  controller->Show();
  EXPECT_EQ(view->changelogText->GetText(), "<b>1.0.0.1</b>\n\n");
  controller->StartTask(controller->UpdateChangelog());
  ASSERT_TRUE(Downloaded());
  EXPECT_EQ(view->changelogText->GetText().rfind("<b>1.0.1.208</b>", 0), 0u);
}

TEST_F(Changelog, FailedOrUnusableDownloadsKeepTheBuiltInList) {
  struct Case {
    int status;
    std::string body;
    LogType kind;
    std::string message;
  } cases[] = {
      {404, "missing", LogType::Log, "Fail to load changelog from URL " + server.Url() + "/res//Json/changelog.json HTTP/1.1 404"},
      {200, "", LogType::Log, ""},
      {200, "{broken", LogType::Exception, ""},
      {200, "[1,2]", LogType::Exception, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    status = c.status;
    body = c.body;
    testing_support::LogCapture log;
    const std::size_t before = server.Answered();
    ChangelogController* controller = MakeController(true);
    ASSERT_TRUE(StepUntil([&] { return server.Answered() > before; }));
    world.StepFrames(3);
    ASSERT_EQ(controller->changelogData->m_verisons.size(), 1u);
    EXPECT_EQ(controller->changelogData->m_verisons[0].m_sVersion, "1.0.0.1");
    if (!c.message.empty() || c.kind == LogType::Exception) {
      EXPECT_TRUE(log.Has(c.kind, c.message));
    }
    engine::Object::DestroyImmediate(&controller->GetSceneObject());
  }
}

TEST_F(Changelog, SavesTheWholeRecordWithTheUrlFirst) {
  ChangelogController* controller = MakeController(false);
  const std::string json = controller->changelogData->SerializeToJSON();
  EXPECT_EQ(json.rfind("{\"changelogUrl\":\"Json/changelog.json\",\"m_verisons\":[", 0), 0u);
  ChangelogData copy;
  copy.DeserializeFromJSON(json);
  ASSERT_EQ(copy.m_verisons.size(), 1u);
  EXPECT_EQ(copy.m_verisons[0].m_sVersion, "1.0.0.1");
  EXPECT_TRUE(copy.changelogUrl.empty());  // only the version list is read back
}

}  // namespace
}  // namespace shell_test
