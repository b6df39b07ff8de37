// The main screen frame's layouts and the catalog column's presets.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/plan/ModesButtons.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/OrderPanel.h"
#include "prices/orders/OrderForm.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/panels/UIConfiguration.h"

namespace DuduverudIzeriv::screen_frame {

/* LAYOUTS */

void BuildLayouts(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top) {
  // The old layout's order number stands in the order panel, on a row of its own above its
  // "Закрыть", which moves one row down (the panel's total is the old layout's price); the new
  // layout's pair stands in its profile panel, under the company's logo.
  OrderPanel* orderPanel = engine::World::Current().FindObjectOfType<OrderPanel>(true);
  ui::InputField* oldNumber = nullptr;
  if (orderPanel) {
    SceneObject& panel = orderPanel->GetSceneObject();
    constexpr float kRowStep = 40;
    float y = -10;
    ui::RectTransform* close = nullptr;
    for (std::size_t i = 0; i < panel.GetTransform().GetChildCount(); ++i) {
      SceneObject& child = panel.GetTransform().GetChild(i)->GetSceneObject();
      const ui::Text* caption = child.GetComponentInChildren<ui::Text>(true);
      if (child.GetComponent<ui::Button>() && caption && caption->GetText() == "Закрыть") {
        close = ui::RectTransform::Of(child);
        y = close->GetAnchoredPosition().y;
      }
    }
    const float width = ui::RectTransform::Of(panel)->GetSizeDelta().x;
    Label(panel, "OrderNumberCaption", "Заказ №", 14, ui::TextAnchor::MiddleLeft, {10, y - 4}, {70, 28});
    oldNumber = &Input(panel, "OrderNumberInput", {84, y - 2}, {width - 94, 32});
    if (close) {
      close->SetAnchoredPosition(close->GetAnchoredPosition() + engine::Vector2(0, -kRowStep));
      ui::RectTransform* panelRect = ui::RectTransform::Of(panel);
      panelRect->SetSizeDelta(panelRect->GetSizeDelta() + engine::Vector2(0, kRowStep));
    }
  }

  SceneObject& profile = ui::CreateUIObject("NewUserProfilePanel", &canvasObject.GetTransform());
  Place(profile, {1, 1}, {1, 1}, {-10, -182}, {330, 36});
  profile.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(profile, "Caption", "Заказ №", 14, ui::TextAnchor::MiddleLeft, {8, -5}, {70, 26});
  ui::InputField& newNumber = Input(profile, "NewOrderNumberInput", {78, -4}, {110, 28});
  ui::Text& newPrice = Label(profile, "NewPriceText", "", 14, ui::TextAnchor::MiddleRight, {194, -5}, {128, 26});
  profile.SetActive(false);

  auto* sizes = top.GetSceneObject().AddComponent<TopPanelChangerSize>();
  // The sizes of a phone; a larger screen keeps the frame as built (no "mobile" entry).
  if (RightPanelScale::IsPhoneScreen(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi()) &&
      engine::Screen::Dpi() > 0) {
    UISizeConfiguration config;
    UISizeConfigEntity mobile;
    mobile.name = "mobile";
    config.uiSizeConfigEntities.push_back(mobile);
    sizes->uISizeConfiguration = config;
  } else {
    sizes->uISizeConfiguration = UISizeConfiguration{};
  }
  if (top.topPanel.Exists()) sizes->topPanel = ui::RectTransform::Of(*top.topPanel);
  if (top.cameraPanelItems.Exists()) sizes->cameraPanel = ui::RectTransform::Of(*top.cameraPanelItems);
  if (DescriptionMenu* side = engine::World::Current().FindObjectOfType<DescriptionMenu>(true)) {
    auto* scale = side->GetSceneObject().AddComponent<RightPanelScale>();
    scale->canvasRectTransform = ui::RectTransform::Of(canvasObject);
  }

  auto* config = managers.AddComponent<UIConfiguration>();
  config->topPanelButtonsManager = &top;
  config->quickButtonsPanel = QuickButtonsPanel::Instance();
  config->showupMenu = ShowupMenu::Instance();
  config->topPanelChangerSize = sizes;
  config->oldOrderNumber = oldNumber;
  if (orderPanel) config->oldPriceText = orderPanel->priceText;
  config->orderNumber = &newNumber;
  config->priceText = &newPrice;
  config->newUSerProfilePanel = &profile;
  if (orderPanel) config->oldPricePanel = &orderPanel->GetSceneObject();
  config->orderForm = engine::World::Current().FindObjectOfType<OrderForm>(true);
  config->orderPanel = orderPanel;
  config->modesButtons = engine::World::Current().FindObjectOfType<ModesButtons>(true);
  // The old layout until the company's configuration says otherwise.
  config->SetOldUIActive();
}

/* THE CATALOG COLUMN */

// The column's two presets: with the category strip the browser stands beside it (as built);
// without, the browser and its cards take the strip's width.
void BuildLeftPanelPresets(SceneObject& managers) {
  SceneObject* column = SceneObject::Find("CatalogPanel");
  engine::Transform* browser = column ? column->GetTransform().Find("Browser") : nullptr;
  engine::Transform* strip = column ? column->GetTransform().Find("CatalogCategoryPanel") : nullptr;
  CatalogMenuManager* catalogs = engine::World::Current().FindObjectOfType<CatalogMenuManager>(true);
  if (!browser || !strip || !catalogs) return;
  auto* sizes = managers.AddComponent<UILeftPanelSizeManager>();
  sizes->leftPanel = ui::RectTransform::Of(browser->GetSceneObject());
  if (SubcatalogItemsPanel* cards = engine::World::Current().FindObjectOfType<SubcatalogItemsPanel>(true))
    if (cards->furnitureContentPanel.Exists())
      sizes->furnitureElementsGroup = cards->furnitureContentPanel->GetSceneObject().GetComponent<ui::GridLayoutGroup>();
  UILeftPanelSizeConfigEntity with;
  with.name = "WithCategories";
  with.leftPanelSizeType = LeftPanelSizeType::WithCategories;
  sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.push_back(with);
  sizes->typeToSave = LeftPanelSizeType::WithCategories;
  sizes->SaveCurrentSizeSettings();
  UILeftPanelSizeConfigEntity without = sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.front();
  without.name = "WhithoutCategories";
  without.leftPanelSizeType = LeftPanelSizeType::WhithoutCategories;
  const float stripWidth = ui::RectTransform::Of(strip->GetSceneObject())->GetSizeDelta().x;
  without.leftPanelOffsetPosition -= stripWidth / 2;
  without.leftPanelWidth += stripWidth;
  without.furnitureItemWidth += stripWidth / 2;
  sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.push_back(without);
  // Beside the strip the list is narrower and its names take two lines: its catalog rows are
  // taller while the strip is on (rows made from then on; a shown list is rebuilt on each visit).
  // The sub-catalogs' lines the same.
  if (CatalogMenu* list = engine::World::Current().FindObjectOfType<CatalogMenu>(true))
    for (const auto* rows : {&list->catalogItem, &list->subcatalogItem})
      if (rows->Exists())
        if (auto* row = (*rows)->GetComponent<ui::LayoutElement>()) {
          SceneObject& host = ui::CreateUIObject(rows == &list->catalogItem ? "CatalogRowsHeight" : "SubcatalogRowsHeight",
                                                 &strip->GetTransform());
          host.SetActive(false);
          auto* taller = host.AddComponent<IncrementCatalogElements>();
          taller->item = row;
          taller->itemHeight = 46;
          host.SetActive(true);
        }
  const engine::Handle<UILeftPanelSizeManager> handle(sizes);
  catalogs->onCategoryPanelStatus = [handle](bool shown, bool withTitle) {
    if (!handle.Exists()) return;
    if (shown)
      handle->SetSizeWithCatalogCategoriesPanel(withTitle);
    else
      handle->SetSizeWithoutCatalogCategoriesPanel();
  };
}


}  // namespace DuduverudIzeriv::screen_frame
