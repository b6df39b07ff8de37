// The catalog browser as the start scene builds it: the main list and its title, cards under
// headings, the delayed search, the category strip's tabs and widths; a long list makes only the
// cards of the rows in view and recycles them while it scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/ui/EventData.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/catalog/CatalogBrowserInstaller.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "engine/render/Texture2D.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/catalog/CatalogItemView.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/DragFurnitureItemController.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/catalog/SubcatalogMenu.h"
#include "ui/toolkit/DragItemController.h"

namespace {

using namespace DuduverudIzeriv;

// Installs the whole catalog browser in a world of its own, over a small registry and a settings
// store in memory, and drives it through the calls its menus and controls receive. Choosing a
// catalog leads either to the list of its subcatalogs or straight to the items panel, whose
// headings and cards the helpers read back. Time passes only through Run, which delays and
// animations need in order to finish. The second fixture adds a subcatalog of 1,000 items to the
// same browser and compares the cards made with the window of entries the panel reports, while a
// separate table checks that window's arithmetic without a scene.
class CatalogBrowser : public ::testing::Test {
 protected:
  CatalogBrowser() {
    // The store is set before the browser is installed, so favourites are read from memory and
    // start out blank in each test. The destructor takes it away again.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    // The first catalog has one subcatalog and the second has two, which are the two ways a choice
    // can go. The three items of the first have the categories Б, А and none, as the heading test
    // needs.
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(R"({"catalogName":"T","catalogs":[
      {"name":"Кухни","id":1,"subCatatlogs":[{"name":"Модули","id":2,"furnitures":[
        {"name":"Тумба","id":3,"categoryName":"Б","price":100},{"name":"Пенал","id":4,"categoryName":"А"},
        {"name":"Полка","id":5}]}]},
      {"name":"Шкафы","id":6,"subCatatlogs":[{"name":"Купе","id":7,"furnitures":[{"name":"Шкаф","id":8}]},
                                            {"name":"Распашные","id":9,"furnitures":[{"name":"Гардероб","id":10}]}]}]})"));
    StartScene scene(world);
    menus = &InstallCatalogBrowser(scene);
    // One run lets the installed objects start and another follows the first listing, so a test
    // begins with the list already shown.
    Run(0.05f);
    menus->ShowMainCatalog();
    Run(0.05f);
  }
  ~CatalogBrowser() override { engine::Settings::SetStore(nullptr); }
  // Steps while the time is still short of the goal, so the last step may pass it: 0.05 seconds
  // take three steps, 0.06 in all.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  }
  SubcatalogItemsPanel& Panel() { return *menus->itemsPanel.Get(); }
  // Takes the headings in child order of the content and passes over the cards, which lack the
  // title component. Inactive headings would be counted too.
  std::vector<std::string> Headings() {
    std::vector<std::string> out;
    for (const auto& t : Panel().furnitureContentPanel->GetTransform().Children())
      if (auto* h = t->GetSceneObject().GetComponent<CatalogFurnituresGroupTitle>()) out.push_back(h->title->GetText());
    return out;
  }
  // Skips destroyed handles, switched-off cards and cards without an item, so only names that are
  // on show are returned.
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
  // This catalog has two subcatalogs, so the same list is rooted in it. «Кухни» below has only one
  // and skips that level.
  list.FindItem("Шкафы")->Select();
  EXPECT_EQ(list.rootCatalog, &registry->catalogs[1]) << "two subcatalogs: their list";
  EXPECT_EQ(list.title->GetName(), "Шкафы");
  list.title->Back();
  EXPECT_EQ(list.rootCatalog, nullptr) << "back on the title: the main list";
  list.FindItem("Кухни")->Select();
  EXPECT_TRUE(Panel().GetSceneObject().ActiveSelf()) << "one subcatalog: straight to its cards";
  EXPECT_EQ(Panel().CurrentActiveCatalog, &registry->catalogs[0].subCatatlogs[0]);
  EXPECT_NE(Panel().GetSceneObject().GetComponent<SubcatalogMenu>(), nullptr) << "the subcatalog's list is marked so";
}

TEST_F(CatalogBrowser, CardsComeUnderHeadingsInDescendingOrderWithOtherLast) {
  SubCatalog& modules = registry->catalogs[0].subCatatlogs[0];
  menus->ShowItems(modules);
  // Б before А is descending order. The third item came without a category and gets the heading
  // that stands last.
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Б", "А", "Прочее"}));
  EXPECT_EQ(modules.furnitures[2].categoryName, "Прочее") << "written into the record";
  // The next fill sorts it among the others by that text.
  menus->ShowItems(registry->catalogs[1].subCatatlogs[0]);
  menus->ShowItems(modules);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Прочее", "Б", "А"}));
  // The same subcatalog again keeps its cards.
  const FurnitureItem* first = Panel().furnitureItems.front().Get();
  menus->ShowItems(modules);
  // The address is compared, not the item, because a rebuilt card could show the same item.
  EXPECT_EQ(Panel().furnitureItems.front().Get(), first);
}

TEST_F(CatalogBrowser, SearchRunsHalfASecondAfterTheLastKeyAndClearingReturnsAtOnce) {
  FurnitureSearch* search = menus->mainCatalog->title->searchPanel->GetComponent<FurnitureSearch>();
  ASSERT_NE(search, nullptr);
  int searches = 0;
  // Counts every report, whatever it holds. Clearing the search reports as well, which is why the
  // count reaches 2 further down.
  search->onSearchResult = [&](const std::vector<Furniture*>*) { ++searches; };
  // Five keys a tenth of a second apart: by the end the first is about half a second old. No
  // search by then means that each key starts the wait again.
  for (const char* text : {"г", "га", "гар", "гард", "гарде"}) {
    search->Search(text);
    Run(0.1f);
  }
  EXPECT_EQ(searches, 0);
  Run(0.5f);
  EXPECT_EQ(searches, 1);
  // Only one item in the whole registry contains «гарде», and it lies in a subcatalog that was not
  // open, so the search is not bound to the current one.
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
  // Longer than the half-second delay, so a search that had been queued would have run by now.
  Run(0.7f);
  EXPECT_EQ(searches, 2);
  FurnitureSearchView view;
  view.SetInputSearchWidth(300);
  // The filter button's share is 48 units: 300 - 48 = 252, and without the filter the field keeps
  // the full 300.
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
  // Only the name is filled in, and it alone decides that the tab is already there.
  again.name = "Шкафы";
  strip.Add(again);
  EXPECT_EQ(strip.items.size(), 3u) << "no second tab of a name";
  std::vector<std::string> names;
  strip.onSelectCategoryName.Add([&](const std::string& n) { names.push_back(n); });
  // The first choice opens the list on that catalog, the second finds it already chosen and hides
  // it. The event is raised both times, so a listener cannot tell the two apart by the name.
  strip.FindTab("Шкафы")->OnSelect();
  EXPECT_EQ(menus->mainCatalog->rootCatalog, &registry->catalogs[1]);
  strip.FindTab("Шкафы")->OnSelect();
  EXPECT_FALSE(menus->mainCatalog->IsShowen()) << "the same tab again slides the list out";
  EXPECT_EQ(names, (std::vector<std::string>{"Шкафы", "Шкафы"}));
  strip.SelectItem(again);  // a highlight from code raises nothing
  EXPECT_EQ(names.size(), 2u);
}

TEST_F(CatalogBrowser, APickedTabShowsItsSelectedPictureAndItsDeselectedOneWhenLeft) {
  CatalogCategoryPanel& strip = *menus->catalogCategoryPanel.Get();
  CatalogCategoryPanelItem* plain = strip.FindTab("Кухни");
  CatalogCategoryPanelItem* tab = strip.FindTab("Шкафы");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->icon.Exists());
  // Taken before the choice, since the tab has no pictures of its own and must keep whatever
  // texture it had.
  const engine::Handle<engine::Object> before = plain->icon->GetTexture();
  plain->OnSelect();
  EXPECT_EQ(plain->icon->GetTexture(), before) << "without pictures the icon stays";

  engine::Texture2D* on = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
  engine::Texture2D* off = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
  // Two separate textures, so the address alone tells which state the icon shows.
  tab->selectedStateImage = on;
  tab->deselectedSateImage = off;
  tab->OnSelect();
  EXPECT_EQ(tab->icon->GetTexture().Get(), on);
  tab->DeselectItem();
  EXPECT_EQ(tab->icon->GetTexture().Get(), off);

  // Hooked to its tab's deactivation (as the All tab is), leaving it shows the deselected picture.
  if (!tab->tabWithIndicator.Exists()) tab->tabWithIndicator = tab->GetSceneObject().AddComponent<TabWithIndicator>();
  tab->InitOnDeselect();
  tab->InitOnDeselect();  // one hook
  // The icon already shows the deselected picture from the call above. Putting the selected one
  // back by hand makes sure that the last check can pass only through the hook.
  tab->icon->SetTexture(on, tab->icon->GetTextureSize());
  tab->tabWithIndicator->OnDeactivate();  // another tab of the strip is picked
  EXPECT_EQ(tab->icon->GetTexture().Get(), off);
}

TEST_F(CatalogBrowser, TheStripNarrowsAtOnceBeforeItsAnimationIsSetUpAndAnimatedAfter) {
  CatalogCategoryPanel& strip = *menus->catalogCategoryPanel.Get();
  // Without the animation set up the width is there in the same call, so no time has to pass
  // before the check.
  strip.SetSmallSize();
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 75);
  // Sets the full width of 110 as well, and from here on the narrow width is 65 instead of 75.
  strip.InitPanelForAnimation();
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 110);
  strip.SetSmallSize();
  // Checked in mid-course: after a tenth of a second the strip is still wider than 65, and after
  // about 0.4 in all it has arrived.
  Run(0.1f);
  EXPECT_GT(strip.rectTranform->GetSizeDelta().x, 65);
  Run(0.3f);
  EXPECT_FLOAT_EQ(strip.rectTranform->GetSizeDelta().x, 65);
}

// The composite item's elements panel as the editor keeps it, recording what the browser asks.
class RecordingElements : public ComplexObjectElementsPanel {
 public:
  // Both overrides only note the call and do not pass it on to the base class, so the list
  // object's active flag is not changed here.
  void SetActiveCurrentItemsPanel(bool active) override { calls.push_back(active ? "show list" : "hide list"); }
  void HideFilterPanel() override { calls.push_back("hide filter"); }
  std::vector<std::string> calls;
};

TEST_F(CatalogBrowser, TheMainListRestoresStoredFavouritesAndClosesAnOpenWardrobeMenu) {
  Furniture* cabinet = registry->GetFurnitureWithName("Кухни", "Модули", "Тумба");
  ASSERT_NE(cabinet, nullptr);
  ASSERT_FALSE(cabinet->favorite);
  // The second stored name has an id that no item in the registry has. It marks nothing but must
  // stay in the list, as the count of 2 and the final store show.
  engine::Settings::SetString(FavoritesManager::kStoreKey, R"({"favorites":[")" + cabinet->GetFullName() + R"(","Кухни:Модули:999"]})");
  engine::SceneObject& canvas = engine::ui::CreateUIObject("WardrobeCanvas", nullptr);
  CupboardMenu& cupboard = CreateCupboardMenu(canvas);
  // Opens the wardrobe menu by its panel, so that the next listing has something to close.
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
  // Listing applies the stored names again, so the mark would come back here if the removal had
  // changed only the item and not the store.
  menus->ShowMainCatalog();
  EXPECT_FALSE(cabinet->favorite) << "an item taken out of the favourites stays out after the next listing";
  EXPECT_EQ(engine::Settings::GetString(FavoritesManager::kStoreKey), R"({"favorites":["Кухни:Модули:999"]})");
}

TEST_F(CatalogBrowser, AStoreHoldingANameTwiceListsItOnceAndOneRemovalUnfavoursIt) {
  Furniture* cabinet = registry->GetFurnitureWithName("Кухни", "Модули", "Тумба");
  ASSERT_NE(cabinet, nullptr);
  const std::string name = cabinet->GetFullName();
  // The same full name twice, as a store can hold it even though the manager itself adds a name
  // once.
  engine::Settings::SetString(FavoritesManager::kStoreKey, R"({"favorites":[")" + name + R"(",")" + name + R"("]})");
  FavoritesManager& favorites = *FavoritesManager::inst();
  favorites.LoadAndApplyFavorites();
  EXPECT_EQ(favorites.Favorites(), std::vector<std::string>{name});
  EXPECT_TRUE(cabinet->favorite);
  favorites.RemoveFromFavorites(name);
  // Loads once more from the store: a second copy left behind would mark the item as a favourite
  // again.
  favorites.LoadAndApplyFavorites();
  EXPECT_FALSE(cabinet->favorite);
  EXPECT_EQ(engine::Settings::GetString(FavoritesManager::kStoreKey), R"({"favorites":[]})");
}

TEST_F(CatalogBrowser, UnreadableStoredFavouritesKeepTheListAndWarn) {
  FavoritesManager& favorites = *FavoritesManager::inst();
  // Set directly, without a save, so the list can keep this name only if a failed load leaves it
  // alone.
  favorites.favorites = {"a:b:1"};
  // Three ways to fail: no JSON at all, a string where the list should be, and an array where the
  // object should be.
  for (const char* text : {"not json", R"({"favorites":"a"})", "[]"}) {
    engine::Settings::SetString(FavoritesManager::kStoreKey, text);
    favorites.LoadFavorites();
    EXPECT_EQ(favorites.Favorites(), (std::vector<std::string>{"a:b:1"})) << text;
  }
}

TEST_F(CatalogBrowser, ACategoryHoldingTheCompositeItemOfTheElementsPanelShowsThatPanelInsteadOfTheList) {
  auto* elements = engine::SceneObject::Create("Elements")->AddComponent<RecordingElements>();
  menus->complexObjectElementsPanel = elements;
  // Names «Шкаф» as the composite item on show. It lies in the second catalog, so choosing «Кухни»
  // must not bring up this panel.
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
  // Only the first call is compared, since others may follow it while the categories change.
  EXPECT_EQ(elements->calls.front(), "hide list") << "choosing a catalog first hides the elements' current list";
  // Emptied so that the next comparison sees only what the reset itself asks for.
  elements->calls.clear();
  menus->ResetMainCatalog();
  EXPECT_FALSE(elements->IsOpen()) << "a new room closes the elements menu";
  EXPECT_EQ(elements->calls, (std::vector<std::string>{"hide filter"}));
}

TEST_F(CatalogBrowser, TheListsEntriesAndTheStripsTabsStandOneBelowAnother) {
  // Screen y grows upwards here, so the entry standing higher has the larger value. The gap of 30
  // units also rules out entries lying almost on top of each other.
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

// Which entries of a grid list are made for a scroll position: the rows in view and two more on
// each side, whole rows, none past the list's end.
TEST(CardsWindowTest, TheRowsInViewAndTheMarginAreMade) {
  // The input is the list's size, the columns, the space above the first row, the distance from
  // row to row, the scroll offset, the view's height and the margin in rows. The result runs from
  // first up to but not including last.
  struct Case {
    std::size_t entries;
    int columns;
    float top, pitch, scroll, view;
    int margin;
    std::size_t first, last;
  };
  // Traced for scroll 1560 and pitch 156: the view ends at 2160, in row 13, so rows 10 to 13 are
  // seen. Two margin rows on each side make it 8 to 15, and with two columns that is entries 16 up
  // to 32. Both ends are cut to the list's size, so a position far past the end gives an empty
  // range at 5000.
  const Case cases[] = {
      {0, 2, 0, 156, 0, 600, 2, 0, 0},           // an empty list
      {5, 2, 0, 156, 0, 600, 2, 0, 5},           // all of a short list, its last row short
      {5000, 2, 0, 156, 0, 600, 2, 0, 12},       // the top: rows 0-3 seen, 4-5 margin
      {5000, 2, 0, 156, 0, 0, 2, 0, 6},          // a view not laid out yet: the first row and the margin
      {5000, 2, 0, 156, 1560, 600, 2, 16, 32},   // row 10 at the view's top, rows 10-13 seen
      {5000, 2, 0, 156, 1600, 600, 0, 20, 30},   // no margin: the rows touched, 10 to 14
      {5000, 2, 10, 156, 1570, 600, 2, 16, 32},  // padding above the first row
      {5000, 3, 0, 156, 1560, 600, 1, 27, 45},   // three columns
      {5000, 2, 0, 156, 389844, 600, 2, 4994, 5000},  // the end: row 2,499 is the last
      {5001, 2, 0, 156, 389844, 600, 2, 4994, 5001},  // the last row has one card
      {5000, 2, 0, 156, 1e9f, 600, 2, 5000, 5000},    // scrolled past the end: nothing
      {5000, 2, 0, 156, -300, 600, 2, 0, 8},          // pulled down past the top: fewer rows seen
      {7, 0, 0, 156, 0, 600, 2, 0, 7},                // no column count: every entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, scroll " + std::to_string(c.scroll));
    const CardsWindow w = CardsWindow::Of(c.entries, c.columns, c.top, c.pitch, c.scroll, c.view, c.margin);
    EXPECT_EQ(w.first, c.first);
    EXPECT_EQ(w.last, c.last);
  }
}

// The browser with a subcatalog of 1,000 items: only the cards of the window are made, in list
// order, each showing its entry's item where the whole list's grid would put it.
class LongCatalogBrowser : public CatalogBrowser {
 protected:
  // The base constructor has already installed the browser and shown the main list, so the new
  // catalog is merged into a registry in use. The names run from 1000 to 1999 and the ids from 200
  // to 1199, so an item's index can be read from its name. If the catalog were not found, many
  // would stay null, which the tests assert against first.
  LongCatalogBrowser() {
    std::string json = R"({"catalogName":"L","catalogs":[{"name":"Много","id":100,"subCatatlogs":[{"name":"Все","id":101,"furnitures":[)";
    for (int i = 0; i < 1000; ++i) {
      if (i) json += ",";
      json += R"({"name":"Модель )" + std::to_string(1000 + i) + R"(","id":)" + std::to_string(200 + i) + "}";
    }
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(json + "]}]}]}"));
    for (Catalog& c : registry->catalogs)
      if (c.name == "Много") many = &c.subCatatlogs[0];
  }
  engine::ui::GridLayoutGroup& Grid() {
    return *Panel().furnitureContentPanel->GetSceneObject().GetComponent<engine::ui::GridLayoutGroup>();
  }
  engine::ui::ScrollRect& Scroll() { return *Panel().rootPanel->GetSceneObject().GetComponent<engine::ui::ScrollRect>(); }
  // The distance from the top of one row to the top of the next.
  float Pitch() { return Grid().cellSize.y + Grid().spacing.y; }
  float ViewHeight() { return Panel().rootPanel->GetRect().height; }
  // Every made card shows the item of its entry, in list order, at its entry's cell.
  void ExpectCardsMatchTheirEntries() {
    const auto& entries = Panel().Entries();
    const CardsWindow w = Panel().Window();
    // A failed assertion here leaves only this helper and the test goes on, but it keeps the loop
    // from reading past the cards.
    ASSERT_EQ(Panel().furnitureItems.size(), w.Size());
    for (std::size_t i = 0; i < w.Size(); ++i) {
      FurnitureItem* card = Panel().furnitureItems[i].Get();
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->furniture, entries[w.first + i].item) << "card " << i;
      EXPECT_TRUE(card->GetSceneObject().ActiveSelf());
      // Whole-number division by the two columns gives the row before it becomes a float: entries
      // 4 and 5 both lie in row 2. This holds for a grid without padding above the first row.
      const float expectedTop = static_cast<float>((w.first + i) / 2) * Pitch();
      // Anchored y runs negative downwards and marks the card's centre, hence the sign and the
      // added half cell.
      EXPECT_NEAR(-engine::ui::RectTransform::Of(card->GetSceneObject())->GetAnchoredPosition().y,
                  expectedTop + Grid().cellSize.y / 2, 0.5f)
          << "card " << i;
    }
  }
  // Inactive cards count too, so spare cards kept for later use cannot hide from the limits below.
  std::size_t CardObjects() {
    return Panel().furnitureContentPanel->GetSceneObject().GetComponentsInChildren<FurnitureItem>(true).size();
  }
  SubCatalog* many = nullptr;
};

TEST_F(LongCatalogBrowser, OnlyTheCardsInViewAndTheMarginAreMadeAndTheContentIsAsTallAsTheList) {
  ASSERT_NE(many, nullptr);
  menus->ShowItems(*many);
  Run(0.1f);
  ASSERT_GT(ViewHeight(), Pitch()) << "the view shows more than a row";
  EXPECT_EQ(Panel().Items().size(), 1000u);
  EXPECT_EQ(Panel().Entries().size(), 1000u);
  const CardsWindow w = Panel().Window();
  EXPECT_EQ(w.first, 0u);
  // At the top of the list the last row seen is usually cut by the edge, hence the one added. With
  // the table's numbers, 600 / 156 gives 3 and so 4 rows, and with the margin of 2 the window ends
  // at entry 12.
  const std::size_t rowsSeen = static_cast<std::size_t>(std::floor(ViewHeight() / Pitch())) + 1;
  EXPECT_EQ(w.last, (rowsSeen + SubcatalogItemsPanel::kMarginRows) * 2);
  ExpectCardsMatchTheirEntries();
  EXPECT_LE(CardObjects(), w.Size() + 2);
  // 1,000 items in two columns are 500 rows with 499 gaps, so one spacing comes off the 500
  // pitches.
  EXPECT_NEAR(Panel().furnitureContentPanel->GetRect().height, 500 * Pitch() - Grid().spacing.y, 0.5f)
      << "the scrolling runs over the whole list";
  // The cards in view have their look, those of the margin below the view not.
  EXPECT_TRUE(Panel().furnitureItems.front()->HasPoolView());
  EXPECT_FALSE(Panel().furnitureItems.back()->HasPoolView());
  EXPECT_EQ(Panel().FindCard(&many->furnitures[999]), nullptr) << "the end of the list has no card yet";
}

TEST_F(LongCatalogBrowser, ACardCutByTheViewsEdgeShowsItsLookAsFarAsItIsSeen) {
  ASSERT_NE(many, nullptr);
  menus->ShowItems(*many);
  Run(0.1f);
  // Scrolled by two and a half rows: the third row's upper half lies above the view, its centre too.
  engine::ui::PointerEventData wheel;
  // One unit of the wheel moves the content by 20, so dividing by 20 gives a scroll of exactly two
  // and a half rows.
  wheel.scrollDelta = {0, -2.5f * Pitch() / 20};
  Scroll().OnScroll(wheel);
  Run(0.6f);
  ASSERT_NEAR(Panel().furnitureContentPanel->GetAnchoredPosition().y, 2.5f * Pitch(), 0.5f);
  // Entries 4 and 5 are row 2, which reaches from 2 to 3 pitches, and the view begins at 2.5.
  for (const std::size_t entry : {std::size_t{4}, std::size_t{5}}) {
    SCOPED_TRACE(entry);
    FurnitureItem* cut = Panel().FindCard(Panel().Entries()[entry].item);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->HasPoolView()) << "its lower half is in view";
  }
  // Row 1 ends at 2 pitches, half a row above the view. Its cards exist because of the margin but
  // do not need a look.
  for (const std::size_t entry : {std::size_t{2}, std::size_t{3}}) {
    FurnitureItem* above = Panel().FindCard(Panel().Entries()[entry].item);
    ASSERT_NE(above, nullptr) << "the margin above the view";
    EXPECT_FALSE(above->HasPoolView()) << "wholly above the view: no look";
  }
}

TEST_F(LongCatalogBrowser, ScrollingRecyclesTheCardsLeavingTheWindowForTheItemsEnteringIt) {
  ASSERT_NE(many, nullptr);
  menus->ShowItems(*many);
  Run(0.1f);
  // The most a window holds: the rows a view can touch and the margin on both sides.
  const std::size_t most =
      (static_cast<std::size_t>(std::floor(ViewHeight() / Pitch())) + 2 + 2 * SubcatalogItemsPanel::kMarginRows) * 2;
  // The wheel: twelve clicks down move the content 240 units.
  engine::ui::PointerEventData wheel;
  wheel.scrollDelta = {0, -12};
  Scroll().OnScroll(wheel);
  EXPECT_NEAR(Panel().furnitureContentPanel->GetAnchoredPosition().y, 240, 0.01f);
  // No step lies between the wheel and this check, so the window must follow the scroll within the
  // same call.
  ExpectCardsMatchTheirEntries();
  // The scroll position a scroll bar sets: the middle of the list, then its end.
  for (const float position : {0.5f, 0.25f, 0.0f}) {
    SCOPED_TRACE(position);
    // Position 1 is the top of the list and 0 its end, so the loop goes further down each time.
    Scroll().SetVerticalNormalizedPosition(position);
    Run(0.06f);
    ExpectCardsMatchTheirEntries();
    // A view that starts inside a row can touch one row more than one that starts at a row's edge.
    // With a view of 600 and a pitch of 156 the limit is 3 + 2 rows and 4 of margin, 18 cards.
    EXPECT_LE(Panel().Window().Size(), most);
    EXPECT_LE(CardObjects(), most) << "the cards are used again, not made anew";
  }
  EXPECT_EQ(Panel().Window().last, 1000u) << "at the end the last cards are made";
  FurnitureItem* last = Panel().FindCard(Panel().Items().back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->furniture->name, "Модель 1999");
  EXPECT_TRUE(Panel().rootPanel->GetScreenRect().Contains(
      {last->GetTransform().GetPosition().x, last->GetTransform().GetPosition().y}))
      << "the last card lies in the view";
  EXPECT_TRUE(last->HasPoolView()) << "and it shows its look";
  EXPECT_EQ(last->furnitureName->GetText(), "Модель 1999");
  // Back to the top: the first card again shows the first item.
  Scroll().SetVerticalNormalizedPosition(1);
  Run(0.06f);
  ExpectCardsMatchTheirEntries();
  ASSERT_FALSE(Panel().furnitureItems.empty());
  EXPECT_EQ(Panel().furnitureItems.front()->furniture->name, "Модель 1000");
  EXPECT_TRUE(Panel().furnitureItems.front()->HasPoolView());
  EXPECT_EQ(Panel().furnitureItems.front()->furnitureName->GetText(), "Модель 1000");
}

TEST_F(LongCatalogBrowser, ACardHeldByAPressKeepsItsItemWhileTheListScrollsAway) {
  ASSERT_NE(many, nullptr);
  menus->ShowItems(*many);
  Run(0.1f);
  FurnitureItem* pressed = Panel().furnitureItems[1].Get();
  ASSERT_NE(pressed, nullptr);
  Furniture* item = pressed->furniture;
  // Makes the card the current item of the drag, as a press does, before the list moves away under
  // it.
  DragFurnitureItemController::inst()->SetCurrentItem(pressed);
  Scroll().SetVerticalNormalizedPosition(0.5f);
  Run(0.06f);
  // The held card lies outside the window and is still found by its item, while the check of
  // furnitureItems below expects only the window's own cards. So it is kept apart from them until
  // it is let go.
  EXPECT_EQ(Panel().FindCard(item), pressed) << "the held card is not given another item";
  EXPECT_EQ(pressed->furniture, item);
  EXPECT_EQ(DragItemController::CurrentItem, static_cast<IDragItem*>(pressed));
  ExpectCardsMatchTheirEntries();
  // Ends the hold. After the next steps the card is no longer found by its item.
  DragItemController::Furniture().ResetIcon();
  Run(0.06f);
  EXPECT_EQ(Panel().FindCard(item), nullptr) << "let go, it leaves the window";
  ExpectCardsMatchTheirEntries();
}

TEST_F(LongCatalogBrowser, ShowCardScrollsToTheItemAndAListedItemAddedLaterIsMadeWhenInView) {
  ASSERT_NE(many, nullptr);
  menus->ShowItems(*many);
  Run(0.1f);
  // Item 600 is in row 300, far from any card made so far, so the panel has to scroll and make the
  // card before it can return it.
  FurnitureItem* card = Panel().ShowCard(&many->furnitures[600]);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->furniture, &many->furnitures[600]);
  Run(0.06f);
  EXPECT_TRUE(card->HasPoolView());
  ExpectCardsMatchTheirEntries();
  EXPECT_EQ(Panel().ShowCard(&registry->catalogs[0].subCatatlogs[0].furnitures[0]), nullptr) << "not listed";
  // The panel keeps the address of this local item, so it must leave the list before the test
  // ends. ClearItems below sees to that.
  Furniture extra;
  extra.name = "Добавленная";
  extra.id = 5000;
  Panel().AddItem(&extra);
  EXPECT_EQ(Panel().Items().back(), &extra);
  // Added at the end while the view stands at row 300, so it is listed but has no card yet.
  EXPECT_EQ(Panel().FindCard(&extra), nullptr);
  ASSERT_NE(Panel().ShowCard(&extra), nullptr);
  ExpectCardsMatchTheirEntries();
  Panel().ClearItems();
  EXPECT_TRUE(Panel().furnitureItems.empty());
  // Checked without a step: the cards are gone from the content as soon as the call returns.
  EXPECT_EQ(CardObjects(), 0u);
}

TEST_F(LongCatalogBrowser, HeadingsAreEntriesOfTheGridAndComeAndGoWithTheirRows) {
  ASSERT_NE(many, nullptr);
  // Two categories of 500 items each. A heading takes a cell of the grid like a card, so there are
  // 1,002 entries: heading Б at 0, its items at 1 to 500, heading А at 501 and its first item at
  // 502.
  for (std::size_t i = 0; i < many->furnitures.size(); ++i) many->furnitures[i].categoryName = i < 500 ? "Б" : "А";
  menus->ShowItems(*many);
  Run(0.1f);
  ASSERT_EQ(Panel().Entries().size(), 1002u);
  EXPECT_EQ(Panel().Entries()[0].heading, "Б");
  EXPECT_EQ(Headings(), std::vector<std::string>{"Б"});
  // Scrolled to the second heading's row (entry 501, row 250).
  Panel().ShowCard(Panel().Entries()[502].item);
  Run(0.06f);
  EXPECT_EQ(Headings(), std::vector<std::string>{"А"}) << "the first heading went with its row";
  const auto& children = Panel().furnitureContentPanel->GetTransform().Children();
  std::vector<std::string> order;
  for (const auto& t : children) {
    engine::SceneObject& o = t->GetSceneObject();
    // Switched-off children are passed over, so the order holds only what is on show.
    if (!o.ActiveSelf()) continue;
    if (auto* h = o.GetComponent<CatalogFurnituresGroupTitle>()) order.push_back("# " + h->title->GetText());
    else if (auto* c = o.GetComponent<FurnitureItem>(); c && c->furniture) order.push_back(c->furniture->name);
  }
  const CardsWindow w = Panel().Window();
  // Must hold before the loop, which uses the window's entries as indexes into order.
  ASSERT_EQ(order.size(), w.Size());
  for (std::size_t e = w.first; e < w.last; ++e) {
    const auto& entry = Panel().Entries()[e];
    EXPECT_EQ(order[e - w.first], entry.item ? entry.item->name : "# " + entry.heading);
  }
}

TEST_F(LongCatalogBrowser, ADeletedSavedGroupLeavesTheListAndTheCardsAfterItMoveUp) {
  ASSERT_NE(many, nullptr);
  // Every item becomes a saved group before the listing, so that whichever card is picked can be
  // deleted as one.
  for (Furniture& f : many->furnitures) f.type = FurnitureType::GroupObject;
  menus->ShowItems(*many);
  Run(0.1f);
  FurnitureItem* third = Panel().furnitureItems[2].Get();
  ASSERT_NE(third, nullptr);
  Furniture* gone = third->furniture;
  // Taken before the deletion, when the item behind the third card still stands at entry 3.
  Furniture* next = Panel().Entries()[3].item;
  // Calls the confirmed deletion directly, without going through a question to the user.
  third->ConfirmDelete();
  Run(0.06f);
  EXPECT_EQ(Panel().Items().size(), 999u);
  const std::vector<Furniture*> items = Panel().Items();
  // The deleted item is looked for by address only and is not read any more.
  EXPECT_EQ(std::find(items.begin(), items.end(), gone), items.end());
  // There are no headings here, so entries and items have the same index: with entry 2 gone, the
  // former entry 3 stands at 2.
  EXPECT_EQ(Panel().Entries()[2].item, next);
  ExpectCardsMatchTheirEntries();
  ASSERT_NE(Panel().FindCard(next), nullptr);
  EXPECT_EQ(Panel().FindCard(next), Panel().furnitureItems[2].Get()) << "the next card takes its cell";
}
