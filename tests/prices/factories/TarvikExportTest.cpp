// Tarvik's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/tarvik/TarvikExport.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

class TarvikExportTest : public exporter_test::ExporterTestWorld {
 protected:
  TarvikExport* exporter = engine::SceneObject::Create("TarvikExport")->AddComponent<TarvikExport>();
};

TEST_F(TarvikExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  ExpectTheAlert();
}

TEST_F(TarvikExportTest, TheRoutersLinesAreClearedBeforeTheSceneIsPricedAgain) {
  auto* router = engine::SceneObject::Create("TarvikДемо")->AddComponent<TarvikRouter>();
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Carcass, 0, "", "");
  exporter->tarvikRouter = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
