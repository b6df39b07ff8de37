// «Демо Vrenka» and «Демо Zelto» in the companies root of the demo content: each company's catalog
// names its price catalog, whose router and exporter the price manager makes; every piece is
// priced from the router's own price file by the parts the program gives it (its name, no set, its
// carcass colour from the root's colour catalog, its catalog's name), with no part reported
// missing; the colour catalog and each piece's use of it are in place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "content/MainConfig.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/vrenka/VrenkaExport.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/factories/zelto/ZeltoExport.h"
#include "prices/factories/zelto/ZeltoRouter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace demo_factory;

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(VrenkaZeltoDemoTest, EachPieceIsPricedByItsFactorysRouterFromItsCarcassColour) {
  testing_support::TempDir out;
  BuildOptions options;
  options.out = out.Path();
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(options, report, error, log)) << error;
  const fs::path root = out.Path() / kCompaniesFolder;
  const fs::path res = root / kResourcesFolder;

  DuduverudIzeriv::MainConfig main;
  main.ParsFromJson(TextOf(res / "CatalogsJson/MainConfig.json"));
  ASSERT_EQ(main.currentCatalogs.texturesCatalog.size(), 1u);
  EXPECT_EQ(main.currentCatalogs.texturesCatalog[0].name, kBodyColoursCatalog);
  const nlohmann::json colours = nlohmann::json::parse(TextOf(res / "CatalogsJson" / main.currentCatalogs.texturesCatalog[0].path));
  EXPECT_EQ(colours["textures"][0]["name"], kBodyColoursCatalog);
  EXPECT_EQ(colours["textures"][0]["subcatalogs"][0]["textures"][0]["name"], "Белый");

  DuduverudIzeriv::VrenkaRouter::Register();
  DuduverudIzeriv::VrenkaExport::Register();
  DuduverudIzeriv::ZeltoRouter::Register();
  DuduverudIzeriv::ZeltoExport::Register();
  engine::World world;
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<DuduverudIzeriv::ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(TextOf(root / "Configs/PriceCatalogs.json")));
  for (const char* router : {kVrenkaRouter, kZeltoRouter})
    EXPECT_FALSE(errors.Has(engine::LogType::Error, router)) << router << ": the router and its settings are taken";

  struct Company {
    const char* name;
    const char* catalog;  // the content catalog's name
    const char* colour;
    std::vector<std::string> pieces;
    std::vector<float> prices;
  } companies[] = {
      {kVrenkaCompanyName, "DemoVrenka", "Белый",
       {"Шкаф 2С", "Шкаф 3С2Я с зеркалом", "Пенал 1С"},
       {18400, 27600 + 3900, 9800}},
      {kVrenkaCompanyName, "DemoVrenka", "Дуб",
       {"Шкаф 2С", "Шкаф 3С2Я с зеркалом", "Пенал 1С"},
       {19200, 28900 + 3900, 10300}},
      // As the pieces come, without a chosen colour.
      {kVrenkaCompanyName, "DemoVrenka", "", {"Шкаф 2С", "Шкаф 3С2Я с зеркалом", "Пенал 1С"}, {18400, 27600 + 3900, 9800}},
      {kZeltoCompanyName, "DemoZelto", "Дуб", {"Тумба ТВ-1", "Комод КМ-2", "Стеллаж СТ-3"}, {7700, 12600, 6500}},
  };
  for (const Company& company : companies) {
    const DuduverudIzeriv::ExelCatalog* priceCatalog = nullptr;
    for (const auto& c : manager->catalogs)
      if (c->name == company.name) priceCatalog = c.get();
    ASSERT_NE(priceCatalog, nullptr) << company.name;
    ASSERT_NE(manager->GetExcelExporter(company.catalog), nullptr) << company.name;
    ASSERT_EQ(priceCatalog->exelRouters.size(), 1u);
    const auto& entry = priceCatalog->exelRouters[0];
    ASSERT_TRUE(entry.router.Exists());
    DuduverudIzeriv::FactoryRouter* reader = entry.router.Get()->GetComponent<DuduverudIzeriv::VrenkaRouter>();
    if (!reader) reader = entry.router.Get()->GetComponent<DuduverudIzeriv::ZeltoRouter>();
    ASSERT_NE(reader, nullptr) << company.name;
    const std::string price = TextOf(root / entry.serverPath);
    EXPECT_EQ(price, TextOf(res / entry.serverPath));
    ASSERT_TRUE(reader->Read(price)) << company.name;
    EXPECT_FALSE(reader->GetAllModulesPrice().empty()) << "the price list shows rows";

    // The catalog: every piece of the company with its carcass in the root's colours.
    const DuduverudIzeriv::LoadCatalog* offered = nullptr;
    for (const auto& c : main.currentCatalogs.furnituresCatalogs)
      if (c.name == company.catalog) offered = &c;
    ASSERT_NE(offered, nullptr);
    const nlohmann::json file = nlohmann::json::parse(TextOf(res / "CatalogsJson" / offered->path));
    const nlohmann::json& catalog = file["catalogs"][0];
    std::vector<std::string> names;
    std::vector<float> cardPrices;
    for (const nlohmann::json& item : catalog["subCatatlogs"][0]["furnitures"]) {
      // A set of modules beside the pieces has its own test (KitchenSetsDemoTest).
      if (item["type"] == 9) continue;
      names.push_back(item["name"]);
      cardPrices.push_back(item["price"].get<float>());
      EXPECT_EQ(item["furnitureTextures"][0]["materialName"], "Корпус");
      EXPECT_EQ(item["furnitureTextures"][0]["catalogs"][0]["catalogName"], kBodyColoursCatalog);
    }
    EXPECT_EQ(names, company.pieces);
    if (std::string(company.colour) != "Дуб") {
      EXPECT_EQ(cardPrices, company.prices) << "a card shows what the piece costs as it comes";
    }
    for (std::size_t i = 0; i < company.pieces.size(); ++i) {
      DuduverudIzeriv::PartsDictionary parts = {{"Корпус", company.pieces[i]},
                                                {"Комплексный", ""},
                                                {"Цвет", company.colour},
                                                {"НазваниеКаталога", catalog["name"].get<std::string>()},
                                                {"Ориентация", ""},
                                                {"Добавочные элементы", ""}};
      // The program gives the carcass colour only when one is chosen.
      if (*company.colour) parts["Корпус цвет"] = company.colour;
      EXPECT_FLOAT_EQ(reader->GetModulePrice(parts), company.prices[i]) << company.pieces[i];
      EXPECT_FALSE(reader->HasNotFoundModulePrice() && reader->NotFoundModulePrice().NotEmpty())
          << company.pieces[i] << ": " << (reader->HasNotFoundModulePrice() ? reader->NotFoundModulePrice().ToString() : "");
    }
  }
}

}  // namespace
