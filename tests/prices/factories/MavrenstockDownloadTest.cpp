// The download of Mavrenstock's special modules at the router's start, from a real local content
// server into the SQLite settings store of a temporary persistent folder: a text that reads is
// taken and stored (also with a byte order mark before "["); a failing, empty or malformed
// download falls back on the stored copy, stores nothing, and without a stored copy keeps the
// modules the router had, logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "tests/prices/factories/TableDownloadFixture.h"

namespace DuduverudIzeriv {
namespace {

constexpr const char* kFile = "MavrenstockSpecModules.json";
constexpr const char* kKey = "MavrenstockSpecModules";
constexpr const char* kServed = R"([{"name": "пм 600", "elements": [{"name": "шн 600", "type": 0}]},
                                    {"name": "пм 800", "elements": []}])";
constexpr const char* kStored = R"([{"name": "старый модуль", "elements": []}])";

class MavrenstockDownloadTest : public price_testing::TableDownloadFixture {
 protected:
  // A router started in the world, with one module of its own; steps until its download ended.
  MavrenstockRouter* Start() {
    auto* router = engine::SceneObject::Create("MavrenstockДемо")->AddComponent<MavrenstockRouter>();
    MavrenstockSpecModule own;
    own.name = "свой модуль";
    router->specModules = {own};
    EXPECT_TRUE(StepUntil([router] { return router->SpecModulesLoaded(); }));
    EXPECT_FALSE(log.Has(engine::LogType::Error, "SSL"));
    return router;
  }
  static std::string FirstName(const MavrenstockRouter* router) {
    return router->specModules.empty() ? std::string() : router->specModules.front().name.value_or("");
  }
};

TEST_F(MavrenstockDownloadTest, ADownloadThatReadsIsTakenAndStored) {
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(prefix.size());
    Answer(kFile, {200, prefix + kServed});
    MavrenstockRouter* router = Start();
    ASSERT_EQ(router->specModules.size(), 2u);
    EXPECT_EQ(FirstName(router), "пм 600");
    EXPECT_NE(router->FindSpecModule("ПМ 600", ""), nullptr);
    OpenStore();  // read back from the file, as the next start does
    EXPECT_EQ(engine::Settings::GetString(kKey), prefix + kServed);
  }
  EXPECT_EQ(Asked().front(), kFile);
}

TEST_F(MavrenstockDownloadTest, AFailedOrUnreadableDownloadUsesTheStoredCopyAndStoresNothing) {
  const struct Case {
    int status;
    const char* body;
  } cases[] = {{500, "ошибка сервера"}, {404, ""}, {200, ""}, {200, "[{\"name\": "}, {200, "<html>nope</html>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    engine::Settings::SetString(kKey, kStored);
    Answer(kFile, {c.status, c.body});
    log.Clear();
    MavrenstockRouter* router = Start();
    EXPECT_EQ(FirstName(router), "старый модуль");
    EXPECT_EQ(engine::Settings::GetString(kKey), kStored);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
}

TEST_F(MavrenstockDownloadTest, WithoutAStoredCopyAFailedDownloadKeepsTheRoutersModules) {
  const struct Case {
    int status;
    const char* body;
  } cases[] = {{500, "[]"}, {200, ""}, {200, "{\"name\": \"a\"}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    engine::Settings::DeleteKey(kKey);
    Answer(kFile, {c.status, c.body});
    log.Clear();
    MavrenstockRouter* router = Start();
    EXPECT_EQ(FirstName(router), "свой модуль");
    EXPECT_FALSE(engine::Settings::HasKey(kKey));  // an error reply is never stored
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
}

}  // namespace
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv {
namespace {

TEST_F(MavrenstockDownloadTest, AContentRootThatIsAFolderIsReadInPlace) {
  testing_support::TempDir root;
  ASSERT_TRUE(engine::WriteFileAtomic(root.Path() / "Res/CatalogsJson" / kFile, kServed));
  HttpConfigController::Config().resourcesServerAddress = "file://" + root.Path().string();
  MavrenstockRouter* router = Start();
  ASSERT_EQ(router->specModules.size(), 2u);
  EXPECT_EQ(engine::Settings::GetString(kKey), kServed);
  EXPECT_TRUE(Asked().empty());
  // A folder without the file: as a failed download.
  std::filesystem::remove(root.Path() / "Res/CatalogsJson" / kFile);
  log.Clear();
  router = Start();
  EXPECT_EQ(FirstName(router), "пм 600");  // the stored copy
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to load file"));
}

}  // namespace
}  // namespace DuduverudIzeriv
