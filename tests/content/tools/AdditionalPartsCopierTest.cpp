// The catalog authors' bulk editor on real registries: group copies of their own, the group-name
// lists of modules, modules added and removed, copies from a second registry, the scope switches,
// and the misses it reports.

#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "content/tools/AdditionalPartsCopier.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

AdditionalParts Part(const std::string& name) {
  AdditionalParts p;
  p.name = name;
  return p;
}

// Builds one catalog with two subcatalogs of the same three item names, and one module catalog
// with two modules. The repeated names are deliberate test data: a change that reaches the wrong
// subcatalog shows up on an item of the same name.
void Fill(FurnitureData& registry) {
  registry.catalogs.clear();
  registry.elementsCatalog.clear();
  Catalog& kitchens = registry.catalogs.emplace_back();
  kitchens.name = "Кухни";
  for (const char* subName : {"Прямые", "Угловые"}) {
    SubCatalog& sub = kitchens.subCatatlogs.emplace_back();
    sub.name = subName;
    // Points at the catalog inside the registry itself; no further catalog is added here, so the
    // address stays good while the registry is filled.
    sub.rootCatalog = &kitchens;
    for (const char* itemName : {"Шкаф", "Полка", "Стол"}) {
      Furniture& f = sub.furnitures.emplace_back();
      f.name = itemName;
      // The name is wrapped in a string because comparing two char pointers would compare
      // addresses. Only the table stands on the floor, so the layer test can tell a matching item
      // from one to leave alone.
      f.layer = std::string(itemName) == "Стол" ? FurniturePlacementLayer::Floor : FurniturePlacementLayer::Wall;
    }
  }
  ElementCatalog& modules = registry.elementsCatalog.emplace_back();
  modules.name = "Модули";
  for (const char* name : {"М1", "М2"}) modules.furnitureElements.emplace_back().name = name;
}

class AdditionalPartsCopierTest : public ::testing::Test {
 protected:
  AdditionalPartsCopierTest() {
    engine::SceneObject* object = engine::SceneObject::Create("Authoring");
    // The registry and the copier share one object, which lets the first test leave the copier's
    // registry unset. The other tests assign it themselves.
    registry = object->AddComponent<FurnitureData>();
    Fill(*registry);
    copier = object->AddComponent<AdditionalPartsCopier>();
    source = engine::SceneObject::Create("Source")->AddComponent<FurnitureData>();
    Fill(*source);
    // The source has one subcatalog more than the registry. It has no items, and its rootCatalog
    // is left unset, so a correct pointer in a copy must come from the copying.
    source->catalogs[0].subCatatlogs.emplace_back().name = "Островные";
  }
  // Looks the item up afresh on every call, so it stays right after the registry's lists have
  // changed. It always reads the first catalog.
  Furniture& Item(int sub, int index) { return registry->catalogs[0].subCatatlogs[sub].furnitures[index]; }

  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  FurnitureData* source = nullptr;
  AdditionalPartsCopier* copier = nullptr;
};

TEST_F(AdditionalPartsCopierTest, AGroupIsCopiedOncePerItemAsACopyOfItsOwn) {
  copier->additionalPartsToCopy.name = "Ручки";
  copier->additionalPartsToCopy.parts = {Part("Скоба"), Part("Кнопка")};
  copier->catalogName = "Кухни";
  copier->subcatalogName = "Прямые";
  copier->furnituresNames = {"Шкаф", "Нет такого", "Полка"};
  copier->AddAditionalPartsGroup();  // finds the registry on its own object
  // The second run must add nothing: the group counts checked below stay at 1.
  copier->AddAditionalPartsGroup();
  EXPECT_EQ(copier->furntireData, registry);
  // Once per run. The missing name stands between two real ones, and the item after it still gets
  // its group, so a miss does not end the loop.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Furniture not found Нет такого"), 2);
  for (int i : {0, 1}) {
    ASSERT_EQ(Item(0, i).additionalParts.size(), 1u);
    EXPECT_EQ(Item(0, i).additionalParts[0].parts.size(), 2u);
  }
  // Changing one item's part must leave the other item's alone; a shared group would show the new
  // name in both.
  Item(0, 0).additionalParts[0].parts[0].name = "Изменена";
  EXPECT_EQ(Item(0, 1).additionalParts[0].parts[0].name, "Скоба");
  // The other subcatalog has an item of the same name, and it must stay untouched.
  EXPECT_TRUE(Item(1, 0).additionalParts.empty());

  copier->subcatalogName = "Нет";
  copier->RemoveAditionalPartsGroup();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "ubCatalog not found Нет"));
  copier->subcatalogName = "Прямые";
  // Works on the group name, catalog, subcatalog and item names already set for adding, so only
  // the corrected subcatalog has to be restored.
  copier->RemoveAditionalPartsGroup();
  EXPECT_TRUE(Item(0, 0).additionalParts.empty());
  copier->catalogName = "Спальни";
  copier->AddAditionalPartsGroup();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Catalog not found Спальни"));
}

TEST_F(AdditionalPartsCopierTest, GroupNamesReachEveryModuleWithoutNamesAndAreRemovedOnlyByName) {
  copier->furntireData = registry;
  copier->groupNameToCopyToElemnt = {"Ручки", "Ножки"};
  copier->elementsCatalogsNames = {"Модули", "Нет"};
  // No module names are set, and for adding that means every module of the catalog. The unknown
  // catalog is reported and does not undo the work on the known one.
  copier->AddGroupNamesToElemnts();
  copier->AddGroupNamesToElemnts();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Не найден каталог модулей Нет"));
  // Each list holds each name once, in the order given, although the names were added twice.
  for (const FurnitureElement& e : registry->elementsCatalog[0].furnitureElements)
    EXPECT_EQ(e.additionalPartsGroupNames, (std::vector<std::string>{"Ручки", "Ножки"}));
  copier->groupNameToCopyToElemnt = {"Ручки"};
  // Removing treats an empty list of module names the other way round from adding: it touches no
  // module instead of all of them.
  copier->RemoveGroupNamesFromElemnts();  // no module names: nothing
  EXPECT_EQ(registry->elementsCatalog[0].furnitureElements[0].additionalPartsGroupNames.size(), 2u);
  copier->elementsNames = {"М2", "М9"};
  copier->RemoveGroupNamesFromElemnts();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Модуль М9 не найден в Модули"));
  // Only the named module loses the name, and its other group name stays.
  EXPECT_EQ(registry->elementsCatalog[0].furnitureElements[1].additionalPartsGroupNames,
            (std::vector<std::string>{"Ножки"}));
  EXPECT_EQ(registry->elementsCatalog[0].furnitureElements[0].additionalPartsGroupNames.size(), 2u);
}

TEST_F(AdditionalPartsCopierTest, ModulesAreAddedOnceWithAFreshIdAndRemovedByName) {
  copier->furntireData = registry;
  FurnitureElement fresh;
  fresh.name = "М3";
  FurnitureElement known;
  known.name = "М1";
  known.id = 5;
  // One module is new and has no id, the other shares its name with a module the catalog already
  // has but carries an id of 5.
  copier->elementsToCopy = {fresh, known};
  copier->elementsCatalogs = {"Модули", "Нет"};
  copier->AddElementsToElementCatalog();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Elements catalog not found "));
  // A reference to the registry's own list, so the later removal and the size copy are seen
  // through it without another lookup.
  auto& list = registry->elementsCatalog[0].furnitureElements;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].name, "М3");
  // The new id is written into the copier's own entry as well as the catalog, so both hold the
  // same nonzero value.
  EXPECT_EQ(list[2].id, copier->elementsToCopy[0].id);
  EXPECT_NE(list[2].id, 0);
  // An id of 5 here would mean that the existing module had been replaced by the one of the same
  // name.
  EXPECT_EQ(list[0].id, 0);  // the catalog's own М1 stays
  copier->elementsToDelete = {"М1"};
  copier->RemoveElementsToElementCatalog();
  ASSERT_EQ(list.size(), 2u);
  // The remaining modules close up and keep their order, which puts М3 at index 1 for the size
  // check below.
  EXPECT_EQ(list[0].name, "М2");
  EXPECT_EQ(list[1].name, "М3");
  copier->sizeSettings.width = 0.6f;
  copier->elementsCatalogsNamesForSize = {"Модули"};
  copier->CopySizeToElements();
  EXPECT_FLOAT_EQ(list[1].size.width, 0.6f);
}

TEST_F(AdditionalPartsCopierTest, ScopeSwitchesChangeTheirItemsAndReportMisses) {
  copier->furntireData = registry;
  copier->catalogToMakePositionLayer = "Кухни";
  copier->SetObjectsPlacementLayer();  // defaults: Wall becomes WallObjects
  EXPECT_EQ(Item(0, 0).layer, FurniturePlacementLayer::WallObjects);
  // No subcatalog is named for this switch, so the change reaches both of them.
  EXPECT_EQ(Item(1, 1).layer, FurniturePlacementLayer::WallObjects);
  // The table was on the floor, which is not the layer being replaced, so it keeps its own.
  EXPECT_EQ(Item(0, 2).layer, FurniturePlacementLayer::Floor);

  copier->catalogToMakeCustomSize = "Кухни";
  copier->subcatalogToMakeCustomSize = "Угловые";
  copier->MakeCustomSize();
  // Naming a subcatalog narrows the change to it; the item of the same name in the other one keeps
  // its fixed size.
  EXPECT_EQ(Item(1, 0).size.typeId, SizeType::CustomSize);
  EXPECT_EQ(Item(0, 0).size.typeId, SizeType::FixedSize);

  copier->catalogToMakeCustomMaterial = "Нет";
  copier->MakeCustomMaterial();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "catalog not found Нет"));

  copier->catalogToMakeFlip = "Кухни";
  copier->subcatalogToMakeFlip = "Нет";
  copier->elementsCatalogToMakeFlip = "Модули";
  copier->MakeFlip();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "subcatalog not founded Нет"));
  // An unknown subcatalog is reported and does not widen the change to the whole catalog. The
  // module catalog is handled on its own and is still flipped.
  EXPECT_FALSE(Item(0, 0).size.enableFlipX);
  EXPECT_TRUE(registry->elementsCatalog[0].furnitureElements[0].size.enableFlipX);
  EXPECT_TRUE(registry->elementsCatalog[0].furnitureElements[0].size.enableFlipZ);

  // The group has no name of its own, so the rename has to find the part inside it by the part's
  // name.
  Item(0, 1).additionalParts.emplace_back().parts = {Part("Старая"), Part("Другая")};
  copier->catalogNameToRenameAdditionalParts = "Кухни";
  copier->subcatalogNameToRenameAdditionalParts = "Прямые";
  copier->oldAPname = "Старая";
  copier->newAPname = "Новая";
  copier->RenameAdditionalParts();
  EXPECT_EQ(Item(0, 1).additionalParts[0].parts[0].name, "Новая");
  // The log carries the name of the item whose part was renamed.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Полка"));
}

TEST_F(AdditionalPartsCopierTest, CopiesFromASecondRegistryAreRecordsOfTheirOwn) {
  copier->furntireData = registry;
  // Without a source registry the copy reports an error and ends, so this check runs before the
  // source is assigned.
  copier->CopyCatalogFromFurnitureData();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Укажите каталог с которого копировать"));
  copier->furnitureDataCopyFrom = source;

  copier->subcatalogToCopyFromFrunitureData = "Прямые";
  // Only the subcatalog's name is given. It is looked up in the source, and the target is the
  // registry's catalog with the same name as its parent there.
  copier->CopySubCatalogFromFurnitureData();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Подкаталог Прямые с таким именем уже существует в Кухни"));
  EXPECT_EQ(registry->catalogs[0].subCatatlogs.size(), 2u);

  copier->subcatalogToCopyFromFrunitureData = "Островные";
  copier->CopySubCatalogFromFurnitureData();
  ASSERT_EQ(registry->catalogs[0].subCatatlogs.size(), 3u);
  // The copy has to point to its new parent in this registry, not into the source.
  EXPECT_EQ(registry->catalogs[0].subCatatlogs[2].rootCatalog, &registry->catalogs[0]);

  registry->catalogs.clear();
  // With the target catalog gone, one of the same name is created, and it receives just the
  // requested subcatalog and not the source's other two.
  copier->CopySubCatalogFromFurnitureData();
  ASSERT_EQ(registry->catalogs.size(), 1u);
  EXPECT_EQ(registry->catalogs[0].name, "Кухни");
  ASSERT_EQ(registry->catalogs[0].subCatatlogs.size(), 1u);
  EXPECT_EQ(registry->catalogs[0].subCatatlogs[0].name, "Островные");
  EXPECT_EQ(source->catalogs[0].subCatatlogs.size(), 3u);

  copier->catalogToCopyFromFrunitureData = "Кухни";
  copier->CopyCatalogFromFurnitureData();
  // Copying a whole catalog does not look for an equal name, unlike copying a subcatalog: a second
  // Кухни is added beside the first.
  ASSERT_EQ(registry->catalogs.size(), 2u);
  // A change to the copy must not reach the source, which shows that the items were copied in
  // depth.
  registry->catalogs[1].subCatatlogs[0].furnitures[0].name = "Своё";
  EXPECT_EQ(source->catalogs[0].subCatatlogs[0].furnitures[0].name, "Шкаф");
  copier->catalogToCopyFromFrunitureData = "Нет";
  copier->CopyCatalogFromFurnitureData();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Catalog not found error Нет"));

  copier->elementsCatalogToCopyFromFurnitureData = "Модули";
  copier->CopyElementsCatalogFromFurnitureData();
  // Module catalogs are added in the same way, beside an existing one of the same name.
  EXPECT_EQ(registry->elementsCatalog.size(), 2u);
  copier->subcatalogToCopyFromFrunitureData = "Нигде";
  copier->CopySubCatalogFromFurnitureData();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "subcatalog not found error Нигде"));
}

}  // namespace
}  // namespace DuduverudIzeriv
