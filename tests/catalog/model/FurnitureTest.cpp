// Tests of catalog items: JSON form, identity, paths and classification.

#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {
namespace {

using engine::JsonUtility;

// Builds catalog items by hand or from JSON text and checks what their accessors derive from the
// fields: identity strings, paths, prices, kinds and sliding systems. Two sets of names run
// through the tests: catalogName and subCatalogName feed the paths, while the saved names and ids
// feed the identity strings and stay out of the JSON. Items are local to their test, but
// FurnitureData::estimateAll is static and outlives one, so the test that sets it also puts it
// back.
TEST(Furniture, ReadsCatalogJsonWithDefaultsAndMisspeltKeys) {
  const Furniture item = JsonUtility::FromJson<Furniture>(
      R"({"name":"Шкаф","id":40,"altenatives":["K:M:41"],"elementsExclustion":["x"],"currentSlydingSystemName":"Купе",)"
      R"("size":{"width":0.6,"height":0.72,"length":0.5,"typeId":1},"unknownKey":{"a":1},"factory":"Фабрика",)"
      R"("powerType":2,"additionalParts":[{"name":"Ручки","parts":[{"name":"Р1","price":100}]}]})");
  EXPECT_EQ(item.name, "Шкаф");
  EXPECT_EQ(item.id, 40);
  EXPECT_EQ(item.altenatives, std::vector<std::string>{"K:M:41"});
  EXPECT_EQ(item.elementsExclustion, std::vector<std::string>{"x"});
  EXPECT_EQ(item.currentSlydingSystemName, "Купе");
  EXPECT_FLOAT_EQ(item.size.height, 0.72f);
  // Enum fields travel as plain numbers: typeId 1 reads as CustomSize, and powerType 2 below as
  // LoadOut.
  EXPECT_EQ(item.size.typeId, SizeType::CustomSize);
  EXPECT_EQ(item.Factory(), "Фабрика");
  EXPECT_EQ(item.powerType, SensorModel::ConnectionType::LoadOut);
  ASSERT_EQ(item.additionalParts.size(), 1u);
  EXPECT_FLOAT_EQ(item.additionalParts[0].parts[0].price, 100.0f);
  // Missing keys keep the constructor's values.
  EXPECT_TRUE(item.visible);
  EXPECT_EQ(item.currency, "руб.");
  EXPECT_EQ(item.ElementsCount(), -1);
  EXPECT_EQ(item.layer, FurniturePlacementLayer::Floor);
}

TEST(Furniture, WritesFieldsBaseFirstInDeclarationOrder) {
  Furniture item;
  // Saved names and an editable price are set first, so that their absence from the text further
  // down proves something.
  item.SetCatatlogAndSubcatalogName("K", "M");
  item.editablePrice(7);
  const std::string text = JsonUtility::ToJson(item);
  const char* order[] = {"\"name\"", "\"size\"", "\"factory\"", "\"attributes\"", "\"UID\"", "\"bd_id\"",
                         "\"elementsExclustion\"", "\"altenatives\"", "\"elementsSeparateIconUrl\""};
  // Offset 0 is the opening brace, so even the first key has to be found past it.
  std::size_t last = 0;
  for (const char* key : order) {
    SCOPED_TRACE(key);
    const std::size_t at = text.find(key);
    // npos is the largest size_t and would pass the "greater than last" check, so a missing key
    // has to stop the test here.
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
  }
  // Run-time state is never written.
  for (const char* key : {"_savedCatalogName", "SavedCatalogName", "_editablePrice", "editablePrice",
                          "FullDescription", "furnitureCalculator", "accesories", "_elementsCount"}) {
    EXPECT_EQ(text.find(std::string("\"") + key + "\""), std::string::npos) << key;
  }
}

TEST(Furniture, BrokenJsonThrowsAndChangesNothing) {
  Furniture item;
  item.name = "до";
  // The name pair is complete before the text breaks off, so a reader that assigned fields as it
  // went would already have replaced "до".
  EXPECT_THROW(JsonUtility::FromJsonOverwrite(R"({"name":"после",)", item), engine::JsonError);
  EXPECT_EQ(item.name, "до");
}

TEST(Furniture, IdentityTexts) {
  Furniture item(40);
  item.SetCatatlogAndSubcatalogName("K", "M");
  item.SetCatatlogAndSubcatalogId(3, 12);
  // The full name joins the saved names with colons; the full id joins the numeric ids the same
  // way, and UniqueId uses underscores.
  EXPECT_EQ(item.GetFullName(), "K:M:40");
  EXPECT_EQ(item.GetFullId(), "3:12:40");
  EXPECT_EQ(item.UniqueId(), "3_12_40");
  item.name = "n";
  item.factoryPath = "f";
  item.catalogName = "c";
  item.subCatalogName = "s";
  // The path takes catalogName and subCatalogName, not the saved "K" and "M" set above.
  EXPECT_EQ(item.GetFullPath(), "f/c/s/n");
  EXPECT_EQ(item.GetIconName(), "n_icon.png");
}

TEST(Furniture, ParsingIdentities) {
  struct Case {
    const char* text;
    bool ok;
    const char* catalog;
    const char* subcatalog;
    int id;
  };
  // Fewer than three parts is a failure that leaves the item untouched. With three or more the
  // parse succeeds: a fourth part is ignored, and an id that is no number or does not fit an int
  // becomes 0, as 99999999999 does.
  const Case names[] = {
      {"a:b", false, "old", "old", 5}, {"", false, "old", "old", 5},  {"a:b:x", true, "a", "b", 0},
      {"a:b:7:z", true, "a", "b", 7},  {"::-3", true, "", "", -3},     {"a:b:99999999999", true, "a", "b", 0},
  };
  for (const Case& c : names) {
    SCOPED_TRACE(c.text);
    // The item starts with values unlike the parsed ones, so a refused text can be told from one
    // that stored empty names or a zero id.
    Furniture item(5);
    item.SetCatatlogAndSubcatalogName("old", "old");
    EXPECT_EQ(item.ParseFullName(c.text), c.ok);
    EXPECT_EQ(item.SavedCatalogName(), c.catalog);
    EXPECT_EQ(item.SavedSubcatalogName(), c.subcatalog);
    EXPECT_EQ(item.id, c.id);
  }

  struct IdCase {
    const char* text;
    bool full;   // ParseFullID result
    bool named;  // ParseFurnitureName result
    int ids[3];
  };
  // ParseFurnitureName needs a prefix ending in "_" and drops it, so "1:2:3" is refused while
  // "D_1:2:3" gives 1, 2, 3. ParseFullID takes the same text whole, and "D_1" is no number, hence
  // the 0. In the last row "x" gives 0 and "_tail" does not spoil the 3.
  const IdCase ids[] = {
      {"1:2:3", true, false, {1, 2, 3}},
      {"D_1:2:3", true, true, {1, 2, 3}},  // as a full id: 0:2:3
      {"D", false, false, {9, 9, 9}},
      {"D_1:2", false, false, {9, 9, 9}},
      {"D_x:2:3_tail", true, true, {0, 2, 3}},
  };
  for (const IdCase& c : ids) {
    SCOPED_TRACE(c.text);
    Furniture a(9), b(9);
    a.SetCatatlogAndSubcatalogId(9, 9);
    b.SetCatatlogAndSubcatalogId(9, 9);
    EXPECT_EQ(a.ParseFullID(c.text), c.full);
    EXPECT_EQ(b.ParseFurnitureName(c.text), c.named);
    // Only one of the two items is checked per row: b if the furniture name parsed, otherwise a.
    // The 0:2:3 that a gets from "D_1:2:3" is therefore not compared.
    const Furniture& parsed = c.named ? b : a;
    EXPECT_EQ(parsed.catalogId, c.ids[0]);
    EXPECT_EQ(parsed.subcatalogId, c.ids[1]);
    EXPECT_EQ(parsed.id, c.ids[2]);
  }
}

TEST(Furniture, ModelIconAndTexturePaths) {
  Furniture item;
  item.name = "n";
  item.factoryPath = "f";
  item.catalogName = "c";
  item.subCatalogName = "s";
  EXPECT_EQ(item.GetUrl(), "f/c/s/n");
  EXPECT_EQ(item.GetIconPath(), "Icons/f/c/s/n_icon.png");
  EXPECT_EQ(item.GetTexturePath(), "f/c/s/n");
  // The legacy flag drops the factory from the icon path and cuts the texture path to the bare
  // name; the model url stays the same.
  item.legacyPathVersion = true;
  EXPECT_EQ(item.GetIconPath(), "Icons/c/s/n_icon.png");
  EXPECT_EQ(item.GetTexturePath(), "n");
  EXPECT_EQ(item.GetUrl(), "f/c/s/n");
  // An icon folder replaces all the folders between "Icons/" and the file name.
  item.iconFolder = "I";
  EXPECT_EQ(item.GetIconPath(), "Icons/I/n_icon.png");
  // modelPath stands in for the f/c/s folders and linkModelName for the item's name, giving "m/L".
  item.modelPath = "m";
  item.linkModelName = "L";
  EXPECT_EQ(item.GetUrl(), "m/L");
  Furniture bare;
  bare.name = "n";
  EXPECT_EQ(bare.GetUrl(), "n");  // empty parts add no "/"
}

TEST(Furniture, NameWithoutSubcatalogName) {
  struct Case {
    const char* name;
    const char* modelPath;
    bool legacy;
    const char* subcatalog;
    const char* expected;
  };
  // What is cut from the name depends on the item: a legacy one loses its subcatalog's name, one
  // with a model path loses that path's text, and the space before it goes too. "Стол Кухня" in
  // "Кухня" becomes "Стол"; with no subcatalog name nothing is cut.
  const Case cases[] = {
      {"Стол Кухня", "", true, "Кухня", "Стол"},
      {"Стол Кухня", "", true, "", "Стол Кухня"},
      {"Стол Кухня", "", false, "Кухня", "Стол Кухня"},  // plain items have no root object
      {"Шкаф m", "m", false, "", "Шкаф"},
      {"", "m", true, "s", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Furniture item;
    item.name = c.name;
    item.modelPath = c.modelPath;
    item.legacyPathVersion = c.legacy;
    item.subCatalogName = c.subcatalog;
    EXPECT_EQ(item.NameWithoutSubcatatlogName(), c.expected);
    EXPECT_EQ(item.FullName(), c.expected);
  }
  // A fullName that is set wins over the text derived from the name.
  Furniture named;
  named.name = "x";
  named.fullName = "Полное имя";
  EXPECT_EQ(named.FullName(), "Полное имя");
}

TEST(Furniture, SmallProperties) {
  Furniture item;
  item.currency = "";
  EXPECT_EQ(item.Currency(), FurnitureData::defaultCurrnecy);
  EXPECT_EQ(item.SizeDescription(), "");
  item.size = Size(0.72f, 0.6f, 0.5f);
  // The text puts the constructor's second argument first and writes decimal commas: (0.72, 0.6,
  // 0.5) gives "0,6x0,72x0,5".
  EXPECT_EQ(item.SizeDescription(), "0,6x0,72x0,5");
  EXPECT_EQ(item.GetPrice(), "");
  item.price = 1200;
  EXPECT_EQ(item.GetPrice(), "1200");
  // A zero price gives an empty text, and a non-zero editable price hides the catalog one: 900 is
  // shown, not 1200.
  item.editablePrice(900);
  EXPECT_EQ(item.GetPrice(), "900");
  item.notActiveInCatalog = true;
  EXPECT_FALSE(item.VisibleAndActive());
}

TEST(Furniture, Classification) {
  Furniture kitchen;
  kitchen.type = FurnitureType::ModularKitchen;
  EXPECT_FALSE(kitchen.IsKitchen());  // not complex without elements
  kitchen.elementsCatalog = {"Модули"};
  EXPECT_TRUE(kitchen.IsModular());
  EXPECT_TRUE(kitchen.IsKitchen());

  Furniture complex;
  complex.type = FurnitureType::Complex;
  // The catalog name says nothing of kitchens here, so the subcatalog name alone decides.
  complex.SetCatatlogAndSubcatalogName("Мебель", "КУХНИ угловые");
  EXPECT_TRUE(complex.IsKitchen());  // Cyrillic lower-casing
  complex.SetCatatlogAndSubcatalogName("Мебель", "Спальни");
  EXPECT_FALSE(complex.IsKitchen());

  Furniture garniture;
  garniture.type = FurnitureType::CompositeGarniture;
  garniture.elementsCatalog = {"x"};
  // Neither elements nor a catalog called "Кухни" makes a composite garniture a kitchen.
  garniture.SetCatatlogAndSubcatalogName("Кухни", "");
  EXPECT_FALSE(garniture.IsKitchen());
  EXPECT_TRUE(garniture.HasMoreThenOneAdditional());

  Furniture cupboard;
  cupboard.type = FurnitureType::CustomCupboard;
  EXPECT_TRUE(cupboard.IsContructor());
  EXPECT_FALSE(cupboard.IsComplex());

  Furniture other;
  other.elementsCatalog = {"a", "b"};
  Furniture longer;
  longer.elementsCatalog = {"a", "b", "c"};
  // The comparison has a direction: "a" and "b" both occur in the longer list, but its "c" has no
  // match in the shorter one. An item with no elements matches nothing, even though an empty list
  // is contained in any other.
  EXPECT_TRUE(other.CompareElemetsCatalog(longer));
  EXPECT_FALSE(longer.CompareElemetsCatalog(other));
  EXPECT_FALSE(Furniture().CompareElemetsCatalog(longer));

  // A composition alone is not enough; one has to be marked as default.
  other.compositions.resize(1);
  EXPECT_FALSE(other.IsStaticComposition());
  other.compositions[0].isDefault = true;
  EXPECT_TRUE(other.IsStaticComposition());
}

TEST(Furniture, EstimateRules) {
  Furniture simple;
  EXPECT_TRUE(simple.Estimate());
  simple.enableCustomMaterials = true;
  EXPECT_FALSE(simple.Estimate());
  // The item's own estimate flag outweighs the custom materials that had turned estimating off.
  simple.estimate = true;
  EXPECT_TRUE(simple.Estimate());

  Furniture complex;
  complex.type = FurnitureType::Complex;
  EXPECT_FALSE(complex.Estimate());
  // The checks above need this flag to be false. EXPECT_TRUE lets the test run on after a failure,
  // so the reset below is still reached; an ASSERT in between could return early and leave the
  // flag set for later tests.
  FurnitureData::estimateAll = true;
  EXPECT_TRUE(complex.Estimate());
  FurnitureData::estimateAll = false;
}

TEST(Furniture, AdditionalPartsGroupsByName) {
  Furniture item;
  AditionalPartsGroup handles;
  handles.name = "Ручки";
  handles.parts.resize(1);
  handles.parts[0].name = "Р1";
  item.AddAdditionalPartsGroup(handles);
  handles.parts[0].name = "Р2";
  handles.parts.push_back(handles.parts[0]);  // a duplicate name is added once
  // A group with a known name is merged into the one held: "Р1" stays, "Р2" arrives twice and is
  // added once, which makes two parts.
  item.AddAdditionalPartsGroup(handles);
  ASSERT_EQ(item.additionalParts.size(), 1u);
  EXPECT_EQ(item.additionalParts[0].parts.size(), 2u);
  // Part of a group's name is enough to find it: "Руч" matches "Ручки".
  EXPECT_TRUE(item.HasAdditionalParts("Руч"));
  EXPECT_FALSE(item.HasAdditionalParts("Ножки"));
  // The argument holds "Р2" twice while the item's group holds "Р1" and "Р2", yet the whole group
  // goes: the parts need not match.
  item.RemoveAdditionalPartsGroup(handles);
  EXPECT_FALSE(item.HasAdditionalParts());
}

TEST(Furniture, CurrentSlidingSystem) {
  Furniture item;
  // Asking an item without sliding systems adds a default, unnamed one to its list, so this getter
  // can change the item.
  CupboardSlidingSystem* system = item.GetCurrentSlidingSystem();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(item.slidingSystem.size(), 1u);
  EXPECT_EQ(system->maxSegmentsAmount, 5);
  EXPECT_EQ(item.currentSlydingSystemName, "");

  // Growing the list may move its elements, so the pointer obtained above must not be used from
  // here on.
  item.slidingSystem.resize(2);
  item.slidingSystem[1].name = "Купе";
  item.currentSlydingSystemName = "Купе";
  EXPECT_EQ(item.GetCurrentSlidingSystem(), &item.slidingSystem[1]);
  // Once the list has entries, an unknown name gives null, not the first system or a new one.
  item.currentSlydingSystemName = "нет такой";
  EXPECT_EQ(item.GetCurrentSlidingSystem(), nullptr);
}

TEST(Furniture, CopyToCarriesSerialisedFieldsOnly) {
  Furniture item(4);
  item.name = "Стул";
  item.SetCatatlogAndSubcatalogName("K", "M");
  item.editablePrice(10);
  item.altenatives = {"a"};
  Furniture copy;
  item.CopyTo(copy);
  EXPECT_EQ(copy.name, "Стул");
  // Unlike the copy constructor, CopyTo leaves the target's saved names and editable price alone,
  // so they still read as those of a new item.
  EXPECT_EQ(copy.altenatives, item.altenatives);
  EXPECT_EQ(copy.SavedCatalogName(), "");
  EXPECT_EQ(copy.editablePrice(), 0);
  EXPECT_FALSE(copy.IsCustomCalculator());
}


// The names and seldom-set values an item keeps beside its serialised fields: a copy has them and
// changes apart from the original; a new item reads their defaults.
TEST(Furniture, CopiesCarryKeptNamesAndSeldomSetValues) {
  Furniture fresh;
  EXPECT_EQ(fresh.SavedName(), "");
  EXPECT_EQ(fresh.editablePrice(), 0);
  EXPECT_EQ(fresh.ElementsCount(), -1);
  EXPECT_EQ(fresh.FullDescription(), "");
  EXPECT_EQ(fresh.SavedCatalogName(), "");
  // Two empty saved names and id 0 still keep both colons.
  EXPECT_EQ(fresh.GetFullName(), "::0");

  Furniture item(7);
  item.SetCatatlogAndSubcatalogName("Кухни", "Модули нижние");
  item.SavedName("Шкаф 1");
  item.editablePrice(1500);
  item.ElementsCount(3);
  item.FullDescription("Размер: 600x720");
  Furniture copy = item;
  // Each value is changed after the copy was made; state shared between the two would show up in
  // the copy's checks below.
  item.SavedName("Шкаф 2");
  item.editablePrice(0);
  item.ElementsCount(-1);
  item.FullDescription("");
  item.SavedSubcatalogName("Пеналы");
  EXPECT_EQ(copy.SavedName(), "Шкаф 1");
  EXPECT_EQ(copy.editablePrice(), 1500);
  EXPECT_EQ(copy.GetPrice(), "1500");
  EXPECT_EQ(copy.ElementsCount(), 3);
  EXPECT_EQ(copy.FullDescription(), "Размер: 600x720");
  EXPECT_EQ(copy.GetFullName(), "Кухни:Модули нижние:7");
  EXPECT_EQ(item.SavedName(), "Шкаф 2");
  EXPECT_EQ(item.editablePrice(), 0);
  EXPECT_EQ(item.ElementsCount(), -1);
  EXPECT_EQ(item.FullDescription(), "");
  EXPECT_EQ(item.GetFullName(), "Кухни:Пеналы:7");

  // The same saved name given to two items is one kept text.
  Furniture other;
  // Names built as separate strings show that sharing goes by content. The addresses are compared
  // with two different items because copy still has the old subcatalog name while item has moved
  // to "Пеналы".
  other.SetCatatlogAndSubcatalogName(std::string("Кухни"), std::string("Пеналы"));
  EXPECT_EQ(&other.SavedCatalogName(), &copy.SavedCatalogName());
  EXPECT_EQ(&other.SavedSubcatalogName(), &item.SavedSubcatalogName());

  Furniture assigned;
  assigned = copy;
  EXPECT_EQ(assigned.SavedName(), "Шкаф 1");
  Furniture moved = std::move(assigned);
  EXPECT_EQ(moved.SavedName(), "Шкаф 1");
  EXPECT_EQ(moved.editablePrice(), 1500);
}

}  // namespace
}  // namespace DuduverudIzeriv
