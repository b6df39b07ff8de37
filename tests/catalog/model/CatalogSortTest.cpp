// The catalog browser's orders: the stored choices of the filter panel, the first-start orders,
// and the sorts of catalogs, furniture and elements (stable, names in Russian text order).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/Catalog.h"
#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"

namespace DuduverudIzeriv {
namespace {

using Sort = CatalogSortManager;

// The sort orders are static members of the manager and outlive a test, so the fixture resets them
// both before and after each one. The tests fill catalogs through NewCatalog and sort the pointers
// that All() takes from it.
class CatalogSort : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh in-memory store holds no choices, so InitSorting sees a first start unless the test
    // writes one.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    Sort::CatalogSortType = CatalogSortType::SortingId;
    Sort::FurnituresSortType = FurnituresSortType::None;
    Sort::FurnitureElementsSortType = FurnituresSortType::None;
    Sort::SubCatalogsSortType = CatalogSortType::SortingId;
  }
  void TearDown() override {
    Sort::CatalogSortType = CatalogSortType::SortingId;
    Sort::FurnituresSortType = Sort::FurnitureElementsSortType = FurnituresSortType::None;
    Sort::SubCatalogsSortType = CatalogSortType::SortingId;
    engine::Settings::SetStore(nullptr);
  }
  // The returned reference, like the pointers from All(), lasts only until the vector grows; take
  // them after the last catalog has been added or reserve room first.
  Catalog& NewCatalog(std::string name, int sortingId) {
    Catalog& c = catalogs.emplace_back();
    c.name = std::move(name);
    c.sortingId = sortingId;
    return c;
  }
  std::vector<std::string> Names(const std::vector<Catalog*>& list) {
    std::vector<std::string> names;
    for (const Catalog* c : list) names.push_back(c->name);
    return names;
  }
  std::vector<Catalog*> All() {
    std::vector<Catalog*> list;
    for (Catalog& c : catalogs) list.push_back(&c);
    return list;
  }
  std::vector<Catalog> catalogs = std::vector<Catalog>();
};

TEST_F(CatalogSort, AFirstStartListsCatalogsBySortingIdFurnitureBySortIdElementsAndSubcatalogsByName) {
  // SetUp left subcatalogs on SortingId and elements on None, so the two NameAscending results
  // below can only come from this call.
  Sort::InitSorting();
  EXPECT_EQ(Sort::CatalogSortType, CatalogSortType::SortingId);
  EXPECT_EQ(Sort::SubCatalogsSortType, CatalogSortType::NameAscending);
  EXPECT_EQ(Sort::FurnituresSortType, FurnituresSortType::None);
  EXPECT_EQ(Sort::FurnitureElementsSortType, FurnituresSortType::NameAscending);
}

TEST_F(CatalogSort, TheCatalogChoiceIsStoredAppliedAtStartAndRaisesTheEventEvenWhenUnknown) {
  catalogs.reserve(4);
  NewCatalog("Шкафы", 2);
  NewCatalog("Кухни", 1);
  NewCatalog("Диваны", 2);
  NewCatalog("Адаптеры", 1);
  int raised = 0;
  // The handler captures a local counter while the event is static, so it must be removed before
  // the test returns.
  auto handler = [&] { ++raised; };
  Sort::onCatatlogSortingChanged.Add(handler);
  // The cases run in order and depend on each other: the unknown option 7 keeps the order that
  // option 2 has just set.
  const struct {
    int option;
    CatalogSortType order;
    std::vector<std::string> names;
  } cases[] = {
      {0, CatalogSortType::SortingId, {"Кухни", "Адаптеры", "Шкафы", "Диваны"}},
      {1, CatalogSortType::NameAscending, {"Адаптеры", "Диваны", "Кухни", "Шкафы"}},
      {2, CatalogSortType::NameAscendingSortingId, {"Адаптеры", "Кухни", "Диваны", "Шкафы"}},
      {7, CatalogSortType::NameAscendingSortingId, {"Адаптеры", "Кухни", "Диваны", "Шкафы"}},  // kept
  };
  for (const auto& c : cases) {
    Sort::SetCatalogsSorting(c.option);
    EXPECT_EQ(Sort::CatalogSortType, c.order) << c.option;
    EXPECT_EQ(Names(Sort::SortCatalogs(All())), c.names) << c.option;
    // The option is stored as given, even 7, which selects no order.
    EXPECT_EQ(engine::Settings::GetInt("CatalogsSorting", -1), c.option);
  }
  EXPECT_EQ(raised, 4);
  // Only the names run backwards in this order; sortingId still ascends. Id 1 gives "Кухни",
  // "Адаптеры", then id 2 gives "Шкафы", "Диваны".
  EXPECT_EQ(Names(Sort::SortCatalogs(All(), CatalogSortType::NameDecendingSortingId)),
            (std::vector<std::string>{"Кухни", "Адаптеры", "Шкафы", "Диваны"}));

  // The order is put back and the store written directly, so NameAscending can only come from
  // InitSorting reading the stored 1. Applying it raises the event a fifth time.
  Sort::CatalogSortType = CatalogSortType::SortingId;
  engine::Settings::SetInt("CatalogsSorting", 1);
  Sort::InitSorting();
  EXPECT_EQ(Sort::CatalogSortType, CatalogSortType::NameAscending);
  EXPECT_EQ(raised, 5);
  Sort::onCatatlogSortingChanged.Remove(handler);
}

TEST_F(CatalogSort, TheFurnitureChoiceSetsFurnitureAndElementsTogetherAndOtherIndexesChangeNeither) {
  std::vector<Furniture> items(3);
  items[0].name = "Стул";
  items[0].sortId = 3;
  items[1].name = "Банкетка";
  items[1].sortId = 1;
  items[2].name = "Кресло";
  items[2].sortId = 1;
  std::vector<Furniture*> list{&items[0], &items[1], &items[2]};
  std::vector<FurnitureElement> modules(2);
  modules[0].name = "Тумба";
  modules[1].name = "Пенал";
  std::vector<FurnitureElement*> elements{&modules[0], &modules[1]};

  // Option 1 sorts both lists by name, so "Банкетка" comes before "Кресло" and "Стул", and "Пенал"
  // before "Тумба".
  Sort::SetFurnituresSorting(1);
  EXPECT_EQ(Sort::SortFurnitures(list), (std::vector<Furniture*>{&items[1], &items[2], &items[0]}));
  EXPECT_EQ(Sort::SortFurnitureElements(elements), (std::vector<FurnitureElement*>{&modules[1], &modules[0]}));
  Sort::SetFurnituresSorting(0);
  // By sortId, equal keys in their order; elements as given.
  EXPECT_EQ(Sort::SortFurnitures(list), (std::vector<Furniture*>{&items[1], &items[2], &items[0]}));
  EXPECT_EQ(Sort::SortFurnitureElements(elements), elements);
  // An unknown index is stored, but both orders stay as option 0 left them.
  Sort::SetFurnituresSorting(5);
  EXPECT_EQ(Sort::FurnituresSortType, FurnituresSortType::None);
  EXPECT_EQ(engine::Settings::GetInt("FurnituresSorting", -1), 5);
  // An order passed as an argument counts for that call alone, whatever the stored choice is.
  EXPECT_EQ(Sort::SortFurnitures(list, FurnituresSortType::NameDecending),
            (std::vector<Furniture*>{&items[0], &items[2], &items[1]}));
}

TEST_F(CatalogSort, EachOrderSortsByItsKeysAndEqualKeysKeepTheirPlace) {
  // The lower-case "в" shows that case is ignored: it sorts between "Б" and "Г", while plain code
  // order would put it after all the capitals.
  NewCatalog("Б", 2);
  NewCatalog("в", 1);
  NewCatalog("А", 2);
  NewCatalog("Г", 1);
  struct Case {
    CatalogSortType order;
    std::vector<std::string> names;
  };
  // Under SortingId, "в" and "Г" (id 1) precede "Б" and "А" (id 2), and each pair keeps the order
  // in which it was added. The combined orders sort by name inside those pairs.
  const Case cases[] = {
      {CatalogSortType::SortingId, {"в", "Г", "Б", "А"}},
      {CatalogSortType::NameAscending, {"А", "Б", "в", "Г"}},
      {CatalogSortType::NameDecending, {"Г", "в", "Б", "А"}},
      {CatalogSortType::NameAscendingSortingId, {"в", "Г", "А", "Б"}},
      {CatalogSortType::NameDecendingSortingId, {"Г", "в", "Б", "А"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    EXPECT_EQ(Names(Sort::SortCatalogs(All(), c.order)), c.names);
  }
  EXPECT_EQ(Names(All()), (std::vector<std::string>{"Б", "в", "А", "Г"}));  // a new list each time
}

TEST_F(CatalogSort, FurnitureAndElementsSortByNameInRussianOrderOrBySortIdOrNotAtAll) {
  std::vector<Furniture> items(5);
  // Items 2 and 4 share a name but have sortIds 3 and 0, so their places tell a stable name sort
  // from a sort by id.
  const char* names[] = {"ёлка", "Елка", "шкаф", "Ель", "шкаф"};
  const int sortIds[] = {5, 1, 3, 2, 0};
  std::vector<Furniture*> list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].name = names[i];
    items[i].sortId = sortIds[i];
    list.push_back(&items[i]);
  }
  // Turns a sorted list into positions in items, since names alone could not tell the two "шкаф"
  // apart.
  auto order = [&](const std::vector<Furniture*>& sorted) {
    std::vector<int> at;
    for (const Furniture* f : sorted) at.push_back(static_cast<int>(f - items.data()));
    return at;
  };
  // Е and Ё side by side, before Ель; the two "шкаф" keep their order.
  const std::vector<int> ascending = order(Sort::SortFurnitures(list, FurnituresSortType::NameAscending));
  // Only the last three places are fixed here: "Ель" and then both "шкаф". Which of "ёлка" and
  // "Елка" comes first is left open.
  EXPECT_EQ(ascending.back(), 4);
  EXPECT_EQ(ascending[3], 2);
  EXPECT_EQ(ascending[2], 3);
  const std::vector<int> descending = order(Sort::SortFurnitures(list, FurnituresSortType::NameDecending));
  // Descending order is not the ascending list reversed: equal names still keep their given order,
  // 2 before 4.
  EXPECT_EQ((std::vector<int>{descending[0], descending[1], descending[2]}), (std::vector<int>{2, 4, 3}));
  // Checks that no item is less than the one before it, which also allows neighbours that compare
  // equal.
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i)
    EXPECT_FALSE(Sort::NameLess(items[ascending[i + 1]].name, items[ascending[i]].name)) << i;
  // For furniture None also means by sortId: the ids 0, 1, 2, 3, 5 belong to items 4, 1, 3, 2, 0.
  EXPECT_EQ(order(Sort::SortFurnitures(list, FurnituresSortType::None)), (std::vector<int>{4, 1, 3, 2, 0}));
  EXPECT_EQ(order(Sort::SortFurnitures(list, FurnituresSortType::SortId)), (std::vector<int>{4, 1, 3, 2, 0}));

  std::vector<FurnitureElement> elements(3);
  elements[0].name = "Шкаф";
  elements[1].name = "Антресоль";
  elements[2].name = "Полка";
  std::vector<FurnitureElement*> parts{&elements[0], &elements[1], &elements[2]};
  // For elements, None and SortId both return the list as given; only the name orders move
  // anything.
  EXPECT_EQ(Sort::SortFurnitureElements(parts, FurnituresSortType::None), parts);
  EXPECT_EQ(Sort::SortFurnitureElements(parts, FurnituresSortType::SortId), parts);
  EXPECT_EQ(Sort::SortFurnitureElements(parts, FurnituresSortType::NameAscending),
            (std::vector<FurnitureElement*>{&elements[1], &elements[2], &elements[0]}));
}

}  // namespace
}  // namespace DuduverudIzeriv
