#include "prices/factories/gravo/GravoExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void GravoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<GravoExport>();
  });
}

void GravoExport::InitPriceReader() {
  FindCollaborators();
  gravoRouter = router_kit::ActiveRouterOf<GravoRouter>(exelManager.Get(), gravoRouter.Get());
}

void GravoExport::Export() {
  InitPriceReader();
  GravoRouter* router = gravoRouter.Get();
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get()))
    WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
