/*
 * Builds the order panel with its toggle button and forwards the price buttons to the objects that
 * do the work. A click goes through a handle to the panel, then to one of its methods, which looks
 * up the loader, the spreadsheet manager or the upload view at that moment. If the target does not
 * exist then, the click does nothing, so the panel can be built before any of them.
 */
#include "prices/OrderPanel.h"

#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceLoaderView.h"
#include "prices/PriceUi.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

void OrderPanel::OnLoadPriceFile() {
  if (PriceLoaderController* loader = PriceLoaderController::Instance()) loader->LoadPriceFile();
}

void OrderPanel::OnUpdatePriceFromJson() {
  if (PriceLoaderController* loader = PriceLoaderController::Instance()) loader->UpdatePriceFromJson();
}

void OrderPanel::OnUpdatePricesFromPersonalPrice() {
  if (PriceLoaderController* loader = PriceLoaderController::Instance()) loader->UpdatePricesFromPersonalPrice();
}

void OrderPanel::OnShowPricesView() {
  if (ExelManager* manager = ExelManager::Instance()) manager->ShowPricesView();
}

// The upload view is searched for on each click; `true` includes hidden objects, which matters
// because the view may be hidden until Show.
void OrderPanel::OnUploadPrice() {
  if (engine::World* world = engine::World::CurrentOrNull())
    if (UploadWebPriceView* view = world->FindObjectOfType<UploadWebPriceView>(true)) view->Show();
}

void OrderPanel::OnExportCompanyEstimate() {
  if (ExelManager* manager = ExelManager::Instance()) manager->ExportExcel();
}

void OrderPanel::OnDownloadRolePrice() {
  if (PriceLoaderController* loader = PriceLoaderController::Instance()) loader->DownloadCompanyRolePriceFile();
}

// `y` is a cursor that runs down the panel: it starts at -kPad and drops by kRow + 4 after the
// header and after each button made by `add`. The order of the `add` calls is therefore the order
// on screen.
OrderPanel& CreateOrderPanel(engine::SceneObject& canvas) {
  using namespace price_ui;
  constexpr float kWidth = 340;
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("OrderPanel", &canvas.GetTransform());
  Place(panelObject, {10, -138}, {kWidth, 500});
  panelObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.96f, 0.97f, 1));
  auto* panel = panelObject.AddComponent<OrderPanel>();
  const engine::Handle<OrderPanel> self(panel);
  float y = -kPad;
  // The total of the estimate and the order number.
  panel->priceText = &AddText(panelObject, "Total", "", y, kWidth);
  panel->orderNumberText = &AddText(panelObject, "OrderNumber", "", y, kWidth);
  // The order number shares the header row with the total and starts at half the width, 340 / 2 =
  // 170.
  engine::ui::RectTransform::Of(panel->orderNumberText->GetSceneObject())->SetAnchoredPosition({kWidth / 2, y});
  y -= kRow + 4;
  // `add` uses the cursor by reference, but the click handler copies `self` and `action`, because
  // it runs long after these locals are gone.
  auto add = [&](const char* label, void (OrderPanel::*action)()) -> engine::SceneObject& {
    engine::SceneObject& button = AddButton(panelObject, label, {kPad, y}, kWidth - 2 * kPad, [self, action] {
      if (OrderPanel* p = self.Get()) (p->*action)();
    });
    y -= kRow + 4;
    return button;
  };
  panel->downloadPriceButton = &add("Загрузить цены", &OrderPanel::OnLoadPriceFile);
  engine::SceneObject& update = add("Обновить цены", &OrderPanel::OnUpdatePriceFromJson);
  // The update group is this one button, so SetActiveUpdatePanel shows or hides nothing else.
  panel->updatePanel = &update;
  panel->getPriceFromPersonalAccount = &add("Обновить цены из личного кабинета", &OrderPanel::OnUpdatePricesFromPersonalPrice);
  add("Список цен", &OrderPanel::OnShowPricesView);
  panel->getPriceFromFile = &add("Загрузить свой прайс", &OrderPanel::OnUploadPrice);
  add("Цены по роли", &OrderPanel::OnDownloadRolePrice);
  add("Оформить заказ (PDF)", &OrderPanel::OnOrderPdf);
  add("Оформить заказ (Excel)", &OrderPanel::OnOrderExcel);
  // Shown only while a loaded catalog has a company exporter (InitExcelButton).
  panel->excelButton = &add("Выгрузка сметы", &OrderPanel::OnExportCompanyEstimate);
  panel->excelButton->SetActive(false);
  add("Список заказов", &OrderPanel::OnShowOrders);
  // Takes the cursor position left by the last `add`, so it lands below the list.
  AddButton(panelObject, "Закрыть", {kPad, y}, 110, [self] {
    if (OrderPanel* p = self.Get()) p->Hide();
  });
  panelObject.SetActive(false);

  // The toggle hangs on the canvas, not on the panel, so it stays clickable while the panel is
  // hidden.
  engine::SceneObject& button = CreateLabelledButton(canvas, "Цены", {}, {0, 1});
  PlaceInTopLeftRow(button);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (OrderPanel* p = self.Get()) p->IsShown() ? p->Hide() : p->Show();
  });
  return *panel;
}

}  // namespace DuduverudIzeriv
