/*
 * Builds tables from a template under one container, either with all rows at once or in batches.
 * For batches, a build task makes a table with its first rows and waits on a flag; further rows
 * come from `currentRows` through AddRowsToTable, called by the scroll listener, by OnUpdate while
 * the content is shorter than the viewport, or after filtering. Row descriptions are shared
 * pointers, so the marks set on a row through one list are seen through the others. Clear must run
 * before a new set of tables, as the InitTable functions do.
 */
#include "ui/toolkit/tables/TableManager.h"

#include <algorithm>
#include <cmath>

#include "core/utils/detail/TextCase.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

namespace {

// Least time in seconds between two batches, tested in both AddRowsToTable and OnUpdate.
constexpr double kBatchInterval = 0.5;
// A filtered table with this many active rows or fewer is topped up with a batch.
constexpr int kFewRows = 9;

const std::string& CellText(const TableRowDescription& row, int cellIndex) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  if (cellIndex < 0 || cellIndex >= static_cast<int>(row.tableCellDescriptions.size())) return empty;
  return row.tableCellDescriptions[static_cast<std::size_t>(cellIndex)].text;
}

// Callbacks are made outside the coroutines, so no lambda lives in a coroutine frame.
std::function<void(bool)> RecordInto(std::shared_ptr<bool> done) {
  // The flag is shared by the waiting task and the stored callback, so a report that comes after
  // the task has ended still writes to live memory.
  return [done](bool value) { *done = value; };
}
std::function<bool()> IsSet(std::shared_ptr<bool> done) {
  return [done] { return *done; };
}

// A row of the batched list that no batch has shown yet and the filter keeps.
bool WaitsForBatch(const std::shared_ptr<TableRowDescription>& row) {
  // Filtered rows do not wait, so a batch passes over them until the filter is lifted.
  return row && row->weakReference.IsNull() && !row->isFiltered;
}

// Midpoint to even, to two decimals.
double RoundTwoDecimals(float v) { return std::nearbyint(static_cast<double>(v) * 100.0) / 100.0; }

}  // namespace

void TableManager::Clear() {
  for (const auto& view : _tableViews)
    if (TableView* v = view.Get()) engine::Object::DestroyImmediate(&v->GetSceneObject());
  _tableViews.clear();
  // Each batched table adds its own listener to the bar, so they are removed together here.
  if (engine::ui::Scrollbar* bar = scroll.Get()) bar->onValueChanged.RemoveAllListeners();
  batchTask_.Stop();
  // `currentRows` keeps its list, so it is the empty table handle that stops OnUpdate from adding
  // old rows to a new table.
  batchTable_.Reset();
  batchDone_ = nullptr;
}

void TableManager::Show() { GetSceneObject().SetActive(true); }

void TableManager::SetTitleAndButtons(const std::string& viewTitle, bool isNeedButtons) {
  if (engine::ui::Text* title = titleText.Get()) title->SetText(viewTitle);
  engine::SceneObject* group = buttons.Get();
  if (!group) return;
  group->SetActive(isNeedButtons);
  // A table that offers fewer of the buttons hides them after this; every new table starts with all.
  for (std::size_t i = 0, n = group->GetTransform().GetChildCount(); i < n; ++i)
    if (engine::Transform* child = group->GetTransform().GetChild(i)) child->GetSceneObject().SetActive(true);
}

// The object is named after the title, which is the key FindTable searches by. Returns null when
// there is no template.
TableView* TableManager::InitTableView(const std::string& title, const TableRows& rows, engine::Transform* parent) {
  if (!_tableViewTemplate.Exists()) {
    engine::Log::Error("No table template for " + title);
    return nullptr;
  }
  engine::SceneObject* object = engine::SceneObject::Instantiate(_tableViewTemplate->GetSceneObject(), parent);
  object->SetName(title);
  TableView* view = object->GetComponent<TableView>();
  _tableViews.emplace_back(view);
  view->Init(title, &rows);
  return view;
}

void TableManager::InitTable(const std::string& tableTitle, const std::string& viewTitle, const TableRows& rows, bool isNeedButtons) {
  Clear();
  InitTableView(tableTitle, rows, container.Get());
  SetTitleAndButtons(viewTitle, isNeedButtons);
  Show();
}

void TableManager::InitTable(const std::vector<std::string>& tableTitle, const std::string& viewTitle,
                             const std::vector<TableRows>& rows, bool isNeedButtons) {
  Clear();
  // The row lists set the number of tables: a missing title becomes an empty one and surplus
  // titles are ignored.
  for (std::size_t i = 0; i < rows.size(); ++i)
    InitTableView(i < tableTitle.size() ? tableTitle[i] : std::string(), rows[i], container.Get());
  SetTitleAndButtons(viewTitle, isNeedButtons);
  Show();
}

void TableManager::InitTableByLineDisplay(const std::string& tableTitle, const std::string& viewTitle, const TableRows& rows,
                                          int restriction, bool isNeedButtons) {
  Clear();
  rowRestriction = restriction;
  currentRows = rows;
  Show();
  // Clamped to the list: of 120 rows a restriction of 50 takes 50, one of 200 takes 120, and a
  // negative one takes none.
  const std::size_t first = std::min(rows.size(), static_cast<std::size_t>(std::max(restriction, 0)));
  temporaryList.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  batchTask_ = StartTask(InitTableViewCoroutine(this, tableTitle));
  SetTitleAndButtons(viewTitle, isNeedButtons);
}

void TableManager::InitTableByLineDisplay(const std::vector<std::string>& tableTitle, const std::string& viewTitle,
                                          const std::vector<TableRows>& rows, int restriction, bool isNeedButtons) {
  Clear();
  Show();
  rowRestriction = restriction;
  batchTask_ = StartTask(InitTableViewsCoroutine(this, tableTitle, rows));
  SetTitleAndButtons(viewTitle, isNeedButtons);
}

// Parameters are taken by value because the task outlives the call that started it.
engine::Task TableManager::InitTableViewCoroutine(engine::Handle<TableManager> self, std::string tableTitle) {
  auto done = std::make_shared<bool>(false);
  TableView* view = self->InitTableView(tableTitle, self->temporaryList, self->container.Get());
  if (!view) co_return;
  self->UpdateScrollForTableView(view, RecordInto(done));
  co_await engine::WaitUntil(IsSet(done));
}

engine::Task TableManager::InitTableViewsCoroutine(engine::Handle<TableManager> self, std::vector<std::string> tableTitle,
                                                   std::vector<TableRows> rows) {
  // Stored before the first wait, so filter marks also reach the rows of tables that are not built
  // yet.
  self->allCurrentRows = rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The loop resumes here after a wait, during which the manager may have been destroyed.
    if (!self.Exists()) co_return;
    // Batches draw from `currentRows`, so it has to change together with the table being built.
    self->currentRows = rows[i];
    const TableRows& list = rows[i];
    // The first rows join those already marked: with a restriction of 2 and five rows of which the
    // last is marked, the table starts with rows 0, 1 and 4. Null entries use up a place but are
    // left out.
    for (std::size_t k = 0; k < list.size() && static_cast<int>(k) < self->rowRestriction; ++k)
      if (list[k]) list[k]->isMustVisible = true;
    TableRows marked;
    for (const auto& row : list)
      if (row && row->isMustVisible) marked.push_back(row);
    auto done = std::make_shared<bool>(false);
    TableView* view = self->InitTableView(i < tableTitle.size() ? tableTitle[i] : std::string(), marked, self->container.Get());
    if (!view) co_return;
    self->UpdateScrollForTableView(view, RecordInto(done));
    co_await engine::WaitUntil(IsSet(done));
  }
}

void TableManager::UpdateScrollForTableView(TableView* tableView, OnAllRowsAdded onAllRowsAdded) {
  // Batches go to the table made last, whose list is `currentRows`, and report to its build step.
  batchTable_ = tableView;
  // Set before the scrollbar test, since OnUpdate can feed the table without a bar.
  batchDone_ = onAllRowsAdded;
  engine::ui::Scrollbar* bar = scroll.Get();
  if (!bar) return;
  engine::Handle<TableManager> self = this;
  engine::Handle<TableView> view = tableView;
  // Listeners of earlier tables stay attached, so each refreshes its own view but takes the batch
  // target from the manager, where the latest table is kept.
  bar->onValueChanged.AddListener([self, view](float value) {
    TableManager* manager = self.Get();
    if (!manager) return;
    if (TableView* v = view.Get()) v->NeedToUpdateRows();
    // Values below about 0.015 count as the end: 0.014 rounds to 0.01 and passes, 0.016 rounds to
    // 0.02 and does not.
    if (RoundTwoDecimals(value) < static_cast<double>(0.02f) && !manager->added) {
      manager->added = true;
      manager->AddRowsToTable(manager->batchTable_.Get(), manager->batchDone_);
    }
  });
}

void TableManager::AddRowsToTable(TableView* tableView, OnAllRowsAdded onAllRowsAdded) {
  added = false;
  const double now = engine::Time::GetTimeAsDouble();
  // A call that comes too early returns without reporting, so the waiting task is not released by
  // it.
  if (now - scrollUpdateTime < kBatchInterval) return;
  int appended = 0;
  if (currentRows && tableView) {
    for (const auto& row : *currentRows) {
      if (!WaitsForBatch(row)) continue;
      row->isMustVisible = true;
      tableView->AddNewRow(row);
      // The test follows the append, so a restriction of 0 still adds one row. With 20 and 50
      // waiting rows, this call adds 20.
      if (++appended >= rowRestriction) break;
    }
    // The layout is rebuilt once for the whole batch, not per row.
    if (appended > 0) tableView->RebuidLayout();
  }
  scrollUpdateTime = now;
  temporaryList.clear();
  if (onAllRowsAdded) onAllRowsAdded(true);
}

bool TableManager::TypedInField() const {
  for (const engine::ui::InputField* field : GetSceneObject().GetComponentsInChildren<engine::ui::InputField>(false))
    if (field && field->IsFocused()) return true;
  return false;
}

bool TableManager::HasRowsToAdd() const {
  if (!currentRows) return false;
  return std::any_of(currentRows->begin(), currentRows->end(), WaitsForBatch);
}

void TableManager::OnUpdate() {
  // Escape closes the window, as «Закрыть» does, unless it ends the typing in one of its fields.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && GetSceneObject().ActiveInHierarchy() && !TypedInField()) {
    GetSceneObject().SetActive(false);
    return;
  }
  engine::ui::RectTransform* view = viewport.Get();
  engine::Transform* content = container.Get();
  if (!view || !content || !view->GetSceneObject().ActiveInHierarchy()) return;
  // The tables' column is as tall as its tables, so that the scroll view knows how far it goes.
  float height = 0;
  for (const auto& handle : _tableViews)
    if (TableView* t = handle.Get(); t && t->GetSceneObject().ActiveSelf())
      if (const auto* rect = engine::ui::RectTransform::Of(t->GetSceneObject())) height += rect->GetRect().height;
  auto* contentRect = engine::ui::RectTransform::Of(content->GetSceneObject());
  if (!contentRect) return;
  // Differences up to half a unit are ignored, which avoids writing the size again for rounding
  // noise.
  if (std::fabs(contentRect->GetSizeDelta().y - height) > 0.5f)
    contentRect->SetSizeDelta({contentRect->GetSizeDelta().x, height});
  TableView* table = batchTable_.Get();
  // Content shorter than the viewport leaves nothing to scroll, so the rows the listener would
  // have asked for are added from here.
  if (!table || height >= view->GetRect().height) return;
  // The clock is tested first because HasRowsToAdd may scan the whole list, and this runs every
  // frame.
  if (engine::Time::GetTimeAsDouble() - scrollUpdateTime < kBatchInterval || !HasRowsToAdd()) return;
  AddRowsToTable(table, batchDone_);
}

// The table is registered with the others whatever its parent, so lookups by name, filtering and
// Clear reach it too.
TableView* TableManager::CreateTableView(const std::string& tableTitle, engine::Transform* parent, const TableRows& rows) {
  return InitTableView(tableTitle, rows, parent);
}

void TableManager::DestroyTableView(TableView* tableView) {
  if (!tableView) return;
  auto it = std::find_if(_tableViews.begin(), _tableViews.end(), [&](const auto& h) { return h == tableView; });
  // The entry is removed before the object is destroyed, so the list is not left with a dead
  // handle. A view that is not in the list is destroyed as well.
  if (it != _tableViews.end()) _tableViews.erase(it);
  engine::Object::DestroyImmediate(&tableView->GetSceneObject());
}

void TableManager::AddRowsToTableView(TableView* tableView, const TableRows& rows) {
  if (tableView) tableView->AddNewRows(rows);
}

TableView* TableManager::FindTable(const std::string& tableName) {
  // With equal names the first live table wins.
  for (const auto& handle : _tableViews)
    if (TableView* view = handle.Get(); view && view->GetSceneObject().GetName() == tableName) return view;
  engine::Log::Error("Table not found " + tableName);
  return nullptr;
}

void TableManager::UpdateAllCellInTable(const std::string& tableName, const std::string& cellName, const std::string& cellValue) {
  if (TableView* view = FindTable(tableName)) view->UpdateCells(cellName, cellValue);
}

void TableManager::UpdateCellInTable(const std::string& tableName, int rowIndex, int cellIndex, const std::string& value) {
  if (TableView* view = FindTable(tableName)) view->UpdateCell(rowIndex, cellIndex, value);
}

std::optional<std::vector<std::string>> TableManager::GetValuesFromCellsInTable(const std::string& tableName,
                                                                              const std::string& cellName) {
  TableView* view = FindTable(tableName);
  // An empty optional means that the table was not found, as opposed to a found table's own
  // answer.
  if (!view) return std::nullopt;
  return view->GetValuesInCells(cellName);
}

// Changes the descriptions of `currentRows` whatever the table name, and does not touch cells on
// screen; UpdateAllCellInTable does that. Rows still waiting for a batch are handed over with the
// new text.
void TableManager::UpdateAllCellInCurrentRows(const std::string& /*tableName*/, const std::string& cellName,
                                              const std::string& cellValue) {
  if (!currentRows) return;
  for (const auto& row : *currentRows)
    if (row)
      for (TableCellDescription& cell : row->tableCellDescriptions)
        if (cell.name == cellName) cell.text = cellValue;
}

void TableManager::UpdateCellInCurrentRows(int rowIndex, int cellIndex, const std::string& cellValue) {
  // The row index counts positions in `currentRows`, including filtered rows and those not shown
  // yet.
  if (!currentRows || rowIndex < 0 || rowIndex >= static_cast<int>(currentRows->size())) return;
  TableRowDescription* row = (*currentRows)[static_cast<std::size_t>(rowIndex)].get();
  if (!row || cellIndex < 0 || cellIndex >= static_cast<int>(row->tableCellDescriptions.size())) return;
  row->tableCellDescriptions[static_cast<std::size_t>(cellIndex)].text = cellValue;
}

std::string TableManager::GetCellValueInCurrentRows(int rowIndex, int cellIndex) const {
  if (!currentRows || rowIndex < 0 || rowIndex >= static_cast<int>(currentRows->size())) return {};
  const TableRowDescription* row = (*currentRows)[static_cast<std::size_t>(rowIndex)].get();
  return row ? CellText(*row, cellIndex) : std::string();
}

// Marks the rows first, then lets the active views apply the marks. Matching ignores case, and a
// cell index outside a row reads as empty text, so a non-empty filter hides that row.
void TableManager::FilterCurrentTable(const std::string& filter, int cellIndex) {
  const std::string wanted = detail::ToLowerText(filter);
  for (const TableRows& list : allCurrentRows)
    for (const auto& row : list)
      if (row) row->isFiltered = detail::ToLowerText(CellText(*row, cellIndex)).find(wanted) == std::string::npos;
  for (const auto& handle : _tableViews) {
    TableView* view = handle.Get();
    if (!view || !view->GetSceneObject().ActiveInHierarchy()) continue;
    // Rows are filtered before they are counted, since the count decides on the top-up. That batch
    // gets no callback, so it does not release the build task, and it still obeys the batch
    // interval.
    view->FilterRows();
    // The top-up is drawn from `currentRows`, so only the table of that list takes it.
    if (view->GetActiveRowsCount() <= kFewRows && batchTable_ == view) AddRowsToTable(view, nullptr);
    // Started on the always-alive host, so the delayed rebuild does not depend on this component
    // to run.
    engine::World::Current().AlwaysAliveHost().StartTask(TableView::RebuilLayoutDeley(view));
  }
}

void TableManager::HidelFilterCurrentTable() {
  for (const TableRows& list : allCurrentRows)
    for (const auto& row : list)
      if (row) row->isFiltered = false;
  for (const auto& handle : _tableViews) {
    TableView* view = handle.Get();
    if (!view) continue;
    // Marks are cleared for every list, but inactive views skip the filter pass and just rebuild
    // their layout.
    if (view->GetSceneObject().ActiveInHierarchy()) view->FilterRows();
    view->RebuidLayout();
  }
}

void TableManager::FilterInNewTable(const std::string& filter, int cellIndex) {
  // Collects matches in a separate list and leaves the rows' filter marks alone. Unlike
  // FilterCurrentTable, the comparison respects case.
  filterRows.clear();
  for (const TableRows& list : allCurrentRows)
    for (const auto& row : list)
      if (row && CellText(*row, cellIndex).find(filter) != std::string::npos) filterRows.push_back(row);
  ShowFilterInNewTable();
}

void TableManager::SetActiveTableViews(bool active) {
  for (const auto& handle : _tableViews)
    if (TableView* view = handle.Get()) view->GetSceneObject().SetActive(active);
}

void TableManager::InitSearchTableView(const std::string& title, const TableRows& rows) {
  // The search table is created once and filled again for later searches. It stays out of
  // `_tableViews`, so SetActiveTableViews does not hide it along with the ordinary tables.
  if (!searchTableView.Exists()) {
    if (!_tableViewTemplate.Exists()) return;
    engine::SceneObject* object = engine::SceneObject::Instantiate(_tableViewTemplate->GetSceneObject(), container.Get());
    object->SetName(title);
    searchTableView = object->GetComponent<TableView>();
  }
  searchTableView->Init(title, &rows);
}

void TableManager::ShowFilterInNewTable() {
  SetActiveTableViews(false);
  InitSearchTableView("Результат поиска", filterRows);
}

void TableManager::HideFilterInNewTable() {
  ResetFilterInNewTable();
  SetActiveTableViews(true);
  if (TableView* search = searchTableView.Get()) search->GetSceneObject().SetActive(false);
}

}  // namespace DuduverudIzeriv
