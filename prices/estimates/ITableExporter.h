#pragma once
// ITableExporter: an estimate table that the estimate window's export buttons can export.

namespace DuduverudIzeriv {

class ITableExporter {
 public:
  virtual ~ITableExporter() = default;
  virtual void ExportToPdf() = 0;
  virtual void ExportToExcel() = 0;
};

}  // namespace DuduverudIzeriv
