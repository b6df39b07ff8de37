// Tlaxo's estimate exporter: the lines of the two routers joined into a new map, both routers'
// lines cleared before the room is priced again, and the alert when there is nothing to send.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "prices/factories/tlaxo/TlaxoExport.h"
#include "tests/prices/factories/ExporterTestWorld.h"

namespace DuduverudIzeriv {
namespace {

// Members are initialised in the order written, so the second router's scene object has to stand
// before the component added to it. The exporter is not told of either router here; a test
// connects those it needs.
class TlaxoExportTest : public exporter_test::ExporterTestWorld {
 protected:
  TlaxoExport* exporter = engine::SceneObject::Create("TlaxoExport")->AddComponent<TlaxoExport>();
  TlaxoRouter* tlaxo = engine::SceneObject::Create("TlaxoДемо")->AddComponent<TlaxoRouter>();
  engine::SceneObject* tarvikObject = engine::SceneObject::Create("TarvikДемо");
  TarvikRouter* tarvik = tarvikObject->AddComponent<TarvikRouter>();
};

TEST_F(TlaxoExportTest, WithoutEitherRouterTheAlertSaysToLoadPricesFirst) {
  exporter->Export();
  ExpectTheAlert();
}

TEST_F(TlaxoExportTest, TheJoinIsANewMapWhereAKeyOfBothRoutersAddsUp) {
  // The two "Шкаф" lines differ between the routers in the case of name and colour alone, which
  // must still give one key.
  tlaxo->AddModuleData("Шкаф", 1, 100, "белый", "", ExportModuleType::Other, 0, "", "");
  tlaxo->AddModuleData("Полка", 2, 40, "", "", ExportModuleType::Other, 0, "", "");
  tarvik->AddModuleData("шкаф", 1, 150, "Белый", "", ExportModuleType::Other, 0, "", "");
  tarvik->AddModuleData("Тумба", 1, 70, "", "", ExportModuleType::Other, 0, "", "");
  const ExportModulesMap joined = TlaxoExport::Join(&tlaxo->exportModulesData, &tarvik->exportModulesData);
  std::vector<std::string> names;
  for (const auto& [key, line] : joined) names.push_back(line.name);
  // The first router's lines come first and keep their spelling. A shared key stays at its place
  // and the second router's new lines follow.
  EXPECT_EQ(names, (std::vector<std::string>{"Шкаф", "Полка", "Тумба"}));
  // Amounts and prices are both summed: 1 + 1 pieces and 100 + 150. The price of a line is thus a
  // total, not the price of one piece.
  EXPECT_EQ(joined.Entry(0).second.amount, 2);
  EXPECT_EQ(joined.Entry(0).second.price, 250);
  // Neither router's own lines are changed.
  EXPECT_EQ(tlaxo->exportModulesData.size(), 2u);
  EXPECT_EQ(tlaxo->exportModulesData.Entry(0).second.price, 100);
  EXPECT_EQ(tarvik->exportModulesData.size(), 2u);
  // A null map stands for a router that is not there and adds nothing, so one router or none can
  // be joined too.
  EXPECT_EQ(TlaxoExport::Join(nullptr, &tarvik->exportModulesData).size(), 2u);
  EXPECT_TRUE(TlaxoExport::Join(nullptr, nullptr).empty());
}

TEST_F(TlaxoExportTest, BothRoutersLinesAreClearedBeforeTheRoomIsPricedAgain) {
  tlaxo->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 0, "", "");
  tarvik->AddModuleData("Тумба", 1, 70, "", "", ExportModuleType::Other, 0, "", "");
  // The exporter holds the first router as a component but the second as a scene object, from
  // which it has to get the router itself.
  exporter->tlaxoRouter = tlaxo;
  exporter->secondRouter = tarvikObject;
  exporter->Export();  // no placed piece records a line again
  // Old lines left in place would be sent along with the newly priced ones. With no furniture in
  // the world both maps stay empty, and the export ends in the alert.
  EXPECT_TRUE(tlaxo->exportModulesData.empty());
  EXPECT_TRUE(tarvik->exportModulesData.empty());
  ExpectTheAlert();
}

TEST_F(TlaxoExportTest, TheSecondRouterAloneIsEnoughToExport) {
  tarvik->AddModuleData("Тумба", 1, 70, "", "", ExportModuleType::Other, 0, "", "");
  tlaxo->AddModuleData("Шкаф", 1, 100, "", "", ExportModuleType::Other, 0, "", "");
  // Just the second router is connected, so the first one's line must outlive the export although
  // that router is present in the world.
  exporter->secondRouter = tarvikObject;
  exporter->Export();
  EXPECT_TRUE(tarvik->exportModulesData.empty());
  EXPECT_EQ(tlaxo->exportModulesData.size(), 1u);  // not the catalog's router: untouched
  ExpectTheAlert();
}

}  // namespace
}  // namespace DuduverudIzeriv
