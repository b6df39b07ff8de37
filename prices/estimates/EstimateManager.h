#pragma once
// EstimateManager: the export buttons of the estimate tables; they export the table last shown
// that can be exported (a component implementing ITableExporter). Main thread only.

#include "core/base/MonoSingleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "prices/estimates/ITableExporter.h"

namespace DuduverudIzeriv {

class EstimateManager : public MonoSingleton<EstimateManager> {
 public:
  // The exporter must be a component; another kind is refused (logged) and nothing changes.
  void SetExporter(ITableExporter* exporter);
  ITableExporter* Exporter() const;
  // Without an exporter both do nothing.
  void OnPdfExportClick();
  void OnExcelExportClick();

 private:
  engine::Handle<engine::Component> _exporter;
};

}  // namespace DuduverudIzeriv
