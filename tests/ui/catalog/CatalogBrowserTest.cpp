// The catalog browser as the start scene builds it: the main list and its title, cards under
// headings, the delayed search, the category strip's tabs and widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "core/base/StartScene.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/catalog/CatalogBrowserInstaller.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/CatalogItemView.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace {

using namespace DuduverudIzeriv;

class CatalogBrowser : public ::testing::Test {
 protected:
  CatalogBrowser() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(R"({"catalogName":"T","catalogs":[
      {"name":"Кухни","id":1,"subCatatlogs":[{"name":"Модули","id":2,"furnitures":[
        {"name":"Тумба","id":3,"categoryName":"Б","price":100},{"name":"Пенал","id":4,"categoryName":"А"},
        {"name":"Полка","id":5}]}]},
      {"name":"Шкафы","id":6,"subCatatlogs":[{"name":"Купе","id":7,"furnitures":[{"name":"Шкаф","id":8}]},
                                            {"name":"Распашные","id":9,"furnitures":[{"name":"Гардероб","id":10}]}]}]})"));
    StartScene scene(world);
    menus = &InstallCatalogBrowser(scene);
    Run(0.05f);
    menus->ShowMainCatalog();
    Run(0.05f);
  }
  ~CatalogBrowser() override { engine::Settings::SetStore(nullptr); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  }
  SubcatalogItemsPanel& Panel() { return *menus->itemsPanel.Get(); }
  std::vector<std::string> Headings() {
    std::vector<std::string> out;
    for (const auto& t : Panel().furnitureContentPanel->GetTransform().Children())
      if (auto* h = t->GetSceneObject().GetComponent<CatalogFurnituresGroupTitle>()) out.push_back(h->title->GetText());
    return out;
  }
  std::vector<std::string> ActiveCards() {
    std::vector<std::string> out;
    for (auto& h : Panel().furnitureItems)
      if (h.Exists() && h->GetSceneObject().ActiveSelf() && h->furniture) out.push_back(h->furniture->name);
    return out;
  }

  engine::World world;
  FurnitureData* registry = nullptr;
  CatalogMenuManager* menus = nullptr;
};

TEST_F(CatalogBrowser, TheMainListIsTitledAllFurnitureAndACatalogOfOneSubcatalogOpensItsCards) {
  CatalogMenuBase& list = *menus->mainCatalog.Get();
  EXPECT_EQ(list.title->GetName(), "Вся мебель");
  EXPECT_TRUE(list.title->searchPanel->ActiveSelf()) << "the main list's title shows the search row";
  ASSERT_NE(list.FindItem("Кухни"), nullptr);
  ASSERT_NE(list.FindItem("Шкафы"), nullptr);
  EXPECT_NE(dynamic_cast<CatalogItemView*>(list.FindItem("Шкафы")), nullptr) << "the list's entries are catalog item views";
  list.FindItem("Шкафы")->Select();
  EXPECT_EQ(list.rootCatalog, &registry->catalogs[1]) << "two subcatalogs: their list";
  EXPECT_EQ(list.title->GetName(), "Шкафы");
  list.title->Back();
  EXPECT_EQ(list.rootCatalog, nullptr) << "back on the title: the main list";
  list.FindItem("Кухни")->Select();
  EXPECT_TRUE(Panel().GetSceneObject().ActiveSelf()) << "one subcatalog: straight to its cards";
  EXPECT_EQ(Panel().CurrentActiveCatalog, &registry->catalogs[0].subCatatlogs[0]);
}

TEST_F(CatalogBrowser, CardsComeUnderHeadingsInDescendingOrderWithOtherLast) {
  SubCatalog& modules = registry->catalogs[0].subCatatlogs[0];
  menus->ShowItems(modules);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Б", "А", "Прочее"}));
  EXPECT_EQ(modules.furnitures[2].categoryName, "Прочее") << "written into the record";
  // The next fill sorts it among the others by that text.
  menus->ShowItems(registry->catalogs[1].subCatatlogs[0]);
  menus->ShowItems(modules);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Прочее", "Б", "А"}));
  // The same subcatalog again keeps its cards.
  const FurnitureItem* first = Panel().furnitureItems.front().Get();
  menus->ShowItems(modules);
  EXPECT_EQ(Panel().furnitureItems.front().Get(), first);
}

TEST_F(CatalogBrowser, SearchRunsHalfASecondAfterTheLastKeyAndClearingReturnsAtOnce) {
  FurnitureSearch* search = menus->mainCatalog->title->searchPanel->GetComponent<FurnitureSearch>();
  ASSERT_NE(search, nullptr);
  int searches = 0;
  search->onSearchResult = [&](const std::vector<Furniture*>*) { ++searches; };
  for (const char* text : {"г", "га", "гар", "гард", "гарде"}) {
    search->Search(text);
    Run(0.1f);
  }
  EXPECT_EQ(searches, 0);
  Run(0.5f);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(ActiveCards(), std::vector<std::string>{"Гардероб"});
  EXPECT_FALSE(menus->mainCatalog->GetSceneObject().ActiveSelf()) << "the list gives way to the hits";
  Panel().Back();  // search results have no subcatalog to go back to
  EXPECT_EQ(ActiveCards(), std::vector<std::string>{"Гардероб"});
  search->ClearSerach();
  EXPECT_EQ(searches, 2);
  EXPECT_TRUE(menus->mainCatalog->GetSceneObject().ActiveSelf()) << "cleared: the list at once";
  // An inactive row drops the search.
  search->GetSceneObject().SetActive(false);
  search->Search("шкаф");
  Run(0.7f);
  EXPECT_EQ(searches, 2);
  FurnitureSearchView view;
  view.SetInputSearchWidth(300);
  EXPECT_FLOAT_EQ(view.inputWidthWithFilter, 252);
  EXPECT_FLOAT_EQ(view.inputWidthWithoutFilter, 300);
}

TEST_F(CatalogBrowser, TheStripHasATabPerCatalogAndChoosingOneTwiceHidesTheList) {
  CatalogCategoryPanel& strip = *menus->catalogCategoryPanel.Get();
  std::vector<std::string> tabs;
  for (auto& h : strip.items)
    if (h.Exists()) tabs.push_back(h->Title);
  EXPECT_EQ(tabs.size(), 3u) << "the two catalogs and the favourites";
  EXPECT_NE(strip.FindTab("Шкафы"), nullptr);
  CatalogCategoryEntity again;
  again.name = "Шкафы";
  strip.Add(again);
  EXPECT_EQ(strip.items.size(), 3u) << "no second tab of a name";
  std::vector<std::string> names;
  strip.onSelectCategoryName.Add([&](const std::string& n) { names.push_back(n); });
  strip.FindTab("Шкафы")->OnSelect();
  EXPECT_EQ(menus->mainCatalog->rootCatalog, &registry->catalogs[1]);
  strip.FindTab("Шкафы")->OnSelect();
  EXPECT_FALSE(menus->mainCatalog->IsShowen()) << "the same tab again slides the list out";
  EXPECT_EQ(names, (std::vector<std::string>{"Шкафы", "Шкафы"}));
  strip.SelectItem(again);  // a highlight from code raises nothing
  EXPECT_EQ(names.size(), 2u);
}

TEST_F(CatalogBrowser, TheStripNarrowsAtOnceBeforeItsAnimationIsSetUpAndAnimatedAfter) {
  CatalogCategoryPanel& strip = *menus->catalogCategoryPanel.Get();
  strip.SetSmallSize();
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 75);
  strip.InitPanelForAnimation();
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 110);
  strip.SetSmallSize();
  Run(0.1f);
  EXPECT_GT(strip.rectTranform->GetSizeDelta().x, 65);
  Run(0.3f);
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 65);
}

// The composite item's elements panel as the editor keeps it, recording what the browser asks.
class RecordingElements : public ComplexObjectElementsPanel {
 public:
  void SetActiveCurrentItemsPanel(bool active) override { calls.push_back(active ? "show list" : "hide list"); }
  void HideFilterPanel() override { calls.push_back("hide filter"); }
  std::vector<std::string> calls;
};

TEST_F(CatalogBrowser, TheMainListRestoresStoredFavouritesAndClosesAnOpenWardrobeMenu) {
  Furniture* cabinet = registry->GetFurnitureWithName("Кухни", "Модули", "Тумба");
  ASSERT_NE(cabinet, nullptr);
  ASSERT_FALSE(cabinet->favorite);
  engine::Settings::SetString(FavoritesManager::kStoreKey, R"({"favorites":[")" + cabinet->GetFullName() + R"(","Кухни:Модули:999"]})");
  engine::SceneObject& canvas = engine::ui::CreateUIObject("WardrobeCanvas", nullptr);
  CupboardMenu& cupboard = CreateCupboardMenu(canvas);
  cupboard.itemsPanel->SetActive(true);
  menus->ShowMainCatalog();
  EXPECT_TRUE(cabinet->favorite) << "the stored favourite is marked again";
  EXPECT_FALSE(cupboard.IsOpen()) << "the wardrobe menu gives the catalog back";
  EXPECT_EQ(menus->mainCatalog->rootCatalog, nullptr);

  FavoritesManager& favorites = *FavoritesManager::inst();
  favorites.SetFurnitureFavorite(*cabinet, true);
  EXPECT_EQ(favorites.Favorites().size(), 2u) << "a name already listed is not added twice";
  favorites.SetFurnitureFavorite(*cabinet, false);
  EXPECT_FALSE(cabinet->favorite);
  menus->ShowMainCatalog();
  EXPECT_FALSE(cabinet->favorite) << "an item taken out of the favourites stays out after the next listing";
  EXPECT_EQ(engine::Settings::GetString(FavoritesManager::kStoreKey), R"({"favorites":["Кухни:Модули:999"]})");
}

TEST_F(CatalogBrowser, AStoreHoldingANameTwiceListsItOnceAndOneRemovalUnfavoursIt) {
  Furniture* cabinet = registry->GetFurnitureWithName("Кухни", "Модули", "Тумба");
  ASSERT_NE(cabinet, nullptr);
  const std::string name = cabinet->GetFullName();
  engine::Settings::SetString(FavoritesManager::kStoreKey, R"({"favorites":[")" + name + R"(",")" + name + R"("]})");
  FavoritesManager& favorites = *FavoritesManager::inst();
  favorites.LoadAndApplyFavorites();
  EXPECT_EQ(favorites.Favorites(), std::vector<std::string>{name});
  EXPECT_TRUE(cabinet->favorite);
  favorites.RemoveFromFavorites(name);
  favorites.LoadAndApplyFavorites();
  EXPECT_FALSE(cabinet->favorite);
  EXPECT_EQ(engine::Settings::GetString(FavoritesManager::kStoreKey), R"({"favorites":[]})");
}

TEST_F(CatalogBrowser, UnreadableStoredFavouritesKeepTheListAndWarn) {
  FavoritesManager& favorites = *FavoritesManager::inst();
  favorites.favorites = {"a:b:1"};
  for (const char* text : {"not json", R"({"favorites":"a"})", "[]"}) {
    engine::Settings::SetString(FavoritesManager::kStoreKey, text);
    favorites.LoadFavorites();
    EXPECT_EQ(favorites.Favorites(), (std::vector<std::string>{"a:b:1"})) << text;
  }
}

TEST_F(CatalogBrowser, ACategoryHoldingTheCompositeItemOfTheElementsPanelShowsThatPanelInsteadOfTheList) {
  auto* elements = engine::SceneObject::Create("Elements")->AddComponent<RecordingElements>();
  menus->complexObjectElementsPanel = elements;
  elements->SetItems("Шкаф", {}, {});
  // Its list, not on the screen yet.
  engine::SceneObject& list = *engine::SceneObject::Create("List");
  list.GetTransform().SetParent(&elements->GetTransform(), false);
  list.SetActive(false);
  elements->currentItemsPanel = &list;
  menus->ShowCategoryByCatalogName("Кухни");
  EXPECT_FALSE(elements->IsOpen()) << "that catalog does not hold the item";
  EXPECT_TRUE(Panel().GetSceneObject().ActiveSelf());
  menus->ShowCategoryByCatalogName("Шкафы");
  EXPECT_TRUE(elements->IsOpen()) << "the catalog holding «Шкаф» shows its elements";
  EXPECT_FALSE(Panel().GetSceneObject().ActiveSelf());
  EXPECT_FALSE(menus->mainCatalog->GetSceneObject().ActiveSelf());
  EXPECT_EQ(elements->calls.front(), "hide list") << "choosing a catalog first hides the elements' current list";
  elements->calls.clear();
  menus->ResetMainCatalog();
  EXPECT_FALSE(elements->IsOpen()) << "a new room closes the elements menu";
  EXPECT_EQ(elements->calls, (std::vector<std::string>{"hide filter"}));
}

TEST_F(CatalogBrowser, TheListsEntriesAndTheStripsTabsStandOneBelowAnother) {
  const auto y = [](const engine::SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetScreenRect().y; };
  CatalogMenuBase& list = *menus->mainCatalog.Get();
  ASSERT_NE(list.FindItem("Кухни"), nullptr);
  ASSERT_NE(list.FindItem("Шкафы"), nullptr);
  EXPECT_GT(y(list.FindItem("Кухни")->GetSceneObject()), y(list.FindItem("Шкафы")->GetSceneObject()) + 30);
  std::vector<float> tabs;
  for (const auto* t : menus->catalogCategoryPanel->container->GetTransform().Children())
    if (t->GetSceneObject().ActiveSelf()) tabs.push_back(y(t->GetSceneObject()));
  ASSERT_GE(tabs.size(), 2u) << "a tab per catalog";
  for (std::size_t i = 1; i < tabs.size(); ++i) EXPECT_GT(tabs[i - 1], tabs[i] + 30) << i;
}

}  // namespace
