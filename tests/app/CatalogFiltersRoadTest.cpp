// The catalog browser's tool row through the program itself (its start scene on the demo pack,
// headless, scripted mouse input): the groups tabs come up once two groups have catalogs and a tab
// narrows the main list; the filter button opens the furniture filter panel, whose factory boxes
// and "Применить" hide the items of a factory switched off; its "Каталоги" button opens the
// catalogs popup with a box and an option per catalog of the loader.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogGroupsFilter.h"
#include "ui/catalog/CatalogGroupsFilterManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/CatalogSelectView.h"
#include "ui/catalog/FilterFurnitureView.h"
#include "ui/catalog/PanelObjectsTabs.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_catalog_filters_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

engine::Vector2 Centre(const SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string ClickAt(const SceneObject& o) {
  const engine::Vector2 c = Centre(o);
  return "move " + std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y)) +
         "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// An appliances catalog of another factory beside the demo factory's furniture.
const char* kAppliances = R"({"catalogName":"Техника","catalogs":[{"name":"Бытовая техника","id":801,"estimateGroup":2,
  "subCatatlogs":[{"name":"Холодильники","id":802,"furnitures":[{"name":"Холодильник","id":803,"factory":"Норд"}]}]}]})";

TEST(CatalogFiltersRoad, TheToolRowsGroupsTabsFilterPanelAndCatalogsPopupWorkFromTheBrowser) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  }));
  program.Frames(30);
  FurnitureData* registry = FurnitureData::inst();
  registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(kAppliances));
  for (Catalog* c : registry->Catalogs())
    if (c->name != "Бытовая техника" && c->estimateGroup == EstimateModelGroup::None) c->estimateGroup = EstimateModelGroup(1);
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  menus->ShowMainCatalog();
  program.Frames(3);

  // Two groups have catalogs: the tabs show, and a tab narrows the list to its groups' catalogs.
  SceneObject* tabsRow = SceneObject::Find("CatalogGroupsTabs");
  ASSERT_NE(tabsRow, nullptr) << "the groups tabs are shown";
  PanelObjectsTabs* tabs = tabsRow->GetComponent<PanelObjectsTabs>();
  ASSERT_EQ(tabs->tabs.size(), 2u) << "one tab per group that has catalogs";
  program.Play(ClickAt(tabs->tabs[1]->GetSceneObject()), 2);
  CatalogGroupsFilter* groups = menus->catalogGroupsFilterManager->m_catalogGroupsFilter.Get();
  ASSERT_TRUE(groups->CurrentGroupFilter.has_value()) << "the tab was chosen";
  EXPECT_EQ(groups->CurrentGroupFilter->name, "Техника");
  EXPECT_NE(menus->mainCatalog->FindItem("Бытовая техника"), nullptr);
  EXPECT_NE(menus->mainCatalog->FindItem("Спальня"), nullptr);

  // The filter panel: one box per factory; switching the demo factory off and applying hides its
  // items, and the main list is built again.
  SceneObject* filterButton = SceneObject::Find("FilterButton");
  ASSERT_NE(filterButton, nullptr);
  program.Play(ClickAt(*filterButton), 3);
  SceneObject* panel = menus->mainCatalog->filterPanel.Get();
  ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << "the button opens the filter panel";
  FilterFurnitureView* view = panel->GetComponent<FilterFurnitureView>();
  ASSERT_EQ(view->_factories.size(), 2u);
  FilterToggleItem* demo = nullptr;
  for (auto& box : view->_factories)
    if (box->label->GetText() == "Демо-фабрика") demo = box.Get();
  ASSERT_NE(demo, nullptr);
  program.Play(ClickAt(demo->GetSceneObject()), 2);
  EXPECT_FALSE(demo->IsOn()) << "a click switches the box off";
  SceneObject* apply = panel->GetTransform().Find("Buttons/Apply") ? &panel->GetTransform().Find("Buttons/Apply")->GetSceneObject() : nullptr;
  ASSERT_NE(apply, nullptr);
  program.Play(ClickAt(*apply), 3);
  Furniture* fridge = registry->GetFurnitureWithName("Бытовая техника", "Холодильники", "Холодильник");
  Furniture* bed = registry->GetFurnitureWithName("Спальня", "Разное", "Кровать");
  ASSERT_NE(fridge, nullptr);
  ASSERT_NE(bed, nullptr);
  EXPECT_TRUE(fridge->visible) << "the factory left on stays";
  EXPECT_FALSE(bed->visible) << "the factory switched off is hidden";
  EXPECT_FALSE(panel->ActiveInHierarchy()) << "the list built again hides the panel";

  // "Каталоги" opens the popup: a box and an option per furniture catalog of the loader.
  program.Play(ClickAt(*filterButton), 3);
  SceneObject* catalogsButton = panel->GetTransform().Find("Buttons/CatalogsButton/Button")
                                    ? &panel->GetTransform().Find("Buttons/CatalogsButton/Button")->GetSceneObject()
                                    : nullptr;
  ASSERT_NE(catalogsButton, nullptr);
  ASSERT_TRUE(catalogsButton->ActiveInHierarchy()) << "the filter panel offers the catalogs";
  program.Play(ClickAt(*catalogsButton), 3);
  SceneObject* popupObject = SceneObject::Find("CatalogSelectView");
  ASSERT_NE(popupObject, nullptr) << "the catalogs popup is open";
  CatalogSelectView* popup = popupObject->GetComponent<CatalogSelectView>();
  const std::size_t catalogs = CatalogLoader::Instance()->currentCatalogs.size();
  EXPECT_EQ(catalogs, 8u);
  EXPECT_EQ(popup->catalogsItems.size(), catalogs);
  CatalogsOptionPanel* options = popupObject->GetComponentInChildren<CatalogsOptionPanel>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->options.size(), catalogs);
  SceneObject* close = popupObject->GetTransform().Find("Close") ? &popupObject->GetTransform().Find("Close")->GetSceneObject() : nullptr;
  ASSERT_NE(close, nullptr);
  program.Play(ClickAt(*close), 5);
  EXPECT_FALSE(popupObject->ActiveSelf()) << "«Закрыть» closes it";
}

}  // namespace

}  // namespace app_catalog_filters_road_test_file
