// Brisko's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/brisko/BriskoExport.h"
#include "prices/factories/brisko/BriskoPRU3.h"

namespace DuduverudIzeriv {
namespace {

class BriskoExportTest : public ::testing::Test {
 protected:
  ~BriskoExportTest() override {
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  void ExpectTheAlert() {
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_EQ(dialogs->OpenDialogs().size(), 1u);
    const engine::ui::DialogAlert* alert = dialogs->OpenDialogs().front();
    EXPECT_EQ(alert->GetTitle(), "Цены не найдены");
    EXPECT_EQ(alert->GetBody(), "Сначала необходимо загрузить цены в программу.");
  }

  engine::World world;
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
