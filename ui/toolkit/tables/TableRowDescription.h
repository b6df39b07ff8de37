#pragma once
// TableRowDescription: one table row as its cells in column order, with the state the table
// writes; TableRows is a table (a list of shared row descriptions).
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/toolkit/tables/TableCellDescription.h"

namespace DuduverudIzeriv {

class TableRow;

struct TableRowDescription {
  std::vector<TableCellDescription> tableCellDescriptions;
  bool isVisible = false;     // a row object has been made for it
  bool isMustVisible = false;  // taken into a batch
  bool isFiltered = false;    // hidden by the in-place filter
  // Set once a row is made; stays set (IsNull false) after the row is gone.
  engine::Handle<TableRow> weakReference;
};

using TableRows = std::vector<std::shared_ptr<TableRowDescription>>;

}  // namespace DuduverudIzeriv
