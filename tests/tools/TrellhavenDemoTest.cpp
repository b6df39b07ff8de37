// «Демо Trellhaven»'s price list: read by the Trellhaven router, it prices each demo piece from
// the parts the program gives a piece without colour choices, its lines summing to the price, and
// reports the chair's seat, which the list has in its fabric colours only. «Демо Trellhaven 1»
// binds the same pieces to the retailer's first router, which cannot take the list in: every
// piece costs 0, the refusal is logged, and the company has no estimate exporter.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/trellhaven/ExelExportTrellhaven.h"
#include "prices/factories/trellhaven/TrellhavenRouter.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;

TEST(TrellhavenDemoPrices, EveryDemoPieceIsPricedFromItsRowsAndTheChairsSeatIsReported) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kTrellhavenRouter)->AddComponent<TrellhavenRouter2>();
  ASSERT_TRUE(router->Read(demo_factory::TrellhavenDemoPriceList()));
  struct Piece {
    const char* name;
    float price;
    std::vector<std::string> misses;
  } pieces[] = {
      {"Стол СТЖ-00 Кесмо", 8900, {}},
      {"Стул кухонный Рио", 2400, {"сидение для стула"}},
      {"Табурет Рио", 2100, {}},
      {"Кровать Нестра 1600", 24500, {}},
      {"Шкаф-купе Сарво Люкс 1800", 31900, {}},
      {"Тумба ТО-1 Люмо", 4200, {}},
  };
  std::size_t lines = 0;
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    router->ClearExportModulesData();
    // What a demo box's piece hands its router: its name, an empty colour, no carcass colour.
    EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", p.name}, {"Цвет", ""}}), p.price);
    std::vector<std::string> misses;
    for (const auto& item : router->NotFoundModulePrice().notFoundedElements) misses.push_back(item.name);
    EXPECT_EQ(misses, p.misses);
    // The piece's lines hold exactly its price (no markup).
    float sum = 0;
    for (const auto& [key, line] : router->exportModulesData) sum += line.price;
    EXPECT_FLOAT_EQ(sum, p.price);
    lines += router->exportModulesData.size();
  }
  // Every line the pricings recorded, and every row in the list of all prices.
  EXPECT_EQ(lines, 7u);
  // The pieces' eight rows, the kitchen's (four carcasses, five fronts, one the end panel, a
  // closer, a worktop and a cornice), the bedroom's chest, the hallway's wardrobe, the Lumo
  // bedside table and the ready kitchen's set, two kits and tabletop.
  EXPECT_EQ(router->GetAllModulesPrice().size(), 27u);
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("Шкаф-купе Сарво Люкс 1800 венге"), 31900);
}

// The ready kitchen «Бренна» as the program describes the set priced as a whole: its 1.2 m span,
// the kit colours of its modules' upper and lower fronts, no carcass colour; the tabletop's keys
// only while tabletops are priced. Its lines sum to its price, with and without the tabletop.
TEST(TrellhavenDemoPrices, TheReadyKitchenIsPricedAsItsSetKitsAndTabletop) {
  engine::World world;
  auto* router = engine::SceneObject::Create(demo_factory::kTrellhavenRouter)->AddComponent<TrellhavenRouter2>();
  ASSERT_TRUE(router->Read(demo_factory::TrellhavenDemoPriceList()));
  const PartsDictionary set{{"Модульная система2", "Кухня Бренна"}, {"Комплексный объект", ""},
                            {"Цвет", ""},                          {"Размер", "1,2"},
                            {"Фасад верх", "Белый"},               {"Фасад нижний", "Белый"},
                            {"Палитра_Фасад", ""},                 {"AdditionalParts_Столешницы", "Столешница 38 мм|1"}};
  PartsDictionary withTabletop = set;
  withTabletop["СтолешницаНаКомплект"] = "0,6";
  withTabletop["СтолешницаНаКомплектЦвет"] = "Мрамор 0,6";
  const struct {
    const char* what;
    const PartsDictionary* parts;
    float price;
    std::vector<std::string> lines;
  } cases[] = {{"with the tabletop", &withTabletop, 32400,
                {"Комплект фасадов Бренна 1,2 м, верх", "Комплект фасадов Бренна 1,2 м, низ", "Кухня Бренна 1,2 м, корпуса",
                 "Столешница Бренна 0,6 м, 38 мм"}},
               {"without it", &set, 29500,
                {"Комплект фасадов Бренна 1,2 м, верх", "Комплект фасадов Бренна 1,2 м, низ", "Кухня Бренна 1,2 м, корпуса"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(*c.parts), c.price);
    EXPECT_TRUE(router->NotFoundModulePrice().notFoundedElements.empty());
    std::vector<std::string> names;
    float sum = 0;
    for (const auto& [key, line] : router->exportModulesData) {
      names.push_back(line.name);
      sum += line.price;
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = c.lines;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_FLOAT_EQ(sum, c.price);
  }
}

std::string TrellhavenPackFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TrellhavenDemoPrices, TheFirstRoutersCompanyPricesTheSamePiecesAtZeroAndHasNoExporter) {
  testing_support::TempDir out;
  demo_factory::BuildOptions options;
  options.out = out.Path();
  demo_factory::BuildReport report;
  std::string error;
  std::ostringstream buildLog;
  ASSERT_TRUE(demo_factory::BuildPack(options, report, error, buildLog)) << error;
  const std::filesystem::path root = out.Path() / demo_factory::kCompaniesFolder;

  TrellhavenRouter::Register();
  TrellhavenRouter2::Register();
  ExelExportTrellhaven::Register();
  engine::World world;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(TrellhavenPackFile(root / "Configs/PriceCatalogs.json")));
  const ExelCatalog* catalog = nullptr;
  for (const auto& c : manager->catalogs)
    if (c->name == demo_factory::kTrellhaven1CompanyName) catalog = c.get();
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(manager->GetExcelExporter("DemoTrellhaven1"), nullptr) << "no estimate exporter";
  EXPECT_NE(manager->GetExcelExporter("DemoTrellhaven"), nullptr);
  ASSERT_EQ(catalog->exelRouters.size(), 1u);
  ASSERT_TRUE(catalog->exelRouters[0].router.Exists());
  auto* first = catalog->exelRouters[0].router.Get()->GetComponent<TrellhavenRouter>();
  ASSERT_NE(first, nullptr);

  testing_support::LogCapture log;
  const std::string text = TrellhavenPackFile(root / catalog->exelRouters[0].serverPath);
  ASSERT_FALSE(text.empty()) << "the company's price file";
  EXPECT_FALSE(first->Read(text));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "READ"));
  for (const char* piece : {"Стол СТЖ-00 Кесмо", "Кровать Нестра 1600", "Тумба ТО-1 Люмо"})
    EXPECT_FLOAT_EQ(first->GetModulePrice(PartsDictionary{{"Корпус", piece}, {"Цвет", ""}}), 0.0f) << piece;
}

}  // namespace
