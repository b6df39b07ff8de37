// The equipment section of a factory's price list: the panel found by colour (empty colour,
// several matches, letter case, absent names and lists) and its JSON form (defaults for missing
// lists, null kept apart from empty, wrong kinds refused); the catalog registry's texture-list
// loader.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/model/AdditionalEquipmentParsing.h"
#include "prices/model/WordsForExclude.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// Fills the optional panel list by hand for the colour lookup, goes through FromJson and ToJson
// for the stored form, and builds one scene object for the registry check. No fixture is shared,
// so each test makes its own section or object. Because the lists are optionals, the checks tell a
// list that is absent from one that is there and empty.
TEST(AdditionalEquipmentParsingTest, APanelIsFoundByAColourItsNameHolds) {
  AdditionalEquipmentParsing section;
  EXPECT_EQ(section.GetPanelByColor("белый"), nullptr);
  // The price marks which entry came back. Entries 3 and 4 both hold the colour, so their order
  // decides the answer, and entry 2 has no name to compare, so the search has to step over it.
  section.panels = std::vector<SimpleEquipment>{{std::string(""), 1},
                                                {std::nullopt, 2},
                                                {std::string("Стеновая панель Белый мрамор"), 3},
                                                {std::string("стеновая панель белый"), 4}};
  EXPECT_EQ(section.GetPanelByColor(""), nullptr) << "an empty colour finds nothing, not the nameless panel";
  ASSERT_NE(section.GetPanelByColor("БЕЛЫЙ"), nullptr);
  EXPECT_EQ(section.GetPanelByColor("БЕЛЫЙ")->price, 3) << "the first of several, letter case aside";
  EXPECT_EQ(section.GetPanelByColor("белый мрамор")->price, 3);
  EXPECT_EQ(section.GetPanelByColor("дуб"), nullptr);
  // Unlike the empty list of a new section, this one is absent, and the lookup must check for that
  // before it walks the panels.
  section.panels.reset();
  EXPECT_EQ(section.GetPanelByColor("белый"), nullptr);
}

TEST(AdditionalEquipmentParsingTest, TheJsonFormKeepsNullApartAndReadsBackUnchanged) {
  const AdditionalEquipmentParsing read = AdditionalEquipmentParsing::FromJson(ordered_json::parse(
      R"({"panels": [{"name": "панель дуб", "price": 1200.5}, {"name": null}], "furniture": null})"));
  ASSERT_TRUE(read.panels);
  EXPECT_EQ(read.panels->size(), 2u);
  EXPECT_FALSE(read.panels->at(1).name);
  // The second entry has no price key, so its price falls back to 0.
  EXPECT_EQ(read.panels->at(1).price, 0);
  EXPECT_FALSE(read.furniture) << "null: absent";
  EXPECT_TRUE(read.promotionalItems && read.promotionalItems->empty()) << "missing: the empty default";
  const ordered_json written = read.ToJson();
  // ordered_json keeps the order of insertion, so the first key shows the order in which ToJson
  // writes.
  EXPECT_EQ(written.begin().key(), "panels");
  EXPECT_TRUE(written["furniture"].is_null());
  EXPECT_EQ(AdditionalEquipmentParsing::FromJson(written), read);
  EXPECT_EQ(AdditionalEquipmentParsing().ToJson().dump(), R"({"panels":[],"furniture":[],"promotionalItems":[]})");
  // Wrong in turn: the root, the list, a price, an entry and a name. Each must end in
  // invalid_argument rather than in an exception of the JSON library.
  for (const char* bad : {R"([])", R"({"panels": {}})", R"({"panels": [{"price": "1"}]})", R"({"panels": [1]})",
                          R"({"furniture": [{"name": 5}]})"})
    EXPECT_THROW(AdditionalEquipmentParsing::FromJson(ordered_json::parse(bad)), std::invalid_argument) << bad;
  WordsForExclude words;
  EXPECT_TRUE(words.wordsForExclude.empty());
}

TEST(AdditionalEquipmentParsingTest, TheCatalogRegistryKeepsATextureListLoaderOnItsObject) {
  engine::World world;
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  ASSERT_NE(registry->texturesExelLoader, nullptr);
  // Compared by address: the loader must sit on the very object that holds the registry.
  EXPECT_EQ(&registry->texturesExelLoader->GetSceneObject(), &registry->GetSceneObject());
}

}  // namespace
}  // namespace DuduverudIzeriv
