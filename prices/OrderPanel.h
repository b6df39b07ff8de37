#pragma once
// OrderPanel: the order panel and its price buttons.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class OrderPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> downloadPriceTemplatesButton;

  // Marks the price buttons initialised and hides the download button; the argument is not looked at.
  void SetActiveDownloadPriceTemplates(bool /*active*/) {
    priceButtonsInitialized_ = true;
    if (downloadPriceTemplatesButton.Exists()) downloadPriceTemplatesButton->SetActive(false);
  }
  bool PriceButtonsInitialized() const { return priceButtonsInitialized_; }

  // The estimate-export button shows when a factory exporter exists for the loaded catalogs.
  engine::Handle<engine::SceneObject> excelButton;
  void InitExcelButton(bool haveExport) {
    excelExport_ = haveExport;
    if (excelButton.Exists()) excelButton->SetActive(haveExport);
  }
  bool ExcelExport() const { return excelExport_; }

  // The estimate's total with its currency, as the estimate footer shows it.
  void SetPrice(const std::string& price) { price_ = price; }
  const std::string& Price() const { return price_; }

 private:
  std::string price_;
  bool priceButtonsInitialized_ = false;
  bool excelExport_ = false;
};

}  // namespace DuduverudIzeriv
