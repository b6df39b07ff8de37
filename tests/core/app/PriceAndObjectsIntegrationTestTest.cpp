/*
 * Runs PriceAndObjectsIntegrationTest, itself a self-test component, against a temporary data
 * folder and checks its launch, its abort, its output files and the reading of its configurations.
 * A launch picks a configuration by factory, then proceeds over world frames, so the tests step
 * the world before they look at logs and flags. Results are read from captured log messages, from
 * the component's public state and from files on disk. The persistent data path is global, so the
 * fixture sets it before the component is created and clears it afterwards.
 */
#include "core/app/PriceAndObjectsIntegrationTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

// The world owns the component, and the fixture keeps a plain pointer to it. Because data is
// declared before world, the world is destroyed first and the temporary folder outlasts every
// object that may write there.
class SelfTest : public ::testing::Test {
 protected:
  SelfTest() {
    engine::Paths::SetPersistentDataPath(data.Path());
    test = engine::SceneObject::Create("SelfTest")->AddComponent<PriceAndObjectsIntegrationTest>();
    world.StepFrames(1);
  }
  ~SelfTest() override { engine::Paths::SetPersistentDataPath({}); }
  // A file that cannot be opened gives an empty list, not an error, so callers must check for
  // emptiness before they use back().
  std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  testing_support::TempDir data;
  engine::World world;
  PriceAndObjectsIntegrationTest* test = nullptr;
};

TEST_F(SelfTest, TheOutputFolderIsOneDatedFolderOfTheFactoryInsideTheTestFolderAndIsKept) {
  // The second name holds separators and parent steps, and the third is empty; both must still
  // give one folder directly under the base.
  for (const std::string& factory : {std::string("Фабрика"), std::string("../../Злая/фабрика"), std::string()}) {
    SCOPED_TRACE(factory);
    // The chosen folder is kept in testOutputPath, so without clearing it the second and third
    // factories would get the first one's folder.
    test->testOutputPath.clear();
    test->currentFactoryName = factory;
    const fs::path file = test->GetTestOutputPath("test_log.txt");
    const fs::path folder = file.parent_path();
    EXPECT_EQ(folder.parent_path(), data.Path() / "TestOuput");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(file.filename(), "test_log.txt");
    const std::string name = folder.filename().string();
    // The stamp takes 16 characters: groups of 2, 2, 4, 2 and 2 with four separators, at positions
    // 2, 5, 10 and 13. Asking for 17 means something precedes it even for the empty factory name,
    // and keeps the substr below from starting before the string.
    ASSERT_GE(name.size(), 17u);
    const std::string stamp = name.substr(name.size() - 16);
    EXPECT_EQ(stamp[2], '_');
    EXPECT_EQ(stamp[5], '_');
    EXPECT_EQ(stamp[10], ' ');
    EXPECT_EQ(stamp[13], '_');
    EXPECT_EQ(test->GetTestOutputPath("other.txt").parent_path(), folder) << "kept for the later files";
  }
  // The output folder lies one level under TestOuput, so a parent step followed literally would
  // put the file at the path checked next.
  test->SaveTextToLogFile("текст", "../escape.txt");
  EXPECT_FALSE(fs::exists(data.Path() / "TestOuput" / "escape.txt"));
  test->testOutputPath.clear();
  EXPECT_EQ(test->GetTestOutputPath(), (data.Path() / "TestOuput").string());
}

TEST_F(SelfTest, AFactoryWithoutConfigurationStartsNothing) {
  testing_support::LogCapture log;
  test->LaunchTest("Никакая");
  // This overload reports the failed lookup itself, so the message is there without stepping a
  // frame.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No test config founded for company Никакая"));
  EXPECT_FALSE(test->testLaunched);
}

TEST_F(SelfTest, WithoutItemsTheTestLogEndsWithItsLineAndNoExportRuns) {
  CompanyIntegrationTestConfig config;
  config.companyName = "Компания";
  // The launch looks for this name, while the ready message shows the company name; the two differ
  // so that a mix-up would fail.
  config.testFactory = "Фабрика";
  // One item is configured, but no such object exists in the world, so the run still finds nothing
  // to test.
  config.furnituresTestConfig.furnitureTestConfigurations.resize(1);
  config.furnituresTestConfig.furnitureTestConfigurations[0].objectName = "Оставить";
  config.furnituresTestConfig.furnitureTestConfigurations[0].doNotDestroy = true;
  test->testConfig.companyIntegrationTestConfigs.push_back(config);
  testing_support::LogCapture log;
  test->LaunchTest("Фабрика");
  world.StepFrames(3);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Test config ready Компания"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No furnitures to test"));
  EXPECT_FALSE(test->testLaunched);
  EXPECT_FALSE(test->IsEnabled());
  const std::vector<std::string> lines = Lines(test->GetTestOutputPath("test_log.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[TestLog]No furnitures founded to test");
  EXPECT_FALSE(fs::exists(test->GetTestOutputPath("TestScreenshot.png")));
  // The lookup goes by object name and returns the item's doNotDestroy flag; a null configuration
  // counts as having no kept items.
  EXPECT_TRUE(PriceAndObjectsIntegrationTest::DontNotDestroy(&test->testConfig.companyIntegrationTestConfigs[0],
                                                             "Оставить"));
  EXPECT_FALSE(PriceAndObjectsIntegrationTest::DontNotDestroy(nullptr, "Оставить"));
}

TEST_F(SelfTest, WithoutConfigurationTheOwnSettingsAreUsedAndTheNullIsLogged) {
  testing_support::LogCapture log;
  // With nullptr the overload taking a configuration pointer is chosen; it returns a task, which
  // has to be started and stepped before its message can be expected.
  test->StartTask(test->LaunchTest(nullptr));
  world.StepFrames(2);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "test config is null"));
  EXPECT_FALSE(test->testLaunched);
}

TEST_F(SelfTest, AbortingStopsTheTestAtOnce) {
  // The running state is set by hand and no frame follows, so the setter alone must clear the flag
  // and disable the component.
  test->testLaunched = true;
  test->SetEnabled(true);
  test->abortTest(true);
  EXPECT_TRUE(test->abortTest());
  EXPECT_FALSE(test->testLaunched);
  EXPECT_FALSE(test->IsEnabled());
}

TEST_F(SelfTest, ConfigurationFilesOfAFolderAreReadAndBrokenOnesSkipped) {
  const fs::path folder = data.Path() / "IntegrationTestConfigs";
  fs::create_directories(folder);
  // Each temporary stream closes at the end of its statement, so the contents are on disk before
  // the folder is read. Of the three files, only a.json counts: b.json breaks off in the middle
  // and c.txt has another extension, hence the result of 1.
  std::ofstream(folder / "a.json") << R"({"companyName":"A","testFactory":"FA"})";
  std::ofstream(folder / "b.json") << R"({"companyName":)";
  std::ofstream(folder / "c.txt") << R"({"companyName":"C"})";
  testing_support::LogCapture log;
  EXPECT_EQ(test->LoadConfigsFromFolder(folder), 1);
  ASSERT_NE(test->testConfig.GetConfigByFactory("FA"), nullptr);
  EXPECT_EQ(test->testConfig.GetConfigByFactory("C"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  // A folder that does not exist yields 0 instead of throwing.
  EXPECT_EQ(test->LoadConfigsFromFolder(data.Path() / "missing"), 0);
}

}  // namespace
