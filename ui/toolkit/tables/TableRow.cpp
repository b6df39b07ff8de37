/*
 * Fills a row with cells made from its descriptions, taken from the table's pool when there is a
 * table, and sizes the row to its tallest cell. Cells move between rows: the pool takes a
 * switched-off cell away through RemoveCell, and SetActiveInnerCells builds the row again from its
 * kept descriptions once no cell is left. Init has to run first, because it stores the
 * descriptions and the table that such a rebuild uses.
 */
#include "ui/toolkit/tables/TableRow.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "ui/toolkit/tables/TableView.h"

namespace DuduverudIzeriv {

// The clone gets its own template and container and starts without cells. Descriptions inherited
// from the source would stick, since Init stores a list only when there is none yet.
void TableRow::OnCloned(const engine::CloneMap& map) {
  _cellTemplate = map.Remap(_cellTemplate);
  _container = map.Remap(_container);
  _cells.clear();
  cellsDescriptions.reset();
  RectTrs.Reset();
  TableRowDescription.reset();
  ParentTableView.Reset();
}

// Appends to _cells without emptying it, so SetActiveInnerCells calls it only for an empty list.
// With null or empty cells it returns before RectTrs is set, and the table's visibility pass then
// skips the row.
TableRow* TableRow::Init(const Cells& cells, TableView* tableView) {
  if (!cells || cells->empty()) return this;
  if (!RectTrs.Exists()) RectTrs = &engine::ui::EnsureRectTransform(GetSceneObject());
  if (!cellsDescriptions) cellsDescriptions = cells;
  engine::Transform* container = _container.Exists() ? _container.Get() : &GetTransform();
  for (const TableCellDescription& description : *cells) {
    ParentTableView = tableView;
    TableCell* cell = nullptr;
    if (tableView)
      cell = tableView->GetTableCellFromPool(_cellTemplate.Get(), container);
    else if (_cellTemplate.Exists())
      cell = engine::SceneObject::Instantiate(_cellTemplate->GetSceneObject(), container)->GetComponent<TableCell>();
    if (!cell) continue;
    if (!description.name.empty()) cell->GetSceneObject().SetName(description.name);
    cell->GetSceneObject().SetActive(true);
    _cells.emplace_back(cell);
    // The first match wins: sprite, then texture, then plain text. A button is made only when
    // there is neither picture and buttonText is filled.
    if (description.sprite)
      cell->Init(description.text, description.sprite, description.backgroundColor, description.isEditable);
    else if (description.texture.Exists())
      cell->Init(description.text, description.texture.Get(), description.backgroundColor, description.isEditable);
    else if (description.buttonText.empty())
      cell->Init(description.text, description.isEditable);
    else
      cell->Inint(description.buttonText, description.callback);
    cell->ParentRow = this;
  }
  CalculateRowHeihght();
  engine::World::Current().AlwaysAliveHost().StartTask(CalculateRowHeihghtCoroutine(this));
  return this;
}

void TableRow::SetActiveInnerCells(bool active) {
  IsActive = active;
  // A row whose cells the pool took is rebuilt when it comes into view; rebuilding it while it
  // stays out of view would only take the cells of other hidden rows.
  if (active && _cells.empty()) Init(cellsDescriptions, ParentTableView.Get());
  for (const auto& handle : _cells)
    if (TableCell* cell = handle.Get(); cell && cell->GetSceneObject().ActiveSelf() != active)
      cell->GetSceneObject().SetActive(active);
}

void TableRow::UpdateRowCell(const std::string& cellName, const std::string& cellValue) {
  if (TableCell* cell = GetCell(cellName)) cell->SetText(cellValue);
}

void TableRow::UpdateCell(int index, const std::string& value) {
  if (index < 0 || index >= static_cast<int>(_cells.size())) return;
  if (TableCell* cell = _cells[static_cast<std::size_t>(index)].Get()) cell->SetText(value);
}

std::string TableRow::GetValueInCell(const std::string& cellName) const {
  TableCell* cell = GetCell(cellName);
  return cell ? cell->GetText() : std::string();
}

TableCell* TableRow::GetCell(const std::string& cellName) const {
  for (const auto& handle : _cells)
    if (TableCell* cell = handle.Get(); cell && cell->GetSceneObject().GetName() == cellName) return cell;
  return nullptr;
}

// Gives the cell up without destroying it, because the pool hands the same object to another row
// next.
void TableRow::RemoveCell(TableCell* tableCell) {
  if (!tableCell) return;
  auto it = std::find_if(_cells.begin(), _cells.end(), [&](const auto& h) { return h == tableCell; });
  if (it == _cells.end()) return;
  _cells.erase(it);
  tableCell->ParentRow.Reset();
}

// Grows the row but does not shrink it: at height 30, cells of 24 and 42 make it 42, and a later
// 36 leaves it at 42. Texts are centred again even if the height stays.
void TableRow::GrowTo(float height) {
  engine::ui::RectTransform* rect = RectTrs.Exists() ? RectTrs.Get() : &engine::ui::EnsureRectTransform(GetSceneObject());
  if (height > rect->GetRect().height) rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
  for (const auto& handle : _cells)
    if (TableCell* cell = handle.Get()) cell->SetTextCenterAligin();
}

void TableRow::CalculateRowHeihght() {
  float h = 0;
  for (const auto& handle : _cells)
    if (TableCell* cell = handle.Get()) h = std::max(h, cell->GetTextCellHeight());
  GrowTo(h);
}

// A handle is kept across the waits because the row may be destroyed or switched off before they
// end.
engine::Task TableRow::CalculateRowHeihghtCoroutine(engine::Handle<TableRow> row) {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (!row.Exists() || !row->GetSceneObject().ActiveInHierarchy()) co_return;
  float h = 0;
  for (const auto& handle : row->_cells)
    if (TableCell* cell = handle.Get()) h = std::max(h, cell->GetCellHeight());
  row->GrowTo(h);
}

}  // namespace DuduverudIzeriv
