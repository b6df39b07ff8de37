// «Демо Nrx» in the demo content's companies root: its selectable catalog, its price catalog
// making the Nrx router with its settings, and its packed envelope (the same text on both roads)
// holding every section, read whole by the router and written back member for member.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/MainConfig.h"
#include "engine/core/Json.h"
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
using DuduverudIzeriv::NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

// Reads in binary mode so that line endings stay as stored and two packed files can be compared
// byte for byte. A file that cannot be opened gives an empty string and no error here, so the
// callers' own checks have to catch it.
std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds the whole pack into a temporary folder, then follows the catalog entry to the router and
// the router to its envelope. ASSERT is used where a later step dereferences or indexes the
// result, EXPECT where the test can go on.
TEST(NrxDemoCompany, TheCompaniesRootOffersDemoNrxWithItsRouterAndItsEnvelope) {
  testing_support::TempDir out;
  BuildOptions options;
  options.out = out.Path();
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(options, report, error, log)) << error;
  const fs::path root = out / kCompaniesFolder;
  const fs::path res = root / kResourcesFolder;

  DuduverudIzeriv::MainConfig main;
  main.ParsFromJson(Text(res / "CatalogsJson/MainConfig.json"));
  // Points into main's own list, so main has to stay alive and unchanged while nrx is used.
  const DuduverudIzeriv::LoadCatalog* nrx = nullptr;
  for (const auto& catalog : main.currentCatalogs.furnituresCatalogs)
    if (catalog.factory == kNrxCompanyName) nrx = &catalog;
  ASSERT_NE(nrx, nullptr);
  EXPECT_TRUE(nrx->canBeSelected);
  EXPECT_EQ(nrx->name, "DemoNrx");
  EXPECT_TRUE(fs::is_regular_file(res / "CatalogsJson" / nrx->path));

  // Registration comes before the price catalogs are loaded, because loading makes the routers by
  // their type. An unregistered Nrx type would leave an error that the log check below looks for.
  PriceReaderNrxUpdater3::Register();
  // The Nrx factory's older generations have their own demo companies.
  DuduverudIzeriv::PriceReaderNrxUpdater2::Register();
  DuduverudIzeriv::PriceReaderNRX::Register();
  DuduverudIzeriv::PriceReaderNrx1::Register();
  DuduverudIzeriv::PriceReaderNrxUpdated::Register();
  DuduverudIzeriv::ExcelExportNRX2::Register();
  engine::World world;
  // Starts capturing before the load, so that errors logged while the routers are made are seen.
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<DuduverudIzeriv::ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(Text(root / "Configs/PriceCatalogs.json")));
  const DuduverudIzeriv::ExelCatalog* catalog = nullptr;
  for (const auto& c : manager->catalogs)
    if (c->name == kNrxCompanyName) catalog = c.get();
  ASSERT_NE(catalog, nullptr);
  ASSERT_EQ(catalog->exelRouters.size(), 1u);
  const auto& entry = catalog->exelRouters[0];
  ASSERT_TRUE(entry.router.Exists());
  EXPECT_EQ(entry.router.Get()->GetName(), kNrxRouter);
  auto* router = entry.router.Get()->GetComponent<PriceReaderNrxUpdater3>();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->moduleSystemsStandard, std::vector<std::string>{"арна"}) << "the settings are taken";
  // (The other companies' router types are not registered here: only Nrx's own errors count.)
  EXPECT_FALSE(errors.Has(engine::LogType::Error, "Nrx"));

  // The same relative serverPath is resolved under the companies root and under its resources
  // folder, and both copies must match exactly.
  const std::string packed = Text(root / entry.serverPath);
  EXPECT_EQ(packed, Text(res / entry.serverPath));
  ASSERT_TRUE(router->Read(packed));
  EXPECT_TRUE(router->HavePrices());
  const nlohmann::ordered_json given = engine::JsonParseOrdered(packed);
  for (const char* section : {"penalParsing", "tableTopParsing", "cornicesParsing", "fiskaParsing",
                              "fiskaNrx1620Parsing", "metalPropParsing", "socleParsing", "kavi20Parsing",
                              "complexParsing", "prices"}) {
    // This has to stop the test when a section is missing, since given is const and indexing a
    // const JSON object by an absent key is undefined.
    ASSERT_TRUE(given.contains(section)) << section;
    EXPECT_FALSE(given[section].is_null()) << "every section holds rows: " << section;
  }
  std::string name;
  // Ordered JSON objects compare as sequences, so the members must come back in the same order as
  // well as with the same values. ToJson also fills name, which is why name is checked only
  // afterwards.
  EXPECT_EQ(engine::JsonParseOrdered(router->ToJson(name)), given) << "written back member for member";
  EXPECT_EQ(name, kNrxRouter);
  EXPECT_EQ(router->GetModulePriceByName("Арна ШН 600"), 4200);
  // Goes through two lookups: the table top titled 26 first, then its price for a size of about
  // 2500, which is 6400.
  EXPECT_EQ(router->tableTopParsing->FindTableTopByTitleSize(26)->GetPriceByApproximateSize(2500), 6400);
  EXPECT_NE(router->complexParsing->FindExtendedModule("crevan", "шкаф 2д"), nullptr);
}

}  // namespace
}  // namespace demo_factory
