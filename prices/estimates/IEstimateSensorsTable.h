#pragma once
// IEstimateSensorsTable: the smart-home equipment tab of the estimate window, which the
// smart-home planner hands through Provider<IEstimateSensorsTable>; without it the tab stays empty.

namespace DuduverudIzeriv {

class IEstimateSensorsTable {
 public:
  virtual ~IEstimateSensorsTable() = default;
  // Fills and shows the equipment table.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace DuduverudIzeriv
