/*
 * Lays out priced modules as a spreadsheet table: a header row, one row per export line and a row
 * of totals. Export() first refreshes the active router, then hands that router's lines to
 * WriteDataToExcel only if the repricing succeeds. ConvertPricesToTableJson turns lines into the
 * table's JSON using the router stored by InitPriceReader, so that has to run first for the markup
 * to be applied.
 */
#include "prices/factories/vrenka/VrenkaExport.h"

#include <cstdint>
#include <string>

#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

namespace {

ExportModuleCell Cell(std::int32_t column, std::string value) {
  ExportModuleCell cell;
  cell.columnNumber = column;
  cell.value = std::move(value);
  return cell;
}

// Cut toward zero.
std::int64_t Whole(float value) { return static_cast<std::int64_t>(value); }

}  // namespace

void VrenkaExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VrenkaExport>();
  });
}

void VrenkaExport::InitPriceReader() {
  FindCollaborators();
  vrenkaRouter = router_kit::ActiveRouterOf<VrenkaRouter>(exelManager.Get(), vrenkaRouter.Get());
}

void VrenkaExport::Export() {
  InitPriceReader();
  VrenkaRouter* router = vrenkaRouter.Get();
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

std::string VrenkaExport::ConvertPricesToTableJson(const ExportLines& prices) {
  static const char* const kHeader[] = {"Код",       "Наименование товара", "Кол",  "Вес",
                                        "Итого вес", "Объем",               "Итого объем",
                                        "Цена",      "Цена со скидкой",     "Сумма со скидкой"};
  VrenkaRouter* router = vrenkaRouter.Get();
  ExportModuleTable table;
  // Two more than the lines: the header and the totals.
  table.rows.reserve(prices.size() + 2);
  ExportModuleRow& header = table.rows.emplace_back();
  header.rowNumber = 6;
  header.exportModuleCells.reserve(10);
  for (std::int32_t c = 0; c < 10; ++c) header.exportModuleCells.push_back(Cell(c + 1, kHeader[c]));
  ExportModuleColumnSize code;
  code.number = 1;
  code.size = 6000;
  ExportModuleColumnSize name;
  name.number = 2;
  name.size = 12000;
  table.columnsSize = {code, name};
  // Continues directly below the header; with no lines the totals take row 7 and show zeros.
  std::int32_t rowNumber = 7;
  std::int64_t sumUnit = 0, sumMarkedUnit = 0, sumMarked = 0;
  for (const auto& [key, line] : prices) {
    // Without a router the price is written unmarked.
    const float marked = router ? router->GetPriceWithMarkup(line.price, router->Markup()) : line.price;
    // Without an amount the unit price is the line's price rather than a division by zero.
    const float amount = line.amount != 0 ? static_cast<float>(line.amount) : 1.0f;
    // Divides first and cuts afterwards: a line of 100 for 3 pieces shows a unit price of 33,
    // while its sum is cut from the undivided price.
    const std::int64_t unit = Whole(line.price / amount);
    const std::int64_t markedUnit = Whole(marked / amount);
    const std::int64_t markedWhole = Whole(marked);
    // The totals add the numbers already cut, so they agree with the rows above them.
    sumUnit += unit;
    sumMarkedUnit += markedUnit;
    sumMarked += markedWhole;
    ExportModuleRow& row = table.rows.emplace_back();
    row.rowNumber = rowNumber++;
    // Columns 4 to 7 have headings but get no cells in these rows.
    row.exportModuleCells = {Cell(1, line.vendorCode),          Cell(2, line.name),
                             Cell(3, std::to_string(line.amount)), Cell(8, std::to_string(unit)),
                             Cell(9, std::to_string(markedUnit)),  Cell(10, std::to_string(markedWhole))};
  }
  ExportModuleRow& total = table.rows.emplace_back();
  total.rowNumber = rowNumber;
  total.exportModuleCells = {Cell(7, "Итого"), Cell(8, std::to_string(sumUnit)), Cell(9, std::to_string(sumMarkedUnit)),
                             Cell(10, std::to_string(sumMarked))};
  return engine::JsonUtility::ToJson(table);
}

}  // namespace DuduverudIzeriv
