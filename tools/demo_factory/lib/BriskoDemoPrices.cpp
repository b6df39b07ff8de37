/*
 * Writes the demo price lists of three Brisko price calculators and one parse configuration. Each
 * function fills the calculator's own model in memory and dumps that model's JSON, so the text
 * follows the form the model itself writes. AddCompaniesRoot stores the results among the demo
 * files, and its catalog cards repeat some of these numbers, so the two must be changed together.
 */
#include "engine/core/Json.h"
#include "prices/factories/brisko/BriskoPRU3Parser.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"
#include "prices/factories/brisko/BriskoRouter.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

// A row with a single facade collection. Names and prices are parallel lists, so they must keep
// the same length and order.
DuduverudIzeriv::BriskoModule Carcass(const std::string& code, float price, float facadeSet) {
  DuduverudIzeriv::BriskoModule row;
  row.corpusName = code;
  row.corpusPrice = price;
  row.facadeNames = {kBriskoCollection};
  row.facadePrices = {facadeSet};
  return row;
}

// Only two prices are given and the rest follow from the second: with 2600 and 3100 the third is
// 3100 + 600 = 3700 and the fourth 3100 + 1200 = 4300.
DuduverudIzeriv::BriskoPRU3Tabletop Tabletop(int thickness, float length, float first, float second, bool angular = false,
                                             bool left = false) {
  DuduverudIzeriv::BriskoPRU3Tabletop row;
  row.titleSize = thickness;
  row.size = length;
  row.firstPrice = first;
  row.secondPrice = second;
  row.thirdPrice = second + 600;
  row.fourthPrice = second + 1200;
  row.isAngular = angular;
  row.isLeft = left;
  return row;
}

}  // namespace

// The carcass prices 5400, 4300, 3900 and 8600 are also the prices on the company's cards.
std::string BriskoDemoPriceList() {
  DuduverudIzeriv::BriskoPRU3Parser list;
  // Lower cabinets of the collection (the carcass codes as the catalog names its pieces, the
  // corner one with its "х" written as "*"), each with the price of its facade set.
  list.modules = {Carcass("шн 600", 5400, 3100), Carcass("шн 400", 4300, 2300), Carcass("шнпу 300", 3900, 1700),
                  Carcass("шну 800*800", 8600, 4200)};
  // Tabletops of both thicknesses, the corner one and the left variant of the 300 mm end module.
  list.tabletops = {Tabletop(38, 600, 2600, 3100), Tabletop(38, 400, 1900, 2300), Tabletop(26, 600, 1800, 2200),
                    Tabletop(26, 400, 1300, 1600),  Tabletop(38, 300, 1500, 1800), Tabletop(38, 300, 1550, 1850, false, true),
                    Tabletop(38, 800, 5200, 5900, true)};
  // Both thicknesses share the first decor and differ in the second. The names are in lower case
  // here, unlike in the two older lists.
  list.for38Colors.firstColors = {"бетон"};
  list.for38Colors.secondColors = {"мрамор белый"};
  list.for26Colors.firstColors = {"бетон"};
  list.for26Colors.secondColors = {"дуб светлый"};
  return engine::JsonDumpOrdered(list.ToJson());
}

// Gives the places of two tables in a sheet that do not overlap: cabinets in rows 6 to 48,
// tabletops in rows 52 to 60. Each heading row, 4 and 51, lies above the start of its table.
std::string BriskoDemoParseConfig() {
  DuduverudIzeriv::BriskoPRU3Config config;
  DuduverudIzeriv::BriskoPRU3TableConfig lower;
  lower.startRow = 6;
  lower.endRow = 48;
  lower.facadeNameRow = 4;
  lower.corpusPriceColumn = 2;
  lower.nameColumn = 1;
  config.tableConfigs = {lower};
  DuduverudIzeriv::BriskoPRU3TabletopConfig tops;
  tops.startRow = 52;
  tops.endRow = 60;
  tops.titleSizeRow = 51;
  tops.sizeColumn = 1;
  tops.firstPriceColumn = 2;
  tops.secondPriceColumn = 3;
  tops.thirdPriceColumn = 4;
  tops.fourthPriceColumn = 5;
  config.tabletopConfigs = {tops};
  config.for26ColorsConfig.colorsColumn = 8;
  config.for38ColorsConfig.colorsColumn = 9;
  return engine::JsonDumpOrdered(config.ToJson());
}

std::string Brisko2DemoPriceList() {
  DuduverudIzeriv::BriskoPrice2Parsing list;
  // Clearing comes first, since doing it later could drop the rows added below.
  list.ClearPrices();
  // The cards of this company show carcass plus facade set from these rows: 5100 + 2900 = 8000 and
  // 4000 + 2100 = 6100.
  list.optModules = {Carcass("шн 600", 5100, 2900), Carcass("шн 400", 4000, 2100)};
  list.superoptModules = {Carcass("шн 600", 4600, 2600), Carcass("шн 400", 3600, 1900)};
  // 38 mm tabletops of 400 and 1000 mm: a 600 mm module takes the nearer, 400 mm, row. The colour
  // group names the decor as the catalog's worktop texture gives it, with and without ".png".
  for (const float length : {400.0f, 1000.0f}) {
    DuduverudIzeriv::BriskoTableTop top;
    top.titleSize = 38;
    top.size = length;
    // The exact float comparison works because length comes from the same literal. The rows get
    // 1700 and 2200 for 400 mm, 3900 and 4400 for 1000 mm.
    top.firstPrice = length == 400.0f ? 1700 : 3900;
    top.secondPrice = top.firstPrice + 500;
    top.firstColors = {"Бетон", "Бетон.png"};
    top.secondColors = {"Мрамор белый"};
    list.tableTopParsing->tableTops.push_back(top);
  }
  // One code carries its three price levels in a single row here, where the modules above use a
  // separate list for each level.
  DuduverudIzeriv::BriskoVenlaModule venla;
  venla.corpus = "шн 600";
  venla.basePrice = 9900;
  venla.optPrice = 8900;
  venla.superOptPrice = 7900;
  list.venlaParsing->modules = {venla};
  return engine::JsonDumpOrdered(list.ToJson());
}

std::string Brisko1DemoPriceList() {
  DuduverudIzeriv::BriskoRouterParser list;
  // In this form the carcass and the facade set are separate rows under one module code, told
  // apart by the second field. Each call gives four rows, two for each of the two modules.
  const auto rows = [](float carcass600, float set600, float carcass400, float set400) {
    return std::vector<DuduverudIzeriv::BriskoModule2>{{"шн 600", "корпус", carcass600},
                                                       {"шн 600", kBriskoCollection, set600},
                                                       {"шн 400", "корпус", carcass400},
                                                       {"шн 400", kBriskoCollection, set400}};
  };
  list.singleModules = rows(5600, 3100, 4400, 2300);
  // The cards show the sums of this level: 5000 + 2800 = 7800 and 3900 + 2000 = 5900.
  list.optModules = rows(5000, 2800, 3900, 2000);
  list.superoptModules = rows(4500, 2500, 3500, 1800);
  // A row here holds one colour instead of a group, so two spellings and two lengths make four
  // rows. Both spellings of a length cost the same.
  for (const char* colour : {"Бетон", "Бетон.png"})
    for (const float length : {400.0f, 1000.0f}) {
      DuduverudIzeriv::BriskoTableTop2 top;
      top.size = length;
      top.color = colour;
      top.price = length == 400.0f ? 1700 : 3900;
      top.weight = 38;
      list.tabletops.push_back(top);
    }
  return engine::JsonDumpOrdered(list.ToJson());
}

}  // namespace demo_factory
