#pragma once
// TableManager: the table window. Makes a TableView per list of row descriptions, at once or in
// batches that grow as the user scrolls to the bottom, finds tables by title and filters rows.
// Uses the MonoSingleton creation step; the batch build tasks run on this component.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/tables/TableRowDescription.h"
#include "ui/toolkit/tables/TableView.h"

namespace DuduverudIzeriv {

class TableManager : public MonoSingleton<TableManager> {
 public:
  using OnAllRowsAdded = std::function<void(bool)>;

  engine::Handle<engine::SceneObject> buttons;
  engine::Handle<TableView> _tableViewTemplate;
  engine::Handle<engine::Transform> container;
  engine::Handle<engine::ui::Text> titleText;
  std::vector<engine::Handle<TableView>> _tableViews;
  engine::Handle<engine::ui::Scrollbar> scroll;
  // The scroll view the tables sit in: while the shown rows leave part of it empty (nothing to
  // scroll to the bottom of), the next batch comes without a scroll.
  engine::Handle<engine::ui::RectTransform> viewport;
  engine::Handle<TableView> searchTableView;
  TableRows temporaryList;
  std::optional<TableRows> currentRows;
  TableRows filterRows;
  std::vector<TableRows> allCurrentRows;
  int rowRestriction = 20;
  bool added = false;
  double scrollUpdateTime = 0;

  void InitTable(const std::string& tableTitle, const std::string& viewTitle, const TableRows& rows, bool isNeedButtons);
  void InitTable(const std::vector<std::string>& tableTitle, const std::string& viewTitle, const std::vector<TableRows>& rows,
                 bool isNeedButtons);
  void InitTableByLineDisplay(const std::string& tableTitle, const std::string& viewTitle, const TableRows& rows, int rowRestriction,
                              bool isNeedButtons);
  void InitTableByLineDisplay(const std::vector<std::string>& tableTitle, const std::string& viewTitle,
                              const std::vector<TableRows>& rows, int rowRestriction, bool isNeedButtons);
  TableView* CreateTableView(const std::string& tableTitle, engine::Transform* container, const TableRows& rows);
  void DestroyTableView(TableView* tableView);
  void AddRowsToTableView(TableView* tableView, const TableRows& rows);

  void UpdateAllCellInTable(const std::string& tableName, const std::string& cellName, const std::string& cellValue);
  void UpdateCellInTable(const std::string& tableName, int rowIndex, int cellIndex, const std::string& value);
  // Null when the table is missing.
  std::optional<std::vector<std::string>> GetValuesFromCellsInTable(const std::string& tableName, const std::string& cellName);

  void UpdateAllCellInCurrentRows(const std::string& tableName, const std::string& cellName, const std::string& cellValue);
  // Indexes outside the lists are ignored (the read gives "").
  void UpdateCellInCurrentRows(int rowIndex, int cellIndex, const std::string& cellValue);
  std::string GetCellValueInCurrentRows(int rowIndex, int cellIndex) const;
  int RowsCount() const { return currentRows ? static_cast<int>(currentRows->size()) : 0; }

  void FilterCurrentTable(const std::string& filter, int cellIndex);
  void HidelFilterCurrentTable();
  void FilterInNewTable(const std::string& filter, int cellIndex);
  void ShowFilterInNewTable();
  void HideFilterInNewTable();
  void ResetFilterInNewTable() { filterRows.clear(); }

  // Internal steps, public for the screens and tests that drive them.
  void Clear();
  void Show();
  TableView* InitTableView(const std::string& title, const TableRows& rows, engine::Transform* parent);
  void InitSearchTableView(const std::string& title, const TableRows& rows);
  void SetActiveTableViews(bool active);
  void UpdateScrollForTableView(TableView* tableView, OnAllRowsAdded onAllRowsAdded);
  void AddRowsToTable(TableView* tableView, OnAllRowsAdded onAllRowsAdded);
  // Rows of the batched list that are neither shown nor filtered out.
  bool HasRowsToAdd() const;
  void OnUpdate() override;

 private:
  // Whether a field of the window is being typed in.
  bool TypedInField() const;
  static engine::Task InitTableViewCoroutine(engine::Handle<TableManager> self, std::string tableTitle);
  static engine::Task InitTableViewsCoroutine(engine::Handle<TableManager> self, std::vector<std::string> tableTitle,
                                              std::vector<TableRows> rows);
  TableView* FindTable(const std::string& tableName);
  void SetTitleAndButtons(const std::string& viewTitle, bool isNeedButtons);
  // The table that batches go to and the completion of the build step waiting for it.
  engine::Handle<TableView> batchTable_;
  OnAllRowsAdded batchDone_;
  engine::TaskHandle batchTask_;
};

}  // namespace DuduverudIzeriv
