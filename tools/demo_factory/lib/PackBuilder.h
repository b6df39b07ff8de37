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
//       «Демо Gravo» (the factory Gravo's router and price list, Prices/GravoDemoRouter.json)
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
inline constexpr const char* kResourcesFolder = "DirazuvudOzezavo";
inline constexpr const char* kModelFolder = "DemoFactory";
inline constexpr const char* kPriceRouter = "DemoFactoryRouter";
// The second content root of the tree: the company choice between «Демо-фабрика» and «Демо Gravo».
inline constexpr const char* kCompaniesFolder = "Companies";
inline constexpr const char* kGravoCompanyName = "Демо Gravo";
inline constexpr const char* kGravoModelFolder = "DemoGravo";
inline constexpr const char* kGravoRouter = "GravoDemoRouter";
inline constexpr const char* kPlatformSuffix = "_android";
// The largest side of an item, centimetres; a larger one is taken for a broken record.
inline constexpr double kMaxSideCm = 2000;

// Made to size (tables, desks, shelves, cabinets): the catalog's size type "custom size" with the
// height locked, so the user types the width and the depth; such a piece takes the user's own
// materials too.
inline constexpr int kMadeToSizeType = 1;
inline constexpr int kMadeToSizeLocked = 2;

// The made-to-order pieces beside the libraries' items (with the Bedroom and Kitchen catalogs):
// a wardrobe for the wardrobe constructor and a kitchen set with its modules for the kitchen mode.
inline constexpr const char* kWardrobeSubcatalog = "Шкафы на заказ";
inline constexpr const char* kWardrobeName = "Шкаф-купе на заказ";
inline constexpr int kWardrobeId = 9001;
inline constexpr const char* kKitchenSubcatalog = "Кухни на заказ";
inline constexpr const char* kKitchenName = "Кухонный гарнитур";
inline constexpr int kKitchenId = 9101;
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

// The price of an item, roubles: a deterministic value from its id.
int PriceOf(int itemId);

// Whether a library item of this English name is made to size (and takes custom materials).
bool IsMadeToSize(const std::string& englishName, bool doorOrWindow);
// The Russian description a catalog item shows in its card, the furniture list and the estimate:
// its name, its catalog and its size in whole centimetres (width × depth × height).
std::string DescriptionOf(const std::string& name, const std::string& catalog, double widthCm, double depthCm,
                          double heightCm);

}  // namespace demo_factory
