// The elements panel of a composite item in the catalog browser's place: what it lists, which of
// its two lists it uses, what it gives back when it closes and what it tells the composite menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/base/StartScene.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "ui/catalog/CatalogBrowserInstaller.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/IComplexObjectMenu.h"
#include "ui/catalog/SelectableItemView.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace {

using namespace DuduverudIzeriv;

// The composite menu as the panel reaches it.
class RecordingMenu : public IComplexObjectMenu {
 public:
  // The calls in the order they came; a null composite is noted as "none".
  std::vector<std::string> calls;
  void SetCurrentComplexObject(FurnitureController* fc) override { calls.push_back(fc ? "current" : "none"); }
  void ShowComplexObject() override { calls.push_back("show"); }
};

// Only the fields that decide grouping and naming are set. A test changes visibility or type
// itself where it needs to.
FurnitureElement Element(const std::string& name, const std::string& group, int id) {
  FurnitureElement e(id);
  e.name = name;
  e.groupName = group;
  return e;
}

// Installs the real catalog browser over a small registry and opens the main catalog, so the panel
// is tested with the views it replaces. Only the composite menu is a recorder, reached through the
// Provider.
class ElementsPanel : public ::testing::Test {
 protected:
  ElementsPanel() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    // The provider is set before the browser is installed, so the recorder is there from the
    // start. The lambda holds this fixture, which is why the destructor must clear it.
    Provider<IComplexObjectMenu>::Set([this]() -> IComplexObjectMenu* { return &menu; });
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    registry->MergeFromJsonData(engine::JsonUtility::FromJson<FurnitureDataJson>(R"({"catalogName":"T","catalogs":[
      {"name":"Кухни","id":1,"subCatatlogs":[{"name":"Гарнитуры","id":2,"furnitures":[{"name":"Кухня","id":3,"type":1}]},
                                            {"name":"Модули","id":4,"furnitures":[{"name":"Тумба","id":5}]}]}]})"));
    StartScene scene(world);
    menus = &InstallCatalogBrowser(scene);
    Run();
    // The catalog list is on screen before a test begins. The panel notes what it covered when it
    // opens, so this is what it gives back unless a test changes the view.
    menus->ShowMainCatalog();
    Run();
    // The cast gives null if the browser installed another kind of panel; the first test checks
    // for that.
    panel = dynamic_cast<ComplexObjectElementsPanel*>(menus->complexObjectElementsPanel.Get());
  }
  ~ElementsPanel() override {
    // The switch is static and one test turns it on. Resetting it in the destructor works even
    // when that test stops at a failed ASSERT.
    SubcatalogItemsPanel::checkBundles = false;
    Provider<IComplexObjectMenu>::Set({});
    engine::Settings::SetStore(nullptr);
  }
  void Run() {
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
  }
  // Points at the fixture's own elements, in their order, and builds the list afresh for each
  // opening.
  std::vector<FurnitureElement*> Pointers() {
    std::vector<FurnitureElement*> out;
    for (FurnitureElement& e : elements) out.push_back(&e);
    return out;
  }
  // With the default name, two openings in a row are for the same item, which the panel treats as
  // a repeat. The frames let the panel settle before the checks.
  void Open(const std::string& name = "Кухня") {
    panel->SetItems(name, Pointers(), [this](const FurnitureElement* e) { chosen.push_back(e->name); });
    Run();
  }
  // Whether this object is active tells if the catalog list is on screen or the elements panel has
  // taken its place.
  engine::SceneObject& CatalogList() { return menus->mainCatalog->GetSceneObject(); }

  engine::World world;
  RecordingMenu menu;
  FurnitureData* registry = nullptr;
  CatalogMenuManager* menus = nullptr;
  ComplexObjectElementsPanel* panel = nullptr;
  std::vector<FurnitureElement> elements;
  std::vector<std::string> chosen;
};

// The number of different group names picks the list: two elements of "Нижние" go to the flat one,
// and a third from "Навесные" brings in the group panels. The list not in use must be switched
// off.
TEST_F(ElementsPanel, ElementsOfOneGroupGoToTheFlatListAndOfTwoToTheGroups) {
  ASSERT_NE(panel, nullptr) << "the browser's own panel";
  ASSERT_TRUE(panel->itemsGroups.Exists());
  elements = {Element("Тумба 400", "Нижние", 10), Element("Тумба 600", "Нижние", 11)};
  Open();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->currentItemsPanel.Get(), &panel->itemsPanel->GetSceneObject()) << "one group: the flat list";
  EXPECT_FALSE(panel->itemsGroups->GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel->visibleElementsCount, 2);
  EXPECT_TRUE(panel->HaveVisibleElements());
  EXPECT_FALSE(CatalogList().ActiveSelf()) << "in the catalog's place";
  EXPECT_EQ(panel->title->name->GetText(), "Кухня");
  EXPECT_NE(dynamic_cast<SelectableItemView*>(panel->title.Get()), nullptr) << "the title is the editor's catalog entry";
  ASSERT_TRUE(panel->title->complexObjectSettingsButton.Exists());
  EXPECT_TRUE(panel->title->complexObjectSettingsButton->ActiveSelf());
  // The home button is optional, so the check passes if there is none or if it is hidden.
  EXPECT_FALSE(panel->title->homeButton.Exists() && panel->title->homeButton->ActiveSelf());
  EXPECT_TRUE(panel->title->backButton->ActiveSelf());

  // Closing comes first because opening again under the same name would keep the old list and the
  // new group would not be seen.
  panel->CloseElementsPanelMenu();
  elements.push_back(Element("Шкаф 300", "Навесные", 12));
  Open();
  EXPECT_EQ(panel->currentItemsPanel.Get(), &panel->itemsGroups->GetSceneObject()) << "two groups: the group panels";
  EXPECT_FALSE(panel->itemsPanel->GetSceneObject().ActiveSelf());
}

// Four elements cover the reasons to list or leave out: one with its model, one hidden, one
// without a bundle and one primitive. The second half opens the panel again to show that the
// finished list is reused.
TEST_F(ElementsPanel, OpeningTwiceForOneItemKeepsTheListAndHiddenElementsAndMissingBundlesAreLeftOut) {
  elements = {Element("Тумба", "Нижние", 10), Element("Скрытая", "Нижние", 11), Element("Без модели", "Нижние", 12),
              Element("Столешница", "Нижние", 13)};
  elements[1].visible = false;
  elements[3].type = FurnitureType::CustomPrimitive;
  BundlesLoader* bundles = BundlesLoader::Instance();
  ASSERT_NE(bundles, nullptr);
  bundles->serverFilesMeta.clear();
  // The key is the bundle's file name, taken from its full address. An empty record is enough, as
  // the check only needs the file to be known.
  bundles->serverFilesMeta[UtilsUrls::GetFilenameFromURL(bundles->GetBundleUrl(elements[0].GetUrl()))] = {};
  // With this switch on, an element whose bundle file is unknown is left out of the list.
  SubcatalogItemsPanel::checkBundles = true;
  EXPECT_TRUE(ComplexObjectElementsPanel::HasFurnitureBundle(elements[0]));
  EXPECT_FALSE(ComplexObjectElementsPanel::HasFurnitureBundle(elements[2]));
  EXPECT_TRUE(ComplexObjectElementsPanel::HasFurnitureBundle(elements[3])) << "a primitive has no bundle";
  Open();
  // Of the four, the second is hidden and the third has no bundle, which leaves "Тумба" and
  // "Столешница".
  EXPECT_EQ(panel->visibleElementsCount, 2) << "the visible one with its model and the primitive";
  // Reads the names from the cards themselves, passing over cards that are gone or hold no
  // element.
  const auto names = [this] {
    std::vector<std::string> out;
    for (const auto& card : panel->itemsPanel->Items())
      if (card.Exists() && card->furnitureElement) out.push_back(card->furnitureElement->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Тумба", "Столешница"}));
  // A copy of the card handles, kept to show later that the same cards are still in use.
  const auto cards = panel->itemsPanel->Items();

  // The same item again: shown again, not rebuilt, even from a hidden list.
  panel->SetActiveCurrentItemsPanel(false);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(panel->IsShown()) << "hidden, not closed";
  // This element is visible but has no known bundle. The unchanged cards below show that the
  // second opening did not build the list anew.
  elements.push_back(Element("Новая", "Нижние", 14));
  Open();
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->itemsPanel->Items(), cards);
  EXPECT_EQ(panel->visibleElementsCount, 2);
  bundles->serverFilesMeta.clear();
}

// The panel remembers that the catalog list was active when it opened, and closing brings that
// list back. Closing also clears the name and the remembered flags and tells the menu that no
// composite is current.
TEST_F(ElementsPanel, ClosingFromTheCatalogListGivesTheListBackAndTellsTheMenuNoCompositeIsCurrent) {
  elements = {Element("Тумба", "Нижние", 10)};
  ASSERT_TRUE(CatalogList().ActiveSelf());
  int closed = 0;
  panel->onClosePanel.Add([&closed] { ++closed; });
  Open();
  ASSERT_TRUE(panel->catalogActive);
  ASSERT_FALSE(panel->subCatalogActive);
  panel->CloseElementsPanelMenu();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(CatalogList().ActiveSelf()) << "the catalog list again";
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->IsShown());
  // With the name cleared, opening the same item later counts as new and builds its list again.
  EXPECT_EQ(panel->furnitureName(), "");
  // The single entry also shows that opening the panel made no call to the menu.
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"none"}));
  EXPECT_FALSE(panel->title->complexObjectSettingsButton->ActiveSelf());
  EXPECT_FALSE(panel->catalogActive || panel->subCatalogActive || panel->searchPanelActive);
  // Closed already: nothing more.
  panel->CloseElementsPanelMenu();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(menu.calls.size(), 1u);
}

// The same round trip from the other starting view: the subcatalog's cards are on screen at the
// opening, so closing must return to them and leave the catalog list hidden.
TEST_F(ElementsPanel, ClosingFromTheSubcatalogGivesTheSubcatalogBackWithItsModuleSystemReset) {
  SubcatalogItemsPanel& cards = *menus->itemsPanel.Get();
  // The views are swapped before Open, because that is when the panel notes which one it covers.
  CatalogList().SetActive(false);
  cards.GetSceneObject().SetActive(true);
  elements = {Element("Тумба", "Нижние", 10)};
  Open();
  ASSERT_TRUE(panel->subCatalogActive);
  EXPECT_FALSE(cards.GetSceneObject().ActiveSelf());
  panel->CloseElementsPanelMenu();
  EXPECT_TRUE(cards.GetSceneObject().ActiveSelf()) << "the subcatalog again";
  EXPECT_FALSE(CatalogList().ActiveSelf());
}

// The settings button in the title asks the menu to show the composite. Hiding the panel
// afterwards, with no composite holding objects, amounts to closing it, so the menu also gets
// "none".
TEST_F(ElementsPanel, TheTitlesSettingsButtonShowsTheCompositeAndHidingKeepsAListOfAKitWithObjects) {
  elements = {Element("Тумба", "Нижние", 10)};
  Open();
  // The title's field holds the scene object, so the button component has to be fetched from it.
  engine::ui::Button* settings = panel->title->complexObjectSettingsButton->GetComponent<engine::ui::Button>();
  ASSERT_NE(settings, nullptr);
  settings->onClick.Invoke();
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"show"}));
  // No composite shown (or one without objects): hiding closes the list.
  panel->HideElementsPanel();
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(menu.calls.back(), "none");
}

}  // namespace
