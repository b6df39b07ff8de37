// Gravo's estimate exporter: without a router, and with a router whose lines the repricing leaves
// empty, it shows "Цены не найдены" with only its confirming button and sends nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/gravo/GravoExport.h"
#include "prices/factories/gravo/GravoRouter.h"

namespace DuduverudIzeriv {
namespace {

class GravoExportTest : public ::testing::Test {
 protected:
  ~GravoExportTest() override {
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
