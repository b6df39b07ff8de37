// Tests of the catalog tree, elements and their paths, and the rename log.

#include <gtest/gtest.h>

#include "catalog/model/Catalog.h"
#include "catalog/model/CatalogsNamesChangeLog.h"
#include "catalog/model/ElementCatalog.h"
#include "catalog/model/CatalogSortManager.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {
namespace {

using engine::JsonUtility;

// A node is read with a misspelt list key and with keys left out: "viewMode" and "visible" are
// absent and come out true. "subCatatlogs" is the key both read and written, so spelling it
// correctly in the code would lose the subcatalogs of existing files.
TEST(CatalogTree, ReadsNodesWithDefaultsAndMisspeltKeys) {
  const Catalog catalog = JsonUtility::FromJson<Catalog>(
      R"({"name":"Кухни","id":3,"catalogCategory":1,"subCatatlogs":[{"name":"Модули","furnitures":[{"name":"A"},{"name":"B"}]}]})");
  EXPECT_EQ(catalog.catalogCategory, CatalogsCategories::Kitchen);
  EXPECT_TRUE(catalog.viewMode);
  EXPECT_TRUE(catalog.visible);
  ASSERT_EQ(catalog.subCatatlogs.size(), 1u);
  // The catalog has no items of its own; the two counted are "A" and "B" inside its subcatalog.
  EXPECT_EQ(catalog.GetAmount(), 2);
  EXPECT_FALSE(catalog.loadFromSavedData());
  EXPECT_EQ(catalog.GetIconName(), "Кухни_icon.png");
  const std::string text = JsonUtility::ToJson(catalog);
  EXPECT_NE(text.find("\"subCatatlogs\""), std::string::npos);
  // The config id is run-time state and must stay out of the written text.
  EXPECT_EQ(text.find("ConfigId"), std::string::npos);
  // Key order in the output is part of the contract. A missing "aliasName" would fail here too,
  // because npos is larger than any position found.
  EXPECT_LT(text.find("\"aliasName\""), text.find("\"subCatatlogs\""));
}

TEST(CatalogTree, LookupsCountsAndVisibility) {
  Catalog catalog;
  EXPECT_EQ(catalog.GetAmount(), 0);
  // The lists get their final size before any address is taken, since the look-ups below are
  // compared by address.
  catalog.subCatatlogs.resize(2);
  catalog.subCatatlogs[0].name = "Б";
  catalog.subCatatlogs[0].id = 7;
  catalog.subCatatlogs[0].furnitures.resize(3);
  catalog.subCatatlogs[1].name = "А";
  catalog.subCatatlogs[1].furnitures.resize(4);
  catalog.subCatatlogs[1].furnitures[2].name = "Стул";
  // Items are summed over the subcatalogs: 3 + 4 = 7.
  EXPECT_EQ(catalog.GetAmount(), 7);
  EXPECT_EQ(catalog.GetFurniture("Стул"), &catalog.subCatatlogs[1].furnitures[2]);
  EXPECT_TRUE(catalog.ContainsFurniture("Стул"));
  EXPECT_FALSE(catalog.ContainsFurniture("стул"));  // exact comparison
  EXPECT_TRUE(catalog.ContainsFurniture(&catalog.subCatatlogs[1].furnitures[0]));
  // A blank item with the same content as unnamed items in the tree, but outside it. The pointer
  // overload goes by address, so equal content does not count as contained.
  Furniture elsewhere;
  EXPECT_FALSE(catalog.ContainsFurniture(&elsewhere));
  EXPECT_EQ(catalog.GetSubcatalogById(7), &catalog.subCatatlogs[0]);
  EXPECT_EQ(catalog.GetSubcatalogByName("нет"), nullptr);

  // The subcatalogs are stored as "Б", "А" and come back as "А", "Б", which is what the default
  // sort type checked below asks for.
  const auto sorted = catalog.GetSortedSubCatatlogs();
  EXPECT_EQ(sorted[0]->name, "А");
  EXPECT_EQ(CatalogSortManager::SubCatalogsSortType, CatalogSortType::NameAscending);

  // Hiding reaches the catalog's own flag and the items, but leaves the flag of the subcatalog
  // between them as it was. Code that tests a subcatalog's flag alone will not notice that its
  // catalog was hidden.
  catalog.SetVisible(false);
  EXPECT_FALSE(catalog.visible);
  EXPECT_TRUE(catalog.subCatatlogs[0].visible);
  EXPECT_FALSE(catalog.subCatatlogs[0].furnitures[1].visible);
}

// The sort ids run against the list order: "Ёлка" gets 3, "Ель" 2 and "Абажур" 1. With no sort
// type chosen the items follow these ids upwards, so "Абажур" comes first.
TEST(CatalogTree, SortedItemsFollowTheCurrentOrder) {
  SubCatalog sub;
  sub.furnitures.resize(3);
  const char* names[] = {"Ёлка", "Ель", "Абажур"};
  for (int i = 0; i < 3; ++i) {
    sub.furnitures[i].name = names[i];
    sub.furnitures[i].sortId = 3 - i;
  }
  auto namesOf = [](const std::vector<Furniture*>& items) {
    std::vector<std::string> out;
    for (const Furniture* f : items) out.push_back(f->name);
    return out;
  };
  CatalogSortManager::FurnituresSortType = FurnituresSortType::None;
  EXPECT_EQ(namesOf(sub.GetSortedFurnitures()), (std::vector<std::string>{"Абажур", "Ель", "Ёлка"}));
  // Russian order, not byte order (which puts "Ё" before "А").
  CatalogSortManager::FurnituresSortType = FurnituresSortType::NameAscending;
  // "Ё" ranks with "Е", so the third letters decide: "к" in "Ёлка" comes before "ь" in "Ель".
  EXPECT_EQ(namesOf(sub.GetSortedFurnitures()), (std::vector<std::string>{"Абажур", "Ёлка", "Ель"}));
  CatalogSortManager::FurnituresSortType = FurnituresSortType::NameDecending;
  EXPECT_EQ(namesOf(sub.GetSortedFurnitures()), (std::vector<std::string>{"Ель", "Ёлка", "Абажур"}));
  // The sort type is static and shared by the whole process, so it is put back for tests that run
  // later.
  CatalogSortManager::FurnituresSortType = FurnituresSortType::None;
}

// Builds an element whose path parts are single distinct letters, so an expected path shows which
// field supplied each folder. Tests change one field of it at a time.
FurnitureElement Element(const char* name) {
  FurnitureElement e(17);
  e.name = name;
  e.factoryPath = "f";
  e.catalogName = "c";
  e.subCatalogName = "s";
  e.rootObject = "R";
  return e;
}

TEST(Elements, FullNameAndPaths) {
  FurnitureElement door = Element("Door");
  door.subCatalogName = "M";
  // The full name is built from a fixed prefix, the subcatalog name and the id. The element's own
  // name and its catalog name take no part.
  EXPECT_EQ(door.GetFullName(), "elements:M:17");

  struct Case {
    const char* what;
    FurnitureElement element;
    const char* url;
    const char* icon;
    const char* textures;
  };
  // The baseline for the table: the root object "R" is both the last folder and the suffix added
  // to the name, giving "R/Door R".
  FurnitureElement plain = Element("Door");
  FurnitureElement ownFolder = Element("Door");
  // Drops the suffix from the url alone; the icon file is still "Door R_icon.png".
  ownFolder.UseElementsCatalogPath();
  // The name already ends in its root object. That ending is removed before the suffix is added,
  // so the result is "Door R" and not "Door R R". The override catalog then replaces "c" in the
  // url, the icon and the texture path alike.
  FurnitureElement overridden = Element("Door R");
  overridden.overrideCatalogName = "O";
  FurnitureElement separate = Element("Door R");
  // The parent "P" takes the place of "R" in the icon path, both as folder and as suffix, while
  // the url and textures keep "R".
  separate.separateIconUrl = true;
  separate.ComplexParentObjectName("P");
  FurnitureElement legacy = Element("Door");
  // In the legacy layout the suffix is the subcatalog name "s", the icon path loses the factory
  // and root folders, and the texture path shrinks to the subcatalog name.
  legacy.legacyPathVersion = true;
  FurnitureElement modelPath = Element("Door");
  // A model path replaces the factory, catalog, subcatalog and root folders in the url and icon,
  // but not in the texture path. With a slash in it the url keeps the bare name; without one, as
  // in "m" below, the url gets the suffix "m" as well. The icon takes its suffix from the last
  // folder in both cases.
  modelPath.modelPath = "a/m";
  FurnitureElement linked = Element("Door");
  linked.modelPath = "m";
  const Case cases[] = {
      {"current layout", plain, "f/c/s/R/Door R", "Icons/f/c/s/R/Door R_icon.png", "f/c/s/R"},
      {"elements catalog path", ownFolder, "f/c/s/R/Door", "Icons/f/c/s/R/Door R_icon.png", "f/c/s/R"},
      {"override catalog", overridden, "f/O/s/R/Door R", "Icons/f/O/s/R/Door R_icon.png", "f/O/s/R"},
      {"separate icon", separate, "f/c/s/R/Door R", "Icons/f/c/s/P/Door P_icon.png", "f/c/s/R"},
      {"legacy", legacy, "f/c/s/R/Door s", "Icons/c/s/Door s_icon.png", "s"},
      {"model path with folder", modelPath, "a/m/Door", "Icons/a/m/Door m_icon.png", "f/c/s/R"},
      {"model path", linked, "m/Door m", "Icons/m/Door m_icon.png", "f/c/s/R"},
  };
  // Each case is copied out of the const table, so the getters run on a non-const element and the
  // table stays as built.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.element.GetUrl(), c.url);
    EXPECT_EQ(c.element.GetIconPath(), c.icon);
    EXPECT_EQ(c.element.GetTexturePath(), c.textures);
  }
}

TEST(Elements, NamesWithoutRootPart) {
  // The trailing space is deliberate input: the root part must be found and cut although it is not
  // the very end of the string.
  FurnitureElement e = Element("Door R ");
  EXPECT_EQ(e.GetTrimName(), "Door");
  EXPECT_EQ(e.NameWithoutSubcatatlogName(), "Door");
  EXPECT_EQ(e.GetRootObjectName(), "R");
  e.legacyPathVersion = true;
  e.rootObjectLegacy = "L";
  EXPECT_EQ(e.GetRootObjectName(), "L");
  // "rootObject" is still "R" here, yet the name stays whole, so in legacy mode "R" is not the
  // part that gets cut.
  e.subCatalogName = "";
  EXPECT_EQ(e.GetTrimName(), "Door R ");  // no root part removes nothing
}

// Wardrobe elements build paths from the catalog and subcatalog names. The factory and model paths
// are filled in to show that neither enters the result, and an icon folder replaces both names in
// the icon path.
TEST(Elements, WardrobeElementPaths) {
  CupboardElement e(3);
  e.name = "Полка";
  e.factoryPath = "f";
  e.modelPath = "m";
  e.catalogName = "c";
  e.subCatalogName = "s";
  EXPECT_EQ(e.GetUrl(), "c/s/Полка");
  EXPECT_EQ(e.GetIconPath(), "Icons/c/s/Полка_icon.png");
  e.iconFolder = "I";
  EXPECT_EQ(e.GetIconPath(), "Icons/I/Полка_icon.png");
}

TEST(Elements, ElementCatalogCopyAndWardrobeJson) {
  ElementCatalog catalog;
  catalog.name = "Модули";
  catalog.furnitureElements.resize(2);
  catalog.furnitureElements[0].name = "M1";
  catalog.furnitureElements[0].ComplexParentObjectName("не пишется");
  // The replica mark and the complex parent name belong to the source object. A copy starts
  // without them, so whoever makes a replica has to mark the copy itself.
  catalog.Replica(true);
  const ElementCatalog copy = catalog.Copy();
  EXPECT_EQ(copy.GetAmount(), 2);
  EXPECT_EQ(copy.furnitureElements[0].name, "M1");
  EXPECT_EQ(copy.furnitureElements[0].ComplexParentObjectName(), "");
  EXPECT_FALSE(copy.Replica());

  // Enums are stored as numbers: 3 reads as Pipe and 1 as Vertical. The key "aligment" is matched
  // in this spelling.
  const CupboardElements list = JsonUtility::FromJson<CupboardElements>(
      R"({"cupboardElements":[{"name":"Штанга","elementType":3,"aligment":1}]})");
  ASSERT_EQ(list.GetAmount(), 1);
  EXPECT_EQ(list.cupboardElements[0].elementType, ElementType::Pipe);
  EXPECT_EQ(list.cupboardElements[0].aligment, CupboardElement::ObjectAligment::Vertical);
}

// Makes a group from name and price pairs; other fields of the group and its parts keep their
// defaults.
AditionalPartsGroup Group(const char* name, std::initializer_list<std::pair<const char*, float>> parts) {
  AditionalPartsGroup g;
  g.name = name;
  for (const auto& [partName, price] : parts) {
    AdditionalParts p;
    p.name = partName;
    p.price = price;
    g.parts.push_back(p);
  }
  return g;
}

// The element uses three group names and already holds two groups. "Ручки" takes the price 100 for
// "Р1" in place of 0 and gains "Р2"; "Цоколь" is closed to additions and keeps its single part;
// "Ножки" is missing and is appended after the existing groups; "Чужая" is not among the used
// names and is skipped.
TEST(Elements, InitAdditionalPartsMergesOnce) {
  FurnitureElement e;
  e.SetUsingAdditionalParts({"Ручки", "Ножки", "Цоколь"});
  e.SetUsingAdditionalParts({"другое"});  // names already set stay
  EXPECT_EQ(e.additionalPartsGroupNames.size(), 3u);
  e.additionalParts.push_back(Group("Ручки", {{"Р1", 0.0f}}));
  AditionalPartsGroup closed = Group("Цоколь", {{"Ц1", 1.0f}});
  closed.disableAddition = true;
  e.additionalParts.push_back(closed);

  e.InitAdditionalParts({});  // an empty list does not mark the merge done
  std::vector<AditionalPartsGroup> owner = {Group("Ручки", {{"Р1", 100.0f}, {"Р2", 200.0f}}),
                                            Group("Ножки", {{"Н1", 50.0f}}), Group("Цоколь", {{"Ц2", 5.0f}}),
                                            Group("Чужая", {{"X", 1.0f}})};
  e.InitAdditionalParts(owner);
  ASSERT_EQ(e.additionalParts.size(), 3u);
  EXPECT_FLOAT_EQ(e.additionalParts[0].parts[0].price, 100.0f);
  EXPECT_EQ(e.additionalParts[0].parts.size(), 2u);
  EXPECT_EQ(e.additionalParts[1].parts.size(), 1u);  // disableAddition
  EXPECT_EQ(e.additionalParts[2].name, "Ножки");

  // The merge has already been done, so a later price change at the owner no longer reaches the
  // element.
  owner[0].parts[0].price = 999.0f;
  e.InitAdditionalParts(owner);
  EXPECT_FLOAT_EQ(e.additionalParts[0].parts[0].price, 100.0f);
}

// The log is walked once from front to back, each match replacing the name looked for. With A to B
// before B to C, "A" ends as "C". In the opposite order B to C is passed while the name is still
// "A", so the answer stops at "B". Entries therefore have to be kept in the order the renames
// happened. A name without an entry comes back unchanged.
TEST(CatalogsNamesChangeLog, FollowsRenamesInListOrder) {
  CatalogsNamesChangeLog log;
  EXPECT_EQ(log.FindChangedName("A"), "A");
  NameChangeLog ab;
  ab.oldName = "A";
  ab.newName = "B";
  NameChangeLog bc;
  bc.oldName = "B";
  bc.newName = "C";
  log.changes = {ab, bc};
  EXPECT_EQ(log.FindChangedName("A"), "C");
  log.changes = {bc, ab};
  EXPECT_EQ(log.FindChangedName("A"), "B");
  EXPECT_EQ(log.FindChangedName("Z"), "Z");
}

}  // namespace
}  // namespace DuduverudIzeriv
