// The two downloads of Vevuviv Kelvadrino's router at its start, side by side, from a real local
// content server into the SQLite settings store of a temporary persistent folder: each table that
// reads is taken and stored under its own name; one that fails falls back on its stored copy and
// stores nothing, while the other is taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "tests/prices/factories/TableDownloadFixture.h"

namespace DuduverudIzeriv {
namespace {

constexpr const char* kAliasesServed = R"([{"ms": "прованс", "alias": "Ривьера"}])";
constexpr const char* kModulesServed = R"([{"name": "шкаф б", "moduleSystems": ["ривьера"]}, {"name": "шкаф а"}])";

class VevuvivKelvadrinoDownloadTest : public price_testing::TableDownloadFixture {
 protected:
  VevuvivKelvadrinoRouter* Start() {
    auto* router = engine::SceneObject::Create("KelvadrinoДемо")->AddComponent<VevuvivKelvadrinoRouter>();
    EXPECT_TRUE(StepUntil([router] { return router->TablesLoaded(); }));
    return router;
  }
};

TEST_F(VevuvivKelvadrinoDownloadTest, BothTablesAreTakenAndStoredUnderTheirNames) {
  Answer("VevuvivKelvadrinoMSAliases.json", {200, "\xEF\xBB\xBF" + std::string(kAliasesServed)});
  Answer("VevuvivKelvadrinoSpecModules.json", {200, kModulesServed});
  VevuvivKelvadrinoRouter* router = Start();
  ASSERT_EQ(router->msAliases.size(), 1u);
  ASSERT_EQ(router->specModules.size(), 2u);
  EXPECT_EQ(router->specModules.front().name, "шкаф а");  // sorted
  OpenStore();
  EXPECT_EQ(engine::Settings::GetString("VevuvivKelvadrinoMSAliases"), "\xEF\xBB\xBF" + std::string(kAliasesServed));
  EXPECT_EQ(engine::Settings::GetString("VevuvivKelvadrinoSpecModules"), kModulesServed);
  std::vector<std::string> asked = Asked();
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"VevuvivKelvadrinoMSAliases.json", "VevuvivKelvadrinoSpecModules.json"}));
}

TEST_F(VevuvivKelvadrinoDownloadTest, AFailingTableUsesItsStoredCopyWhileTheOtherIsTaken) {
  engine::Settings::SetString("VevuvivKelvadrinoMSAliases", R"([{"ms": "старый", "alias": "новый"}])");
  Answer("VevuvivKelvadrinoMSAliases.json", {503, "занято"});
  Answer("VevuvivKelvadrinoSpecModules.json", {200, kModulesServed});
  VevuvivKelvadrinoRouter* router = Start();
  ASSERT_EQ(router->msAliases.size(), 1u);
  EXPECT_EQ(router->msAliases[0].ms, "старый");
  EXPECT_EQ(engine::Settings::GetString("VevuvivKelvadrinoMSAliases"), R"([{"ms": "старый", "alias": "новый"}])");
  EXPECT_EQ(router->specModules.size(), 2u);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "VevuvivKelvadrinoMSAliases.json"));
}

TEST_F(VevuvivKelvadrinoDownloadTest, WithoutStoredCopiesFailedTablesStayAsTheyWereAndNothingIsStored) {
  Answer("VevuvivKelvadrinoMSAliases.json", {200, "[{\"ms\": "});
  VevuvivKelvadrinoRouter* router = Start();  // the special modules are not on the server
  EXPECT_TRUE(router->msAliases.empty());
  EXPECT_TRUE(router->specModules.empty());
  EXPECT_FALSE(engine::Settings::HasKey("VevuvivKelvadrinoMSAliases"));
  EXPECT_FALSE(engine::Settings::HasKey("VevuvivKelvadrinoSpecModules"));
  EXPECT_EQ(log.Count(engine::LogType::Error, "No stored copy"), 2);
}

}  // namespace
}  // namespace DuduverudIzeriv
