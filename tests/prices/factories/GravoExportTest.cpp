// Gravo's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/gravo/GravoExport.h"
#include "prices/factories/gravo/GravoRouter.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

class GravoExportTest : public exporter_test::ExporterTestWorld {
 protected:
  GravoExport* exporter = engine::SceneObject::Create("GravoExport")->AddComponent<GravoExport>();
};

TEST_F(GravoExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  ExpectTheAlert();
}

TEST_F(GravoExportTest, TheRoutersLinesAreClearedBeforeTheSceneIsPricedAgain) {
  auto* router = engine::SceneObject::Create("GravoДемо")->AddComponent<GravoRouter>();
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Carcass, 0, "", "");
  exporter->gravoRouter = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
