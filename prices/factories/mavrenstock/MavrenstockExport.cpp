/*
 * Registers the exporter with the price manager and, on export, looks up its collaborators and
 * router, reprices the scene and hands the router's recorded lines to the Excel writer.
 */
#include "prices/factories/mavrenstock/MavrenstockExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void MavrenstockExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<MavrenstockExport>();
  });
}

void MavrenstockExport::InitPriceReader() {
  FindCollaborators();
  mavrenstockRouter = router_kit::ActiveRouterOf<MavrenstockRouter>(exelManager.Get(), mavrenstockRouter.Get());
}

void MavrenstockExport::Export() {
  // Looked up anew on each export, so a change of the active router entry is followed.
  InitPriceReader();
  MavrenstockRouter* router = mavrenstockRouter.Get();
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
