/*
 * Hands the Kwem router's priced lines on as a shop order, as an estimate or as log text. Each
 * export first looks up the router and the shop, then empties the router's lines and has the
 * editor price the scene, which records them anew, and only then reads them. The lines stay in the
 * router; callers get a pointer to its map.
 */
#include "prices/factories/kwem/KwemExporter.h"

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

void KwemExporter::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<KwemExporter>();
  });
}

void KwemExporter::InitPriceReader() {
  FindCollaborators();
  kwemRouter = router_kit::ActiveRouterOf<KwemRouter>(exelManager.Get(), kwemRouter.Get());
  kwemShop_ = Provider<IKwemOrderSink>::Get();
}

// Clearing comes first so that lines of an earlier pricing do not mix with the new ones. Without
// an editor nothing is priced here and the map stays empty.
void KwemExporter::Reprice(KwemRouter& router) {
  router.ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
}

const ExportModulesMap* KwemExporter::GetExportData() {
  InitPriceReader();
  KwemRouter* router = kwemRouter.Get();
  if (!router) return nullptr;
  Reprice(*router);
  return &router->ExportModulesData();
}

const ExportModulesMap* KwemExporter::GetExportData(KwemRouter* router, bool updatePrice) {
  if (!router) return nullptr;
  if (updatePrice) {
    // Only the collaborators are looked up, since the caller chose the router; kwemRouter is left
    // as it is.
    FindCollaborators();
    Reprice(*router);
  }
  return &router->ExportModulesData();
}

void KwemExporter::Export() {
  InitPriceReader();
  if (!kwemShop_) {
    ExportPrice();
    return;
  }
  kwemShop_->SendOrder(GetExportData());
}

void KwemExporter::ExportPrice() {
  InitPriceReader();
  KwemRouter* router = kwemRouter.Get();
  if (!router) {
    router_kit::ShowNoPricesAlert();
    return;
  }
  Reprice(*router);
  WriteDataToExcel(router->ExportModulesData());
}

void KwemExporter::TestExportPrice() {
  InitPriceReader();
  KwemRouter* router = kwemRouter.Get();
  if (!router) {
    engine::Log::Error("[KwemExporter] no Kwem router is bound to the price catalog");
    return;
  }
  Reprice(*router);
  for (const auto& [key, line] : router->ExportModulesData())
    engine::Log::Info(line.vendorCode + " " + line.name + " " + std::to_string(line.amount) + " " +
                      router_kit::DefaultFloatText(line.price));
}

}  // namespace DuduverudIzeriv
