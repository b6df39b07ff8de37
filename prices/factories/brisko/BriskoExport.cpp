/*
 * Each export looks up its collaborators and the active router afresh, so a change of catalog
 * between two exports takes effect. The router's lines are sent only when the shared repricing
 * step answers true.
 */
#include "prices/factories/brisko/BriskoExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void BriskoExport::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<BriskoExport>();
  });
}

void BriskoExport::InitPriceReader() {
  FindCollaborators();
  // The handle's present router is passed in too, and the answer replaces it.
  briskoPRU3 = router_kit::ActiveRouterOf<BriskoPRU3>(exelManager.Get(), briskoPRU3.Get());
}

void BriskoExport::Export() {
  InitPriceReader();
  BriskoPRU3* router = briskoPRU3.Get();
  if (router_kit::RepriceIntoExportLines(router, roomTestGUI.Get())) WriteDataToExcel(router->ExportModulesData());
}

}  // namespace DuduverudIzeriv
