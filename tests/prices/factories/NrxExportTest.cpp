// The Nrx estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing; the shop's
// export data is the router's own dictionary, cleared before repricing; the earlier exporter does
// nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

class NrxExportTest : public exporter_test::ExporterTestWorld {
 protected:
  ExcelExportNRX2* exporter = engine::SceneObject::Create("ExcelExportNRX2")->AddComponent<ExcelExportNRX2>();
};

TEST_F(NrxExportTest, WithoutARouterTheAlertSaysToLoadPricesFirstAndThereIsNoData) {
  exporter->Export();
  ExpectTheAlert();
  EXPECT_EQ(exporter->GetExportData(), nullptr);
}

TEST_F(NrxExportTest, TheRoutersLinesAreClearedBeforeTheSceneIsPricedAgain) {
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  router->AddModuleData("шкаф", 1, 100, "", "", ExportModuleType::Carcass, 0, "", "");
  exporter->priceReaderNrxUpdater3 = router;
  exporter->ExportPrice();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

TEST_F(NrxExportTest, TheExportDataIsTheRoutersLiveDictionary) {
  auto* router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
  router->AddModuleData("шкаф", 1, 100, "", "", ExportModuleType::Carcass, 0, "", "");
  exporter->priceReaderNrxUpdater3 = router;
  ExportModulesMap* data = exporter->GetExportData();
  ASSERT_EQ(data, &router->ExportModulesData());
  EXPECT_TRUE(data->empty()) << "cleared before repricing";
  router->AddModuleData("фасад", 1, 50, "", "", ExportModuleType::Facade, 0, "", "");
  EXPECT_EQ(data->size(), 1u) << "the caller holds what the router records later";
  EXPECT_EQ(OpenAlerts(), 0u);
}

TEST_F(NrxExportTest, TheEarlierExporterDoesNothing) {
  auto* earlier = engine::SceneObject::Create("ExelExportNRX")->AddComponent<ExelExportNRX>();
  earlier->Export();
  earlier->LoadTemplateExportFileFromServer();
  EXPECT_EQ(OpenAlerts(), 0u);
}

}  // namespace
}  // namespace DuduverudIzeriv
