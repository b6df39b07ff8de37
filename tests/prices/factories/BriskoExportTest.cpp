// Brisko's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/brisko/BriskoExport.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

class BriskoExportTest : public exporter_test::ExporterTestWorld {
 protected:
  BriskoExport* exporter = engine::SceneObject::Create("BriskoExport")->AddComponent<BriskoExport>();
};

TEST_F(BriskoExportTest, WithoutARouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  EXPECT_EQ(exporter->briskoPRU3.Get(), nullptr);
  ExpectTheAlert();
}

TEST_F(BriskoExportTest, TheRoutersLinesAreClearedBeforeTheRoomIsPricedAgain) {
  auto* router = engine::SceneObject::Create("BriskoДемо")->AddComponent<BriskoPRU3>();
  router->AddModuleData("шн 600", 1, 4000, "", "кухня альта", ExportModuleType::Other, 0, "", "");
  exporter->briskoPRU3 = router;
  exporter->Export();  // no placed piece records a line again
  EXPECT_TRUE(router->exportModulesData.empty());
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
