/*
 * Produces the export lines of the Trellhaven router and hands them to a spreadsheet, a caller,
 * the log or a server. Each path first finds the active router and then has the editor price the
 * modules again, unless the caller of GetExportData asks for the lines as they stand.
 */
#include "prices/factories/trellhaven/ExelExportTrellhaven.h"

#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void ExelExportTrellhaven::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ExelExportTrellhaven>();
  });
}

void ExelExportTrellhaven::InitPriceReader() {
  FindCollaborators();
  trellhavenRouter2 = router_kit::ActiveRouterOf<TrellhavenRouter2>(exelManager.Get(), trellhavenRouter2.Get());
}

void ExelExportTrellhaven::Reprice(TrellhavenRouter2& router) {
  // The old lines are dropped before the editor prices again, so none of them carries over into
  // the new export.
  router.ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
}

void ExelExportTrellhaven::ExportPrice() {
  InitPriceReader();
  TrellhavenRouter2* router = trellhavenRouter2.Get();
  // The router may be null here; it is dereferenced only once the helper has returned true.
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get())) WriteDataToExcel(router->ExportModulesData());
}

ExportModulesMap* ExelExportTrellhaven::GetExportData() {
  InitPriceReader();
  return GetExportData(trellhavenRouter2.Get(), true);
}

ExportModulesMap* ExelExportTrellhaven::GetExportData(TrellhavenRouter2* router, bool updatePrice) {
  if (!router) {
    engine::Log::Error("TrellhavenRouter2 null");
    return nullptr;
  }
  if (updatePrice) {
    // This overload can be called without InitPriceReader, so it finds the editor itself before
    // Reprice uses it.
    FindCollaborators();
    Reprice(*router);
  }
  // The map still belongs to the router, and the next Reprice clears it.
  return &router->ExportModulesData();
}

void ExelExportTrellhaven::TestExportPrice() {
  InitPriceReader();
  TrellhavenRouter2* router = trellhavenRouter2.Get();
  if (!router) return;
  Reprice(*router);
  for (auto& [key, line] : router->ExportModulesData()) engine::Log::Info(key + ": " + line.ToString());
}

void ExelExportTrellhaven::TestSendExportPriceJsonToServer() {
  InitPriceReader();
  TrellhavenRouter2* router = trellhavenRouter2.Get();
  if (!router) return;
  Reprice(*router);
  StartTask(SendEstimateToServer(ConvertPricesToJson(OrderedExportLines(router->ExportModulesData()))));
}

}  // namespace DuduverudIzeriv
