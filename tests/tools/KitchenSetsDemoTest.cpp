// The demo companies' sets of modules in the companies root: each set's card is a modular kitchen
// naming its elements catalog; every module has its model and icon, its parts "Корпус", "Фасад"
// and "Столешница" in colours of the root's texture catalog, and its card shows the price its
// company's router gives for the parts the program gives a placed module of the set as it comes
// (the set's name as system, the first colour of each part, its worktop and fronts), with nothing
// reported missing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"
#include "prices/factories/brisko/BriskoRouter.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/factories/zelto/ZeltoRouter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace demo_factory;
using DuduverudIzeriv::FactoryRouter;
using DuduverudIzeriv::PartsDictionary;

std::string KitSetsText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first colour of a texture subcatalog of the root's catalog, or "" when there is none.
std::string FirstColour(const nlohmann::json& colours, const std::string& sub) {
  for (const nlohmann::json& s : colours["textures"][0]["subcatalogs"])
    if (s["name"] == sub && !s["textures"].empty()) return s["textures"][0]["name"];
  return {};
}

// Millimetres of metres, whole.
std::string Mm(double metres) { return std::to_string(static_cast<long>(std::lround(metres * 1000))); }

TEST(KitchenSetsDemoTest, EachCompanysSetOffersModulesPricedByItsRouterAsTheyCome) {
  testing_support::TempDir out;
  BuildOptions options;
  options.out = out.Path();
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(options, report, error, log)) << error;
  const fs::path res = out.Path() / kCompaniesFolder / kResourcesFolder;
  const nlohmann::json colours = nlohmann::json::parse(KitSetsText(res / "CatalogsJson/demo-body-colours.json"));
  ASSERT_EQ(FirstColour(colours, "Корпус"), "Белый") << "the carcass colours stay first";

  engine::World world;
  testing_support::LogCapture errors;
  auto* vanta = engine::SceneObject::Create(kVantaRouter)->AddComponent<DuduverudIzeriv::VantaRouter>();
  ASSERT_TRUE(vanta->Read(VantaDemoPriceList()));
  ASSERT_TRUE(vanta->ReadColorAliasesFromJson(VantaDemoColorAliases()));
  auto* tarvik = engine::SceneObject::Create(kTarvikRouter)->AddComponent<DuduverudIzeriv::TarvikRouter>();
  ASSERT_TRUE(tarvik->Read(TarvikDemoPriceList()));
  auto* vrenka = engine::SceneObject::Create(kVrenkaRouter)->AddComponent<DuduverudIzeriv::VrenkaRouter>();
  ASSERT_TRUE(vrenka->Read(VrenkaDemoPriceList()));
  auto* zelto = engine::SceneObject::Create(kZeltoRouter)->AddComponent<DuduverudIzeriv::ZeltoRouter>();
  ASSERT_TRUE(zelto->Read(ZeltoDemoPriceList()));

  auto* kelvadrino =
      engine::SceneObject::Create(kKelvadrinoRouter)->AddComponent<DuduverudIzeriv::VevuvivKelvadrinoRouter>();
  ASSERT_TRUE(kelvadrino->Read(KelvadrinoDemoPriceList()));
  ASSERT_TRUE(kelvadrino->MSAliasesFromJson(KelvadrinoDemoAliases()));
  ASSERT_TRUE(kelvadrino->SpecModulesFromJson(KelvadrinoDemoSpecModules()));

  // «Демо Mavrenstock»'s router with the special modules its table file brings.
  auto* mavrenstock = engine::SceneObject::Create(kMavrenstockRouter)->AddComponent<DuduverudIzeriv::MavrenstockRouter>();
  ASSERT_TRUE(mavrenstock->Read(MavrenstockDemoPriceList()));
  ASSERT_TRUE(mavrenstock->SpecModulesFromJson(MavrenstockDemoSpecModules()));

  // «Демо Mokvirs»'s router with the retailer's colour mapper and product list as they arrive.
  auto* mokvirs = engine::SceneObject::Create(kMokvirsRouter)->AddComponent<DuduverudIzeriv::MokvirsRouter>();
  mokvirs->mokvirColorMapper = DuduverudIzeriv::MokvirColorMapper::FromJson(MokvirsDemoColors());
  mokvirs->HandleProductsLoaded(DuduverudIzeriv::ReadMokvirsProducts(MokvirsDemoProducts()));

  auto* trellhaven = engine::SceneObject::Create(kTrellhavenRouter)->AddComponent<DuduverudIzeriv::TrellhavenRouter2>();
  ASSERT_TRUE(trellhaven->Read(TrellhavenDemoPriceList()));
  auto* brisko = engine::SceneObject::Create(kBriskoRouter)->AddComponent<DuduverudIzeriv::BriskoPRU3>();
  ASSERT_TRUE(brisko->Read(BriskoDemoPriceList()));
  auto* brisko2 = engine::SceneObject::Create(kBrisko2Router)->AddComponent<DuduverudIzeriv::BriskoPriceReaderUpdater2>();
  ASSERT_TRUE(brisko2->Read(Brisko2DemoPriceList()));
  auto* brisko1 = engine::SceneObject::Create(kBrisko1Router)->AddComponent<DuduverudIzeriv::BriskoRouter>();
  ASSERT_TRUE(brisko1->Read(Brisko1DemoPriceList()));

  // «Демо Nrx»'s router reads the envelope the pack holds.
  auto* nrx = engine::SceneObject::Create(kNrxRouter)
                  ->AddComponent<DuduverudIzeriv::NRXPriceReaderUpdate3::PriceReaderNrxUpdater3>();
  ASSERT_TRUE(nrx->Read(KitSetsText(out.Path() / kCompaniesFolder / "Prices" / (std::string(kNrxRouter) + ".json"))));
  nrx->ApplySettings(nlohmann::ordered_json::parse(NrxDemoRouterSettings()));
  // «Демо Kwem»'s router with the settings of its price catalog entry (its kitchen's module mapping).
  auto* kwem = engine::SceneObject::Create(kKwemRouter)->AddComponent<DuduverudIzeriv::KwemRouter>();
  ASSERT_TRUE(kwem->Read(KwemDemoPriceList()));
  kwem->ApplySettings(nlohmann::ordered_json::parse(KwemDemoRouterSettings()));

  const struct {
    const char* file;
    const char* folder;
    const char* set;
    DuduverudIzeriv::IFurnitureCalculator* router;
    std::vector<std::string> modules;
  } cases[] = {
      {"demo-vanta.json", kVantaModelFolder, "Кухня Милана", vanta, {"ШН-600", "ПНД-400"}},
      {"demo-tarvik.json", kTarvikModelFolder, "Кухня Лофт", tarvik, {"ШН 600"}},
      {"demo-vrenka.json", kVrenkaModelFolder, "Кухня Лирана", vrenka, {"Н 600"}},
      {"demo-zelto.json", kZeltoModelFolder, "Гостиная Вента", zelto, {"Витрина ВТ-1"}},
      {"demo-trellhaven.json", kTrellhavenModelFolder, "Кухня Сольвей", trellhaven,
       {"ШН 600", "ШВ 600", "ШВБ 200", "ШН 400", "ШН 800", "Фасад торцевой ТПН"}},
      {"demo-trellhaven.json", kTrellhavenModelFolder, "Спальня Мира", trellhaven, {"КР-80"}},
      {"demo-trellhaven.json", kTrellhavenModelFolder, "Прихожая Лорен", trellhaven, {"Шкаф Ш-2"}},
      {"demo-kelvadrino.json", kKelvadrinoModelFolder, "Ривьера Люкс", kelvadrino, {"Комод Ривьера", "Картина Лес", "Часы"}},
      {"demo-mokvirs.json", kMokvirsModelFolder, "Лучик", mokvirs, {"Комод"}},
      {"demo-nrx.json", kNrxModelFolder, "Кухня Арна", nrx,
       {"Шкаф нижний 600", "Фасад торцевой 720", "Карниз", "Цоколь пластиковый", "ПМ 400", "ШН 600"}},
      // Nrx's ready-made sets, priced by the catalog they stand in.
      {"demo-nrx.json", kNrxModelFolder, "Прихожая Fiska", nrx, {"Шкаф 2Д", "Шкаф 3Д"}},
      {"demo-nrx.json", kNrxModelFolder, "Прихожая Bravik", nrx, {"Вешалка"}},
      {"demo-nrx.json", kNrxModelFolder, "Комоды Skelvo", nrx, {"Комод 4Я"}},
      {"demo-brisko.json", kBriskoModelFolder, "Кухня Альта", brisko, {"ШН 600", "ШН 400"}},
      {"demo-kwem.json", kKwemModelFolder, "Кухня Сарвел", kwem, {"ШН 600", "БФП 720"}},
      {"demo-brisko-2.json", "DemoBrisko2", "Кухня Альта", brisko2, {"ШН 600", "ШН 400"}},
      {"demo-brisko-1.json", "DemoBrisko1", "Кухня Альта", brisko1, {"ШН 600", "ШН 400"}},
      {"demo-mavrenstock.json", kMavrenstockModelFolder, "Лофт", mavrenstock, {"ШН 600 СП", "ШН 600", "МК 300"}},
  };
  // The routers that report the parts they have no price for.
  const auto reportOf = [](DuduverudIzeriv::IFurnitureCalculator* router) -> std::string {
    auto* factory = dynamic_cast<FactoryRouter*>(router);
    if (!factory || !factory->HasNotFoundModulePrice() || !factory->NotFoundModulePrice().NotEmpty()) return {};
    return factory->NotFoundModulePrice().ToString();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    const nlohmann::json file = nlohmann::json::parse(KitSetsText(res / "CatalogsJson" / c.file));
    // The set's card: among the company's pieces, or in a catalog of the set's own after the company's.
    const nlohmann::json* card = nullptr;
    const nlohmann::json* in = nullptr;
    for (const nlohmann::json& catalog : file["catalogs"])
      for (const nlohmann::json& item : catalog["subCatatlogs"][0]["furnitures"])
        if (item["name"] == c.set) card = &item, in = &catalog;
    ASSERT_NE(card, nullptr) << "the set's card";
    const nlohmann::json& catalog = *in;
    EXPECT_EQ(catalog["factory"], file["catalogs"][0]["factory"]);
    // The set catalog's own pieces, priced as they come (no set, their carcass colour).
    for (const nlohmann::json& item : catalog["subCatatlogs"][0]["furnitures"]) {
      if (&item == card || &catalog == &file["catalogs"][0] || item["type"] == 9) continue;
      const std::string colour = FirstColour(colours, item["furnitureTextures"][0]["catalogs"][0]["subcatlogsNames"][0]);
      const PartsDictionary parts{{"Корпус", item["name"].get<std::string>()},
                                  {"Комплексный", ""},
                                  {"Цвет", colour},
                                  {"Корпус цвет", colour},
                                  {"НазваниеКаталога", catalog["name"].get<std::string>()},
                                  {"Ориентация", ""},
                                  {"Добавочные элементы", ""}};
      EXPECT_FLOAT_EQ(c.router->GetModulePrice(parts), item["price"].get<float>()) << item["name"];
      EXPECT_EQ(reportOf(c.router), "") << item["name"];
    }
    EXPECT_EQ((*card)["type"], 9) << "a modular kitchen";
    ASSERT_EQ((*card)["elementsCatalog"].size(), 1u);
    const std::string elements = (*card)["elementsCatalog"][0];
    EXPECT_TRUE(fs::is_regular_file(res / "Bundles" / c.folder / ((*card)["linkModelName"].get<std::string>() + kPlatformSuffix)));
    EXPECT_TRUE(fs::is_regular_file(res / "Textures/Icons" / c.folder / (std::string(c.set) + "_icon.png")));
    const nlohmann::json* modules = nullptr;
    for (const nlohmann::json& ec : file["elementsCatalog"])
      if (ec["name"] == elements) modules = &ec["furnitureElements"];
    ASSERT_NE(modules, nullptr) << "the elements catalog " << elements;
    std::vector<std::string> names;
    float setPrice = 0;
    for (const nlohmann::json& m : *modules) {
      const std::string name = m["name"];
      names.push_back(name);
      SCOPED_TRACE(name);
      EXPECT_EQ(m["type"], 11);
      EXPECT_EQ(m["rootObject"], elements) << "the root object the registry gives the set's module";
      EXPECT_TRUE(fs::is_regular_file(res / "Bundles" / m["modelPath"].get<std::string>() /
                                      (m["linkModelName"].get<std::string>() + kPlatformSuffix)));
      EXPECT_TRUE(fs::is_regular_file(res / "Textures/Icons" / c.folder / (name + " " + kKitchenModulesFolder + "_icon.png")));
      // The parts as a placed module of the set gives them, each part in its first colour.
      std::map<std::string, std::string> first;
      for (const nlohmann::json& t : m["furnitureTextures"]) {
        EXPECT_EQ(t["catalogs"][0]["catalogName"], kBodyColoursCatalog);
        const std::string colour = FirstColour(colours, t["catalogs"][0]["subcatlogsNames"][0]);
        EXPECT_FALSE(colour.empty()) << t.dump();
        first[t["materialName"]] = colour;
      }
      // Every module has its carcass but an end panel, which is a front alone.
      ASSERT_TRUE(first.count("Корпус") || first.count("Фасад"));
      const double width = m["size"]["width"], height = m["size"]["height"], depth = m["size"]["length"];
      // "Комплексный" is the module's root object: the registry gives a module the name of the
      // elements catalog it came from when that differs from the set's.
      PartsDictionary parts{{"Корпус", name},
                            {"Модульная система", c.set},
                            {"Комплексный", elements != c.set ? elements : std::string(c.set)},

                            {"Цвет", first.count("Фасад") ? first["Фасад"] : first["Корпус"]},
                            {"Размер", Mm(width) + "x" + Mm(height) + "x" + Mm(depth)},
                            {"СтандартныйРазмер", Mm(width) + "x" + Mm(height) + "x" + Mm(depth)},
                            {"Ориентация", ""},
                            {"Добавочные элементы", ""},
                            {"НазваниеКаталога", catalog["name"].get<std::string>()}};
      // The carcass colour only for a module with a carcass.
      if (first.count("Корпус")) parts["Корпус цвет"] = first["Корпус"];
      // A second front ("Фасад 2") gives the second colour.
      if (first.count("Фасад 2")) parts["Цвет2"] = first["Фасад 2"];
      std::string worktop;
      if (m.contains("additionalParts"))
        for (const nlohmann::json& g : m["additionalParts"]) {
          const std::string group = g["name"], part = g["currentPart"];
          // A part's name and how many of it the module comes with.
          parts["AdditionalParts_" + group] = part + "|" + std::to_string(g["parts"][0].value("amount", 1));
          if (group.find("Столешниц") != std::string::npos) worktop = part;
        }
      if (first.count("Столешница")) {
        ASSERT_FALSE(worktop.empty()) << "a worktop part names the worktop";
        parts["Столешница"] = " " + std::to_string(width);
        // The module's own width, as the program gives it (the kitchen mode's worktop runs 1 mm past
        // the module, which the price does not count).
        parts["Столешница2"] = worktop + "|" + first["Столешница"] + "|" + Mm(width);
        parts["Столешница3"] = parts["Столешница2"];
      }
      const float price = c.router->GetModulePrice(parts);
      EXPECT_FLOAT_EQ(price, m["price"].get<float>()) << "the card shows the router's price";
      // A card of 0: a module the price list lacks on purpose, which the router reports.
      const std::string missing = reportOf(c.router);
      if (dynamic_cast<FactoryRouter*>(c.router)) {
        EXPECT_EQ(!missing.empty(), price == 0.0f) << missing;
      }
      setPrice += price;
    }
    EXPECT_EQ(names, c.modules);
    EXPECT_GT(setPrice, 0.0f);
    EXPECT_EQ((*card)["price"], 0) << "the set itself adds nothing to its modules";
  }
  EXPECT_FALSE(errors.Has(engine::LogType::Error)) << "no pricing failed";
}

}  // namespace
