// The factories window and its controller: the company's own factories as boxes, a box switched
// off hides its factory's items, the choice kept or forgotten by "save", a kept choice applied at
// the next load with the general filter's factory button opening the window, and the company's
// catalogs filter opening it when nothing is kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/FilterFurniture.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/FilterCatalogsController.h"
#include "ui/catalog/FilterCatalogsView.h"
#include "ui/catalog/FilterFurnitureView.h"
#include "ui/catalog/FilterToggleItem.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Makes an inactive box to copy from. It has a toggle but no label, which is why these tests
// identify a box by its value and not by its text.
FilterToggleItem& BoxTemplate(SceneObject& parent) {
  SceneObject& o = engine::ui::CreateUIObject("Box", &parent.GetTransform());
  auto* item = o.AddComponent<FilterToggleItem>();
  item->toggle = o.AddComponent<engine::ui::Toggle>();
  o.SetActive(false);
  return *item;
}

// Wires the window, its factory list, the general filter view and the controller over a registry
// with items from three factories. Tests then either use the window directly or fire the loader's
// OnLoaded, which the controller answers.
class FilterCatalogs : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    registry = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(
        R"({"catalogName":"Own","catalogs":[{"name":"A","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
        R"({"name":"a","id":1,"factory":"Own"},{"name":"b","id":2,"factory":"Other"},)"
        R"({"name":"c","id":3,"factory":"Third"}]}]}]})"));
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // Only "Own" and "Other" are marked as the company's own. "Third" has an item in the registry
    // but no native catalog, so it gets no box and its item c cannot be switched off here.
    LoadCatalog own, other;
    own.name = "Own";
    own.nativeCatalog = true;
    other.name = "Other";
    other.nativeCatalog = true;
    loader->mainConfig->currentCatalogs.furnituresCatalogs = {own, other};

    SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    templates = &engine::ui::CreateUIObject("Templates", &canvas.GetTransform());
    // The general filter view with its factory button, which opens something else at first.
    SceneObject& commonObject = engine::ui::CreateUIObject("Common", &canvas.GetTransform());
    common = commonObject.AddComponent<FilterFurnitureView>();
    SceneObject& holder = engine::ui::CreateUIObject("Holder", &commonObject.GetTransform());
    holder.SetActive(false);
    common->showFactoryCatalogsButton =
        engine::ui::CreateUIObject("Button", &holder.GetTransform()).AddComponent<engine::ui::Button>();
    // This first handler only counts. When the controller takes the button over, the count stops
    // rising, which is how the tests tell who answers a click.
    common->InitFactoryCatalogsButton([this] { ++otherOpened; });

    SceneObject& window = engine::ui::CreateUIObject("Window", &canvas.GetTransform());
    // The window is kept inactive while it is being wired, so it is not shown with half its fields
    // set.
    window.SetActive(false);
    view = window.AddComponent<FilterCatalogsView>();
    view->panel = &window;
    view->commonFilterFurnitureView = common;
    view->filterFurniture = window.AddComponent<FilterFurniture>();
    SceneObject& listObject = engine::ui::CreateUIObject("List", &window.GetTransform());
    listObject.SetActive(false);
    list = listObject.AddComponent<FilterFurnitureView>();
    // The window and its list share one filter state, so the boxes changed in the list are what
    // the window applies.
    list->filter = view->filterFurniture;
    list->atribute = &BoxTemplate(*templates);
    list->atributePanel = &listObject;
    view->filterFurnitureView = list;
    view->saveFilter = engine::ui::CreateUIObject("Save", &window.GetTransform()).AddComponent<engine::ui::Toggle>();
    controller = SceneObject::Create("Controller")->AddComponent<FilterCatalogsController>();
    controller->filterCatalogsView = view;
    // The controller gets its view before this frame and runs once before a test fires OnLoaded.
    world.StepFrames(1);
  }
  void TearDown() override { engine::Settings::SetStore(nullptr); }

  // Pairs each factory with its switch, in list order; handles whose box is gone are skipped.
  std::vector<std::pair<std::string, bool>> Boxes() const {
    std::vector<std::pair<std::string, bool>> boxes;
    for (const auto& handle : list->_factories)
      if (const FilterToggleItem* item = handle.Get()) boxes.emplace_back(item->value, item->IsOn());
    return boxes;
  }
  FilterToggleItem* BoxOf(const std::string& factory) const {
    for (const auto& handle : list->_factories)
      if (FilterToggleItem* item = handle.Get(); item && item->value == factory) return item;
    return nullptr;
  }
  // The name must be an item of subcatalog S in catalog A, since the result is used without a
  // check.
  bool Visible(const char* name) const { return registry->GetFurnitureWithName("A", "S", name)->visible; }

  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
  SceneObject* templates = nullptr;
  FilterFurnitureView* common = nullptr;
  FilterCatalogsView* view = nullptr;
  FilterFurnitureView* list = nullptr;
  FilterCatalogsController* controller = nullptr;
  int otherOpened = 0;
};

// Switching "Own" off hides item a, while b and the boxless c stay visible. The save box then
// decides if the choice is written to the settings or removed from them.
TEST_F(FilterCatalogs, ASwitchedOffFactoryIsHiddenAndSaveKeepsOrForgetsTheChoice) {
  view->Show();
  EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, bool>>{{"Own", true}, {"Other", true}}));
  ASSERT_NE(BoxOf("Own"), nullptr);
  BoxOf("Own")->toggle->SetIsOn(false);
  // The save box is set before FilterAndClose, because closing is what writes or removes the kept
  // choice.
  view->saveFilter->SetIsOn(true);
  view->FilterAndClose();
  EXPECT_FALSE(view->IsShowen());
  EXPECT_FALSE(Visible("a"));
  EXPECT_TRUE(Visible("b"));
  EXPECT_TRUE(Visible("c"));
  // The kept text is a JSON list of the factories switched off, not of those left on.
  EXPECT_EQ(engine::Settings::GetString(FilterFurniture::kFilterFactoriesKey), R"(["Own"])");
  // Shown again: the list is made afresh with the hidden factory's box off.
  view->Show();
  EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, bool>>{{"Own", false}, {"Other", true}}));
  // "Own" is still off here, yet without "save" the key is removed and not left with an old or
  // empty list.
  view->saveFilter->SetIsOn(false);
  view->FilterAndClose();
  EXPECT_FALSE(engine::Settings::HasKey(FilterFurniture::kFilterFactoriesKey));
}

// The kept list ["Other"] is in the settings before the load, so OnLoaded hides item b without
// opening the window. From then on the factory button opens the window, where the box of "Other"
// is off.
TEST_F(FilterCatalogs, AKeptChoiceIsAppliedAtTheLoadAndTheFactoryButtonThenOpensTheWindow) {
  engine::Settings::SetString(FilterFurniture::kFilterFactoriesKey, R"(["Other"])");
  loader->OnLoaded.Invoke();
  EXPECT_TRUE(Visible("a"));
  EXPECT_FALSE(Visible("b"));
  EXPECT_FALSE(view->IsShowen());
  common->showFactoryCatalogsButton->onClick.Invoke();
  EXPECT_TRUE(view->IsShowen());
  // The click reached only the window: the handler set up in the fixture has been replaced, not
  // added to.
  EXPECT_EQ(otherOpened, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, bool>>{{"Own", true}, {"Other", false}}));
}

// With nothing kept, the config's catalogsFilter decides. When it is off, the load leaves the
// window closed and the button with its first handler; when it is on, the load opens the window
// and takes the button over.
TEST_F(FilterCatalogs, WithoutAKeptChoiceOnlyTheCompanysCatalogsFilterOpensTheWindow) {
  // The order matters, since both passes share one fixture: the pass with true leaves the window
  // open and the button taken over, so the one with false must come first.
  for (const bool companyFilter : {false, true}) {
    SCOPED_TRACE(companyFilter);
    loader->mainConfig->functionalityConfig.catalogsFilter = companyFilter;
    loader->OnLoaded.Invoke();
    EXPECT_EQ(view->IsShowen(), companyFilter);
    // Only the change is compared, because the count carries over: the first pass raises it from 0
    // to 1 and the second leaves it at 1.
    const int before = otherOpened;
    common->showFactoryCatalogsButton->onClick.Invoke();
    EXPECT_EQ(otherOpened - before, companyFilter ? 0 : 1);
  }
  // Opening the window hides no items by itself.
  EXPECT_TRUE(Visible("a"));
}

// A stored text that cannot be read as a list must not stop the load: no item is hidden, and a
// warning is logged.
TEST_F(FilterCatalogs, AKeptTextThatIsNoListIsIgnored) {
  engine::Settings::SetString(FilterFurniture::kFilterFactoriesKey, "{broken");
  loader->OnLoaded.Invoke();
  EXPECT_TRUE(Visible("a"));
  EXPECT_TRUE(Visible("b"));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "The saved factory filter is not a list of names"));
}

}  // namespace
}  // namespace DuduverudIzeriv
