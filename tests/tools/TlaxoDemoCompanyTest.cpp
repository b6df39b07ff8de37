// «Демо Tlaxo»'s price list: read by the Tlaxo router, every demo piece of its small-furniture
// catalog priced from the parts a plain piece gets (its name, its carcass colour or none, the
// catalog's name), nothing reported missing; the companies root names its price catalog, the
// Tlaxo router first and the Tarvik router second, and Tlaxo's exporter. «Демо Tlaxo 1» and
// «Демо Tlaxo 2» get the two older readers, which take their demo list as a cache text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "prices/factories/tlaxo/TlaxoExport.h"
#include "prices/factories/tlaxo/TlaxoPriceReaders.h"
#include "prices/factories/tlaxo/TlaxoRouter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;

// One router prices all six cases in turn, so what it records adds up over the loop. Each case is
// checked twice: for its price, and for an empty list of parts not found, since a total could
// match while a part is still reported missing.
TEST(TlaxoDemoCompanyTest, EveryDemoPieceIsPricedFromTheCompanysList) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kTlaxoRouter)->AddComponent<TlaxoRouter>();
  ASSERT_TRUE(router->Read(demo_factory::TlaxoDemoPriceList()));
  struct Case {
    const char* piece;
    const char* colour;
    float price;
  } cases[] = {{"Тумба ТВ Метро", "", 8490},  {"Тумба ТВ Метро", "Дуб", 8990},
               {"Комод Бьянка", "Белый", 12490}, {"Комод Бьянка", "Дуб", 12990},
               {"Стеллаж Сити", "Белый", 6350}, {"Стеллаж Сити", "Дуб", 6750}};
  for (const Case& c : cases) {
    PartsDictionary parts{{"Корпус", c.piece}, {"Цвет", c.colour}, {"НазваниеКаталога", "Малые формы Tlaxo"},
                          {"НазваниеПодкаталога", "Тумбы и комоды Tlaxo"}};
    // The key is left out, not set to an empty text, when the case has no colour. So the first
    // case asks with an empty "Цвет" alone and expects 8490, while the same piece in "Дуб" carries
    // both keys and expects 8990.
    if (*c.colour) parts["Корпус цвет"] = c.colour;
    EXPECT_FLOAT_EQ(router->GetModulePrice(parts), c.price) << c.piece << " " << c.colour;
    EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty()) << c.piece;
  }
  // Nothing clears the records between cases, so this counts the whole loop: six piece and colour
  // pairs, six entries. A case added above changes the number.
  EXPECT_EQ(router->exportModulesData.size(), 6u);
}

// Reads in binary so that line ends and UTF-8 bytes arrive as stored. A file that can't be opened
// gives an empty string and no error, so a wrong path shows up only in the checks on the text.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TlaxoDemoCompanyTest, ThePriceCatalogNamesBothRoutersAndTheExporter) {
  testing_support::TempDir out;
  demo_factory::BuildOptions options;
  options.out = out.Path();
  demo_factory::BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(demo_factory::BuildPack(options, report, error, log)) << error;
  const std::filesystem::path root = out.Path() / demo_factory::kCompaniesFolder;

  // The component types are registered before the catalogs load, because the checks below expect
  // the loaded entries to hold routers of these types.
  TlaxoRouter::Register();
  TlaxoExport::Register();
  TarvikRouter::Register();
  engine::World world;
  // Capturing starts before the load, so an error logged during it that mentions the router is
  // seen by the check after it.
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(FileText(root / "Configs/PriceCatalogs.json")));
  EXPECT_FALSE(errors.Has(engine::LogType::Error, demo_factory::kTlaxoRouter));
  // Borrowed from the manager's list, which keeps ownership. It stays null when no company has the
  // name, and the assertion after the loop stops the test before it is used.
  const ExelCatalog* catalog = nullptr;
  for (const auto& c : manager->catalogs)
    if (c->name == demo_factory::kTlaxoCompanyName) catalog = c.get();
  ASSERT_NE(catalog, nullptr);
  EXPECT_NE(manager->GetExcelExporter("DemoTlaxo"), nullptr);
  ASSERT_EQ(catalog->exelRouters.size(), 2u);
  ASSERT_TRUE(catalog->exelRouters[0].router.Exists());
  ASSERT_TRUE(catalog->exelRouters[1].router.Exists());
  TlaxoRouter* tlaxo = catalog->exelRouters[0].router.Get()->GetComponent<TlaxoRouter>();
  ASSERT_NE(tlaxo, nullptr);
  EXPECT_NE(catalog->exelRouters[1].router.Get()->GetComponent<TarvikRouter>(), nullptr);
  // Only the order of the two priorities matters here, not their values.
  EXPECT_LT(catalog->exelRouters[0].priority, catalog->exelRouters[1].priority);
  EXPECT_TRUE(tlaxo->Read(FileText(root / catalog->exelRouters[0].serverPath)));
  EXPECT_EQ(tlaxo->parser.complexModules.size(), 6u);
}

TEST(TlaxoDemoCompanyTest, TheOlderReadersCompaniesTakeTheirListAsACache) {
  testing_support::TempDir out;
  demo_factory::BuildOptions options;
  options.out = out.Path();
  demo_factory::BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(demo_factory::BuildPack(options, report, error, log)) << error;
  const std::filesystem::path root = out.Path() / demo_factory::kCompaniesFolder;

  TlaxoPriceReaderUpdater::Register();
  TlaxoPriceReaderUpdater2::Register();
  engine::World world;
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(FileText(root / "Configs/PriceCatalogs.json")));
  EXPECT_FALSE(errors.Has(engine::LogType::Error, "TlaxoReaderDemo"));
  // Gives null both for an unknown company and for one that doesn't have exactly one router. The
  // pointer leads into the manager's catalogs, so it holds only while they stay unchanged.
  const auto entryOf = [&](const char* company) -> const ExelCatalog::ExelRouter* {
    for (const auto& c : manager->catalogs)
      if (c->name == company && c->exelRouters.size() == 1) return &c->exelRouters[0];
    return nullptr;
  };
  const ExelCatalog::ExelRouter* one = entryOf(demo_factory::kTlaxo1CompanyName);
  const ExelCatalog::ExelRouter* two = entryOf(demo_factory::kTlaxo2CompanyName);
  // The order within the condition matters: both pointers are tested before either is followed.
  ASSERT_TRUE(one && two && one->router.Exists() && two->router.Exists());
  auto* first = one->router.Get()->GetComponent<TlaxoPriceReaderUpdater>();
  auto* second = two->router.Get()->GetComponent<TlaxoPriceReaderUpdater2>();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(two->serverPath.empty()) << "the readers read no price file";
  // The file the download asks for is on the content server.
  EXPECT_TRUE(std::filesystem::is_regular_file(root / two->localPath));

  JsonPriceData data;
  data.json = demo_factory::TlaxoReadersDemoPriceList();
  // Drops what the catalog load logged, so the next error check covers the two FillDictionary
  // calls alone.
  errors.Clear();
  first->FillDictionary(data);
  second->FillDictionary(data);
  EXPECT_FALSE(errors.Has(engine::LogType::Error));
  // The demo's wall panel as a plain piece gives it: its name and its carcass colour.
  for (const auto& [colour, price] : {std::pair{"Белый", 4800.0f}, std::pair{"Дуб", 5150.0f}}) {
    const PartsDictionary panel{{"Корпус", "Стеновая панель 3000"}, {"Цвет", colour}, {"Корпус цвет", colour}};
    EXPECT_EQ(second->GetModulePrice(panel), price) << colour;
    EXPECT_EQ(first->GetModulePrice(panel), 0.0f) << "the first generation prices everything at 0";
  }
  const PartsDictionary module{{"Корпус", "ШН 600"}, {"Модульная система", "Кухня Кесло"}, {"Цвет", "Белый"}};
  // Matched by index with the reader's priceCategories, which must hold at least four entries in
  // this order: index 0 expects 6200 and index 3 expects 7400.
  const float byCategory[] = {6200, 6500, 6900, 7400};
  for (std::size_t i = 0; i < 4; ++i) {
    // The category is state of the reader and not one of the parts, so it must be set before each
    // pricing. The same module then gives four different prices.
    second->SetPriceCategory(second->priceCategories[i]);
    EXPECT_EQ(second->GetModulePrice(module), byCategory[i]) << second->priceCategories[i];
  }
}

}  // namespace
