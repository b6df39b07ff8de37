// ItemText: the one-word texts of catalog items (empty, of their own, or a kept name shared by a
// subcatalog's items), and what items holding them keep: their JSON text and the registry's
// shared names.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "catalog/model/Furniture.h"
#include "catalog/model/ItemText.h"
#include "engine/core/JsonUtility.h"
#include "tests/catalog/model/RegistryFixture.h"

namespace DuduverudIzeriv {
namespace {

using engine::JsonUtility;

TEST(ItemText, EmptyOwnAndSharedTexts) {
  ItemText empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_FALSE(empty.Owned());
  EXPECT_EQ(empty.str(), "");

  ItemText own(std::string_view("Фасад"));
  EXPECT_TRUE(own.Owned());
  EXPECT_EQ(own, "Фасад");
  own = "";
  EXPECT_FALSE(own.Owned());  // an empty text holds nothing
  EXPECT_TRUE(own.empty());

  const InternedName kept("Кухни ItemText");
  ItemText shared(kept);
  EXPECT_TRUE(shared.Shared());
  EXPECT_EQ(&shared.str(), &kept.str());  // the kept copy itself: no allocation
  ItemText copy = shared;
  EXPECT_EQ(&copy.str(), &kept.str());
  // Changing a shared text gives it a copy of its own; the kept name stays.
  copy += " и шкафы";
  EXPECT_TRUE(copy.Owned());
  EXPECT_EQ(copy, "Кухни ItemText и шкафы");
  EXPECT_EQ(kept.str(), "Кухни ItemText");
  EXPECT_EQ(shared, "Кухни ItemText");
  shared = std::string("своё");
  EXPECT_TRUE(shared.Owned());
  EXPECT_EQ(kept.str(), "Кухни ItemText");
}

TEST(ItemText, CopiesMovesComparesAndJoinsAsAString) {
  ItemText a(std::string_view("abc"));
  ItemText b = a;
  EXPECT_NE(&a.str(), &b.str());  // a text of its own is copied
  b.edit().push_back('d');
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, "abcd");
  ItemText moved = std::move(b);
  EXPECT_EQ(moved, "abcd");
  EXPECT_TRUE(b.empty());  // NOLINT: a moved-from text is empty
  a = moved;
  EXPECT_EQ(a, moved);
  a = a;  // NOLINT: assigning a text to itself keeps it
  EXPECT_EQ(a, "abcd");

  const std::string s = "abcd";
  EXPECT_TRUE(a == s && s == a && a == "abcd" && "abcd" == a);
  EXPECT_TRUE(ItemText(std::string_view("a")) < ItemText(std::string_view("b")));
  EXPECT_TRUE(ItemText(std::string_view("b")) > std::string("a"));
  EXPECT_EQ("x/" + a + "/" + s, "x/abcd/abcd");
  EXPECT_EQ(a + '!', "abcd!");
  EXPECT_EQ(a.find("cd"), 2u);
  EXPECT_EQ(a.substr(1, 2), "bc");
  std::map<std::string, int> byName;
  byName[a] = 1;
  EXPECT_EQ(byName.count("abcd"), 1u);
  std::ostringstream out;
  out << a;
  EXPECT_EQ(out.str(), "abcd");
  const std::string& asString = a;
  EXPECT_EQ(asString, "abcd");
}

// An item's JSON text and what reads back from it do not depend on how its texts are kept.
TEST(ItemText, ItemsReadAndWriteTheSameJson) {
  Furniture item;
  item.name = "Шкаф";
  item.linkModelName = "link";
  item.factoryPath = "Фабрика/путь";
  item.orderInformation = "под заказ";
  item.catalogName = InternedName("Каталог");
  item.subCatalogName = "Подкаталог";
  item.elementsCatalogName = "elements";
  item.overrideCatalogName = "oc";
  item.overrideSubcatalogName = "os";
  item.textureFolder = "tex";
  item.iconFolder = "icons";
  item.modelPath = "models";
  item.tag = "метка";
  item.texturesCatalogName = "textures";
  item.defaultUpholsteryPresetId = "preset";
  item.currentSlydingSystemName = "Купе";
  item.replaceName = "replace";
  item.categoryName = "Категория";
  item.Factory(InternedName("Фабрика"));
  const std::string json = JsonUtility::ToJson(item);
  for (const char* pair : {R"("linkModelName":"link")", R"("catalogName":"Каталог")", R"("subCatalogName":"Подкаталог")",
                           R"("tag":"метка")", R"("factory":"Фабрика")", R"("categoryName":"Категория")",
                           R"("orderInformation":"под заказ")", R"("modelPath":"models")"})
    EXPECT_NE(json.find(pair), std::string::npos) << pair;

  const Furniture back = JsonUtility::FromJson<Furniture>(json);
  EXPECT_EQ(JsonUtility::ToJson(back), json);
  EXPECT_EQ(back.catalogName, "Каталог");
  EXPECT_EQ(back.Factory(), "Фабрика");
  EXPECT_EQ(back.currentSlydingSystemName, "Купе");

  // Empty texts are written as empty strings, as before; null and "" read as empty.
  const std::string plain = JsonUtility::ToJson(Furniture());
  EXPECT_NE(plain.find(R"("tag":"")"), std::string::npos);
  EXPECT_NE(plain.find(R"("factory":"")"), std::string::npos);
  const Furniture cleared = JsonUtility::FromJson<Furniture>(R"({"tag":null,"modelPath":"","replaceName":5})");
  EXPECT_TRUE(cleared.tag.empty());
  EXPECT_TRUE(cleared.modelPath.empty());
  EXPECT_TRUE(cleared.replaceName.empty());
}

using ItemTextRegistry = registry_test::Registry;

// Items the registry takes in share their catalog, subcatalog and factory names (legacy items keep
// their own), whether they come in the first file or are added to a subcatalog by a later one.
TEST_F(ItemTextRegistry, MergedItemsShareTheirSubcatalogsNames) {
  data->MergeFromJsonData(registry_test::File(R"({"catalogName":"F1","catalogs":[{"name":"Кухни","subCatatlogs":[
      {"name":"Лайн","furnitures":[{"name":"a"},{"name":"legacy","legacyPathVersion":true,"catalogName":"L","factory":"Own"}]}]}]})"));
  data->MergeFromJsonData(registry_test::File(R"({"catalogName":"F2","catalogs":[{"name":"Кухни","subCatatlogs":[
      {"name":"Лайн","furnitures":[{"name":"b"},{"name":"a"}]}]}]})"));
  const SubCatalog& s = data->catalogs[0].subCatatlogs[0];
  ASSERT_EQ(s.furnitures.size(), 3u);
  const Furniture& a = s.furnitures[0];
  const Furniture& legacy = s.furnitures[1];
  const Furniture& b = s.furnitures[2];
  EXPECT_EQ(a.catalogName, "Кухни");
  EXPECT_EQ(a.subCatalogName, "Лайн");
  EXPECT_EQ(a.Factory(), "F1");
  EXPECT_EQ(b.Factory(), "F2");
  EXPECT_EQ(&a.catalogName.str(), &b.catalogName.str());
  EXPECT_EQ(&a.subCatalogName.str(), &b.subCatalogName.str());
  EXPECT_TRUE(a.catalogName.Shared() && a.subCatalogName.Shared() && b.subCatalogName.Shared());
  EXPECT_EQ(&a.Factory(), &InternedName("F1").str());
  EXPECT_EQ(&b.Factory(), &InternedName("F2").str());
  EXPECT_EQ(legacy.catalogName, "L");
  EXPECT_TRUE(legacy.catalogName.Owned());
  EXPECT_EQ(legacy.Factory(), "Own");
  EXPECT_EQ(legacy.GetFullName(), "Кухни:Лайн:0");
}

}  // namespace
}  // namespace DuduverudIzeriv
