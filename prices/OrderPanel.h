#pragma once
// OrderPanel: the order panel and its price buttons: loading a price file, updating prices from
// JSON, updating from the personal account, the price list view, uploading the user's own price
// file and the role price. CreateOrderPanel builds it (hidden) with its "Цены" button.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class OrderPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> downloadPriceTemplatesButton;
  // The buttons that load prices from the cloud, and the group of update buttons.
  engine::Handle<engine::SceneObject> downloadPriceButton;
  engine::Handle<engine::SceneObject> updatePanel;
  // The buttons that work with a price of the person's own: from the personal account, from a
  // file; and the exports of a price (not built in this program: they stay unset).
  engine::Handle<engine::SceneObject> getPriceFromPersonalAccount;
  engine::Handle<engine::SceneObject> getPriceFromFile;
  engine::Handle<engine::SceneObject> exportPriceToPersonalAccount;
  engine::Handle<engine::SceneObject> exportPriceButton;

  // Marks the price buttons initialised and hides the download button; the argument is not looked at.
  void SetActiveDownloadPriceTemplates(bool /*active*/) {
    priceButtonsInitialized_ = true;
    if (downloadPriceTemplatesButton.Exists()) downloadPriceTemplatesButton->SetActive(false);
  }
  bool PriceButtonsInitialized() const { return priceButtonsInitialized_; }
  void SetActiveDownloadPrice(bool active) {
    if (downloadPriceButton.Exists()) downloadPriceButton->SetActive(active);
  }
  void SetActiveUpdatePanel(bool active) {
    if (updatePanel.Exists()) updatePanel->SetActive(active);
  }
  // Shows or hides every button that works with prices: the download from the server, the
  // personal account's and a file's price, and the price exports (a company's configuration hides
  // them on this platform).
  void SetActiveWorkingWithPriceButtons(bool active) {
    for (engine::Handle<engine::SceneObject>* button :
         {&getPriceFromFile, &getPriceFromPersonalAccount, &downloadPriceButton, &exportPriceToPersonalAccount,
          &exportPriceButton})
      if (button->Exists()) (*button)->SetActive(active);
  }

  // The estimate-export button shows when a factory exporter exists for the loaded catalogs.
  engine::Handle<engine::SceneObject> excelButton;
  void InitExcelButton(bool haveExport) {
    excelExport_ = haveExport;
    if (excelButton.Exists()) excelButton->SetActive(haveExport);
  }
  bool ExcelExport() const { return excelExport_; }

  // The estimate's total with its currency, as the estimate footer shows it.
  void SetPrice(const std::string& price) {
    price_ = price;
    if (priceText.Exists()) priceText->SetText(price);
  }
  void SetOrderNumber(int orderNumber) {
    if (orderNumberText.Exists()) orderNumberText->SetText("Заказ № " + std::to_string(orderNumber));
  }
  engine::Handle<engine::ui::Text> priceText, orderNumberText;
  // The order buttons, handed by the orders' installer: the order form for a PDF or a spreadsheet
  // estimate, and the orders list. Nothing happens while a hook is empty.
  std::function<void()> onOrderPdf, onOrderExcel, onShowOrders;
  void OnOrderPdf() {
    if (onOrderPdf) onOrderPdf();
  }
  void OnOrderExcel() {
    if (onOrderExcel) onOrderExcel();
  }
  void OnShowOrders() {
    if (onShowOrders) onShowOrders();
  }
  const std::string& Price() const { return price_; }
  // The price buttons' actions.
  void OnLoadPriceFile();
  void OnUpdatePriceFromJson();
  void OnUpdatePricesFromPersonalPrice();
  void OnShowPricesView();
  void OnUploadPrice();
  void OnDownloadRolePrice();
  // The company estimate of the loaded catalogs' exporters (ExelManager::ExportExcel).
  void OnExportCompanyEstimate();
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  bool IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

 private:
  std::string price_;
  bool priceButtonsInitialized_ = false;
  bool excelExport_ = false;
};

// The order panel with its price buttons under `canvas` (hidden), and the top-left "Цены" button
// that shows and hides it.
OrderPanel& CreateOrderPanel(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
