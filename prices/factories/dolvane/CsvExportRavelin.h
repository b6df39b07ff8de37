#pragma once
// CsvExportRavelin: the estimate exporter of the firm Ravelin. The firm takes no estimate file:
// exporting the estimate of its catalog produces nothing.

#include "engine/scene/Component.h"
#include "prices/model/IExelExporter.h"

namespace DuduverudIzeriv {

class CsvExportRavelin : public engine::Component, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "CsvExportRavelin";
  // Registers the exporter type with the price manager.
  static void Register();

  void Export() override {}
  void LoadTemplateExportFileFromServer() override {}
  bool ProducesExport() const override { return false; }
};

}  // namespace DuduverudIzeriv
