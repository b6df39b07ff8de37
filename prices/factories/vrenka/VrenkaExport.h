#pragma once
// VrenkaExport: the estimate exporter of Vrenka's price catalog. It takes the Vrenka router of the
// price manager's active router entry, clears the router's lines, has the editor price the whole
// scene again and sends the lines laid out as the factory's sheet: the header row 6 ("Код" …
// "Сумма со скидкой" in columns 1 to 10), one row per line from row 7 in the order recorded (code,
// name, amount, and in columns 8 to 10 the unit price, the unit price with the router's markup and
// the line's price with the markup, all cut to whole numbers), then the row "Итого" with the sums
// of those three columns; columns 1 and 2 are 6000 and 12000 wide. The workbook answered is stored
// as "Estimate/Выгрузка сметы.xlsx". Without a router, or without lines, the alert "Цены не
// найдены" says that prices are to be loaded first.

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class VrenkaExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "VrenkaExport";

  engine::Handle<VrenkaRouter> vrenkaRouter;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}
  // What is sent: the laid-out table.
  std::string ConvertPricesToJson(const ExportLines& prices) override { return ConvertPricesToTableJson(prices); }
  // The table of the lines, priced with the markup of `vrenkaRouter` (none without a router). A
  // line of amount 0 gives its whole price as the unit price.
  std::string ConvertPricesToTableJson(const ExportLines& prices) override;

 private:
  void InitPriceReader();
};

}  // namespace DuduverudIzeriv
