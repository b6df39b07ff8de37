/*
 * Remembers one table as the export target and forwards both button clicks to it. The target is
 * kept as a component handle and cast back to the interface at each use, so a destroyed table
 * simply leaves no exporter.
 */
#include "prices/estimates/EstimateManager.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void EstimateManager::SetExporter(ITableExporter* exporter) {
  if (!exporter) {
    _exporter.Reset();
    return;
  }
  auto* component = dynamic_cast<engine::Component*>(exporter);
  if (!component) {
    engine::Log::Error("[EstimateManager] an exporter that is no component is not kept");
    return;
  }
  _exporter = component;
}

ITableExporter* EstimateManager::Exporter() const { return dynamic_cast<ITableExporter*>(_exporter.Get()); }

void EstimateManager::OnPdfExportClick() {
  if (ITableExporter* exporter = Exporter()) exporter->ExportToPdf();
}

void EstimateManager::OnExcelExportClick() {
  if (ITableExporter* exporter = Exporter()) exporter->ExportToExcel();
}

}  // namespace DuduverudIzeriv
