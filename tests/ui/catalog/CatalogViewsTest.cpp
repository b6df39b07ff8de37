// The catalog browser's small views: the furniture filter panel (range fields, factory boxes,
// sorting choices), the element filter view (size inputs and tags) and the two views that bring
// catalogs in through the catalog loader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/CatalogSortManager.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/FilterFurniture.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/CatalogSelectView.h"
#include "ui/catalog/FilterElemetsView.h"
#include "ui/catalog/FilterFurnitureView.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// The common scene for the small views: a canvas, a registry with one catalog of three items, a
// loader with a default config, and an inactive parent for templates. Each test builds just the
// view it needs and wires its fields by hand.
class CatalogViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sorting choices are written to the settings, so the tests get a store in memory; TearDown
    // takes it away again.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    registry = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    // Items a and b name their factories and c names none. As c falls back on the catalog name
    // "Own", the three items give two distinct factories.
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(
        R"({"catalogName":"Own","catalogs":[{"name":"A","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
        R"({"name":"a","id":1,"factory":"Own"},{"name":"b","id":2,"factory":"Other"},)"
        R"({"name":"c","id":3}]}]}]})"));
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // mainConfig is optional, and filling it with defaults gives the views a config without
    // running a load.
    loader->mainConfig.emplace();
    templates = &Ui("Templates");
    templates->SetActive(false);
  }
  void TearDown() override {
    // Both sort orders are static and outlive the fixture. The filter panel test changes them, so
    // they are put back here for the tests that follow.
    CatalogSortManager::CatalogSortType = CatalogSortType::SortingId;
    CatalogSortManager::FurnituresSortType = FurnituresSortType::None;
    engine::Settings::SetStore(nullptr);
  }
  // Without a parent the new object goes straight under the canvas.
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    return engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
  }
  // A labelled check box, kept inactive as a template.
  FilterToggleItem* CheckBox() {
    SceneObject& box = Ui("CheckBox", templates);
    auto* item = box.AddComponent<FilterToggleItem>();
    item->toggle = box.AddComponent<engine::ui::Toggle>();
    item->label = Ui("Label", &box).AddComponent<engine::ui::Text>();
    return item;
  }
  engine::ui::InputField* Field(const std::string& name, SceneObject& parent) {
    return Ui(name, &parent).AddComponent<engine::ui::InputField>();
  }
  // Reads the texts in list order, so a comparison checks the order of the boxes as well as their
  // names. Each item must have its label set.
  static std::vector<std::string> Labels(const std::vector<engine::Handle<FilterToggleItem>>& items) {
    std::vector<std::string> labels;
    for (const auto& item : items) labels.push_back(item->label->GetText());
    return labels;
  }

  // As a member, the world exists before SetUp makes the first object and is still there while
  // TearDown runs. The raw pointers below do not own what they point to.
  engine::World world;
  testing_support::LogCapture log;
  SceneObject* canvas = nullptr;
  SceneObject* templates = nullptr;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
};

// One panel is taken through its four jobs in turn: listing factories, turning boxes into a
// selection, reading the range fields, and storing the sorting choices. The later steps reuse the
// state left by the earlier ones.
TEST_F(CatalogViews, TheFilterPanelListsFactoriesOnceReadsItsRangesAndHandsTheSortingChoicesOn) {
  SceneObject& panelObject = Ui("FilterPanel");
  // The panel stays inactive until its fields are wired, because being shown is what fills it.
  panelObject.SetActive(false);
  auto* state = panelObject.AddComponent<FilterFurniture>();
  // These first ranges are the bounds for the typed values further down: price 0 to 1000, height 0
  // to 3.
  state->price = FilterParam(0, 1000);
  state->height = FilterParam(0, 3);
  auto* view = panelObject.AddComponent<FilterFurnitureView>();
  view->filter = state;
  view->atribute = CheckBox();
  view->atributePanel = &Ui("Factories", &panelObject);
  view->priceMin = Field("PriceMin", panelObject);
  view->priceMax = Field("PriceMax", panelObject);
  view->heightMin = Field("HeightMin", panelObject);
  view->heightMax = Field("HeightMax", panelObject);
  view->catalogsSorting = Ui("CatalogsSorting", &panelObject).AddComponent<engine::ui::Dropdown>();
  view->furnituresSorting = Ui("FurnituresSorting", &panelObject).AddComponent<engine::ui::Dropdown>();

  // Shown twice: one set of boxes, the nameless factory labelled "Прочее" and named by its name.
  panelObject.SetActive(true);
  // Hiding and showing again must not add a second set of boxes; the count of 2 below would become
  // 4.
  panelObject.SetActive(false);
  panelObject.SetActive(true);
  world.Step(0.02f);
  ASSERT_EQ(view->_factories.size(), 2u);  // an item without a factory reads its catalog's
  EXPECT_EQ(Labels(view->_factories), (std::vector<std::string>{"Own", "Other"}));
  EXPECT_EQ(view->_factories[1]->GetSceneObject().GetName(), "Other");
  // The loaded items give no nameless factory, since c takes its catalog's name. The box is
  // therefore made directly, with the toggle handler passed in by hand.
  view->CreateFactoryItem("", [view](bool on) { view->OnToggleFactory(on); });
  ASSERT_EQ(view->_factories.size(), 3u);
  EXPECT_EQ(view->_factories[2]->label->GetText(), "Прочее");
  EXPECT_EQ(view->_factories[2]->GetSceneObject().GetName(), "");
  for (const auto& item : view->_factories) EXPECT_TRUE(item->IsOn());

  // Switching a box off: the boxes on become the selection; the native reading takes those off.
  view->_factories[1]->toggle->SetIsOn(false);
  // Of "Own", "Other" and "" only "Other" is off, so the selection is the two that are on.
  // ApplyNativeFactories then replaces it with the opposite set, just "Other".
  EXPECT_EQ(state->_applyiedFactories, (std::vector<std::string>{"Own", ""}));
  view->ApplyNativeFactories();
  EXPECT_EQ(state->_applyiedFactories, (std::vector<std::string>{"Other"}));

  // The ranges: clamped by their bounds, "," read as the decimal mark, anything else as 0.
  // A minimum above the range's old maximum is kept once the maximum is in.
  view->priceMin->SetText("-5");
  view->priceMax->SetText("5000");
  view->heightMin->SetText("1,5");
  view->heightMax->SetText("2");
  view->ConfirmFilter();
  EXPECT_EQ(state->price.Min(), 0.0f);
  EXPECT_EQ(state->price.Max(), 1000.0f);
  EXPECT_EQ(state->height.Min(), 1.5f);
  EXPECT_EQ(state->height.Max(), 2.0f);
  // The height range is now 1.5 to 2, yet 0.5 is accepted. Typed values are held to the first
  // bounds, 0 to 3, and not to the range confirmed last, so a user can widen a range again.
  view->heightMin->SetText("0.5");
  view->heightMax->SetText("abc");  // reads 0, below the minimum: raised to it
  view->ConfirmFilter();
  EXPECT_EQ(state->height.Min(), 0.5f);
  EXPECT_EQ(state->height.Max(), 0.5f);

  // The two sorting choices: their texts, the current order shown, a choice stored.
  ASSERT_EQ(view->catalogsSorting->options.size(), 3u);
  EXPECT_EQ(view->catalogsSorting->options[2].text, "По имени и по каталогам компании");
  EXPECT_EQ(view->furnituresSorting->options[0].text, "Не сортировать");
  EXPECT_EQ(view->catalogsSorting->GetValue(), 0);
  // Setting the value acts like a user's choice: it changes the static sort order and stores the
  // index.
  view->catalogsSorting->SetValue(1);
  EXPECT_EQ(CatalogSortManager::CatalogSortType, CatalogSortType::NameAscending);
  // The fallback -1 is no option index, so a key that was not written fails the check.
  EXPECT_EQ(engine::Settings::GetInt("CatalogsSorting", -1), 1);
  view->furnituresSorting->SetValue(1);
  EXPECT_EQ(CatalogSortManager::FurnituresSortType, FurnituresSortType::NameAscending);
  EXPECT_EQ(engine::Settings::GetInt("FurnituresSorting", -1), 1);

  view->ClearFactories();
  // No frame is stepped before these checks, so the boxes must be gone from both the list and the
  // panel as soon as ClearFactories returns.
  EXPECT_TRUE(view->_factories.empty());
  EXPECT_EQ(view->atributePanel->GetTransform().GetChildCount(), 0u);
}

// With the registry emptied there is no factory to offer, so filling the list hides its panel. The
// second half covers the factory catalogs button, whose holder is hidden until the button is given
// something to do.
TEST_F(CatalogViews, WithoutFactoriesThePanelHidesAndTheCatalogsButtonShowsItsParent) {
  registry->ClearFurnitureCatalogs();
  SceneObject& panelObject = Ui("FilterPanel");
  auto* state = panelObject.AddComponent<FilterFurniture>();
  auto* view = panelObject.AddComponent<FilterFurnitureView>();
  view->filter = state;
  view->atribute = CheckBox();
  view->atributePanel = &Ui("Factories", &panelObject);
  view->FillFactories();
  EXPECT_FALSE(view->atributePanel->ActiveSelf());
  // The native reading finds no factories either and must leave the panel hidden.
  view->FillNativeFactories();
  EXPECT_FALSE(view->atributePanel->ActiveSelf());

  SceneObject& holder = Ui("ButtonHolder", &panelObject);
  // The button itself stays active and only its parent is off, so InitFactoryCatalogsButton has to
  // switch the parent on for the button to be seen.
  holder.SetActive(false);
  view->showFactoryCatalogsButton = Ui("Button", &holder).AddComponent<engine::ui::Button>();
  int clicks = 0;
  view->InitFactoryCatalogsButton([&] { ++clicks; });
  EXPECT_TRUE(holder.ActiveSelf());
  view->showFactoryCatalogsButton->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

// The six size inputs are reported together as one list in a fixed order, and the tags as the
// names whose boxes are on. Both reports go out through callbacks, which the test collects.
TEST_F(CatalogViews, TheElementFilterReportsItsSixSizesAndTheTagsSwitchedOn) {
  SceneObject& root = Ui("ElementFilter");
  auto* view = root.AddComponent<FilterElemetsView>();
  // Pointers to the view's own handles let one loop fill all six fields. The order is also that of
  // the reported list: height, width, length, with the minimum before the maximum.
  std::vector<engine::Handle<DropdownWithInput>*> inputs{&view->heightMin, &view->heightMax, &view->widthMin,
                                                         &view->widthMax,  &view->lenghtMin, &view->lenghtMax};
  int n = 0;
  for (auto* input : inputs) {
    SceneObject& object = Ui("Size" + std::to_string(n++), &root);
    auto* d = object.AddComponent<DropdownWithInput>();
    d->input = Ui("Input", &object).AddComponent<engine::ui::InputField>();
    d->dropdown = Ui("List", &object).AddComponent<engine::ui::Dropdown>();
    *input = d;
  }
  view->tagToggleTemplate = CheckBox();
  view->tagsPanel = &Ui("TagsPanel", &root);
  view->tagsContainer = &Ui("Tags", view->tagsPanel.Get());

  std::vector<std::vector<float>> sizes;
  view->ApplySizes();  // no listener: nothing
  view->SetApplySizeCallback([&](const std::vector<float>& s) { sizes.push_back(s); });
  // The second callback replaces the first. If both were kept, the single ApplySizes below would
  // add two entries to sizes.
  view->SetApplySizeCallback([&](const std::vector<float>& s) { sizes.push_back(s); });  // still one listener
  const std::vector<float> offered{0.6f, 0.8f};
  int edits = 0;
  // The current value goes in front of the offered ones, so the height maximum gets three options:
  // 0.7, 0.6 and 0.8.
  view->InitHeightMinMax(offered, 0.7f, [&](engine::ui::InputField&) { ++edits; });
  view->InitWidthMin(offered, 0.4f, {});
  view->InitLengthMax(offered, 2.5f, {});
  EXPECT_EQ(view->heightMax->dropdown->options.size(), 3u);
  EXPECT_EQ(view->heightMax->dropdown->options[0].text, view->heightMax->input->GetText());
  // Index 0 is the value already in the input, so index 2 is the second offered size, 0.8. The
  // edit count of 1 also shows that filling the inputs did not count as an edit.
  view->heightMin->SelectDropdownValue(2);
  EXPECT_EQ(edits, 1);
  view->ApplySizes();
  ASSERT_EQ(sizes.size(), 1u);
  // Sizes that were not set are reported as 0. The height minimum 0.8 is above the maximum 0.7 and
  // is passed on as it is, so a listener must not rely on their order.
  EXPECT_EQ(sizes[0], (std::vector<float>{0.8f, 0.7f, 0.4f, 0.0f, 0.0f, 2.5f}));
  view->ResetAllSizes();
  // ApplySizes is not called again here: ResetAllSizes sends the six zeros to the listener itself.
  EXPECT_EQ(sizes.back(), std::vector<float>(6, 0.0f));

  std::vector<std::vector<std::string>> tags;
  view->onApplyTags.Add([&](const std::vector<std::string>& t) { tags.push_back(t); });
  view->SetTags({});
  EXPECT_FALSE(view->tagsPanel->ActiveSelf());
  EXPECT_TRUE(view->_toggles.empty());
  view->SetTags({"Угловой", "Верхний", "Нижний"});
  EXPECT_TRUE(view->tagsPanel->ActiveSelf());
  ASSERT_EQ(view->_toggles.size(), 3u);
  view->ApplyTags();
  // With no box on, an empty list is still reported, which lets a listener drop an earlier tag
  // filter.
  EXPECT_TRUE(tags.back().empty());
  // The boxes are switched on last to first, but the report follows the order given to SetTags.
  view->_toggles[2]->toggle->SetIsOn(true);
  view->_toggles[0]->toggle->SetIsOn(true);
  view->ApplyTags();
  EXPECT_EQ(tags.back(), (std::vector<std::string>{"Угловой", "Нижний"}));
  view->ClearToggles();
  EXPECT_TRUE(view->_toggles.empty());
  EXPECT_EQ(view->tagsContainer->GetTransform().GetChildCount(), 0u);
}

// Both views list the loader's two catalogs, one visible and one hidden. Switching a box on makes
// the catalog visible in the loader's list and in the registry, and switching it off leaves a
// visible catalog alone.
TEST_F(CatalogViews, TheCatalogViewsListEachCatalogOnceAndCanOnlyBringCatalogsIn) {
  LoadCatalog shown, hidden;
  shown.name = "Кухни";
  shown.id = 1;
  shown.loaded = true;
  // Copying keeps loaded true, so the two entries differ only in name, id and visibility.
  hidden = shown;
  hidden.name = "Шкафы";
  hidden.id = 2;
  hidden.visible = false;
  loader->currentCatalogs = {shown, hidden};
  Catalog* registryCatalog = registry->Catalogs().front();
  // The config id ties this registry catalog to the loader entry with id 2. Its own name "A" and
  // id 1 play no part in the match.
  registryCatalog->ConfigId(2);
  registryCatalog->SetVisible(false);

  SceneObject& popupObject = Ui("CatalogSelectView");
  popupObject.SetActive(false);
  auto* popup = popupObject.AddComponent<CatalogSelectView>();
  popup->checkbox = CheckBox();
  popup->content = &Ui("Rows", &popupObject);
  // The popup is shown twice with its fields already wired. Two rows after that mean the second
  // showing did not list the catalogs again.
  popupObject.SetActive(true);
  popupObject.SetActive(false);
  popupObject.SetActive(true);
  ASSERT_EQ(popup->catalogsItems.size(), 2u);
  EXPECT_EQ(popup->content->GetTransform().GetChildCount(), 2u);
  auto* first = popup->catalogsItems[0]->GetComponent<FilterToggleItem>();
  auto* second = popup->catalogsItems[1]->GetComponent<FilterToggleItem>();
  EXPECT_EQ(first->label->GetText(), "Кухни");
  EXPECT_TRUE(first->IsOn());
  EXPECT_FALSE(second->IsOn());

  first->toggle->SetIsOn(false);  // a visible catalog is never hidden
  EXPECT_TRUE(loader->currentCatalogs[0].visible);
  second->toggle->SetIsOn(true);
  EXPECT_TRUE(loader->currentCatalogs[1].visible);
  // The loader's entry and the registry's catalog are separate objects, and the one switch must
  // reach both.
  EXPECT_TRUE(registryCatalog->visible);

  SceneObject& panelObject = Ui("CatalogsOptionPanel");
  auto* panel = panelObject.AddComponent<CatalogsOptionPanel>();
  panel->radioTemplate = CheckBox();
  panel->root = &Ui("Options", &panelObject);
  panel->Show();
  panel->Show();
  ASSERT_EQ(panel->options.size(), 2u);
  EXPECT_EQ(panel->root->GetTransform().GetChildCount(), 2u);
  EXPECT_EQ(Labels(panel->options), (std::vector<std::string>{"Кухни", "Шкафы"}));
  // The popup has just made this catalog visible, so both flags are turned back to give the option
  // panel something to bring in.
  loader->currentCatalogs[1].visible = false;
  registryCatalog->SetVisible(false);
  panel->options[1]->toggle->SetIsOn(true);
  EXPECT_TRUE(registryCatalog->visible);
  panel->ClearOptions();
  EXPECT_TRUE(panel->options.empty());
}

// Notes which of the four ways to show content the menu picked and for what. The first word tells
// them apart: "saved" stands for LoadItems, "items" for ShowItems.
class RecordingMenus : public CatalogMenuManager {
 public:
  std::vector<std::string> calls;
  void ShowSubCatalog(Catalog& c) override { calls.push_back("subcatalogs " + c.name); }
  void ShowItems(SubCatalog& s) override { calls.push_back("items " + s.name); }
  void LoadItems(SubCatalog& s) override { calls.push_back("saved " + s.name); }
  void ShowFavorites(SubCatalog& s) override { calls.push_back("favourites " + s.name); }
};

// The menu goes by the number of subcatalogs: with one it shows the items at once, with more the
// list, with none nothing. What was shown is recorded in menus and what was announced as chosen in
// selected, and the two lists differ on purpose.
TEST_F(CatalogViews, TheCatalogMenuOpensOnTheSubcatalogListOrStraightOnTheItems) {
  auto* menus = SceneObject::Create("CatalogMenuManager")->AddComponent<RecordingMenus>();
  // This merge adds B and C beside the catalog A from SetUp, so there is a catalog with one
  // subcatalog, one with two and one with none.
  registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(
      R"({"catalogName":"Two","catalogs":[{"name":"B","id":5,"subCatatlogs":[{"name":"S1","id":6},{"name":"S2","id":7}]},)"
      R"({"name":"C","id":8,"subCatatlogs":[]}]})"));
  SceneObject& menuObject = Ui("CatalogMenu");
  auto* menu = menuObject.AddComponent<CatalogMenu>();
  std::vector<std::string> selected;
  menu->onSelectCatalog.Add([&](Catalog* c) { selected.push_back("catalog " + c->name); });
  menu->onSelectSubcatlog.Add([&](SubCatalog* s) { selected.push_back("subcatalog " + s->name); });
  int hidden = 0;
  menu->onHide.Add([&] { ++hidden; });

  menu->ShowCatalogItems(nullptr);
  Catalog* one = registry->GetCatalogByName("A");
  Catalog* two = registry->GetCatalogByName("B");
  Catalog* none = registry->GetCatalogByName("C");
  ASSERT_TRUE(one && two && none);
  menu->ShowCatalogItems(one);   // one subcatalog: its items at once
  menu->ShowCatalogItems(two);   // two: the list
  menu->ShowCatalogItems(none);  // none: nothing shown, still selected
  // A subcatalog points back to the catalog that holds it.
  EXPECT_EQ(two->subCatatlogs.front().groupCatalog, two);
  SubCatalog& saved = two->subCatatlogs.front();
  // Setting the modular type is what sends S1 through LoadItems, recorded as "saved S1", and not
  // through ShowItems.
  saved.modularType = static_cast<ModularType>(1);
  menu->ShowCatalogItems(&saved);
  // Catalog 5 is B and its subcatalog 7 is S2, so its items are shown. Opening by ids announces no
  // selection, and S2 is missing from selected.
  menu->ShowCatalogItemsById(5, 7);
  menu->ShowCatalogItemsById(5, 99);  // no such subcatalog: nothing
  // The favourites catalog is in neither JSON text; the registry supplies it, so it is found by
  // its flag.
  Catalog* favourites = nullptr;
  for (Catalog* c : registry->GetSortedCatalogs())
    if (c->favorite) favourites = c;
  ASSERT_NE(favourites, nullptr);
  ASSERT_FALSE(favourites->subCatatlogs.empty());
  menu->ShowCatalogItems(favourites);  // its favourites, and no selection
  // The null call, the empty catalog C and the unknown id 99 leave no entry here.
  EXPECT_EQ(menus->calls, (std::vector<std::string>{"items S", "subcatalogs B", "saved S1", "items S2",
                                                     "favourites " + favourites->subCatatlogs.front().name}));
  // C is announced although it had nothing to show, while S2 and the favourites were shown without
  // being announced.
  EXPECT_EQ(selected, (std::vector<std::string>{"catalog A", "catalog B", "catalog C", "subcatalog S1"}));
  menuObject.SetActive(false);
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace DuduverudIzeriv
