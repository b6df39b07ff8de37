#pragma once
// TableView: one titled table — a column of rows made from row descriptions, texts by cell name
// or index, the filter flags, and a cell pool fed by rows scrolled out of view. Uses
// OnLateUpdate (the debounced visibility pass); delayed layout tasks run on the always-alive host.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/tables/TableCell.h"
#include "ui/toolkit/tables/TableRow.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class TableView : public engine::Component {
 public:
  engine::Handle<TableRow> _rowTemplate;
  engine::Handle<engine::Transform> _container;
  engine::Handle<engine::ui::Text> _title;
  std::vector<engine::Handle<TableRow>> _rows;
  engine::Handle<engine::ui::RectTransform> _viewportRect;
  double lastUpdate = 0;
  bool needUpdateRows = false;
  std::optional<std::vector<engine::Handle<TableCell>>> cellsPool;

  const std::vector<engine::Handle<TableRow>>& Rows() const { return _rows; }
  // `rows` may be null (an empty table).
  void Init(const std::string& title, const TableRows* rows);
  void AddNewRows(const TableRows& rows);
  TableRow* AddNewRow(const std::shared_ptr<TableRowDescription>& row);
  void NeedToUpdateRows();
  void UpdateRowsVisibility();
  void FilterRows();
  int GetActiveRowsCount() const;
  void UpdateCells(const std::string& cellName, const std::string& cellVaue);
  void UpdateCell(int rowIndex, int cellIndex, const std::string& cellVaue);
  std::vector<std::string> GetValuesInCells(const std::string& cellName) const;
  void RemoveRow(TableRow* row);
  void RebuidLayout();
  static engine::Task RebuilLayoutDeley(engine::Handle<TableView> view);
  TableCell* GetTableCellFromPool(TableCell* cellTemplate, engine::Transform* container);
  void Clear();

 protected:
  void OnLateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void RebuildNow();
};

}  // namespace DuduverudIzeriv
