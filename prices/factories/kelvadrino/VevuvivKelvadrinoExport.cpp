/*
 * Reprices the scene through the active router and writes the collected lines to the workbook.
 */
#include "prices/factories/kelvadrino/VevuvivKelvadrinoExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void VevuvivKelvadrinoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VevuvivKelvadrinoExport>();
  });
}

void VevuvivKelvadrinoExport::InitPriceReader() {
  FindCollaborators();
  // The handle is overwritten on each export, so a router resolved earlier is not simply reused.
  vevuvivKelvadrinoRouter =
      router_kit::ActiveRouterOf<VevuvivKelvadrinoRouter>(exelManager.Get(), vevuvivKelvadrinoRouter.Get());
}

void VevuvivKelvadrinoExport::Export() {
  InitPriceReader();
  VevuvivKelvadrinoRouter* router = vevuvivKelvadrinoRouter.Get();
  // The router may be null here; it is dereferenced only after a true result.
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get(), kNoRouterTitle))
    WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
