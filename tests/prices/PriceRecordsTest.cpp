// The nomenclature lines and missing-price reports in their text forms, the edited prices of
// catalog items and the price category drop-down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "prices/PriceCategoryView.h"
#include "prices/PriceManager.h"
#include "prices/model/ExportModuleData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using engine::LogType;

// Only these four fields are set. The amount, module system, price and vendor code keep their
// defaults, so a test that prints them fills them in itself.
ExportModuleData Line(std::string name, ExportModuleType type, std::string color, float size) {
  ExportModuleData line;
  line.name = std::move(name);
  line.exportModuleType = type;
  line.color = std::move(color);
  line.size = size;
  return line;
}

// The key comes last because it decides what Key() does: an empty one is built from the other
// fields, a filled one is returned as it stands.
NotFoundItemPrice Missing(std::string name, std::string color, ExportModuleType type, std::string system,
                          std::string size, std::string key) {
  NotFoundItemPrice m;
  m.name = std::move(name);
  m.color = std::move(color);
  m.exportModuleType = type;
  m.moduleSystem = std::move(system);
  m.size = std::move(size);
  m.key = std::move(key);
  return m;
}

// GetTitle() writes its result back into name, so a second call starts from text that already
// carries the colour and size and must not add them again. A tabletop size is rounded with halves
// going to the even number: 2.5 gives 2 and 3.5 gives 4, while 0 leaves the size out. A tabletop
// module keeps its fraction, as in 600.5мм. A facade gets neither a second "Фасад" nor a colour
// its name already holds in another letter case. Carcass names are trimmed and take no colour, but
// side facades keep their outer spaces.
TEST(PriceRecords, TheLineTitleFollowsItsKindAndAskingAgainGivesTheSameText) {
  struct Case {
    ExportModuleData line;
    std::string title;
  } cases[] = {
      {Line("Столешница ", ExportModuleType::Tabletop, "Дуб", 2.5f), "Столешница Дуб 2мм"},
      {Line("Столешница", ExportModuleType::Tabletop, "Дуб", 3.5f), "Столешница Дуб 4мм"},
      {Line("Столешница", ExportModuleType::Tabletop, "Дуб", 0.0f), "Столешница Дуб"},
      {Line("Столешница 38", ExportModuleType::TabletopModule, "Дуб", 600.5f), "Столешница 38мм Дуб 600.5мм"},
      {Line("ПЛАНКА угловая", ExportModuleType::Facade, "Белый", 0), "ПЛАНКА угловая Белый"},
      {Line("Фасад 600 белый", ExportModuleType::Facade, "Белый", 0), "Фасад 600 белый"},
      {Line("Дверь 600", ExportModuleType::Facade, "Синий", 0), "Фасад Дверь 600 Синий"},
      {Line(" Фасад торцевой 720", ExportModuleType::FacadeSide, "", 0), " Фасад торцевой 720"},
      {Line("720 ", ExportModuleType::FacadeSide, "", 0), "Фасад торцевой 720 "},
      {Line("  Корпус 600 ", ExportModuleType::Carcass, "Белый", 0), "Корпус 600"},
      {Line("", ExportModuleType::Tabletop, "Дуб", 1), ""},
  };
  // The reference is not const because GetTitle() changes the line.
  for (Case& c : cases) {
    // Copied first, since the name is overwritten by the call below and the failure message needs
    // the old one.
    const std::string original = c.line.name;
    EXPECT_EQ(c.line.GetTitle(), c.title) << original;
    EXPECT_EQ(c.line.name, c.title) << original;
    EXPECT_EQ(c.line.GetTitle(), c.title) << "asked again: " << original;
  }

  SCOPED_TRACE("the text form, and a name set anew after a title");
  ExportModuleData top = Line("Столешница", ExportModuleType::Tabletop, "Дуб", 3000);
  top.amount = 2;
  top.moduleSystem = "Лайн";
  top.price = 1500.5f;
  top.vendorCode = "T-1";
  // The fields are joined by colons: title, amount, module system, colour, price, kind, vendor
  // code. The second call must match as well, because the title is already in name by then.
  EXPECT_EQ(top.ToString(), "Столешница Дуб 3000мм:2:Лайн:Дуб:1500.5:Tabletop:T-1");
  EXPECT_EQ(top.ToString(), "Столешница Дуб 3000мм:2:Лайн:Дуб:1500.5:Tabletop:T-1");
  // A new name has to lead to a new title with colour and size added again, so the remembered
  // result may not outlive the name it was made from.
  top.name = "Столешница узкая";
  EXPECT_EQ(top.GetTitle(), "Столешница узкая Дуб 3000мм");
}

TEST(PriceRecords, TheModuleSystemIsTakenOutOfTheNameInLowerCase) {
  ExportModuleData line = Line("Шкаф лайн 600 лайн", ExportModuleType::Carcass, "", 0);
  EXPECT_EQ(line.RemoveModuleSystemNameFromName(), "Шкаф лайн 600 лайн");  // no module system
  line.moduleSystem = "Лайн";
  // Both occurrences of "лайн" go but the spaces around them stay, which leaves two spaces before
  // 600 and one after it.
  EXPECT_EQ(line.RemoveModuleSystemNameFromName(), "Шкаф  600 ");
  line.name = "Шкаф Лайн";
  EXPECT_EQ(line.RemoveModuleSystemNameFromName(), "Шкаф Лайн");  // the match is case-sensitive
}

TEST(PriceRecords, MissingPartsAreNamedWithTheirKindKeyedAndListedOnePerLine) {
  NotFoundItemPrice carcass = Missing("Шкаф 600", "Белый", ExportModuleType::Carcass, "Лайн", "0", "");
  NotFoundItemPrice facade = Missing("Фасад Дверь", "Дуб", ExportModuleType::Facade, "Лайн", "716", "");
  NotFoundItemPrice other = Missing("Ручка", "Хром", ExportModuleType::Other, "", "128", "ручка-128");
  // The carcass gets the "корпус" prefix. Its size "0" is left out, yet the space before it
  // remains.
  EXPECT_EQ(carcass.ToString(), "корпус Шкаф 600 Белый ");
  EXPECT_EQ(facade.ToString(), "Фасад Дверь Дуб 716");
  EXPECT_EQ(other.ToString(), "Ручка Хром 128");
  // The built key is name, colour and module system with no separators. The size 716 is not part
  // of it.
  EXPECT_EQ(facade.Key(), "Фасад ДверьДубЛайн");
  // Key() also stores what it built, so the copy added to the report below already carries its
  // key.
  EXPECT_EQ(facade.key, "Фасад ДверьДубЛайн");
  EXPECT_EQ(other.Key(), "ручка-128");

  NotFoundItmesPrice report;
  EXPECT_FALSE(report.NotEmpty());
  EXPECT_EQ(report.ToString(), "");
  report.Add(carcass);
  report.Add(facade);
  report.Add(other);
  EXPECT_EQ(report.ToString(), "корпус Шкаф 600 Белый \nФасад Дверь Дуб 716\nРучка Хром 128\n");
  report.RemoveByKey("Фасад ДверьДубЛайн");
  // A key that matches nothing leaves the list alone.
  report.RemoveByKey("нет такого");
  // Fatal on a wrong count, since the next line reads index 1. The remaining parts keep their
  // order.
  ASSERT_EQ(report.notFoundedElements.size(), 2u);
  EXPECT_EQ(report.notFoundedElements[1].name, "Ручка");
  report.SetRelatedFurniture("guid-1");
  EXPECT_EQ(report.GUID, "guid-1");
  report.Clear();
  EXPECT_FALSE(report.NotEmpty());
}

/* EDITED PRICES */

class PriceManagerTest : public ::testing::Test {
 protected:
  // The in-memory store goes in first, so a PriceManager started by a test reads and writes there.
  // If the JSON is not read, the fatal assertion ends the set-up and the test body is not run.
  void SetUp() override {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson items;
    std::string error;
    ASSERT_TRUE(FurnitureDataJson::TryRead(R"({"catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[{"name":"S","id":2,
        "furnitures":[{"name":"Шкаф","id":3,"factory":"Ф","price":10},{"name":"Стул","id":4,"factory":"Ф","price":20}]}]}]})",
                                           items, error))
        << error;
    registry->MergeFromJsonData(std::move(items));
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  }
  void TearDown() override { engine::Settings::SetStore(nullptr); }
  // The world is stepped once so that the new manager has started before the test uses it.
  PriceManager* Start() {
    auto* m = engine::SceneObject::Create("PriceManager")->AddComponent<PriceManager>();
    world.Step(0.02f);
    return m;
  }
  // The lookup result is dereferenced unchecked, so pass only names present in the set-up JSON:
  // "Шкаф" or "Стул".
  Furniture& Item(const char* name) { return *registry->GetFurnitureWithName("Кухни", "S", name); }

  // As a member, the world exists before SetUp creates scene objects, and it is still there when
  // TearDown detaches the store.
  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
};

TEST_F(PriceManagerTest, EditedPricesAreStoredByFullNameAndComeBackOnTheItemsAfterACatalogLoad) {
  PriceManager* manager = Start();
  Furniture& cupboard = Item("Шкаф");
  EXPECT_EQ(manager->SetPrice("150", &cupboard), "150");
  EXPECT_EQ(cupboard.editablePrice(), 150);
  const std::string stored = engine::Settings::GetString(PriceManager::kPricesKey);
  // The stored text is a JSON object from full name to price text. It also holds an entry with an
  // empty name and an empty price.
  EXPECT_EQ(stored, "{\"\":\"\",\"" + cupboard.GetFullName() + "\":\"150\"}");

  SCOPED_TRACE("texts that change nothing");
  // SetPrice hands each text back unchanged, but only whole numbers reach the item, so 150 stays.
  for (const char* text : {"", "abc", "15%", "1.5"}) {
    EXPECT_EQ(manager->SetPrice(text, &cupboard), text);
    EXPECT_EQ(cupboard.editablePrice(), 150) << text;
  }
  EXPECT_EQ(engine::Settings::GetString(PriceManager::kPricesKey), stored);
  EXPECT_EQ(manager->SetPrice("0", &Item("Стул")), "0");  // no entry: nothing written
  EXPECT_EQ(engine::Settings::GetString(PriceManager::kPricesKey), stored);

  SCOPED_TRACE("a new run puts the price back after the catalogs load");
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  // Zeroed by hand, so the 150 expected below can only come from the settings.
  cupboard.editablePrice(0);
  Start();
  loader->OnLoaded.Invoke();
  EXPECT_EQ(cupboard.editablePrice(), 150);
  PriceManager* again = PriceManager::Instance();
  // A price of 0 removes the item's entry instead of storing a zero.
  EXPECT_EQ(again->SetPrice("0", &cupboard), "0");
  EXPECT_EQ(cupboard.editablePrice(), 0);
  EXPECT_EQ(engine::Settings::GetString(PriceManager::kPricesKey), "{\"\":\"\"}");
}

TEST_F(PriceManagerTest, AnUnreadableStoreIsKeptUntilTheUserEditsAPrice) {
  // Three ways to fail: broken syntax, an array in place of an object, and a number where a price
  // text is expected.
  for (const char* text : {"{broken", "[1,2]", "{\"a\":5}"}) {
    engine::Settings::SetString(PriceManager::kPricesKey, text);
    PriceManager* manager = Start();
    EXPECT_TRUE(log.Has(LogType::Warning, "do not read")) << text;
    loader->OnLoaded.Invoke();
    EXPECT_EQ(engine::Settings::GetString(PriceManager::kPricesKey), text);
    EXPECT_EQ(manager->prices.size(), 1u) << text;
    // The manager is destroyed so that the next round starts a fresh one, which reads the next
    // text.
    engine::Object::DestroyImmediate(&manager->GetSceneObject());
  }
  // The settings still hold the last unreadable text here. The first edit replaces it whole, so
  // "a" is gone from the result.
  PriceManager* manager = Start();
  manager->SetPrice("70", &Item("Стул"));
  EXPECT_EQ(engine::Settings::GetString(PriceManager::kPricesKey),
            "{\"\":\"\",\"" + Item("Стул").GetFullName() + "\":\"70\"}");
}

/* PRICE CATEGORIES */

TEST(PriceCategories, TheDropDownIsFilledHiddenWithoutCategoriesAndAnswersTheChosenText) {
  engine::World world;
  engine::SceneObject* root = engine::SceneObject::Create("Prices");
  auto* controller = root->AddComponent<PriceCategoryController>();
  engine::SceneObject* viewObject = engine::SceneObject::Create("PriceCategoryView");
  // The controller is never handed the view. It finds it among its children, so the parent must be
  // set before the first fill.
  viewObject->GetTransform().SetParent(&root->GetTransform(), false);
  viewObject->SetActive(false);
  auto* view = viewObject->AddComponent<PriceCategoryView>();
  engine::SceneObject* dropdownObject = engine::SceneObject::Create("Dropdown");
  dropdownObject->GetTransform().SetParent(&viewObject->GetTransform(), false);
  view->categoriesDropdown = dropdownObject->AddComponent<engine::ui::Dropdown>();

  std::vector<std::string> chosen;
  auto remember = [&](const std::string& c) { chosen.push_back(c); };
  controller->SetPriceCategories({"Розница", "Опт"}, "Дилер", remember);  // an inactive child is found
  EXPECT_TRUE(viewObject->ActiveSelf());
  ASSERT_EQ(view->categoriesDropdown->options.size(), 2u);
  EXPECT_EQ(view->categoriesDropdown->GetValue(), 0);  // "Дилер" is none of them
  controller->SetPriceCategories({"Розница", "Опт"}, "Опт", remember);
  EXPECT_EQ(view->categoriesDropdown->GetValue(), 1);
  world.Step(0.02f);
  // The value moves from 1 to 0, which reports "Розница" through the callback.
  view->categoriesDropdown->SetValue(0);
  // Indexes 5 and -1 lie outside the two options and report nothing.
  view->OnSelectCategory(5);
  view->OnSelectCategory(-1);
  view->OnSelectCategory(1);
  // Two entries only: preselecting "Опт" during the fill did not count as a choice.
  EXPECT_EQ(chosen, (std::vector<std::string>{"Розница", "Опт"}));

  controller->SetPriceCategories({}, "", remember);
  // An empty list hides just the drop-down, while the view object around it stays active.
  EXPECT_FALSE(dropdownObject->ActiveSelf());
  EXPECT_TRUE(viewObject->ActiveSelf());

  SCOPED_TRACE("cleared between fills, the same view is filled again");
  controller->ClearPriceCategoryView();
  EXPECT_TRUE(view->categoriesDropdown->options.empty());
  controller->SetPriceCategories({"Опт"}, "Опт", remember);
  world.Step(0.02f);
  // Checked after a step, because clearing must empty the drop-down without destroying it, and the
  // next line reads through the pointer.
  ASSERT_TRUE(view->categoriesDropdown.Exists());
  EXPECT_EQ(view->categoriesDropdown->options.size(), 1u);
}

}  // namespace
}  // namespace DuduverudIzeriv
