#pragma once
// The estimate exports in the start scene: the export settings record, the two estimate clients,
// the Excel and PDF managers, and the export settings window (buyer, seller and common pages) on
// the canvas "ExportCanvas". The estimate window "EstimateCanvas/EstimateForm", when the scene has
// it, gets the buttons "PDF" and "Excel" (the short estimate) and "Настройки экспорта" (the window).
// The company estimate exporter types are registered with the price manager here
// ("QuenvaleEstimateExport", the default catalog's).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class EstimateExportConfigManager;

EstimateExportConfigManager& InstallEstimateExport(StartScene& scene);

}  // namespace DuduverudIzeriv
