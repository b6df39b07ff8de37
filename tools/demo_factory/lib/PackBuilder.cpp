#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/DemoChangelog.h"
#include "tools/demo_factory/lib/DemoHelpSlides.h"
#include "tools/demo_factory/lib/SmartHomeDemoCatalog.h"

#include <map>
#include <string>
#include <vector>

#include "tools/demo_factory/lib/CompaniesRootBuilder.h"
#include "tools/demo_factory/lib/FurnitureCatalogsBuilder.h"
#include "tools/demo_factory/lib/PackCredits.h"
#include "tools/demo_factory/lib/PackCubemap.h"
#include "tools/demo_factory/lib/PackFinishes.h"
#include "tools/demo_factory/lib/PackKit.h"
#include "tools/demo_factory/lib/PackPictures.h"
#include "tools/demo_factory/lib/PackSteamPot.h"
#include "tools/demo_factory/lib/PackTextureGrid.h"

// The pack is built by content kind: the furniture catalogs (FurnitureCatalogsBuilder), the
// pictures drawn (PackPictures), the smart-home devices (SmartHomeDemoCatalog), the companies and
// their price lists (CompaniesRootBuilder, the <Company>DemoPrices files), the credits
// (PackCredits); BuildPack composes them with the demo factory's own configuration and price sheet.

namespace demo_factory {

bool BuildPack(const BuildOptions& options, BuildReport& report, std::string& error, std::ostream& log) {
  report = {};
  if (options.out.empty()) {
    error = "no output folder";
    return false;
  }
  std::error_code ec;
  const fs::path out = options.out;
  if (fs::exists(out, ec)) {
    if (!fs::is_directory(out, ec)) {
      error = out.string() + " is not a folder";
      return false;
    }
    // Never clean a folder this builder did not make.
    if (!fs::is_empty(out, ec) && !fs::exists(out / kMarker, ec)) {
      error = out.string() + " is not empty and holds no earlier pack";
      return false;
    }
  }

  // The builders, by content kind.
  std::map<std::string, std::string> files;  // relative path -> bytes
  FurnitureCatalogs furniture;
  if (!BuildFurnitureCatalogs(options, out, files, furniture, report, error, log)) return false;
  const std::vector<Placed>& placed = furniture.placed;
  Json& mainCatalogs = furniture.mainCatalogs;
  Json& sheet = furniture.sheet;
  Json& versions = furniture.versions;
  AddSteamPot(files, versions, sheet);
  const std::string iconsFolder = std::string(kResourcesFolder) + "/Textures/Icons/";
  const Json sensorsCatalog = AddSmartHomeCatalog(files, kCatalogCount + 1, mainCatalogs, versions, sheet);
  // The program's own entries of the category strip and the catalog browser: the favourites and
  // the groups of objects.
  files[iconsFolder + "CatalogsIcons/Избранное_icon.png"] = StarIcon();
  files[iconsFolder + "CatalogsIcons/Группы_icon.png"] = MadeToOrderIcon({170, 190, 215}, 2, true, 1);
  const std::string priceFile = std::string("Prices/") + kPriceRouter + ".json";
  const Json finishes = AddFinishesCatalog(files, kResourcesFolder);
  const Json boards = AddWardrobeBoardsCatalog(files, kResourcesFolder);
  files[std::string(kResourcesFolder) + "/CatalogsJson/MainConfig.json"] =
      Dump(Json{{"companyName", kCompanyName},
                {"companyUrl", kCompanyUrl},
                {"phone", kCompanyPhone},
                {"companyEmail", kCompanyEmail},
                {"address", kCompanyAddress},
                {"description", kCompanyDescription},
                {"priceCatalog", {{"name", kCompanyName}, {"exelRouters", Json::array({Json{{"factory", {kCompanyName}}}})}}},
                {"currentCatalogs", {{"furnituresCatalogs", mainCatalogs},
                                     {"texturesCatalog", Json::array({finishes, boards})},
                                     {"sensorsCatalogs", Json::array({sensorsCatalog})}}},
                {"functionalityConfig", {{"serverRenderer", true},
                                                 {"serverPanorams", true},
                                                 {"smartHome", true},
                                                 {"exportSmartHomeData", true},
                                                 {"exportSmartHomeConfig", true},
                                                 {"solutionCompilation", true}}}});
  // The company's constructor configuration: none of its items is a module, so it sets no presets.
  files[std::string(kResourcesFolder) + "/CatalogsJson/ScalePreserverConfig.json"] = "{}\n";
  // The company's own colours of the warm interface theme (the program's theme of that name).
  auto colour = [](double r, double g, double b) { return Json{{"r", r}, {"g", g}, {"b", b}, {"a", 1.0}}; };
  files[std::string(kResourcesFolder) + "/CatalogsJson/UIColorsConfiguration.json"] = Dump(Json{
      {"uiColorsPresets",
       Json::array({Json{{"name", "Тёплая"},
                         {"colors", Json::array({colour(1.0, 0.88, 0.75), colour(0.95, 0.62, 0.3), colour(0.22, 0.14, 0.06)})}}})}});
  files[std::string(kResourcesFolder) + "/" + kChangelogPath] = DemoChangelog();
  AddHelpSlides(files, kResourcesFolder);
  files["CatalogsJson/ServerConfig.json"] = Dump(Json{{"resourcesFolderAddress", kResourcesFolder}});
  AddReflectionCubemap(files, kResourcesFolder, versions);
  AddTextureGrid(files, kResourcesFolder, versions);
  files[std::string(kResourcesFolder) + "/Bundles/bundle_version_control.php"] = Dump(Json{{"files", versions}});
  const std::string sheetText = OwnRouterSheet(sheet);
  files[priceFile] = sheetText;
  files[std::string(kResourcesFolder) + "/" + priceFile] = sheetText;
  // The default catalog's estimate exporter serves every content catalog of the company.
  Json catalogNames = Json::array();
  for (const CatalogDef& def : kCatalogs) catalogNames.push_back(def.name);
  catalogNames.push_back(kSmartHomeCatalog);
  files["Configs/PriceCatalogs.json"] =
      Dump(Json{{"catalogs", Json::array({OwnRouterPriceCatalog(kCompanyName, catalogNames, kPriceRouter, priceFile)})}});
  files["CREDITS.txt"] = CreditsOf(furniture);
  AddCompaniesRoot(files);
  files[kMarker] = std::string(kBuilderVersion) + "\n";

  // Written when changed; then whatever an earlier build left and this one did not make goes.
  fs::create_directories(out, ec);
  for (const auto& [relative, bytes] : files) {
    if (!StaysInside(relative)) {
      error = "the file " + relative + " would lie outside " + out.string();
      return false;
    }
    std::string writeError;
    if (WriteIfChanged(out / fs::path(relative), bytes, writeError)) ++report.written;
    if (!writeError.empty()) {
      error = writeError;
      return false;
    }
  }
  std::vector<fs::path> stale;
  for (fs::recursive_directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = fs::relative(it->path(), out, ec).generic_string();
    if (!files.count(relative)) stale.push_back(it->path());
  }
  for (const fs::path& path : stale)
    if (fs::remove(path, ec)) ++report.removed;
  report.items = placed.size();
  for (const Placed& p : placed) report.models.emplace_back(furniture.libraries[p.item.library].source.archive, p.item.modelEntry);
  return true;
}

}  // namespace demo_factory
