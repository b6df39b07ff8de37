// The self-test's configuration records: look-ups by company or factory, JSON save and load by
// company (replacing and moving the stored one), the item look-ups and the expected-price cases.

#include <gtest/gtest.h>

#include <string>

#include "content/tools/IntegrationTestConfigs.h"
#include "engine/core/FileUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

// Fills in the two names a look-up goes by and leaves the other fields at their defaults.
CompanyIntegrationTestConfig Company(const std::string& name, const std::string& factory = "") {
  CompanyIntegrationTestConfig c;
  c.companyName = name;
  c.testFactory = factory;
  return c;
}

TEST(IntegrationTestConfigs, ACompanyIsFoundByEitherNameFirstInListOrder) {
  QuenvaleIntegrationTestConfig set;
  // "Бета" is the factory of the first company and the name of the second. The first entry wins,
  // so a match on the company name has no priority over one on the factory.
  set.companyIntegrationTestConfigs = {Company("Альфа", "Бета"), Company("Бета")};
  EXPECT_EQ(set.GetConfigByFactory("Бета"), &set.companyIntegrationTestConfigs[0]);
  EXPECT_EQ(set.GetConfigByFactory("Альфа"), &set.companyIntegrationTestConfigs[0]);
  EXPECT_EQ(set.GetConfigByFactory("Гамма"), nullptr);
}

TEST(IntegrationTestConfigs, SaveAndLoadByCompanyReplaceTheStoredOneAtTheEnd) {
  testing_support::LogCapture log;
  QuenvaleIntegrationTestConfig set;
  CompanyIntegrationTestConfig demo = Company("Демо");
  demo.creationTimeout = 12.5f;
  FurnitureTestConfiguration item;
  item.objectName = "Шкаф";
  item.doNotDestroy = true;
  demo.furnituresTestConfig.furnitureTestConfigurations.push_back(item);
  set.companyIntegrationTestConfigs = {demo, Company("Другая")};
  set.companyNameForJson = "Демо";
  const std::string text = set.SaveToJson();
  EXPECT_EQ(set.json, text);
  EXPECT_EQ(set.companyIntegrationTestConfigs[0].Json(), text);
  // The key and the file name are spelt like this in the stored text; changing the spelling would
  // break reading of saved configurations.
  EXPECT_NE(text.find("\"defaulExlsExportName\":\"ExcelEstiamate.xlsx\""), std::string::npos);
  EXPECT_NE(text.find("\"roomSize\":{\"x\":20,\"y\":20}"), std::string::npos);

  // A failed save returns an empty string but keeps the json field, so the text of the last good
  // save can still be loaded below.
  EXPECT_EQ(set.SaveToJson("Нет"), "");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No config for company Нет"));
  EXPECT_EQ(set.json, text);

  // Loading removes the stored company of the same name and appends the new one: Демо, Другая
  // becomes Другая, Демо. The result points into the vector, so it holds good just until the list
  // changes again.
  CompanyIntegrationTestConfig* loaded = set.LoadFromCurrentJson();
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(set.companyIntegrationTestConfigs.size(), 2u);
  EXPECT_EQ(set.companyIntegrationTestConfigs[0].companyName, "Другая");
  EXPECT_EQ(loaded, &set.companyIntegrationTestConfigs[1]);
  EXPECT_FLOAT_EQ(loaded->creationTimeout, 12.5f);
  EXPECT_TRUE(loaded->testPdfExport);
  ASSERT_EQ(loaded->furnituresTestConfig.furnitureTestConfigurations.size(), 1u);
  // The item was saved without an id being set, so the default of -1 has to survive the round
  // trip.
  EXPECT_EQ(loaded->furnituresTestConfig.furnitureTestConfigurations[0].objectId, -1);

  // The first text is cut off, while the other two are valid JSON but not objects. The size check
  // shows that the stored company is not removed before the new text has been read.
  for (const char* broken : {"{\"companyName\":", "[1]", "\"text\""}) {
    SCOPED_TRACE(broken);
    log.Clear();
    EXPECT_EQ(set.LoadFromJson(broken), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot be read"));
    EXPECT_EQ(set.companyIntegrationTestConfigs.size(), 2u);
  }
}

TEST(IntegrationTestConfigs, TheChosenFileIsLoadedAndAMissingOrBrokenOneLoadsNothing) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  QuenvaleIntegrationTestConfig set;
  set.companyIntegrationTestConfigs = {Company("Демо")};
  // Two keys are enough for a load. The name equals the stored one, so the entry is replaced and
  // the list stays at one.
  ASSERT_TRUE(engine::WriteFileAtomic(dir.Path() / "test.json", R"({"companyName":"Демо","testPrice":true})"));
  CompanyIntegrationTestConfig* loaded = set.LoadFromFile(dir.Path() / "test.json");
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->testPrice);
  EXPECT_EQ(set.companyIntegrationTestConfigs.size(), 1u);
  ASSERT_TRUE(engine::WriteFileAtomic(dir.Path() / "broken.json", "{\"companyName\":"));
  EXPECT_EQ(set.LoadFromFile(dir.Path() / "broken.json"), nullptr);
  EXPECT_EQ(set.LoadFromFile(dir.Path() / "missing.json"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "file cannot be read"));
  EXPECT_EQ(set.companyIntegrationTestConfigs.size(), 1u);
}

TEST(IntegrationTestConfigs, ItemLookupsMatchEveryGivenFieldAndTheDefaultIdMatchesNoItem) {
  FurnituresTestConfig config;
  auto entry = [](const char* catalog, const char* sub, const char* collection, const char* name, int id, bool keep) {
    FurnitureTestConfiguration c;
    c.catalogName = catalog;
    c.subcatalogName = sub;
    c.objectCollection = collection;
    c.objectName = name;
    c.objectId = id;
    c.doNotDestroy = keep;
    return c;
  };
  // The first and the last entry share their names and differ by id, so a search by names finds
  // the first and one by id can reach the last.
  config.furnitureTestConfigurations = {entry("К", "П", "", "Шкаф", -1, true), entry("К", "П", "Кухня", "Модуль", 7, false),
                                        entry("К", "П", "", "Шкаф", 9, true)};
  auto& list = config.furnitureTestConfigurations;
  EXPECT_EQ(config.FindFurniture(7), &list[1]);
  EXPECT_EQ(config.FindFurniture(0), nullptr);
  EXPECT_EQ(config.FindFurniture("К", "П", "Шкаф"), &list[0]);
  EXPECT_EQ(config.FindFurniture("К", "П", "Кухня", "Модуль"), &list[1]);
  // An empty collection is compared like a value and does not stand for "whichever": Модуль is in
  // Кухня, so it is not found.
  EXPECT_EQ(config.FindFurniture("К", "П", "", "Модуль"), nullptr);
  EXPECT_EQ(config.FindFurniture("К", "П", 9), &list[2]);
  EXPECT_EQ(config.FindFurniture("К", "Х", 9), nullptr);
  EXPECT_FALSE(config.DoNotDestroy("Шкаф"));
  config.InitDonNotDestroyFurnitures();
  // DoNotDestroy reads the list of names built here, which is why it was false before. Two flagged
  // entries named Шкаф and two calls still leave a single name.
  config.InitDonNotDestroyFurnitures();
  EXPECT_EQ(config.notDestorFurnitures, (std::vector<std::string>{"Шкаф"}));
  EXPECT_TRUE(config.DoNotDestroy("Шкаф"));
}

TEST(IntegrationTestConfigs, APriceCaseHasAColourOrPartOnlyWithBothNames) {
  PriceTestConfiguration price;
  TestColor colour;
  colour.materialName = "Фасад";
  colour.colorName = "Белый";
  price.colors.push_back(colour);
  TestPriceParts part;
  part.group = "Ручки";
  part.currentPart = "Скоба";
  price.additionalParts.push_back(part);
  // Both names must fit the same entry; the checks that follow change one name at a time.
  EXPECT_TRUE(price.HaveColor("Фасад", "Белый"));
  EXPECT_FALSE(price.HaveColor("Фасад", "Чёрный"));
  EXPECT_FALSE(price.HaveColor("Корпус", "Белый"));
  EXPECT_TRUE(price.HavePart("Ручки", "Скоба"));
  EXPECT_FALSE(price.HavePart("Ножки", "Скоба"));
}

}  // namespace
}  // namespace DuduverudIzeriv
