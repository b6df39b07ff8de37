/*
 * Builds row objects from shared descriptions, lays them out and lends cells from one pool to the
 * rows in view. NeedToUpdateRows asks for a visibility pass, OnLateUpdate runs it after a short
 * quiet time, and the pass switches the cells of each row on or off. Switched-off cells are what
 * GetTableCellFromPool hands to the next row that needs some. After rows are added, layout is
 * rebuilt at once and again a frame later, to take in rows that grew meanwhile.
 */
#include "ui/toolkit/tables/TableView.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

// An inherited pool or row list would let the clone take cells from, or destroy rows of, the
// source, so both start empty.
void TableView::OnCloned(const engine::CloneMap& map) {
  _rowTemplate = map.Remap(_rowTemplate);
  _container = map.Remap(_container);
  _title = map.Remap(_title);
  _viewportRect = map.Remap(_viewportRect);
  _rows.clear();
  cellsPool.reset();
  needUpdateRows = false;
}

void TableView::Clear() {
  for (const auto& row : _rows)
    if (TableRow* r = row.Get()) engine::Object::DestroyImmediate(&r->GetSceneObject());
  _rows.clear();
}

void TableView::Init(const std::string& title, const TableRows* rows) {
  Clear();
  GetSceneObject().SetActive(true);
  // A title text that sits on the view's own object stays on, since switching it off would hide
  // the whole table.
  if (engine::ui::Text* label = _title.Get()) {
    label->SetText(title);
    // An untitled table takes no room for its title.
    if (&label->GetSceneObject() != &GetSceneObject()) label->GetSceneObject().SetActive(!title.empty());
  }
  if (rows) AddNewRows(*rows);
}

void TableView::RebuildNow() {
  // Only what changed: the rows added or edited since the last pass.
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(GetSceneObject());
  const float before = rect.GetSizeDelta().y;
  engine::ui::LayoutRebuilder::RebuildLayoutImmediate(rect);
  // A table in a column of tables grew or shrank: the column places the tables after it again.
  if (rect.GetSizeDelta().y == before) return;
  engine::Transform* parent = GetTransform().GetParent();
  engine::ui::RectTransform* column = parent ? engine::ui::RectTransform::Of(parent->GetSceneObject()) : nullptr;
  if (!column || !parent->GetSceneObject().GetComponent<engine::ui::LayoutGroup>()) return;
  // The column's rebuild covers only what changed, so this table has to be marked before the
  // column will place its neighbours anew.
  rect.MarkLayoutDirty();
  engine::ui::LayoutRebuilder::RebuildLayoutImmediate(*column);
}

// One rebuild serves the whole list instead of one per row. The delayed one is started after the
// rows' own height tasks, which wait through the same two steps.
void TableView::AddNewRows(const TableRows& rows) {
  for (const auto& row : rows) AddNewRow(row);
  RebuildNow();
  engine::World::Current().AlwaysAliveHost().StartTask(RebuilLayoutDeley(this));
}

// Returns null and adds nothing for a null description or a view without a row template. The cell
// list passed to Init shares ownership of the whole description, so it stays valid for as long as
// the row holds it.
TableRow* TableView::AddNewRow(const std::shared_ptr<TableRowDescription>& row) {
  if (!row || !_rowTemplate.Exists()) return nullptr;
  engine::Transform* parent = _container.Exists() ? _container.Get() : &GetTransform();
  engine::SceneObject* object = engine::SceneObject::Instantiate(_rowTemplate->GetSceneObject(), parent);
  object->SetActive(true);
  TableRow* tableRow = object->GetComponent<TableRow>();
  // The row's cells are the description's own list, so later text changes reach rebuilt cells.
  tableRow->Init(TableRow::Cells(row, &row->tableCellDescriptions), this);
  row->isVisible = true;
  tableRow->TableRowDescription = row;
  row->weakReference = tableRow;
  _rows.emplace_back(tableRow);
  return tableRow;
}

// Each call restarts the wait, so a steady stream of scroll events puts the pass off until they
// pause.
void TableView::NeedToUpdateRows() {
  needUpdateRows = true;
  lastUpdate = engine::Time::GetTimeAsDouble();
}

// With a request at 1.000 s, a frame at 1.005 still waits and one at 1.016 runs the pass.
void TableView::OnLateUpdate() {
  if (!needUpdateRows) return;
  const double now = engine::Time::GetTimeAsDouble();
  if (now - lastUpdate < 0.01) return;
  lastUpdate = now;
  UpdateRowsVisibility();
  needUpdateRows = false;
}

// The position of the row's transform decides, not its extent. With an area from y -100 to 100, a
// row at local y 120 has its cells switched off, which frees them for the pool.
void TableView::UpdateRowsVisibility() {
  engine::ui::RectTransform* viewport = _viewportRect.Get();
  if (!viewport) return;
  const engine::Rect area = viewport->GetRect();
  // A row's own Init may add rows' cells to the pool, never rows, so the list stays as it is.
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    TableRow* row = _rows[i].Get();
    if (!row || !row->RectTrs.Exists()) continue;
    const engine::Vector3 local = viewport->GetTransform().InverseTransformPoint(row->RectTrs->GetTransform().GetPosition());
    row->SetActiveInnerCells(area.Contains({local.x, local.y}));
  }
}

// Switches the row object and leaves its cells' own flags alone, so filtering by itself frees no
// cells for the pool.
void TableView::FilterRows() {
  for (const auto& handle : _rows)
    if (TableRow* row = handle.Get()) {
      const bool shown = !(row->TableRowDescription && row->TableRowDescription->isFiltered);
      if (row->GetSceneObject().ActiveSelf() != shown) row->GetSceneObject().SetActive(shown);
    }
}

// Counts by the flag that SetActiveInnerCells writes in the visibility pass, so the number is as
// fresh as the last pass.
int TableView::GetActiveRowsCount() const {
  return static_cast<int>(std::count_if(_rows.begin(), _rows.end(), [](const auto& h) {
    TableRow* row = h.Get();
    return row && row->IsActive;
  }));
}

void TableView::UpdateCells(const std::string& cellName, const std::string& cellVaue) {
  for (const auto& handle : _rows)
    if (TableRow* row = handle.Get()) row->UpdateRowCell(cellName, cellVaue);
}

void TableView::UpdateCell(int rowIndex, int cellIndex, const std::string& cellVaue) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(_rows.size())) return;
  if (TableRow* row = _rows[static_cast<std::size_t>(rowIndex)].Get()) row->UpdateCell(cellIndex, cellVaue);
}

// Gives one entry per living row, in row order; a row that holds no cell of that name at the
// moment gives an empty string.
std::vector<std::string> TableView::GetValuesInCells(const std::string& cellName) const {
  std::vector<std::string> values;
  for (const auto& handle : _rows)
    if (TableRow* row = handle.Get()) values.push_back(row->GetValueInCell(cellName));
  return values;
}

// The row is destroyed even if it is not in the list. The task runs on this view, hence the check
// that the view is active.
void TableView::RemoveRow(TableRow* row) {
  if (!row) return;
  auto it = std::find_if(_rows.begin(), _rows.end(), [&](const auto& h) { return h == row; });
  if (it != _rows.end()) _rows.erase(it);
  engine::Object::DestroyImmediate(&row->GetSceneObject());
  if (GetSceneObject().ActiveInHierarchy()) StartTask(RebuilLayoutDeley(this));
}

void TableView::RebuidLayout() {
  RebuildNow();
  engine::World::Current().AlwaysAliveHost().StartTask(RebuilLayoutDeley(this));
}

engine::Task TableView::RebuilLayoutDeley(engine::Handle<TableView> view) {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (!view.Exists() || !view->GetSceneObject().ActiveInHierarchy()) co_return;
  view->RebuildNow();
}

// The pool lists every cell made here, lent or free, and a cell's own active flag tells which:
// inactive means free. Null comes back only when no cell is free and none can be made from the
// template.
TableCell* TableView::GetTableCellFromPool(TableCell* cellTemplate, engine::Transform* container) {
  if (!cellsPool) cellsPool.emplace();
  auto& pool = *cellsPool;
  // Cells destroyed with their rows leave the pool.
  pool.erase(std::remove_if(pool.begin(), pool.end(), [](const auto& h) { return !h.Exists(); }), pool.end());
  TableCell* cell = nullptr;
  for (const auto& handle : pool)
    if (!handle->GetSceneObject().ActiveSelf()) {
      cell = handle.Get();
      break;
    }
  if (cell) {
    // The former owner must drop the cell first, or two rows would write to and switch the same
    // object.
    if (TableRow* owner = cell->ParentRow.Get()) owner->RemoveCell(cell);
    cell->GetTransform().SetParent(container, false);
  } else {
    if (!cellTemplate) return nullptr;
    cell = engine::SceneObject::Instantiate(cellTemplate->GetSceneObject(), container)->GetComponent<TableCell>();
    if (!cell) return nullptr;
    pool.emplace_back(cell);
  }
  // Switching it on also marks it as taken, so the next request in the same Init loop gets a
  // different cell.
  cell->GetSceneObject().SetActive(true);
  return cell;
}

}  // namespace DuduverudIzeriv
