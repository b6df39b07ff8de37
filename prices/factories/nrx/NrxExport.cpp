#include "prices/factories/nrx/NrxExport.h"

#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterExport.h"

namespace DuduverudIzeriv {

using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

void ExcelExportNRX2::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ExcelExportNRX2>();
  });
}

void ExelExportNRX::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ExelExportNRX>();
  });
}

void ExcelExportNRX2::InitPriceReader() {
  FindCollaborators();
  priceReaderNrxUpdater3 =
      router_kit::ActiveRouterOf<PriceReaderNrxUpdater3>(exelManager.Get(), priceReaderNrxUpdater3.Get());
}

PriceReaderNrxUpdater3* ExcelExportNRX2::Reprice() {
  InitPriceReader();
  PriceReaderNrxUpdater3* router = priceReaderNrxUpdater3.Get();
  if (!router) return nullptr;
  router->ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
  return router;
}

void ExcelExportNRX2::ExportPrice() {
  PriceReaderNrxUpdater3* router = Reprice();
  if (!router) {
    router_kit::ShowNoPricesAlert();
    return;
  }
  WriteDataToExcel(router->ExportModulesData());
}

ExportModulesMap* ExcelExportNRX2::GetExportData() {
  PriceReaderNrxUpdater3* router = Reprice();
  return router ? &router->ExportModulesData() : nullptr;
}

void ExcelExportNRX2::TestExportPrice() {
  PriceReaderNrxUpdater3* router = Reprice();
  if (!router) return;
  for (auto& [key, line] : router->ExportModulesData()) engine::Log::Info(line.ToString());
}

void ExcelExportNRX2::TestExportPriceToJson() {
  PriceReaderNrxUpdater3* router = Reprice();
  if (!router) return;
  engine::Log::Info(ConvertPricesToJson(OrderedExportLines(router->ExportModulesData())));
}

void ExcelExportNRX2::TestSendExportPriceJsonToServer() {
  PriceReaderNrxUpdater3* router = Reprice();
  if (!router) return;
  StartTask(SendEstimateToServer(ConvertPricesToJson(OrderedExportLines(router->ExportModulesData()))));
}

}  // namespace DuduverudIzeriv
