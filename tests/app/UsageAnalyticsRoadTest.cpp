// The company's usage statistics through the program's own start scene (headless, on the demo
// pack): with statistics settings in the company's main configuration the session starts once the
// catalogs are loaded, and when the program quits it tells the session's length in whole seconds
// and its end; without them nothing is sent at all, at quit neither.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/CatalogLoader.h"
#include "core/shell/UsageAnalyticsManager.h"
#include "core/shell/UsageStatisticsClient.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_usage_analytics_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;
using Kind = UsageStatisticsClient::Kind;

// A copy of the demo pack whose main configuration carries the company's statistics account.
std::filesystem::path PackWithStatistics(const testing_support::TempDir& dir) {
  const std::filesystem::path pack = dir.Path() / "pack";
  std::filesystem::copy(DemoContentPack::Folder(), pack, std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(pack)) {
    if (entry.path().filename() != "MainConfig.json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::size_t open = json.find('{');
    if (open == std::string::npos) continue;
    json.insert(open + 1, R"("companyAnalytics":{"productName":"Демо-планировщик","bundleIndetifier":"ru.demo.planner","defaultKey":"UA-000-1"},)");
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << json;
  }
  return pack;
}

bool CatalogsLoaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

TEST(UsageAnalyticsRoad, WithTheCompanysSettingsTheSessionStartsWithTheCatalogsAndEndsWithItsLengthAtQuit) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::TempDir dir;
  testing_support::ContentRootScope root(PackWithStatistics(dir).string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] { return CatalogsLoaded() && UsageAnalyticsManager::IsReady(); }, 120))
      << "the statistics never started";
  UsageAnalyticsManager* manager = UsageAnalyticsManager::inst();
  ASSERT_NE(manager, nullptr);
  UsageStatisticsClient* client = manager->usageStatisticsClient.Get();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->IsEnabled());
  EXPECT_EQ(client->productName, "Демо-планировщик");
  EXPECT_EQ(client->bundleIdentifier, "ru.demo.planner");
  EXPECT_EQ(client->androidTrackingCode, "UA-000-1") << "the default key stands for the missing platform key";
  ASSERT_FALSE(client->items.empty());
  EXPECT_EQ(client->items.front().kind, Kind::SessionStart);

  program.World().Quit();
  ASSERT_GE(client->items.size(), 3u);
  const UsageStatisticsClient::Item& timing = client->items[client->items.size() - 2];
  EXPECT_EQ(timing.kind, Kind::Timing);
  EXPECT_EQ(timing.category, "SessionTime");
  EXPECT_GE(timing.value, 0);
  EXPECT_EQ(client->items.back().kind, Kind::SessionEnd);
}

TEST(UsageAnalyticsRoad, WithoutTheCompanysSettingsNothingIsSentAtQuitNeither) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, CatalogsLoaded, 120));
  program.Frames(10);
  UsageAnalyticsManager* manager = UsageAnalyticsManager::inst();
  ASSERT_NE(manager, nullptr) << "the statistics are not in the start scene";
  EXPECT_FALSE(UsageAnalyticsManager::IsReady());
  UsageStatisticsClient* client = manager->usageStatisticsClient.Get();
  ASSERT_NE(client, nullptr);
  program.World().Quit();
  EXPECT_TRUE(client->items.empty()) << client->items.size() << " items sent without settings";
}

}  // namespace

}  // namespace app_usage_analytics_road_test_file
