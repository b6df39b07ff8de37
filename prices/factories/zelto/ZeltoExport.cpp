/*
 * Prices the current piece with the active Zelto router and writes the resulting lines to the
 * spreadsheet. Export looks up its collaborators and router afresh on each call, since both may
 * have changed, and writes only when repricing succeeds.
 */
#include "prices/factories/zelto/ZeltoExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void ZeltoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ZeltoExport>();
  });
}

void ZeltoExport::InitPriceReader() {
  FindCollaborators();
  zeltoRouter = router_kit::ActiveRouterOf<ZeltoRouter>(exelManager.Get(), zeltoRouter.Get());
}

void ZeltoExport::Export() {
  InitPriceReader();
  ZeltoRouter* router = zeltoRouter.Get();
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
