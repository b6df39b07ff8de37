// Tarvik's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/tarvik/TarvikExport.h"
#include "prices/factories/tarvik/TarvikRouter.h"

namespace DuduverudIzeriv {
namespace {

class TarvikExportTest : public ::testing::Test {
 protected:
  ~TarvikExportTest() override {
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
