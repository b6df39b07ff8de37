/*
 * Turns the lines the Vanta router records into the JSON table sent off as an estimate. Export
 * finds the router, has the room repriced into its export lines and, only if that succeeds, passes
 * them to WriteDataToExcel. ConvertPricesToTableJson builds the table on its own from the lines it
 * is given, placing each cell by startRow, startColumn and the order of kHeader.
 */
#include "prices/factories/vanta/VantaExport.h"

#include <utility>

#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

namespace {

// The position here is the column offset from startColumn, and the cells below use the same
// offsets as bare numbers (name 1, colour 3, article 4, unit price 9, amount 10, price 11).
// Inserting or moving a title means changing those too.
constexpr const char* kHeader[] = {"Фото",
                                   "Наименование изделия",
                                   "Габариты, мм",
                                   "Расцветка/наименование",
                                   "Артикул",
                                   "Спец.условия (Новинка/Стоп-Лист/Снимается с пр-ва)",
                                   "Вес, кг",
                                   "Объем, м3",
                                   "Кол-во мест,шт.",
                                   "Цена",
                                   "Количество для заказа, шт.",
                                   "Стоимость,руб.",
                                   "Общий вес, кг.",
                                   "Общий объем, кг"};

ExportModuleCell Cell(std::int32_t column, std::string value) {
  ExportModuleCell cell;
  cell.columnNumber = column;
  cell.value = std::move(value);
  return cell;
}

std::string Number(float value) { return engine::NumberFormat::ToText(value); }

}  // namespace

void VantaExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VantaExport>();
  });
}

// Runs at the start of each Export, since the active router may have changed; FindCollaborators
// goes first because the lookup uses exelManager.
void VantaExport::InitPriceReader() {
  FindCollaborators();
  vantaRouter = router_kit::ActiveRouterOf<VantaRouter>(exelManager.Get(), vantaRouter.Get());
}

void VantaExport::Export() {
  InitPriceReader();
  VantaRouter* router = vantaRouter.Get();
  // The router is dereferenced only once this call has returned true.
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

std::string VantaExport::ConvertPricesToTableJson(const ExportLines& prices) {
  ExportModuleTable table;
  table.rows.reserve(prices.size() + 2);
  ExportModuleRow header;
  header.rowNumber = startRow;
  header.exportModuleCells.reserve(std::size(kHeader));
  for (std::int32_t offset = 0; offset < static_cast<std::int32_t>(std::size(kHeader)); ++offset)
    header.exportModuleCells.push_back(Cell(startColumn + offset, kHeader[offset]));
  table.rows.push_back(std::move(header));
  ExportModuleColumnSize name;
  name.number = startColumn + 1;
  name.size = kNameWidth;
  ExportModuleColumnSize colour;
  colour.number = startColumn + 3;
  colour.size = kColourWidth;
  table.columnsSize = {name, colour};

  std::int32_t amounts = 0;
  float total = 0.0f;
  std::int32_t index = 0;
  for (const auto& [key, line] : prices) {
    ExportModuleRow row;
    // With startRow 7 the header is row 7, the total row 9 and the first line row 10; row 8 stays
    // empty.
    row.rowNumber = startRow + 3 + index++;
    // A line without an amount shows its price as the unit price rather than a division by zero.
    const float unit = line.amount != 0 ? line.price / static_cast<float>(line.amount) : line.price;
    row.exportModuleCells = {Cell(startColumn + 1, line.name),         Cell(startColumn + 3, line.color),
                             Cell(startColumn + 4, line.article),      Cell(startColumn + 9, Number(unit)),
                             Cell(startColumn + 10, std::to_string(line.amount)),
                             Cell(startColumn + 11, Number(line.price))};
    amounts += line.amount;
    // line.price covers the whole amount, so it is summed without multiplying: 3 pieces at 300
    // show a unit price of 100 and add 300.
    total += line.price;
    table.rows.push_back(std::move(row));
  }
  ExportModuleRow totals;
  totals.rowNumber = startRow + 2;
  totals.exportModuleCells = {Cell(startColumn, kTotalText), Cell(startColumn + 10, std::to_string(amounts)),
                              Cell(startColumn + 11, Number(total))};
  table.rows.push_back(std::move(totals));
  return engine::JsonUtility::ToJson(table);
}

}  // namespace DuduverudIzeriv
