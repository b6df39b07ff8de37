#include "engine/core/Json.h"
#include "prices/factories/brisko/BriskoPRU3Parser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

DuduverudIzeriv::BriskoModule Carcass(const std::string& code, float price, float facadeSet) {
  DuduverudIzeriv::BriskoModule row;
  row.corpusName = code;
  row.corpusPrice = price;
  row.facadeNames = {kBriskoCollection};
  row.facadePrices = {facadeSet};
  return row;
}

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
  list.for38Colors.firstColors = {"бетон"};
  list.for38Colors.secondColors = {"мрамор белый"};
  list.for26Colors.firstColors = {"бетон"};
  list.for26Colors.secondColors = {"дуб светлый"};
  return engine::JsonDumpOrdered(list.ToJson());
}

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

}  // namespace demo_factory
