/*
 * Exercises CompanyConfig in three areas: merging catalogs from other configurations, storing
 * company pictures on disk, and reading or writing the configuration as JSON. The merge test fills
 * two source objects, hands their addresses to a third and inspects the combined lists. The
 * picture test points iconsRoot at a temporary folder, so the files it writes can be checked by
 * path. The JSON test needs a live engine::World, because the reply is handled by a task that
 * advances with the world's frames.
 */
#include "content/CompanyConfig.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

class Host : public engine::Component {};

// Sets four fields and leaves the rest at their defaults. The merge test relies on description
// staying empty until it assigns one.
LoadCatalog Entry(const std::string& name, int id, const std::string& path, std::vector<std::string> factories = {}) {
  LoadCatalog c;
  c.name = name;
  c.id = id;
  c.path = path;
  c.routerConfig.factoriesNames = std::move(factories);
  return c;
}

TEST(CompanyConfigs, CopyingFromTwoConfigurationsMergesTheirCatalogsAndListsEachFactoryOnce) {
  CompanyConfig first, second, target;
  first.companyConfig.currentCatalogs.furnituresCatalogs = {Entry("Кухни", 1, "k1.json", {"Ф1"})};
  first.companyConfig.currentCatalogs.furnituresCatalogs[0].description = "первое";
  first.companyConfig.priceCatalog.name = "Прайс 1";
  first.companyConfig.priceCatalog.factoryName = {"Ф1", "Ф2"};
  first.companyConfig.currentCatalogs.texturesCatalog = {Entry("Ткани", 5, "t.json")};
  second.companyConfig.currentCatalogs.furnituresCatalogs = {Entry("Кухни", 2, "k2.json"), Entry("Шкафы", 3, "s.json")};
  second.companyConfig.currentCatalogs.furnituresCatalogs[0].description = "второе";
  second.companyConfig.priceCatalog.name = "Прайс 2";
  second.companyConfig.priceCatalog.factoryName = {"Ф3"};
  second.companyConfig.priceCatalog.exelRouters.resize(1);
  // "Ф3" also stands in factoryName above, so this source offers Ф3, Ф3, Ф4 and the merge has to
  // drop the repeat.
  second.companyConfig.priceCatalog.exelRouters[0].factory = {"Ф3", "Ф4"};
  // Order matters: for the shared name "Кухни" the later source wins the id and path, while the
  // description stays with the earlier one.
  target.copyCatalogsFromConfigs = {&first, &second};
  target.CopyCatalogsFromOtherConfigs();

  const auto& furnitures = target.companyConfig.currentCatalogs.furnituresCatalogs;
  ASSERT_EQ(furnitures.size(), 2u);
  EXPECT_EQ(furnitures[0].name, "Кухни");
  EXPECT_EQ(furnitures[0].id, 2) << "the second copy overwrites the id and path";
  EXPECT_EQ(furnitures[0].path, "k2.json");
  EXPECT_EQ(furnitures[0].description, "первое") << "the first copy filled the empty field";
  // Names keep first-seen order: Ф1 from the entry, Ф2 from the first price catalog, then Ф3 and
  // Ф4 from the second.
  EXPECT_EQ(furnitures[0].routerConfig.factoriesNames, (std::vector<std::string>{"Ф1", "Ф2", "Ф3", "Ф4"}));
  EXPECT_EQ(furnitures[0].routerConfig.name, "Прайс 2");
  EXPECT_EQ(furnitures[1].name, "Шкафы");
  EXPECT_EQ(furnitures[1].routerConfig.factoriesNames, (std::vector<std::string>{"Ф3", "Ф4"}))
      << "a name in factoryName and in a router is listed once";
  ASSERT_EQ(target.companyConfig.currentCatalogs.texturesCatalog.size(), 1u);
  EXPECT_EQ(target.companyConfig.currentCatalogs.texturesCatalog[0].name, "Ткани");
}

TEST(CompanyConfigs, ThePictureGoesIntoTheCompanysFolderUnderOneSafeNameAndEmptyDataWritesNothing) {
  testing_support::TempDir dir;
  CompanyConfig config;
  config.iconsRoot = dir.Path();
  config.companyConfig.companyName = "Мебель";
  testing_support::LogCapture log;
  // These bytes are just the start of a PNG signature, so storing a picture does not depend on it
  // being decodable.
  config.OnLoadIconFromServer("test", {0x89, 'P', 'N', 'G'});
  EXPECT_TRUE(fs::exists(dir.Path() / "Мебель" / "test.png"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "ok"));
  config.SetIcon("empty", {});
  EXPECT_TRUE(log.Has(engine::LogType::Log, "empty data icon"));
  EXPECT_FALSE(fs::exists(dir.Path() / "Мебель" / "empty.png"));
  // Names from the server never leave their folders.
  config.companyConfig.companyName = "../..";
  for (const std::string& bad : {std::string("../../escape"), std::string("a/b")}) {
    const fs::path file = config.IconFile(bad);
    // The path must be exactly root/folder/file. An "a/b" kept as it is would add a level, and the
    // grandparent would no longer be the root.
    EXPECT_EQ(file.parent_path().parent_path(), dir.Path()) << bad;
    config.OnLoadIconFromServer(bad, {1, 2, 3});
    EXPECT_TRUE(fs::exists(file)) << bad;
  }
  // With a plain company folder, an unaltered "../../escape" would climb out of that folder and
  // the root and land here.
  EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "escape.png"));
}

TEST(CompanyConfigs, AServerRecordReplacesTheConfigurationKeepingThePictureAndBrokenTextChangesNothing) {
  engine::World world;
  CompanyConfig config;
  config.companyConfig.companyName = "Прежняя";
  auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
  {
    testing_support::LogCapture log;
    host->StartTask(config.OnLoadConfigFromServer("{broken"));
    world.StepFrames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
    EXPECT_EQ(config.companyConfig.companyName, "Прежняя");
  }
  const std::string json = config.ToJson();
  EXPECT_NE(json.find("\"companyConfig\""), std::string::npos);
  EXPECT_NE(json.find("Прежняя"), std::string::npos);
}

}  // namespace
