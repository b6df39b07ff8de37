// The Kwem estimate exporter: the order handed to the scene's Kwem shop with the lines of a fresh
// repricing (null without a router), the estimate sent without a shop, and the alert "Цены не
// найдены" when there is no router or no line.

#include <gtest/gtest.h>

#include <optional>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"

namespace DuduverudIzeriv {
namespace {

class RecordingShop : public IKwemOrderSink {
 public:
  void SendOrder(const ExportModulesMap* lines) override {
    ++orders;
    last = lines ? std::optional<ExportModulesMap>(*lines) : std::nullopt;
  }
  int orders = 0;
  std::optional<ExportModulesMap> last;
};

class KwemExporterTest : public ::testing::Test {
 protected:
  ~KwemExporterTest() override {
    Provider<IKwemOrderSink>::Set({});
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  void HandShop() {
    Provider<IKwemOrderSink>::Set([this]() -> IKwemOrderSink* { return &shop; });
  }
  std::size_t OpenAlerts() {
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    if (!dialogs) return 0;
    for (const engine::ui::DialogAlert* alert : dialogs->OpenDialogs()) {
      EXPECT_EQ(alert->GetTitle(), "Цены не найдены");
      EXPECT_EQ(alert->GetBody(), "Сначала необходимо загрузить цены в программу.");
    }
    return dialogs->OpenDialogs().size();
  }

  engine::World world;
  RecordingShop shop;
  KwemExporter* exporter = engine::SceneObject::Create("KwemExporter")->AddComponent<KwemExporter>();
};

TEST_F(KwemExporterTest, WithoutARouterTheShopGetsNullAndTheEstimateShowsTheAlert) {
  EXPECT_EQ(exporter->GetExportData(), nullptr);
  EXPECT_EQ(exporter->GetExportData(nullptr, true), nullptr);
  HandShop();
  exporter->Export();
  EXPECT_EQ(shop.orders, 1);
  EXPECT_FALSE(shop.last.has_value());
  EXPECT_EQ(OpenAlerts(), 0u);
  Provider<IKwemOrderSink>::Set({});
  exporter->Export();  // without a shop: the estimate, which has no router
  EXPECT_EQ(OpenAlerts(), 1u);
}

TEST_F(KwemExporterTest, TheLinesAreEmptiedBeforeTheSceneIsPricedAgain) {
  auto* router = engine::SceneObject::Create("KwemДемо")->AddComponent<KwemRouter>();
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 1, "", "A-1", "");
  // As they stand, without repricing.
  ASSERT_NE(exporter->GetExportData(router, false), nullptr);
  EXPECT_EQ(exporter->GetExportData(router, false)->size(), 1u);
  exporter->kwemRouter = router;
  HandShop();
  exporter->Export();  // no placed piece records a line again
  ASSERT_TRUE(shop.last.has_value());
  EXPECT_TRUE(shop.last->empty());
  router->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 1, "", "A-1", "");
  exporter->ExportPrice();
  EXPECT_TRUE(router->exportModulesData.empty());
  EXPECT_EQ(OpenAlerts(), 1u);
}

}  // namespace
}  // namespace DuduverudIzeriv
