// Trellhaven's estimate exporter: without a router, and with a router whose lines the repricing
// leaves empty, it shows "Цены не найдены" with only its confirming button and sends nothing; the
// shop's export data is the router's own dictionary, repriced only when asked; an absent router
// gives no data and the log error "TrellhavenRouter2 null".

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/trellhaven/ExelExportTrellhaven.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/support/LogCapture.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

class TrellhavenExportTest : public exporter_test::ExporterTestWorld {
 protected:
  TrellhavenRouter2* RouterWithALine() {
    auto* router = engine::SceneObject::Create("TrellhavenДемо")->AddComponent<TrellhavenRouter2>();
    router->AddModuleData("Корпус ШН 600 белый", 1, 4300, "белый", "Кухня Сольвей", ExportModuleType::Carcass, 1, "",
                          "ТХ-5001");
    return router;
  }

  ExelExportTrellhaven* exporter =
      engine::SceneObject::Create("ExelExportTrellhaven")->AddComponent<ExelExportTrellhaven>();
};

TEST_F(TrellhavenExportTest, WithoutARouterTheAlertSaysToLoadPricesFirstAndThereIsNoData) {
  exporter->Export();
  ExpectTheAlert();
  testing_support::LogCapture log;
  EXPECT_EQ(exporter->GetExportData(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "TrellhavenRouter2 null"));
}

TEST_F(TrellhavenExportTest, TheRoutersLinesAreClearedBeforeTheSceneIsPricedAgain) {
  TrellhavenRouter2* router = RouterWithALine();
  exporter->trellhavenRouter2 = router;
  exporter->ExportPrice();  // no placed piece records a line again
  EXPECT_TRUE(router->ExportModulesData().empty());
  ExpectTheAlert();
}

TEST_F(TrellhavenExportTest, TheShopsDataIsTheRoutersDictionaryRepricedOnlyWhenAsked) {
  TrellhavenRouter2* router = RouterWithALine();
  ExportModulesMap* kept = exporter->GetExportData(router, false);
  ASSERT_EQ(kept, &router->ExportModulesData());
  EXPECT_EQ(kept->size(), 1u) << "the shop has repriced the scene itself";
  ExportModulesMap* repriced = exporter->GetExportData(router, true);
  ASSERT_EQ(repriced, &router->ExportModulesData());
  EXPECT_TRUE(repriced->empty()) << "cleared before repricing";
  testing_support::LogCapture log;
  EXPECT_EQ(exporter->GetExportData(nullptr, true), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "TrellhavenRouter2 null"));
  EXPECT_EQ(OpenAlerts(), 0u);
}

}  // namespace
}  // namespace DuduverudIzeriv
