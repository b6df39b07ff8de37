#pragma once
// IExelExporter: a factory's estimate exporter, carried by the object a price catalog names as
// its `exelExport`.

namespace DuduverudIzeriv {

class IExelExporter {
 public:
  virtual ~IExelExporter() = default;
  virtual void Export() = 0;
  virtual void LoadTemplateExportFileFromServer() = 0;
  // Whether `Export` produces anything: an exporter of a firm that takes no estimate file says no,
  // so no «Выгрузка сметы» is offered for its catalog alone (a button that would do nothing).
  virtual bool ProducesExport() const { return true; }
};

}  // namespace DuduverudIzeriv
