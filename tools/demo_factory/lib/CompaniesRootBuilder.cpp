#include "tools/demo_factory/lib/CompaniesRootBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "tools/demo_factory/lib/CompanyKitchenSets.h"
#include "tools/demo_factory/lib/DemoHelpSlides.h"
#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackCubemap.h"
#include "tools/demo_factory/lib/PackKit.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

// The second content root "Companies/": a company choice between factories, each with one
// selectable catalog and its own price router: «Демо-фабрика» (kitchen modules, the system's own
// router and sheet) and the factories' and retailers' demo companies (their routers, their price
// lists written by the routers' own models). Generated boxes only, no library needed.
void AddCompaniesRoot(std::map<std::string, std::string>& files) {
  const std::string root = kCompaniesFolder;
  const std::string res = root + "/" + kResourcesFolder;
  // The same help slides as the demo factory's own root.
  AddHelpSlides(files, res);
  Json versions = Json::array();
  auto box = [&](const std::string& model, const std::string& folder, std::array<float, 3> size,
                 const std::array<float, 4>& color, const char* material = nullptr) {
    Model shape = BoxModel(color);
    if (material) shape.materials[0].name = material;
    FitToSize(shape, size, nullptr);
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {});
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  };
  struct Piece {
    const char* name;
    int id;
    std::array<float, 3> size;  // width, height, depth in metres
    int fronts;
    int price = 0;  // the card's price, roubles; 0: PriceOf(id)
  };
  struct Company {
    const char* name;
    const char* catalogName;  // the catalog's own name
    const char* file;
    const char* catalog;      // the catalog's title in the browser
    const char* sub;
    const char* folder;
    const char* description;
    std::array<std::uint8_t, 3> colour;
    std::vector<Piece> pieces;
  };
  const std::vector<Company> companies = {
      {kCompanyName, "DemoFactoryKitchens", "demo-factory-kitchens.json", "Кухни Демо-фабрики", "Модули", kModelFolder,
       "Кухонные модули Демо-фабрики", {236, 232, 220},
       {{"Кухонный модуль 60", 9111, {0.6f, 0.85f, 0.56f}, 1}, {"Кухонный модуль 40", 9112, {0.4f, 0.85f, 0.56f}, 1}}},
      {kGravoCompanyName, "DemoGravo", "demo-gravo.json", "Кухни Gravo", "Модули Gravo", kGravoModelFolder,
       "Кухни фабрики Gravo", {200, 215, 235},
       {{"Смарт куб-500", 9201, {0.5f, 0.5f, 0.5f}, 1},
        {"Смарт куб-800", 9202, {0.8f, 0.8f, 0.8f}, 2},
        {"Барная стойка-1400", 9203, {1.4f, 1.05f, 0.6f}, 0},
        {"Цоколь 4м", 9204, {4.0f, 0.1f, 0.02f}, 0}}},
      {kTarvikCompanyName, "DemoTarvik", "demo-tarvik.json", "Мебель Tarvik", "Интерьерные кровати и столы",
       kTarvikModelFolder, "Спальни и столовые фабрики Tarvik", {225, 205, 185},
       {{"Кровать Модель-1 (1,6)", 9301, {1.7f, 1.0f, 2.1f}, 0},
        {"Тумба", 9302, {0.5f, 0.5f, 0.4f}, 2},
        {"Стол Флора 0,8", 9303, {1.2f, 0.75f, 0.8f}, 0},
        {"Стеновая панель", 10601, {3.0f, 0.6f, 0.02f}, 0, 3890}}},
      {kVantaCompanyName, "DemoVanta", "demo-vanta.json", "Кухни Vanta", "Модули Vanta", kVantaModelFolder,
       "Кухни фабрики Vanta", {228, 214, 196},
       // The cards show the price list's prices.
       {{"ПНДМ-600", 9401, {0.6f, 0.85f, 0.56f}, 1, 4700},
        {"БТ50 барная стойка", 9402, {0.5f, 1.05f, 0.5f}, 0, 8900},
        {"Цоколь торцевой", 9403, {0.6f, 0.1f, 0.02f}, 0, 350},
        {"ПНДМ-800", 10501, {0.8f, 0.85f, 0.56f}, 2, 8800}}},
      {kMavrenstockCompanyName, "DemoMavrenstock", "demo-mavrenstock.json", "Кухни Mavrenstock", "Модули Mavrenstock",
       kMavrenstockModelFolder, "Кухни фирмы Mavrenstock", {225, 205, 180},
       // The cards show what each module costs standing on its own by its price list (its parts
       // name no module system and no colour): ШН 600 and ШН 600 СП their carcass row (their fronts
       // and drawer boxes are the kitchen's, in its colour), МК 300 its module row.
       {{"ШН 600", 9501, {0.6f, 0.72f, 0.3f}, 1, 6200},
        {"ШН 600 СП", 9502, {0.6f, 0.72f, 0.3f}, 2, 6200},
        {"МК 300", 9503, {0.3f, 0.72f, 0.56f}, 1, 3100}}},
      {kKelvadrinoCompanyName, "DemoKelvadrino", "demo-kelvadrino.json", "Мебель и декор Kelvadrino", "Декор Kelvadrino",
       kKelvadrinoModelFolder, "Мебель и декор фабрики Vevuviv Kelvadrino", {190, 220, 200},
       {{"Картина Лес", 9601, {0.6f, 0.8f, 0.03f}, 0}, {"Часы", 9602, {0.3f, 0.3f, 0.05f}, 0}, {"Комод Ривьера", 9603, {1.2f, 0.85f, 0.45f}, 3}}},
      {kVrenkaCompanyName, "DemoVrenka", "demo-vrenka.json", "Шкафы Vrenka", "Шкафы и пеналы Vrenka", kVrenkaModelFolder,
       "Шкафы фабрики Vrenka", {225, 205, 180},
       {{"Шкаф 2С", 9701, {0.9f, 2.1f, 0.58f}, 2},
        {"Шкаф 3С2Я с зеркалом", 9702, {1.35f, 2.1f, 0.58f}, 3},
        {"Пенал 1С", 9703, {0.45f, 2.1f, 0.58f}, 1}}},
      {kZeltoCompanyName, "DemoZelto", "demo-zelto.json", "Малые формы Zelto", "Тумбы и комоды Zelto", kZeltoModelFolder,
       "Малые формы фабрики Zelto", {190, 215, 200},
       {{"Тумба ТВ-1", 9801, {1.2f, 0.5f, 0.4f}, 2}, {"Комод КМ-2", 9802, {0.8f, 0.9f, 0.45f}, 3},
        {"Стеллаж СТ-3", 9803, {0.8f, 1.8f, 0.35f}, 4}}},
      {kTrellhavenCompanyName, "DemoTrellhaven", "demo-trellhaven.json", "Мебель Trellhaven", "Столовая и спальня",
       kTrellhavenModelFolder, "Мебель Trellhaven", {214, 196, 170},
       {{"Стол СТЖ-00 Кесмо", 9901, {1.2f, 0.75f, 0.8f}, 0},
        {"Стул кухонный Рио", 9902, {0.45f, 0.9f, 0.5f}, 0},
        {"Табурет Рио", 9903, {0.4f, 0.65f, 0.4f}, 0},
        {"Кровать Нестра 1600", 9904, {1.7f, 1.0f, 2.1f}, 0},
        {"Шкаф-купе Сарво Люкс 1800", 9905, {1.8f, 2.3f, 0.6f}, 2},
        {"Тумба ТО-1 Люмо", 9906, {0.6f, 0.5f, 0.45f}, 1}}},
      {kTrellhaven1CompanyName, "DemoTrellhaven1", "demo-trellhaven-1.json", "Мебель Trellhaven 1", "Столовая и спальня 1",
       kTrellhaven1ModelFolder, "Мебель Trellhaven, первые цены", {208, 192, 172},
       {{"Стол СТЖ-00 Кесмо", 9911, {1.2f, 0.75f, 0.8f}, 0},
        {"Стул кухонный Рио", 9912, {0.45f, 0.9f, 0.5f}, 0},
        {"Табурет Рио", 9913, {0.4f, 0.65f, 0.4f}, 0},
        {"Кровать Нестра 1600", 9914, {1.7f, 1.0f, 2.1f}, 0},
        {"Шкаф-купе Сарво Люкс 1800", 9915, {1.8f, 2.3f, 0.6f}, 2},
        {"Тумба ТО-1 Люмо", 9916, {0.6f, 0.5f, 0.45f}, 1}}},
      {kNrxCompanyName, "DemoNrx", "demo-nrx.json", "Кухни Nrx", "Модули Nrx", kNrxModelFolder,
       "Кухни фабрики Nrx", {225, 205, 190},
       // The cards show what the router gives a piece placed alone (its carcass row, the support's row).
       {{"Шкаф нижний 600", 10001, {0.6f, 0.82f, 0.56f}, 1, 5400}, {"Пенал 400", 10002, {0.4f, 2.1f, 0.56f}, 2, 9800},
        {"МО 495", 10003, {0.05f, 0.1f, 0.05f}, 0, 450}}},
      // The older Nrx generations: the same kitchen modules, each company its own catalog.
      {kNrx2CompanyName, "DemoNrx2", "demo-nrx2.json", "Кухни Nrx 2", "Модули Nrx 2", "DemoNrx2",
       "Кухни фабрики Nrx, второе поколение цен", {225, 210, 195},
       {{"Шкаф нижний 600", 10701, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10702, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrx1CompanyName, "DemoNrx1", "demo-nrx1.json", "Кухни Nrx 1", "Модули Nrx 1", "DemoNrx1",
       "Кухни фабрики Nrx, первое поколение цен", {220, 205, 195},
       {{"Шкаф нижний 600", 10711, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10712, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrx1DictCompanyName, "DemoNrx1Dict", "demo-nrx1-dict.json", "Кухни Nrx 1 (словарь)", "Модули Nrx 1 (словарь)",
       "DemoNrx1Dict", "Кухни фабрики Nrx, готовый словарь цен", {215, 205, 200},
       {{"Шкаф нижний 600", 10721, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10722, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrxUpdatedCompanyName, "DemoNrxUpdated", "demo-nrx-updated.json", "Кухни Nrx обновлённые",
       "Модули Nrx обновлённые", "DemoNrxUpdated", "Кухни фабрики Nrx, обновлённый прайс", {225, 200, 185},
       {{"Шкаф нижний 600", 10731, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10732, {0.4f, 2.1f, 0.56f}, 2}}},
      {kTlaxoCompanyName, "DemoTlaxo", "demo-tlaxo.json", "Малые формы Tlaxo", "Тумбы и комоды Tlaxo", kTlaxoModelFolder,
       "Малые формы фабрики Tlaxo", {214, 200, 182},
       {{"Тумба ТВ Метро", 10101, {1.4f, 0.5f, 0.42f}, 2, 8490},
        {"Комод Бьянка", 10102, {0.9f, 0.9f, 0.45f}, 4, 12490},
        {"Стеллаж Сити", 10103, {0.8f, 1.8f, 0.35f}, 0, 6350}}},
      {kDolvaneCompanyName, "DemoDolvane", "demo-dolvane.json", "Мебель Dolvane", "Шкафы и тумбы Dolvane", kDolvaneModelFolder,
       "Мебель фабрики Dolvane", {205, 195, 180},
       {{"Шкаф Д-1", 10301, {0.8f, 2.0f, 0.5f}, 2, 12500}, {"Тумба Д-2", 10302, {0.6f, 0.6f, 0.45f}, 1, 4300}}},
      {kMokvirsCompanyName, "DemoMokvirs", "demo-mokvirs.json", "Детская мебель Mokvirs", "Растущая мебель и текстиль",
       kMokvirsModelFolder, "Детская мебель Mokvirs", {200, 225, 210},
       // The cards show the retailer's offers of the pieces in their first colour.
       {{"Стол растущий", 10201, {1.2f, 0.75f, 0.6f}, 0, 15900}, {"Подушка", 10202, {0.5f, 0.15f, 0.7f}, 0, 1900},
        {"Комод", 10203, {0.8f, 0.9f, 0.45f}, 3, 21900}}},
      {kKwemCompanyName, "DemoKwem", "demo-kwem.json", "Кухни Kwem", "Барные модули Kwem", kKwemModelFolder,
       "Кухни фабрики Kwem", {205, 215, 225},
       // The bar modules; the company's kitchens stand beside them (its sets).
       {{"БС-1", 10401, {0.6f, 1.05f, 0.5f}, 1, 7400}, {"БС-2", 10402, {0.8f, 1.05f, 0.5f}, 2, 9100}}},
      // The retailer's tabletops of three shapes, their thickness in their names (the router reads
      // it from the tabletop's name); the cards show last season's prices, a placed piece costs
      // what the retailer's catalog says today.
      {kHalvorkastenCompanyName, "DemoHalvorkasten", "demo-halvorkasten.json", "Магазин Halvorkasten", "Столешницы 38 мм",
       kHalvorkastenModelFolder, "Столешницы магазина Halvorkasten", {200, 170, 130},
       {{"Столешница прямая 38мм", 12601, {1.2f, 0.038f, 0.6f}, 0, 3900},
        {"Столешница угловая 38мм", 12602, {1.0f, 0.038f, 1.0f}, 0, 6400},
        {"Столешница радиусная 38мм", 12603, {0.9f, 0.038f, 0.6f}, 0, 5200}}},
      {kTlaxo1CompanyName, "DemoTlaxo1", "demo-tlaxo-1.json", "Кухни Tlaxo 1", "Стеновые панели Tlaxo 1", kTlaxo1ModelFolder,
       "Кухни фабрики Tlaxo (первые цены)", {214, 205, 192},
       {{"Стеновая панель 3000", 11211, {3.0f, 0.6f, 0.02f}, 0, 3990}}},
      {kTlaxo2CompanyName, "DemoTlaxo2", "demo-tlaxo-2.json", "Кухни Tlaxo 2", "Стеновые панели Tlaxo 2", kTlaxo2ModelFolder,
       "Кухни фабрики Tlaxo (цены по категориям)", {210, 200, 186},
       {{"Стеновая панель 3000", 11201, {3.0f, 0.6f, 0.02f}, 0, 3990}}},
      {kBriskoCompanyName, "DemoBrisko", "demo-brisko.json", "Кухни Brisko", "Модули Brisko", kBriskoModelFolder,
       "Кухни фабрики Brisko", {222, 210, 196},
       // The cards show the carcass prices of the list.
       {{"ШН 600", 10801, {0.6f, 0.85f, 0.56f}, 1, 5400},
        {"ШН 400", 10802, {0.4f, 0.85f, 0.56f}, 1, 4300},
        {"ШНПУ 300", 10803, {0.3f, 0.85f, 0.56f}, 1, 3900},
        {"ШНУ 800х800", 10804, {0.8f, 0.85f, 0.8f}, 2, 8600}}},
      // The factory's older price calculators: the same kitchen modules, each company its own
      // catalog and price catalog.
      {kBrisko2CompanyName, "DemoBrisko2", "demo-brisko-2.json", "Кухни Brisko 2", "Модули Brisko 2", "DemoBrisko2",
       "Кухни фабрики Brisko, второе поколение цен", {220, 208, 194},
       {{"ШН 600", 11431, {0.6f, 0.85f, 0.56f}, 1, 8000}, {"ШН 400", 11432, {0.4f, 0.85f, 0.56f}, 1, 6100}}},
      {kBrisko1CompanyName, "DemoBrisko1", "demo-brisko-1.json", "Кухни Brisko 1", "Модули Brisko 1", "DemoBrisko1",
       "Кухни фабрики Brisko, первые цены", {218, 206, 196},
       {{"ШН 600", 11441, {0.6f, 0.85f, 0.56f}, 1, 7800}, {"ШН 400", 11442, {0.4f, 0.85f, 0.56f}, 1, 5900}}},
      {kBriskoOldCompanyName, "DemoBriskoOld", "demo-brisko-old.json", "Кухни Brisko (старый прайс)",
       "Модули Brisko (старый прайс)", "DemoBriskoOld", "Кухни фабрики Brisko, прайс в книге Excel", {214, 206, 198},
       {{"ШН 600", 11451, {0.6f, 0.85f, 0.56f}, 1, 8000}, {"ШН 400", 11452, {0.4f, 0.85f, 0.56f}, 1, 6100}}},
  };
  // A company of the table by its name (each company's entries below name it, not its place).
  const auto companyNamed = [&companies](const char* name) -> const Company& {
    for (const Company& c : companies)
      if (std::string(c.name) == name) return c;
    throw std::logic_error(std::string("no demo company ") + name);
  };
  Json selectable = Json::array();
  Json priceCatalogs = Json::array();
  Json sheet = Json::array();
  int catalogId = 1;
  const std::vector<KitchenSetDef> kitchenSets = CompanyKitchenSets();
  Json kitTextures = Json::array();  // the sets' colour subcatalogs of the root's texture catalog
  for (const Company& company : companies) {
    Json furnitures = Json::array();
    for (const Piece& piece : company.pieces) {
      const std::string model = Slug(company.folder) + "-" + std::to_string(piece.id);
      // The pieces priced by their carcass colour have the part "Корпус" in the colours of the root's catalog.
      const bool colours = company.name == std::string(kVrenkaCompanyName) || company.name == std::string(kZeltoCompanyName) ||
                           company.name == std::string(kTlaxoCompanyName) || company.name == std::string(kTarvikCompanyName) ||
                           company.name == std::string(kTlaxo1CompanyName) || company.name == std::string(kTlaxo2CompanyName) ||
                           // the retailer Mokvirs's products and offers are named by their colour
                           company.name == std::string(kMokvirsCompanyName);
      // The tabletops are priced by their decor: the part "Столешница декор" in the colours of the
      // root's catalog (not "Столешница", the key of the tabletop's length in the priced parts).
      const bool tabletop = company.name == std::string(kHalvorkastenCompanyName);
      box(model, company.folder, piece.size, {company.colour[0] / 255.0f, company.colour[1] / 255.0f, company.colour[2] / 255.0f, 1},
          colours ? "Корпус" : tabletop ? "Столешница декор" : nullptr);
      files[res + "/Textures/Icons/" + company.folder + "/" + piece.name + "_icon.png"] =
          MadeToOrderIcon(company.colour, std::max(1, piece.fronts), false,
                          // a tabletop's icon shows it from above
                          piece.size[0] / (tabletop ? piece.size[2] : piece.size[1]));
      furnitures.push_back(Json{{"name", piece.name},
                                {"id", piece.id},
                                {"vendorCode", "DF-" + std::to_string(piece.id)},
                                {"description", company.description},
                                {"factory", company.name},
                                {"size", {{"width", piece.size[0]}, {"height", piece.size[1]}, {"length", piece.size[2]}}},
                                {"price", piece.price ? piece.price : PriceOf(piece.id)},
                                {"currency", "руб."},
                                {"type", 0},
                                {"modelPath", company.folder},
                                {"linkModelName", model},
                                {"iconFolder", company.folder}});
      // Chairs and beds tell a walking figure sent to them to sit or lie down.
      if (const std::string_view n = piece.name; n.starts_with("Стул") || n.starts_with("Кровать"))
        furnitures.back()["tag"] = n.starts_with("Стул") ? "Chair" : "Bed";
      if (const std::string parts = VantaDemoAdditionalParts(piece.name); !parts.empty())
        furnitures.back()["additionalParts"] = Json::parse(parts);
      if (colours)
        if (const int card = VrenkaDemoCardPrice(piece.name) + ZeltoDemoCardPrice(piece.name); card > 0)
          furnitures.back()["price"] = card;
      if (colours)
        furnitures.back()["furnitureTextures"] = Json::array({Json{
            {"materialName", "Корпус"},
            {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog}, {"subcatlogsNames", Json::array({"Корпус"})}}})}}});
      if (tabletop) {
        furnitures.back()["additionalParts"] = Json::parse(HalvorkastenDemoAdditionalParts());
        furnitures.back()["furnitureTextures"] = Json::array({Json{
            {"materialName", "Столешница декор"},
            {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog},
                                           {"subcatlogsNames", Json::array({kHalvorkastenDecors})}}})}}});
      }
      if (company.name == std::string(kCompanyName)) {
        sheet.push_back(piece.name);
        sheet.push_back(std::to_string(PriceOf(piece.id)));
      }
    }
    // The company's sets of modules: their cards beside the pieces, their modules in elements catalogs.
    Json elementCatalogs = Json::array();
    Json setCatalogs = Json::array();  // the sets' own catalogs, after the company's
    for (const KitchenSetDef& kit : kitchenSets)
      if (kit.company == company.name) {
        KitchenSetMade made = MakeKitchenSet(kit, company.folder, company.colour, res, files, versions, kitTextures);
        elementCatalogs.push_back(std::move(made.elementsCatalog));
        if (kit.catalog.empty()) {
          furnitures.push_back(std::move(made.card));
          continue;
        }
        Json own = Json::array({std::move(made.card)});
        for (Json& piece : made.pieces) own.push_back(std::move(piece));
        // Sets naming the same catalog share it.
        bool joined = false;
        for (Json& shared : setCatalogs)
          if (shared["name"] == kit.catalog) {
            for (Json& item : own) shared["subCatatlogs"][0]["furnitures"].push_back(std::move(item));
            joined = true;
          }
        if (joined) continue;
        setCatalogs.push_back(Json{{"name", kit.catalog},
                                   {"id", kit.id},
                                   {"factory", company.name},
                                   {"subCatatlogs", Json::array({Json{{"name", kit.sub}, {"id", kit.id * 10 + 1}, {"furnitures", own}}})}});
        files[res + "/Textures/Icons/CatalogsIcons/" + kit.catalog + "_icon.png"] = MadeToOrderIcon(company.colour, 2, false, 1);
        files[res + "/Textures/Icons/CatalogsIcons/" + kit.sub + "_icon.png"] = MadeToOrderIcon(company.colour, 3, true, 1);
      }
    const int id = catalogId++;
    Json catalogFile{{"catalogs", Json::array({Json{{"name", company.catalog},
                                                    {"id", id},
                                                    {"factory", company.name},
                                                    {"subCatatlogs", Json::array({Json{{"name", company.sub},
                                                                                       {"id", id * 100 + 1},
                                                                                       {"furnitures", furnitures}}})}}})}};
    for (Json& own : setCatalogs) catalogFile["catalogs"].push_back(std::move(own));
    if (!elementCatalogs.empty()) catalogFile["elementsCatalog"] = elementCatalogs;
    files[res + "/CatalogsJson/" + company.file] = Dump(catalogFile);
    files[res + "/Textures/Icons/CatalogsIcons/" + company.catalog + "_icon.png"] =
        MadeToOrderIcon(company.colour, 2, false, 1);
    files[res + "/Textures/Icons/CatalogsIcons/" + company.sub + "_icon.png"] = MadeToOrderIcon(company.colour, 3, true, 1);
    files[res + "/Textures/CompanyLogos/" + company.catalogName + "_logo.png"] = MadeToOrderIcon(company.colour, 1, false, 1);
    selectable.push_back(Json{{"name", company.catalogName},
                              {"id", id},
                              {"path", company.file},
                              {"factory", company.name},
                              {"nativeCatalogName", company.name},
                              {"description", company.description},
                              {"canBeSelected", true},
                              {"loadFromServer", false},
                              // The router's factories: the items' factory, and the catalog's name, by which the
                              // price manager finds the catalog's estimate exporter.
                              {"routerConfig", {{"name", company.name},
                                                {"factoriesNames", Json::array({company.name, company.catalogName})}}}});
  }
  // «Демо-фабрика»: the system's own router with its sheet.
  const std::string demoPrice = std::string("Prices/") + kPriceRouter + ".json";
  const std::string sheetText = OwnRouterSheet(sheet);
  files[root + "/" + demoPrice] = sheetText;
  files[res + "/" + demoPrice] = sheetText;
  priceCatalogs.push_back(
      OwnRouterPriceCatalog(kCompanyName, Json::array({companyNamed(kCompanyName).catalogName}), kPriceRouter, demoPrice));
  // «Демо Gravo»: the factory's router, its price list in the router's own JSON form.
  const std::string gravoPrice = std::string("Prices/") + kGravoRouter + ".json";
  const std::string gravoText = GravoDemoPriceList() + "\n";
  files[root + "/" + gravoPrice] = gravoText;
  files[res + "/" + gravoPrice] = gravoText;
  priceCatalogs.push_back(Json{{"name", kGravoCompanyName},
                               {"factoryName", Json::array({companyNamed(kGravoCompanyName).catalogName})},
                               {"exelExport", {{"object", "GravoExport"}, {"type", "GravoExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kGravoRouter},
                                                                 {"type", "GravoRouter"},
                                                                 {"serverPath", gravoPrice},
                                                                 {"settings", {{"specialColor712", Json::array()},
                                                                               {"specialColor920", Json::array()}}}}})}});
  // «Демо Tarvik»: the factory's router, its price list in the router's own JSON form.
  const std::string tarvikPrice = std::string("Prices/") + kTarvikRouter + ".json";
  const std::string tarvikText = TarvikDemoPriceList() + "\n";
  files[root + "/" + tarvikPrice] = tarvikText;
  files[res + "/" + tarvikPrice] = tarvikText;
  priceCatalogs.push_back(Json{{"name", kTarvikCompanyName},
                               {"factoryName", Json::array({companyNamed(kTarvikCompanyName).catalogName})},
                               {"exelExport", {{"object", "TarvikExport"}, {"type", "TarvikExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kTarvikRouter},
                                                                 {"type", "TarvikRouter"},
                                                                 {"serverPath", tarvikPrice}}})}});
  // «Демо Vanta»: the factory's router, its price list and its colour aliases.
  const std::string vantaPrice = std::string("Prices/") + kVantaRouter + ".json";
  const std::string vantaText = VantaDemoPriceList() + "\n";
  files[root + "/" + vantaPrice] = vantaText;
  files[res + "/" + vantaPrice] = vantaText;
  files[res + "/CatalogsJson/VantaColorAliases.json"] = VantaDemoColorAliases() + "\n";
  priceCatalogs.push_back(Json{{"name", kVantaCompanyName},
                               {"factoryName", Json::array({companyNamed(kVantaCompanyName).catalogName})},
                               {"exelExport", {{"object", "VantaExport"}, {"type", "VantaExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kVantaRouter},
                                                                 {"type", "VantaRouter"},
                                                                 {"serverPath", vantaPrice}}})}});
  // «Демо Mavrenstock» and «Демо Kelvadrino»: their routers' price lists, and the table files the
  // routers download from the content server at their start.
  const auto addFactory = [&](const Company& company, const char* router, const char* type, const char* exporter,
                              const std::string& price, std::vector<std::pair<std::string, std::string>> tables) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = price + "\n";
    files[res + "/" + path] = price + "\n";
    for (const auto& [file, text] : tables) files[res + "/CatalogsJson/" + file] = text + "\n";
    priceCatalogs.push_back(Json{{"name", company.name},
                                 {"factoryName", Json::array({company.catalogName})},
                                 {"exelExport", {{"object", exporter}, {"type", exporter}}},
                                 {"exelRouters", Json::array({Json{{"router", router}, {"type", type}, {"serverPath", path}}})}});
  };
  addFactory(companyNamed(kMavrenstockCompanyName), kMavrenstockRouter, "MavrenstockRouter", "MavrenstockExport", MavrenstockDemoPriceList(),
             {{"MavrenstockSpecModules.json", MavrenstockDemoSpecModules()}});
  addFactory(companyNamed(kKwemCompanyName), kKwemRouter, "KwemRouter", "KwemExporter", KwemDemoPriceList(), {});
  priceCatalogs.back()["exelRouters"][0]["settings"] = Json::parse(KwemDemoRouterSettings());
  // «Демо Brisko»: the factory's router with its exporter, its price list, and its parse
  // configuration beside the list on the content server (fetched when the router is set up).
  {
    const std::string path = std::string("Prices/") + kBriskoRouter + ".json";
    const std::string text = BriskoDemoPriceList() + "\n";
    files[root + "/" + path] = text;
    files[res + "/" + path] = text;
    files[res + "/CatalogsJson/" + kBriskoRouter + ".json"] = BriskoDemoParseConfig() + "\n";
    priceCatalogs.push_back(Json{{"name", kBriskoCompanyName},
                                 {"factoryName", Json::array({companyNamed(kBriskoCompanyName).catalogName})},
                                 {"exelExport", {{"object", "BriskoExport"}, {"type", "BriskoExport"}}},
                                 {"exelRouters", Json::array({Json{{"router", kBriskoRouter},
                                                                   {"type", "BriskoPRU3"},
                                                                   {"serverPath", path},
                                                                   {"localPath", path},
                                                                   {"settings", {{"loadParseConfig", true}}}}})}});
  }
  // The older Brisko calculators: the second generation and the first router with their lists in
  // the routers' own forms; the older reader has a workbook this system does not read, so its
  // list is on no server and its pieces have no price.
  for (const auto& [company, router, type, text] :
       {std::tuple{kBrisko2CompanyName, kBrisko2Router, "BriskoPriceReaderUpdater2", Brisko2DemoPriceList()},
        std::tuple{kBrisko1CompanyName, kBrisko1Router, "BriskoRouter", Brisko1DemoPriceList()}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = text + "\n";
    files[res + "/" + path] = text + "\n";
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({companyNamed(company).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", router},
                                                                   {"type", type},
                                                                   {"serverPath", path},
                                                                   {"localPath", path}}})}});
  }
  {
    const std::string path = std::string("Prices/") + kBriskoOldRouter + ".xls";
    priceCatalogs.push_back(Json{{"name", kBriskoOldCompanyName},
                                 {"factoryName", Json::array({companyNamed(kBriskoOldCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kBriskoOldRouter},
                                                                   {"type", "PriceReaderBriskoUpdater"},
                                                                   {"serverPath", path},
                                                                   {"localPath", path}}})}});
  }
  addFactory(companyNamed(kKelvadrinoCompanyName), kKelvadrinoRouter, "VevuvivKelvadrinoRouter", "VevuvivKelvadrinoExport",
             KelvadrinoDemoPriceList(),
             {{"VevuvivKelvadrinoMSAliases.json", KelvadrinoDemoAliases()},
              {"VevuvivKelvadrinoSpecModules.json", KelvadrinoDemoSpecModules()}});
  // «Демо Vrenka» and «Демо Zelto»: the factories' routers and exporters, their lists in the routers' own forms.
  for (const auto& [company, router, type, exporter, text] :
       {std::tuple{kVrenkaCompanyName, kVrenkaRouter, "VrenkaRouter", "VrenkaExport", VrenkaDemoPriceList()},
        std::tuple{kZeltoCompanyName, kZeltoRouter, "ZeltoRouter", "ZeltoExport", ZeltoDemoPriceList()}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = text + "\n";
    files[res + "/" + path] = text + "\n";
    std::string catalogName;
    for (const Company& c : companies)
      if (c.name == std::string(company)) catalogName = c.catalogName;
    Json entry{{"router", router}, {"type", type}, {"serverPath", path}};
    if (std::string(type) == "VrenkaRouter")
      entry["settings"] = {{"mudulesAliases", Json::array()}, {"colorsAliases", Json::array()}};
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({catalogName})},
                                 {"exelExport", {{"object", exporter}, {"type", exporter}}},
                                 {"exelRouters", Json::array({entry})}});
  }
  // «Демо Trellhaven»: the retailer's router, its price list in the router's own JSON form.
  const std::string trellhavenPrice = std::string("Prices/") + kTrellhavenRouter + ".json";
  const std::string trellhavenText = TrellhavenDemoPriceList() + "\n";
  files[root + "/" + trellhavenPrice] = trellhavenText;
  files[res + "/" + trellhavenPrice] = trellhavenText;
  priceCatalogs.push_back(Json{{"name", kTrellhavenCompanyName},
                               {"factoryName", Json::array({companyNamed(kTrellhavenCompanyName).catalogName})},
                               {"exelExport", {{"object", "ExelExportTrellhaven"}, {"type", "ExelExportTrellhaven"}}},
                               {"exelRouters", Json::array({Json{{"router", kTrellhavenRouter},
                                                                 {"type", "TrellhavenRouter2"},
                                                                 {"serverPath", trellhavenPrice}}})}});
  // «Демо Trellhaven 1»: the first router, given the same list, which it cannot take in; no
  // estimate exporter.
  const std::string trellhaven1Price = std::string("Prices/") + kTrellhaven1Router + ".json";
  files[root + "/" + trellhaven1Price] = trellhavenText;
  files[res + "/" + trellhaven1Price] = trellhavenText;
  priceCatalogs.push_back(Json{{"name", kTrellhaven1CompanyName},
                               {"factoryName", Json::array({companyNamed(kTrellhaven1CompanyName).catalogName})},
                               {"exelRouters", Json::array({Json{{"router", kTrellhaven1Router},
                                                                 {"type", "TrellhavenRouter"},
                                                                 {"serverPath", trellhaven1Price}}})}});
  // «Демо Nrx»: the factory's third-generation router, its envelope written by the router's records.
  const std::string nrxPrice = std::string("Prices/") + kNrxRouter + ".json";
  const std::string nrxText = NrxDemoPriceList() + "\n";
  files[root + "/" + nrxPrice] = nrxText;
  files[res + "/" + nrxPrice] = nrxText;
  priceCatalogs.push_back(Json{{"name", kNrxCompanyName},
                               {"factoryName", Json::array({companyNamed(kNrxCompanyName).catalogName})},
                               {"exelExport", {{"object", "ExcelExportNRX2"}, {"type", "ExcelExportNRX2"}}},
                               {"exelRouters", Json::array({Json{{"router", kNrxRouter},
                                                                 {"type", "PriceReaderNrxUpdater3"},
                                                                 {"serverPath", nrxPrice},
                                                                 {"localPath", nrxPrice},
                                                                 {"settings", Json::parse(NrxDemoRouterSettings())}}})}});
  // The older Nrx generations: each company's reader, its price text written in the form that
  // reader takes (an envelope, sheets, a dictionary envelope).
  struct OlderNrx {
    const char* company;
    const char* router;
    const char* type;
    std::string text;
    Json settings;
  };
  for (const OlderNrx& older : std::vector<OlderNrx>{
           {kNrx2CompanyName, kNrx2Router, "PriceReaderNrxUpdater2", Nrx2DemoPriceList(),
            Json{{"moduleSystemsStandard", Json::array({"", "", "арна"})}}},
           {kNrx1CompanyName, kNrx1Router, "PriceReaderNRX", Nrx1DemoSheets(), Json()},
           {kNrx1DictCompanyName, kNrx1DictRouter, "PriceReaderNrx1", Nrx1DemoDictionary(), Json()},
           {kNrxUpdatedCompanyName, kNrxUpdatedRouter, "PriceReaderNrxUpdated", NrxUpdatedDemoSheets(), Json()}}) {
    const std::string path = std::string("Prices/") + older.router + ".json";
    files[root + "/" + path] = older.text + "\n";
    files[res + "/" + path] = older.text + "\n";
    Json entry{{"router", older.router}, {"type", older.type}, {"serverPath", path}, {"localPath", path}};
    if (!older.settings.is_null()) entry["settings"] = older.settings;
    priceCatalogs.push_back(Json{{"name", older.company},
                                 {"factoryName", Json::array({companyNamed(older.company).catalogName})},
                                 {"exelRouters", Json::array({entry})}});
  }
  // «Демо Tlaxo»: the Tlaxo router first and the Tarvik router (the object «Демо Tarvik» uses)
  // second, both bound to the catalog's items by priority, and Tlaxo's exporter joining their lines.
  const std::string tlaxoPrice = std::string("Prices/") + kTlaxoRouter + ".json";
  const std::string tlaxoText = TlaxoDemoPriceList() + "\n";
  files[root + "/" + tlaxoPrice] = tlaxoText;
  files[res + "/" + tlaxoPrice] = tlaxoText;
  priceCatalogs.push_back(Json{{"name", kTlaxoCompanyName},
                               {"factoryName", Json::array({companyNamed(kTlaxoCompanyName).catalogName})},
                               {"exelExport", {{"object", "TlaxoExport"}, {"type", "TlaxoExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kTlaxoRouter},
                                                                 {"type", "TlaxoRouter"},
                                                                 {"serverPath", tlaxoPrice},
                                                                 {"priority", 0}},
                                                            Json{{"router", kTarvikRouter},
                                                                 {"type", "TarvikRouter"},
                                                                 {"serverPath", tarvikPrice},
                                                                 {"priority", 1}}})}});
  // «Демо Dolvane»: the CSV reader, its price list packed as the factory's CSV; the Ravelin exporter.
  {
    const std::string path = std::string("Prices/") + kDolvaneRouter + ".csv";
    files[root + "/" + path] = DolvaneDemoPriceList();
    files[res + "/" + path] = DolvaneDemoPriceList();
    priceCatalogs.push_back(Json{{"name", kDolvaneCompanyName},
                                 {"factoryName", Json::array({companyNamed(kDolvaneCompanyName).catalogName})},
                                 {"exelExport", {{"object", "CsvExportRavelin"}, {"type", "CsvExportRavelin"}}},
                                 {"exelRouters", Json::array({Json{{"router", kDolvaneRouter},
                                                                   {"type", "CsvReaderDolvane"},
                                                                   {"serverPath", path},
                                                                   {"localPath", "ExelConfig/DolvaneDemoRouter.csv"}}})}});
  }
  // «Демо Mokvirs»: the retailer's router; its price file is only the colour mapper, the products
  // come from the REST server's product-list proxy.
  {
    const std::string path = std::string("Prices/") + kMokvirsRouter + ".json";
    files[root + "/" + path] = MokvirsDemoColors();
    files[res + "/" + path] = MokvirsDemoColors();
    // The shop fetches the colour file from the content server's root.
    files[root + "/CatalogsJson/colors.json"] = MokvirsDemoColors();
    files[res + "/CatalogsJson/colors.json"] = MokvirsDemoColors();
    files[res + "/CatalogsJson/MokvirsProducts.json"] = MokvirsDemoProducts();
    priceCatalogs.push_back(Json{{"name", kMokvirsCompanyName},
                                 {"factoryName", Json::array({companyNamed(kMokvirsCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kMokvirsRouter},
                                                                   {"type", "MokvirsRouter"},
                                                                   {"serverPath", path}}})}});
  }
  // «Демо Halvorkasten»: the retailer's tabletop router, whose list its shop hands it from the
  // retailer's catalog (fetched from the retailer's site, which the demo server stands in for);
  // the router's own form of the list beside it. Its decors join the root's texture catalog.
  {
    files[root + "/" + kHalvorkastenCatalogFile] = HalvorkastenDemoCatalog();
    // The shop's copy in the read-only data folder, for a download that fails, saved with a byte-order mark.
    files[root + "/halvorkasten.txt"] = "\xEF\xBB\xBF" + HalvorkastenDemoCatalog();
    // The router takes its list from the shop; its price file read on either road makes it the
    // company's working router.
    const std::string path = std::string("Prices/") + kHalvorkastenRouter + ".json";
    files[root + "/" + path] = HalvorkastenDemoPriceList();
    files[res + "/" + path] = HalvorkastenDemoPriceList();
    priceCatalogs.push_back(Json{{"name", kHalvorkastenCompanyName},
                                 {"factoryName", Json::array({companyNamed(kHalvorkastenCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kHalvorkastenRouter},
                                                                   {"type", "HalvorkastenRouter"},
                                                                   {"serverPath", path}}})}});
    kitTextures.push_back(Json{{"id", 90},
                               {"name", kHalvorkastenDecors},
                               {"textures", Json::array({Json{{"id", 9001}, {"name", "Дуб светлый"}, {"hexColor", "#D2B48C"}}})}});
  }
  // «Демо Nrx»'s articles: the data folder's copy the Nrx shop reads when no page answers.
  files[root + "/Configs/NRX_articles.json"] = NrxDemoArticles();
  // «Демо Tlaxo 1» and «Демо Tlaxo 2»: the two older readers. They read no price file, so their
  // entries name none; `localPath` is the file their price-file download asks for.
  for (const auto& [company, router, type] :
       {std::tuple{kTlaxo1CompanyName, kTlaxo1Router, "TlaxoPriceReaderUpdater"},
        std::tuple{kTlaxo2CompanyName, kTlaxo2Router, "TlaxoPriceReaderUpdater2"}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = TlaxoReadersDemoPriceList() + "\n";
    files[res + "/" + path] = TlaxoReadersDemoPriceList() + "\n";
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({companyNamed(company).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", router}, {"type", type}, {"localPath", path}}})}});
  }
  // The carcass colours of those companies' pieces.
  files[res + "/CatalogsJson/demo-body-colours.json"] = Dump(Json{
      {"textures", Json::array({Json{{"id", 1},
                                     {"name", kBodyColoursCatalog},
                                     {"subcatalogs", Json::array({Json{{"id", 1},
                                                                       {"name", "Корпус"},
                                                                       {"textures", Json::array({Json{{"id", 1}, {"name", "Белый"}, {"hexColor", "#F2F0EA"}},
                                                                                                 Json{{"id", 2}, {"name", "Дуб"}, {"hexColor", "#B08A5A"}}})}}})}}})}});
  if (!kitTextures.empty()) {
    Json colours = Json::parse(files[res + "/CatalogsJson/demo-body-colours.json"]);
    for (Json& sub : kitTextures) colours["textures"][0]["subcatalogs"].push_back(std::move(sub));
    files[res + "/CatalogsJson/demo-body-colours.json"] = Dump(colours);
  }
  files[root + "/Configs/PriceCatalogs.json"] = Dump(Json{{"catalogs", priceCatalogs}});
  // The shops: the own-server shop for every company (as the demo server answers for a tree
  // without shops of its own), and the web-page shops of the companies that have one. The Nrx
  // shop stays inactive outside the developer self-test (it only feeds its router the articles);
  // the Kwem and Mokvirs shops serve their companies' orders and talk to a hosting page when there
  // is one.
  files[root + "/Configs/Shops.json"] = Dump(Json{
      {"shops", Json::array({Json{{"type", "QuenvaleShop"}, {"config", {{"useAlways", true}}}},
                             Json{{"type", "NRXShop"}, {"config", {{"companyName", kNrxCompanyName}, {"tabletopAlert", false}}}},
                             Json{{"type", "KwemShop"},
                                  {"config", {{"isActive", true}, {"companyName", kKwemCompanyName}, {"tabletopAlert", false}}}},
                             Json{{"type", "MokvirsShop"},
                                  {"config", {{"isActive", true}, {"companyName", kMokvirsCompanyName}, {"tabletopAlert", false}}}},
                             // The retailer's site is a deployment setting: the demo server names itself.
                             Json{{"type", "HalvorkastenShop"},
                                  {"site", ""},
                                  {"config", {{"isActive", true}, {"companyName", kHalvorkastenCompanyName}, {"tabletopAlert", false}}}}})}});
  files[res + "/CatalogsJson/MainConfig.json"] =
      Dump(Json{{"companyName", kCompanyName},
                {"priceCatalog", {{"name", kCompanyName}, {"exelRouters", Json::array({Json{{"factory", {kCompanyName}}}})}}},
                {"currentCatalogs", {{"furnituresCatalogs", selectable},
                                     {"texturesCatalog", Json::array({Json{{"name", kBodyColoursCatalog},
                                                                           {"path", "demo-body-colours.json"}}})}}}});
  files[res + "/CatalogsJson/ScalePreserverConfig.json"] = "{}\n";
  files[res + "/Textures/Icons/CatalogsIcons/Избранное_icon.png"] = StarIcon();
  files[res + "/Textures/Icons/CatalogsIcons/Группы_icon.png"] = MadeToOrderIcon({170, 190, 215}, 2, true, 1);
  files[root + "/CatalogsJson/ServerConfig.json"] = Dump(Json{{"resourcesFolderAddress", kResourcesFolder}});
  AddReflectionCubemap(files, res, versions);
  files[res + "/Bundles/bundle_version_control.php"] = Dump(Json{{"files", versions}});
}

}  // namespace demo_factory
