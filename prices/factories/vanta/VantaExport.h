#pragma once
// VantaExport: the estimate exporter of Vanta's price catalog. It takes the Vanta router of the
// price manager's active router entry, clears the router's lines, has the editor price the whole
// room again and sends the factory's order table (ConvertPricesToTableJson) to the estimate
// server; the workbook answered is stored as "Estimate/Выгрузка сметы.xlsx". Without a router,
// or without lines, the alert "Цены не найдены" says that prices are to be loaded first.
//
// The table: the header of fourteen columns in row startRow from column startColumn, one row
// per line from row startRow + 3 in the order the lines were first recorded (name, colour,
// article, unit price, amount, price), the total row "ИТОГО" numbered startRow + 2 (it comes
// last in the list), and the widths of the name and the colour columns. Prices are the price
// list's, without the router's markup; numbers are written in the Russian general form.

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class VantaExport : public ExcelExportCompanyEstimate, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "VantaExport";
  static constexpr const char* kTotalText = "ИТОГО";
  static constexpr std::int32_t kNameWidth = 6000;
  static constexpr std::int32_t kColourWidth = 12000;

  engine::Handle<VantaRouter> vantaRouter;
  std::int16_t defaultRowHeight = 200;
  std::int32_t startRow = 7;
  std::int32_t startColumn = 1;

  static void Register();

  void Export() override;
  void LoadTemplateExportFileFromServer() override {}
  // The table form, always.
  std::string ConvertPricesToJson(const ExportLines& prices) override { return ConvertPricesToTableJson(prices); }
  std::string ConvertPricesToTableJson(const ExportLines& prices) override;
  using ExcelExportCompanyEstimate::WriteDataToExcel;

 private:
  void InitPriceReader();
};

}  // namespace DuduverudIzeriv
