// «Демо Nrx»'s pieces priced by its router's module rules from the packed envelope, with the parts
// a placed piece of the demo catalog gives (its name as the carcass, no facades chosen): the
// carcasses of the lower cabinet and the tall cabinet, the metal support; the company's price
// catalog names the Nrx estimate exporter, which the price manager makes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {
namespace {

namespace fs = std::filesystem;
using DuduverudIzeriv::PartsDictionary;
using DuduverudIzeriv::NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

std::string NrxPackText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The parts a placed piece of the demo catalog gives its router.
PartsDictionary PlacedPiece(const std::string& name) {
  return {{"Корпус", name}, {"Фасад", ""},           {"Цвет", ""},        {"Ориентация", ""},
          {"НазваниеКаталога", "Кухни Nrx"}, {"Размер", "600x820x560"}, {"Добавочные элементы", ""}};
}

TEST(NrxDemoPieces, ThePiecesArePricedByTheRoutersRulesAndTheExporterIsNamed) {
  testing_support::TempDir out;
  BuildOptions options;
  options.out = out.Path();
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(options, report, error, log)) << error;
  const fs::path root = out / kCompaniesFolder;

  PriceReaderNrxUpdater3::Register();
  // The Nrx factory's older generations have their own demo companies.
  DuduverudIzeriv::PriceReaderNrxUpdater2::Register();
  DuduverudIzeriv::PriceReaderNRX::Register();
  DuduverudIzeriv::PriceReaderNrx1::Register();
  DuduverudIzeriv::PriceReaderNrxUpdated::Register();
  DuduverudIzeriv::ExcelExportNRX2::Register();
  engine::World world;
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<DuduverudIzeriv::ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(NrxPackText(root / "Configs/PriceCatalogs.json")));
  engine::SceneObject* exporter = manager->GetExcelExporter("DemoNrx");
  ASSERT_NE(exporter, nullptr);
  EXPECT_NE(exporter->GetComponent<DuduverudIzeriv::ExcelExportNRX2>(), nullptr);

  PriceReaderNrxUpdater3* router = nullptr;
  for (const auto& c : manager->catalogs)
    if (c->name == kNrxCompanyName) router = c->exelRouters.at(0).router.Get()->GetComponent<PriceReaderNrxUpdater3>();
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(router->Read(NrxPackText(root / "Prices" / (std::string(kNrxRouter) + ".json"))));
  router->SetMarkup(10);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PlacedPiece("Шкаф нижний 600")), 5400 * 1.1f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PlacedPiece("Пенал 400")), 9800 * 1.1f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(PlacedPiece("МО 495")), 450 * 1.1f);
  EXPECT_EQ(router->exportModulesData.size(), 3u) << "one line per piece";
  EXPECT_FALSE(router->HasNotFoundModulePrice() && router->NotFoundModulePrice().NotEmpty());
  // The cards show the unmarked price a piece placed alone gets.
  router->SetMarkup(0);
  const nlohmann::json catalog =
      nlohmann::json::parse(NrxPackText(root / kResourcesFolder / "CatalogsJson" / "demo-nrx.json"));
  int cards = 0;
  for (const nlohmann::json& item : catalog["catalogs"][0]["subCatatlogs"][0]["furnitures"]) {
    if (item["type"] != 0) continue;
    ++cards;
    EXPECT_FLOAT_EQ(router->GetModulePrice(PlacedPiece(item["name"])), item["price"].get<float>()) << item["name"];
  }
  EXPECT_EQ(cards, 3);
  EXPECT_FALSE(errors.Has(engine::LogType::Error, "Nrx")) << "only the other companies' router types are unknown here";
}

}  // namespace
}  // namespace demo_factory
