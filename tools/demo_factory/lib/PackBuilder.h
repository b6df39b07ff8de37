#pragma once
// PackBuilder: the demo factory's content tree, built from furniture libraries (zip archives of
// OBJ + MTL models, PNG icons and a properties catalog with its Russian translation) in the
// formats the program reads from a content server:
//
//   CatalogsJson/ServerConfig.json                       the server configuration
//   Configs/PriceCatalogs.json, Prices/<router>.json     the packed price configuration and sheet
//   DirazuvudOzezavo/CatalogsJson/MainConfig.json        the company «Демо-фабрика» and its catalogs
//   DirazuvudOzezavo/CatalogsJson/<catalog>.json         catalogs, subcatalogs and items
//   DirazuvudOzezavo/CatalogsJson/ScalePreserverConfig.json  the constructor configuration (empty)
//   DirazuvudOzezavo/Bundles/DemoFactory/<model>_android model bundles (binary glTF)
//   DirazuvudOzezavo/Bundles/bundle_version_control.php  the bundles' version list
//   DirazuvudOzezavo/Textures/Icons/DemoFactory/<name>_icon.png   item icons
//   DirazuvudOzezavo/Textures/Icons/CatalogsIcons/<name>_icon.png  catalog and subcatalog icons
//   DirazuvudOzezavo/Textures/Furniture/DemoFactory/<model>/<picture>
//   DirazuvudOzezavo/Prices/<router>.json                the price sheet on the server road
//   CREDITS.txt                                          the libraries' authors and licences
//   Companies/…                                          a second content root of the same form:
//       the company choice between «Демо-фабрика» (kitchen modules, the system's own router) and
//       «Демо Gravo» (the factory Gravo's router and price list, Prices/GravoDemoRouter.json),
//       «Демо Tarvik» (the factory Tarvik's router and price list, Prices/TarvikDemoRouter.json),
//       «Демо Vanta» (the factory Vanta's router, price list and colour aliases),
//       «Демо Mavrenstock» and «Демо Kelvadrino» (their routers, price lists and the table files
//       their routers download from CatalogsJson/),
//       «Демо Vrenka» and «Демо Zelto» (their factories' routers and lists, their pieces in the
//       carcass colours of the texture catalog CatalogsJson/demo-body-colours.json),
//       «Демо Trellhaven» (the retailer Trellhaven's router, Prices/TrellhavenDemoRouter.json),
//       «Демо Nrx» (the factory Nrx's router and its envelope, Prices/NrxDemoRouter.json),
//       «Демо Tlaxo» (the factory Tlaxo's router first, the Tarvik router second, Tlaxo's
//       estimate exporter; Prices/TlaxoDemoRouter.json),
//       «Демо Tlaxo 1» and «Демо Tlaxo 2» (the factory's two older price readers, whose prices
//       come only by their cache or an upload; a wall panel in the carcass colours),
//       «Демо Brisko» (the kitchen factory Brisko's router and exporter, its price list
//       Prices/BriskoDemoRouter.json and its parse configuration CatalogsJson/BriskoDemoRouter.json),
//       «Демо Halvorkasten» (the retailer Halvorkasten's tabletop router, its prices from the
//       retailer's catalog Configs/HalvorkastenCatalog.json, which its shop fetches from the
//       retailer's site, or reads from halvorkasten.txt when that fails; Prices/HalvorkastenDemoRouter.json
//       is the same list in the router's form),
//       «Демо Brisko 2» and «Демо Brisko 1» (the factory's second-generation and first routers,
//       their lists in the routers' own forms), «Демо Brisko (старый прайс)» (the factory's older
//       reader, whose workbook this system does not read: no prices);
//       «Демо Vanta», «Демо Tarvik», «Демо Vrenka», «Демо Zelto», «Демо Trellhaven»,
//       «Демо Mavrenstock» (the kitchen «Лофт»: a special module of its table file, a module of the
//       general rules and a module row) and «Демо Kelvadrino», «Демо Mokvirs» (the collection «Лучик»; its pieces in the root's carcass
//       colours, as the retailer names its offers by colour), and the four Brisko companies also
//       offer a set of modules edited in the kitchen mode (its card, its
//       elements catalog; modules with "Корпус", "Фасад" and "Столешница" in colours of the
//       root's texture catalog, priced by the company's router as the set's modules)
//
// The same sources give the same bytes. A second build reuses each item whose sources and
// options are unchanged (.build/ keeps a stamp per model) and writes only files that changed; files
// of an earlier build that this one does not produce are removed. An item whose model assimp
// cannot read, whose icon or picture is missing, or whose size is zero or absurd is skipped with
// one line naming it.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace demo_factory {

inline constexpr const char* kCompanyName = "Демо-фабрика";
// The company's web address (the about window's «Сайт»); nothing is served there.
inline constexpr const char* kCompanyUrl = "https://demo-factory.example/";
// The rest of the company's card (the program's «О программе» shows it).
inline constexpr const char* kCompanyPhone = "+7 495 000-00-00";
inline constexpr const char* kCompanyEmail = "info@demo-factory.example";
inline constexpr const char* kCompanyAddress = "Москва, ул. Мебельная, 1";
inline constexpr const char* kCompanyDescription = "Мебель для гостиной, кухни и спальни на заказ.";
inline constexpr const char* kResourcesFolder = "DirazuvudOzezavo";
inline constexpr const char* kModelFolder = "DemoFactory";
inline constexpr const char* kPriceRouter = "DemoFactoryRouter";
// The second content root of the tree: the choice between the demo companies.
inline constexpr const char* kCompaniesFolder = "Companies";
inline constexpr const char* kGravoCompanyName = "Демо Gravo";
inline constexpr const char* kGravoModelFolder = "DemoGravo";
inline constexpr const char* kGravoRouter = "GravoDemoRouter";
inline constexpr const char* kTarvikCompanyName = "Демо Tarvik";
inline constexpr const char* kTarvikModelFolder = "DemoTarvik";
inline constexpr const char* kTarvikRouter = "TarvikDemoRouter";
inline constexpr const char* kVantaCompanyName = "Демо Vanta";
inline constexpr const char* kVantaModelFolder = "DemoVanta";
inline constexpr const char* kVantaRouter = "VantaDemoRouter";
inline constexpr const char* kMavrenstockCompanyName = "Демо Mavrenstock";
inline constexpr const char* kMavrenstockModelFolder = "DemoMavrenstock";
inline constexpr const char* kMavrenstockRouter = "MavrenstockDemoRouter";
inline constexpr const char* kKelvadrinoCompanyName = "Демо Kelvadrino";
inline constexpr const char* kKelvadrinoModelFolder = "DemoKelvadrino";
inline constexpr const char* kKelvadrinoRouter = "KelvadrinoDemoRouter";
inline constexpr const char* kVrenkaCompanyName = "Демо Vrenka";
inline constexpr const char* kVrenkaModelFolder = "DemoVrenka";
inline constexpr const char* kVrenkaRouter = "VrenkaDemoRouter";
inline constexpr const char* kZeltoCompanyName = "Демо Zelto";
inline constexpr const char* kZeltoModelFolder = "DemoZelto";
inline constexpr const char* kZeltoRouter = "ZeltoDemoRouter";
// The companies root's texture catalog of carcass colours ("Белый", "Дуб"), which the pieces of
// «Демо Vrenka» and «Демо Zelto» offer on their part "Корпус".
inline constexpr const char* kBodyColoursCatalog = "Цвета корпуса";
inline constexpr const char* kTrellhavenCompanyName = "Демо Trellhaven";
inline constexpr const char* kTrellhavenModelFolder = "DemoTrellhaven";
inline constexpr const char* kTrellhavenRouter = "TrellhavenDemoRouter";
// «Демо Trellhaven 1»: the same pieces bound to the retailer's first router, which takes no price
// list in.
inline constexpr const char* kTrellhaven1CompanyName = "Демо Trellhaven 1";
inline constexpr const char* kTrellhaven1ModelFolder = "DemoTrellhaven1";
inline constexpr const char* kTrellhaven1Router = "TrellhavenFirstDemoRouter";
// «Демо Nrx» (not "NRX": a company name holding it switches on the Nrx shop's own functions).
inline constexpr const char* kTlaxoCompanyName = "Демо Tlaxo";
inline constexpr const char* kTlaxoModelFolder = "DemoTlaxo";
inline constexpr const char* kTlaxoRouter = "TlaxoDemoRouter";
inline constexpr const char* kTlaxo1CompanyName = "Демо Tlaxo 1";
inline constexpr const char* kTlaxo1ModelFolder = "DemoTlaxo1";
inline constexpr const char* kTlaxo1Router = "TlaxoReaderDemo1";
inline constexpr const char* kTlaxo2CompanyName = "Демо Tlaxo 2";
inline constexpr const char* kTlaxo2ModelFolder = "DemoTlaxo2";
inline constexpr const char* kTlaxo2Router = "TlaxoReaderDemo2";
inline constexpr const char* kNrxCompanyName = "Демо Nrx";
inline constexpr const char* kNrxModelFolder = "DemoNrx";
inline constexpr const char* kNrxRouter = "NrxDemoRouter";
// The older Nrx generations, each a company of its own over the Nrx demo items.
inline constexpr const char* kNrx2CompanyName = "Демо Nrx 2";
inline constexpr const char* kNrx2Router = "Nrx2DemoRouter";
inline constexpr const char* kNrx1CompanyName = "Демо Nrx 1";
inline constexpr const char* kNrx1Router = "Nrx1DemoRouter";
inline constexpr const char* kNrx1DictCompanyName = "Демо Nrx 1 (словарь)";
inline constexpr const char* kNrx1DictRouter = "Nrx1DictDemoRouter";
inline constexpr const char* kNrxUpdatedCompanyName = "Демо Nrx обновлённый";
inline constexpr const char* kNrxUpdatedRouter = "NrxUpdatedDemoRouter";
inline constexpr const char* kDolvaneCompanyName = "Демо Dolvane";
inline constexpr const char* kDolvaneModelFolder = "DemoDolvane";
inline constexpr const char* kDolvaneRouter = "DolvaneDemoRouter";
inline constexpr const char* kMokvirsCompanyName = "Демо Mokvirs";
inline constexpr const char* kMokvirsModelFolder = "DemoMokvirs";
inline constexpr const char* kMokvirsRouter = "MokvirsDemoRouter";
inline constexpr const char* kKwemCompanyName = "Демо Kwem";
inline constexpr const char* kKwemModelFolder = "DemoKwem";
inline constexpr const char* kKwemRouter = "KwemDemoRouter";
inline constexpr const char* kHalvorkastenCompanyName = "Демо Halvorkasten";
inline constexpr const char* kHalvorkastenModelFolder = "DemoHalvorkasten";
inline constexpr const char* kHalvorkastenRouter = "HalvorkastenDemoRouter";
// Where the companies root keeps the retailer Halvorkasten's catalog, which the demo server serves
// as the retailer's site ("/test/json_catalog.php").
inline constexpr const char* kHalvorkastenCatalogFile = "Configs/HalvorkastenCatalog.json";
// The subcatalog of the root's texture catalog that holds the Halvorkasten tabletops' decors.
inline constexpr const char* kHalvorkastenDecors = "Столешницы Halvorkasten";
inline constexpr const char* kBriskoCompanyName = "Демо Brisko";
inline constexpr const char* kBriskoModelFolder = "DemoBrisko";
inline constexpr const char* kBriskoRouter = "BriskoDemoRouter";
// The facade collection of «Демо Brisko»'s kitchen modules (the kitchen set's module system is
// "Кухня " and this name).
inline constexpr const char* kBriskoCollection = "Альта";
// The older Brisko price calculators, each a company of its own over the Brisko kitchen modules.
inline constexpr const char* kBrisko2CompanyName = "Демо Brisko 2";
inline constexpr const char* kBrisko2Router = "Brisko2DemoRouter";
inline constexpr const char* kBrisko1CompanyName = "Демо Brisko 1";
inline constexpr const char* kBrisko1Router = "Brisko1DemoRouter";
inline constexpr const char* kBriskoOldCompanyName = "Демо Brisko (старый прайс)";
inline constexpr const char* kBriskoOldRouter = "BriskoOldDemoRouter";
inline constexpr const char* kPlatformSuffix = "_android";
// The largest side of an item, centimetres; a larger one is taken for a broken record.
inline constexpr double kMaxSideCm = 2000;

// Made to size (tables, desks, shelves, cabinets): the catalog's size type "custom size" with the
// height locked, so the user types the width and the depth; such a piece takes the user's own
// materials too.
inline constexpr int kMadeToSizeType = 1;
inline constexpr int kMadeToSizeLocked = 2;

// The made-to-order pieces beside the libraries' items (with the Bedroom and Kitchen catalogs):
// a wardrobe for the wardrobe constructor, a sliding-door set and a kitchen set with its modules for the kitchen mode.
inline constexpr const char* kWardrobeSubcatalog = "Шкафы на заказ";
inline constexpr const char* kWardrobeName = "Шкаф-купе на заказ";
inline constexpr int kWardrobeId = 9001;
// A free-standing sliding-door set (3 m wide, 2 m high), its doors edited in the side panel.
inline constexpr const char* kSlidingDoorsSubcatalog = "Двери-купе";
inline constexpr const char* kSlidingDoorsName = "Двери-купе на заказ";
inline constexpr int kSlidingDoorsId = 9002;
inline constexpr const char* kKitchenSubcatalog = "Кухни на заказ";
inline constexpr const char* kKitchenName = "Кухонный гарнитур";
inline constexpr int kKitchenId = 9101;
// A second kit of the same modules whose colours are its own: chosen in its material settings
// (also from the advanced textures panel's furniture row), not its catalog's.
inline constexpr const char* kColourKitSubcatalog = "Кухни с выбором цвета";
inline constexpr const char* kColourKitName = "Кухня с выбором цвета";
inline constexpr int kColourKitId = 9102;
// The kitchen's elements catalog and its modules (width in centimetres each).
inline constexpr const char* kKitchenModulesCatalog = "Кухонные модули";
inline constexpr const char* kKitchenModulesFolder = "Kitchen";
struct KitchenModule {
  const char* name;
  int id;
  int widthCm;
  int drawers;  // fronts: drawers, else one door per 40 cm
};
inline constexpr KitchenModule kKitchenModules[] = {
    {"Кухонный модуль 60", 9111, 60, 0}, {"Кухонный модуль 40", 9112, 40, 0}, {"Модуль с ящиками 60", 9113, 60, 3}};

struct LibrarySource {
  std::filesystem::path archive;
  // Only items of these English categories are taken (all listed catalogs when empty).
  std::vector<std::string> categories;
  // The first item id of this library in the pack (item N gets idBase + N).
  int idBase = 1000;
  // Short ASCII name of the library, prefixed to its model names.
  std::string prefix;
  // The credit line of CREDITS.txt.
  std::string credit;
};

struct BuildOptions {
  std::vector<LibrarySource> libraries;
  std::filesystem::path out;
  // Every usable item instead of the default subset.
  bool all = false;
  std::size_t subset = 60;
};

struct BuildReport {
  std::size_t items = 0;    // items in the pack
  std::size_t skipped = 0;  // items left out for a fault
  std::size_t built = 0;    // models converted in this run
  std::size_t reused = 0;   // models taken from the previous build
  std::size_t written = 0;  // files written (new or changed)
  std::size_t removed = 0;  // stale files removed
  // The source archive and model entry of every item in the pack, in pack order.
  std::vector<std::pair<std::filesystem::path, std::string>> models;
};

// The default sources: the public-domain Blend Swap library and the doors and windows of the
// CC-BY Kator Legaz library, from the folder of the Debian package sweethome3d-furniture.
std::vector<LibrarySource> DefaultLibraries(const std::filesystem::path& folder = "/usr/share/sweethome3d/furniture");

// Builds the tree into options.out; false with `error` set when nothing could be built (a library
// that cannot be opened, an output folder that is not empty and not an earlier pack). Skipped
// items are reported on `log`, one line each.
bool BuildPack(const BuildOptions& options, BuildReport& report, std::string& error, std::ostream& log);

// «Демо Gravo»'s price list: the Gravo router's own JSON form of the list its demo items are priced
// from (a smart cube 0,5 and 0,8, the bar counter of 1,4 m in the colour "селвара", the white PVC
// plinth of 4 m, two carcass and facade rows).
std::string GravoDemoPriceList();
// «Демо Tarvik»'s price list: the Tarvik router's own JSON form (kitchen carcasses, facades, a
// tabletop; the wall panels, the interior bed and the bedside cabinet in the carcass colours, the
// dining table «Флора»).
std::string TarvikDemoPriceList();
// «Демо Tlaxo»'s price list in the Tlaxo router's own JSON form: its small furniture (a TV stand,
// a chest of drawers, a shelving unit), each in white and in oak.
std::string TlaxoDemoPriceList();
// The price list of «Демо Tlaxo 1» and «Демо Tlaxo 2» in the older readers' own JSON form: the
// kitchen modules «ШН 600» and «ШН 400» of the collection «Кесло» in the four price categories,
// a straight tabletop, and the wall panels «Белый» and «Дуб». The readers read no price file:
// it is their cache text (the price manager's JsonPrices<router>.json) or an upload.
std::string TlaxoReadersDemoPriceList();

// «Демо Vanta»'s price list in the Vanta router's own JSON form (carcass modules of «Милана» in
// the factory's colour names, a false panel, a plinth, a worktop, a module lid, a handle profile),
// and its colour-alias file (CatalogsJson/VantaColorAliases.json of the content server).
std::string VantaDemoPriceList();
std::string VantaDemoColorAliases();
// The additional parts a card of «Демо Vanta» offers (JSON text of the card's "additionalParts":
// the module «ПНДМ-600» comes with its lid and its L-shaped handle profile, «ПНДМ-800» with its
// worktop), or "" for none.
std::string VantaDemoAdditionalParts(const std::string& piece);
// «Демо Mavrenstock»'s price list (a carcass, facades, a drawer box, a module row, a handle and a
// tabletop) and its special-module file (the module "ШН 600 СП": carcass, front, two boxes).
std::string MavrenstockDemoPriceList();
std::string MavrenstockDemoSpecModules();
// «Демо Kelvadrino»'s price list (a picture, a clock, a chest and a stand of the collection
// Ривьера, each retail and wholesale), its alias file ("ривьера люкс" priced as "ривьера") and
// its special-module file (the set "гарнитур ривьера": the chest and two stands).
std::string KelvadrinoDemoPriceList();
std::string KelvadrinoDemoAliases();
std::string KelvadrinoDemoSpecModules();
// «Демо Vrenka»'s price list in the Vrenka router's own JSON form: the wardrobe set (two- and
// three-door wardrobes, the mirror, a pencil case, white and oak) and the kitchen Lirana (carcasses,
// facades, a tabletop, a wall panel, a plinth).
std::string VrenkaDemoPriceList();
// «Демо Zelto»'s price list in the Zelto router's own JSON form: small furniture (TV stand, chest of
// drawers, shelving) and the sliding-door wardrobe Кварн, white and oak.
std::string ZeltoDemoPriceList();
// The price a card of «Демо Vrenka» or «Демо Zelto» shows: what the piece costs as it comes (white)
// by its router's list; 0 for a name that is not one of their pieces.
int VrenkaDemoCardPrice(const std::string& piece);
int ZeltoDemoCardPrice(const std::string& piece);
// «Демо Trellhaven»'s price list: the Trellhaven router's own JSON form of the rows its table,
// chair, stool, bed and sliding-door wardrobe are priced from.
std::string TrellhavenDemoPriceList();
// «Демо Nrx»'s price list: the Nrx router's envelope with a row in every section and a few flat
// prices.
std::string NrxDemoPriceList();
// The settings of «Демо Nrx»'s router (its price-catalog entry), as JSON text: the kitchen «Арна»
// among the standard module systems and the definition of its penal «ПМ 400» (its two facades).
std::string NrxDemoRouterSettings();
// The older Nrx generations' price texts, each in the form its reader takes: the second
// generation's envelope, the first reader's three sheets, the dictionary envelope of the first
// dictionary reader, the updated reader's sheets.
std::string Nrx2DemoPriceList();
std::string Nrx1DemoSheets();
std::string Nrx1DemoDictionary();
std::string NrxUpdatedDemoSheets();
// «Демо Dolvane»'s price list: the factory's CSV (vendor code;price;description;colour), one row
// per demo item under the item's vendor code.
std::string DolvaneDemoPriceList();
// «Демо Mokvirs»'s product list as the retailer's product-list service sends it (a growing table,
// a pillow, a collection chest with two colour offers), and its colour mapper file.
std::string MokvirsDemoProducts();
std::string MokvirsDemoColors();
// «Демо Kwem»'s price list: the Kwem router's own JSON form (bar modules, carcasses, the fronts
// of the exclusive kitchen «Сарвел» and a ready kitchen), with the kitchen's module mapping; the
// router's settings of its price catalog entry (that mapping, as JSON text).
std::string KwemDemoPriceList();
std::string KwemDemoRouterSettings();
// «Демо Halvorkasten»'s catalog as the retailer's site sends it (the sections and goods of its
// shop: 38 mm tabletops straight, corner and radius, a skirting and a kitchen cabinet); the
// catalog's tabletops as the Halvorkasten router's own list text (the form of the price manager's
// cache); the additional parts of its tabletop cards (the tabletop group, as JSON text).
std::string HalvorkastenDemoCatalog();
std::string HalvorkastenDemoPriceList();
std::string HalvorkastenDemoAdditionalParts();
// «Демо Nrx»'s article list in the site form ({"data": [...]}), the read-only data folder's
// Configs/NRX_articles.json and the demo server's answer at the articles address.
std::string NrxDemoArticles();
// «Демо Brisko»'s price list in the Brisko router's own JSON form (lower cabinets of the
// collection kBriskoCollection with their facade sets, tabletops of 26 and 38 mm in two colour
// categories) and its parse configuration (CatalogsJson/BriskoDemoRouter.json of the content
// server, which the router fetches).
std::string BriskoDemoPriceList();
std::string BriskoDemoParseConfig();
// «Демо Brisko 2»'s price list in the second-generation router's JSON form (the collection's
// carcasses in the "опт" and "суперопт" tables, 38 mm tabletops of 400 and 1000 mm) and «Демо
// Brisko 1»'s flat rows of the first router (carcass and facade set per category, tabletops).
std::string Brisko2DemoPriceList();
std::string Brisko1DemoPriceList();

// The price of an item, roubles: a deterministic value from its id (the made-to-order wardrobe's
// is what its constructor prices it at, kWardrobeCardPrice).
int PriceOf(int itemId);

// Whether a library item of this English name is made to size (and takes custom materials).
bool IsMadeToSize(const std::string& englishName, bool doorOrWindow);
// Whether a library item of this English name is a corner piece whose model mirrors itself (it
// carries a FlipTool): an L-shaped or corner sofa.
bool IsMirroredByItsModel(const std::string& englishName);
// The Russian description a catalog item shows in its card, the furniture list and the estimate:
// its name, its catalog and its size in whole centimetres (width × depth × height).
std::string DescriptionOf(const std::string& name, const std::string& catalog, double widthCm, double depthCm,
                          double heightCm);

}  // namespace demo_factory
