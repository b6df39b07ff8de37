// The title box of the catalog's item cards, through the program's start scene: it hangs from
// under the card's icon and is as tall as the card's name and, while the card shows a size or a
// price, their row; the side panel's strip of group tabs is as wide as its shown tabs.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/start/RoadPieces.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace app_card_title_box_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Гостиная","id":161,"subCatatlogs":[{"name":"Кресла","id":162,
  "furnitures":[{"name":"Кресло Нордик","id":163,"price":21000,"size":{"width":0.8,"height":0.9,"length":0.85}},
                {"name":"Ваза","id":164}]}]}]})";

FurnitureItem* Card(SubcatalogItemsPanel& panel, const std::string& name) {
  for (auto& h : panel.furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == name) return h.Get();
  return nullptr;
}

engine::Rect ScreenRectOf(const engine::Component& c) {
  return engine::ui::RectTransform::Of(c.GetSceneObject())->GetScreenRect();
}

TEST(CardTitleBoxRoad, ACardsTitleBoxHoldsItsNameAndTheSizeAndPriceRowWhileOneIsShown) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_NE(testing_support::MergeCatalogText(kCatalog), nullptr);
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  menus->ShowMainCatalog();
  program.Frames(3);
  CatalogItemBase* room = menus->mainCatalog->FindItem("Гостиная");
  ASSERT_NE(room, nullptr);
  program.Play(testing_support::ClickAt(room->GetSceneObject()), 40);
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_NE(panel, nullptr);

  int withRow = 0, withoutRow = 0;
  for (const char* name : {"Кресло Нордик", "Ваза"}) {
    SCOPED_TRACE(name);
    FurnitureItem* card = Card(*panel, name);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->HasPoolView());
    ASSERT_TRUE(card->titleContainer.Exists()) << "the card's title box has its fitter";
    ASSERT_TRUE(card->furnitureName.Exists());
    ASSERT_TRUE(card->decriptionAndPriceContainer.Exists());
    program.Frames(2);
    const engine::Rect box = ScreenRectOf(*card->titleContainer.Get());
    const engine::Rect title = ScreenRectOf(*card->furnitureName.Get());
    const bool row = card->decriptionAndPriceContainer->ActiveSelf();
    const float rowHeight =
        row ? engine::ui::RectTransform::Of(*card->decriptionAndPriceContainer.Get())->GetScreenRect().height : 0;
    (row ? withRow : withoutRow)++;
    EXPECT_NEAR(box.height, title.height + rowHeight, 0.5f);
    EXPECT_NEAR(box.yMax(), title.yMax(), 0.5f) << "from under the icon, where the name begins";
    EXPECT_NEAR(box.width, title.width, 0.5f) << "across the card";
  }
  EXPECT_EQ(withRow, 1) << "the chair shows its size and price";
  EXPECT_EQ(withoutRow, 1) << "the vase shows neither";
}

TEST(CardTitleBoxRoad, TheSidePanelsStripOfGroupTabsIsAsWideAsItsShownTabs) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  DescriptionMenu* menu = DescriptionMenu::inst();
  ASSERT_NE(menu, nullptr);
  PanelObjectsGroups* groups = menu->panelObjectsGroups.Get();
  ASSERT_NE(groups, nullptr);
  RectTransformSizeFitter* fitter = groups->rectTransformSizeFitter.Get();
  ASSERT_NE(fitter, nullptr) << "the groups' panel has its fitter";
  // What the side panel does when a piece with sections in both groups is shown.
  groups->InitTabs();
  groups->SetActiveGroupPanels(true);
  program.Frames(2);
  ASSERT_TRUE(groups->panelObjectsTabs.Exists());
  const auto& tabs = groups->panelObjectsTabs->tabs;
  ASSERT_GE(tabs.size(), 2u);
  ASSERT_EQ(fitter->contents.size(), tabs.size());
  float widths = 0;
  for (const auto& tab : tabs) widths += engine::ui::RectTransform::Of(tab->GetSceneObject())->GetRect().width;
  const engine::Rect strip = fitter->targetRect->GetRect();
  EXPECT_NEAR(strip.width, widths + 4, 0.5f);
  EXPECT_NEAR(strip.height, 44, 0.5f) << "its height stays";
  // All tabs but the first hidden: the strip is that tab's width.
  // (The side panel is hidden here, so the strip is fitted when the panel shows its strip again.)
  for (int i = 1; i < static_cast<int>(tabs.size()); ++i) groups->panelObjectsTabs->SetTabVisible(i, false);
  groups->SetActiveGroupPanels(true);
  program.Frames(2);
  EXPECT_NEAR(fitter->targetRect->GetRect().width,
              engine::ui::RectTransform::Of(tabs[0]->GetSceneObject())->GetRect().width, 0.5f);
}

}  // namespace

}  // namespace app_card_title_box_road_test_file
