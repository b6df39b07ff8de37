/*
 * Registers the exporter type with ExelManager and, on each export, looks the router up again, has
 * the scene repriced into its lines and sends them.
 */
#include "prices/factories/tarvik/TarvikExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void TarvikExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TarvikExport>();
  });
}

void TarvikExport::InitPriceReader() {
  FindCollaborators();
  tarvikRouter = router_kit::ActiveRouterOf<TarvikRouter>(exelManager.Get(), tarvikRouter.Get());
}

void TarvikExport::Export() {
  InitPriceReader();
  TarvikRouter* router = tarvikRouter.Get();
  // `router` may be null here; it is dereferenced only after the call has returned true.
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
