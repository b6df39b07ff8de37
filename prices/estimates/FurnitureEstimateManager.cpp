#include "prices/estimates/FurnitureEstimateManager.h"

#include <memory>

#include "catalog/model/Furniture.h"
#include "engine/core/NumberFormat.h"
#include "furniture/FurnitureController.h"
#include "ui/toolkit/tables/TableManager.h"

namespace DuduverudIzeriv {

namespace {

using engine::NumberFormat;

void AddRow(TableRows& rows, const std::vector<std::string>& cells) {
  auto row = std::make_shared<TableRowDescription>();
  for (const std::string& text : cells) {
    TableCellDescription cell;
    cell.text = text;
    row->tableCellDescriptions.push_back(cell);
  }
  rows.push_back(row);
}

}  // namespace

void FurnitureEstimateManager::ShowCupboardEstimate(const std::string& estimation) {
  EstimateCupboardController* controller = _estimateCupboardController.Get();
  if (!controller) controller = GetComponent<EstimateCupboardController>();
  if (!controller) return;
  std::vector<std::string> titles;
  const std::vector<std::optional<TableRows>> tables = controller->ShowCupboardEstimation(estimation, titles);
  if (tables.empty()) return;
  ShowEstimateView(tables, titles, "Шкаф конструктор");
}

TableRows FurnitureEstimateManager::ShowComplexFurnitureEstimate(FurnitureController* furniture, std::string& title) {
  TableRows rows;
  title.clear();
  if (!furniture) return rows;
  title = furniture->GetSceneObject().GetName();
  AddRow(rows, {"Наименование", "Размеры", "Описание", "Цена"});
  for (FurnitureController* child : furniture->Childs()) {
    if (!child) continue;
    const Size& s = child->currentSize;
    const Furniture* item = child->GetFurniture();
    AddRow(rows, {child->GetSceneObject().GetName(),
                  NumberFormat::ToText(s.width) + "x" + NumberFormat::ToText(s.height) + "x" + NumberFormat::ToText(s.length),
                  item ? item->FullDescription() : std::string(), std::to_string(item ? item->editablePrice() : 0)});
  }
  return rows;
}

void FurnitureEstimateManager::ShowComplexEstimate(FurnitureController* furniture) {
  if (!furniture) return;
  std::string title;
  const TableRows table = ShowComplexFurnitureEstimate(furniture, title);
  const Furniture* item = furniture->GetFurniture();
  ShowEstimateView(table, title, item ? item->name : title);
}

bool FurnitureEstimateManager::ShowEstimateView(const std::optional<TableRows>& table, const std::string& tableTitle,
                                                const std::string& viewTitle) {
  if (!table || table->size() == 1) return false;
  TableManager* tables = TableManager::Instance();
  if (!tables) return false;
  tables->InitTable(tableTitle, viewTitle, *table, true);
  return true;
}

bool FurnitureEstimateManager::ShowEstimateView(const std::vector<std::optional<TableRows>>& tables,
                                                const std::vector<std::string>& titles, const std::string& viewTitle) {
  if (tables.size() == 1) return false;
  std::vector<TableRows> shown;
  std::vector<std::string> shownTitles;
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i]) {
      shown.push_back(*tables[i]);
      shownTitles.push_back(i < titles.size() ? titles[i] : std::string());
    }
  TableManager* manager = TableManager::Instance();
  if (!manager || shown.empty()) return false;
  manager->InitTable(shownTitles, viewTitle, shown, true);
  return true;
}

}  // namespace DuduverudIzeriv
