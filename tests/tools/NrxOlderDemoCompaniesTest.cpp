// The older Nrx generations in the demo content's companies root: «Демо Nrx 2», «Демо Nrx 1»,
// «Демо Nrx 1 (словарь)» and «Демо Nrx обновлённый», each with its own catalog over the Nrx demo
// items and a price catalog making its reader; the packed price text (the same on both roads)
// read in the form the reader takes, and the placed lower cabinet priced by that generation's
// rules from the builder's list (markup 10).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/MainConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {
namespace {

namespace fs = std::filesystem;
using namespace DuduverudIzeriv;

std::string OlderNrxText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(NrxOlderDemoCompanies, EachGenerationHasItsCompanyReaderAndPrice) {
  testing_support::TempDir out;
  BuildOptions options;
  options.out = out.Path();
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(options, report, error, log)) << error;
  const fs::path root = out / kCompaniesFolder;
  const fs::path res = root / kResourcesFolder;

  MainConfig main;
  main.ParsFromJson(OlderNrxText(res / "CatalogsJson/MainConfig.json"));

  NRXPriceReaderUpdate3::PriceReaderNrxUpdater3::Register();
  PriceReaderNrxUpdater2::Register();
  PriceReaderNRX::Register();
  PriceReaderNrx1::Register();
  PriceReaderNrxUpdated::Register();
  engine::World world;
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(OlderNrxText(root / "Configs/PriceCatalogs.json")));

  const PartsDictionary placed = {{"Корпус", "Шкаф нижний 600"}, {"Фасад", ""}, {"Цвет", ""},
                                  {"Ориентация", ""}, {"Размер", "600x820x560"}, {"Добавочные элементы", ""}};
  struct Case {
    const char* company;
    const char* router;
    float price;
  };
  for (const Case& c : std::vector<Case>{{kNrx2CompanyName, kNrx2Router, 5200 * 1.1f},
                                         {kNrx1CompanyName, kNrx1Router, 5000},
                                         {kNrx1DictCompanyName, kNrx1DictRouter, 4800 * 1.1f},
                                         {kNrxUpdatedCompanyName, kNrxUpdatedRouter, 5600 * 1.1f}}) {
    const LoadCatalog* catalog = nullptr;
    for (const auto& l : main.currentCatalogs.furnituresCatalogs)
      if (l.factory == c.company) catalog = &l;
    ASSERT_NE(catalog, nullptr) << c.company;
    EXPECT_TRUE(catalog->canBeSelected) << c.company;
    EXPECT_TRUE(fs::is_regular_file(res / "CatalogsJson" / catalog->path)) << c.company;

    const ExelCatalog* prices = nullptr;
    for (const auto& p : manager->catalogs)
      if (p->name == c.company) prices = p.get();
    ASSERT_NE(prices, nullptr) << c.company;
    ASSERT_EQ(prices->exelRouters.size(), 1u) << c.company;
    const auto& entry = prices->exelRouters[0];
    ASSERT_TRUE(entry.router.Exists()) << c.company;
    EXPECT_EQ(entry.router.Get()->GetName(), c.router);
    const std::string packed = OlderNrxText(root / entry.serverPath);
    EXPECT_EQ(packed, OlderNrxText(res / entry.serverPath)) << c.company;
    IExelReader* reader = entry.Reader();
    IFurnitureCalculator* calculator = entry.Calculator();
    ASSERT_TRUE(reader && calculator) << c.company;
    if (std::string(c.router) == kNrx1DictRouter) {
      // The dictionary reader takes no text; its envelope comes as the manager's cached list.
      EXPECT_FALSE(reader->Read(packed));
      reader->FillDictionary(ExelManager::GetJsonPriceData(packed));
    } else {
      ASSERT_TRUE(reader->Read(packed)) << c.company;
    }
    calculator->SetMarkup(10);
    EXPECT_FLOAT_EQ(calculator->GetModulePrice(placed), c.price) << c.company;
    EXPECT_FALSE(calculator->GetAllModulesPrice().empty()) << c.company;
  }
  EXPECT_FALSE(errors.Has(engine::LogType::Error, "Nrx")) << "only the other companies' router types are unknown here";
}

}  // namespace
}  // namespace demo_factory
