#pragma once
// TableRow: one row of a table view, a TableCell per cell description; it grows to its tallest
// cell text at once and again after the layout has run. Its delayed task runs on the
// always-alive host.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/tables/TableCell.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

class TableView;

class TableRow : public engine::Component {
 public:
  using Cells = std::shared_ptr<std::vector<TableCellDescription>>;

  engine::Handle<TableCell> _cellTemplate;
  engine::Handle<engine::Transform> _container;
  std::vector<engine::Handle<TableCell>> _cells;
  Cells cellsDescriptions;  // shared with the row's description, so rebuilt cells show its texts
  engine::Handle<engine::ui::RectTransform> RectTrs;
  std::shared_ptr<DuduverudIzeriv::TableRowDescription> TableRowDescription;
  bool IsActive = false;
  engine::Handle<TableView> ParentTableView;

  TableRow* Init(const Cells& cells, TableView* tableView);
  void SetActiveInnerCells(bool active);
  void UpdateRowCell(const std::string& cellName, const std::string& cellValue);
  void UpdateCell(int index, const std::string& value);
  std::string GetValueInCell(const std::string& cellName) const;
  TableCell* GetCell(const std::string& cellName) const;
  void RemoveCell(TableCell* tableCell);
  void CalculateRowHeihght();
  static engine::Task CalculateRowHeihghtCoroutine(engine::Handle<TableRow> row);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void GrowTo(float height);
};

}  // namespace DuduverudIzeriv
