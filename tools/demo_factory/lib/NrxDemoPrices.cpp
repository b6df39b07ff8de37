/*
 * Builds demo price inputs for several generations of Nrx data, each as JSON text: record lists,
 * router settings, spreadsheet grids and a name-to-price dictionary. Each function fills local
 * records and serialises them last, so they share no state and may be called in any order. What
 * links them is wording: «Шкаф нижний 600» and «Пенал 400» recur throughout. The cabinet's carcass
 * costs 5400 in NrxDemoPriceList, 5200 in Nrx2DemoPriceList, 5000 in Nrx1DemoSheets, 4800 in
 * Nrx1DemoDictionary and 5600 in NrxUpdatedDemoSheets; keep these apart when editing.
 */
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/nrx/NrxRecords.h"
#include "prices/model/JsonPriceData.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

// Goes section by section: a local record is filled completely and only then assigned to its
// member of `list`, so a value set on the local after that line would come too late.
std::string NrxDemoPriceList() {
  using namespace DuduverudIzeriv::NRXPriceReaderUpdate3;
  NrxPriceReader2JsonData list;

  // Names are in lower case throughout. 3100.5 is the one price with a fraction, and a float holds
  // it exactly.
  list.prices = PriceTable{{"арна шн 600", 4200},        {"арна шн 400", 3600},         {"корпус шн 600", 3100.5f},
                           {"арна шв 600 белый", 2750},  {"пенал арна пм 400", 12800},  {"арна столешница 26", 1900},
                           // The carcasses of the demo pieces, as the module rules name them.
                           {"корпус универсальный серый шкаф нижний 600", 5400},
                           {"корпус универсальный серый пенал 400", 9800},
                           {"корпус универсальный серый шн 600", 4100},
                           // The end facade of the kitchen «Арна», under the kitchen's name.
                           {"кухня арна фасад торцевой 720", 1400}};

  // The facade prices of this penal stand twice: 2100 and 3300 under the kitchen «арна» here, and
  // again in facadesPrices as «кухня арна пм 400 в» and «кухня арна пм 400 с». Change them
  // together.
  NrxPenal penal;
  penal.moduleName = "ПМ 400";
  penal.corpusName = "корпус пм 400";
  penal.corpusPrice = 7400;
  penal.kitchenPricesForFacadeUp = PriceTable{{"арна", 2100}};
  penal.kitchenPricesForFacadeDown = PriceTable{{"арна", 3300}};
  penal.facadeUpPricesForOpenModules = PriceTable{{"арна", 1500}};
  // The facades of the penal definition, under the module system (the kitchen's name) and the part.
  penal.facadesPrices = PriceTable{{"фасад пм 400", 1800}, {"кухня арна пм 400 в", 2100}, {"кухня арна пм 400 с", 3300}};
  NrxPenalParsing penals;
  penals.penals = std::vector<NrxPenal>{penal};
  penals.moduleSystems = Texts{"арна"};
  list.penalParsing = penals;

  NRXTableTop grid;
  // Sizes and prices are parallel lists of four, so «1200 мм» goes with 3500; adding a size needs
  // a price at the same place. The sizes show three spellings: a bare number, one with «мм» and
  // one with «(мм)».
  grid.colors = Texts{"дуб сонома", "бетон"};
  grid.titleSize = 26;
  grid.sizes = Texts{"600", "1200 мм", "2400 мм", "3000 (мм)"};
  grid.prices = std::vector<float>{1900, 3500, 6400, 7900};
  NRXTableTopParsing tabletops;
  tabletops.firstSize = 26;
  tabletops.secondSize = 38;
  // Taken from the grid, so the two colour lists cannot drift apart. The second thickness, 38,
  // gets an empty list.
  tabletops.firstVarColors = grid.colors;
  tabletops.secondVarColors = Texts{};
  tabletops.firstTableTop = grid;
  tabletops.tableTops = std::vector<NRXTableTop>{grid};
  list.tableTopParsing = tabletops;

  NRXPriceCornicesParsing cornices;
  // The price comes first and the name second in these brace lists, as in the metal props and
  // socles below.
  cornices.cornices = std::vector<NRXCornice>{{950, std::string("карниз прямой")}, {800, std::string("арна")}};
  list.cornicesParsing = cornices;

  FiskaNRXModule fiska;
  fiska.corpusName = "фиска шн 600";
  fiska.corpusPrice = 3900;
  fiska.facadeName = "фасад фиска 600";
  // One colour is priced in the first table, while the second is set to an empty table.
  fiska.colorPricePairs = PriceTable{{"белый", 2600}};
  fiska.secondColorPricePairs = PriceTable{};
  FiskaNRXParsing fiskaSection;
  fiskaSection.modules = std::vector<FiskaNRXModule>{fiska};
  list.fiskaParsing = fiskaSection;

  FiskaNrx1620 layout;
  // The postfix «16» also stands inside the carcass name, «фиска 16 шн 600».
  layout.fiskaPostfix = "16";
  layout.corpusName = "фиска 16 шн 600";
  layout.corpusPrice = 4100;
  layout.facadeUpColorPricePairs = PriceTable{{"белый", 2700}};
  layout.facadeDownColorPricePairs = PriceTable{{"белый", 2500}};
  FiskaNrx1620Parsing layouts;
  layouts.modules = std::vector<FiskaNrx1620>{layout};
  list.fiskaNrx1620Parsing = layouts;

  NRXPriceMetalPropParsing props;
  props.metalProps = std::vector<NRXMetalProp>{{320, std::string("опора хром 100")},
                                               {450, std::string("опора мо 495 хром")}};
  list.metalPropParsing = props;

  NRXSocleParsing socles;
  // The third value is the length as text, 4000 for the 4 m of the name.
  socles.socles = std::vector<NRXSocle>{{640, std::string("цоколь пластиковый 4 м"), std::string("4000")}};
  list.socleParsing = socles;

  NRXKavi20 kavi;
  kavi.fullname = "Тумба Kavi 2.0 600";
  kavi.name = "тумба 600";
  kavi.color = "белый";
  kavi.size = "600";
  kavi.price = 8900;
  NRXKavi20Parsing kaviSection;
  kaviSection.modules = std::vector<NRXKavi20>{kavi};
  list.kavi20Parsing = kaviSection;

  NRXComplexParsing sets;
  NRXComplexSimpleModule living;
  living.name = "гостиная";
  living.fullName = "Гостиная Nuvra";
  living.ms = "nuvra";
  living.color = "белый";
  living.desc = "";
  living.price = 45900;
  // The module lists of `sets` are reached through pointers, so NRXComplexParsing has to create
  // them when it is constructed.
  sets.nuvraModules->push_back(living);
  // The ready-made sets of the demo's catalogs «Прихожие» and «Комоды», under their modules' names
  // and their "carcass colour/front colour" pairs.
  NRXComplexCFPModule hallway;
  hallway.name = "шкаф 2д";
  hallway.fullName = "Шкаф Fiska 2Д";
  hallway.color = "белый/дуб сонома";
  // The set's price is the sum of its two parts: 8900 for the facade and 13000 for the carcass
  // make 21900.
  hallway.price = 21900;
  hallway.priceFacade = 8900;
  hallway.priceCorpus = 13000;
  sets.fiskaHallways->push_back(hallway);
  NRXComplexSimpleModule hanger;
  hanger.name = "вешалка";
  hanger.fullName = "Вешалка Bravik";
  hanger.color = "белый/белый";
  hanger.price = 4300;
  sets.bravikHallways->push_back(hanger);
  NRXComplexSimpleModule chest;
  chest.name = "комод 4я";
  chest.fullName = "Комод Skelvo 4Я";
  chest.color = "белый/белый";
  chest.price = 7600;
  sets.skelvoModules->push_back(chest);
  // Unlike the sets above, this one nests its parts: a carcass with its own colour and price of
  // 9900, and a count of 2 for the handle. Both go in before the wardrobe is pushed.
  NRXComplexExtendModule wardrobe;
  wardrobe.name = "шкаф 2д";
  wardrobe.fullName = "Шкаф двухдверный Crevan";
  wardrobe.price = 15900;
  NRXComplexSimpleModule corpus;
  corpus.name = "корпус шкафа 2д";
  corpus.color = "дуб сонома";
  corpus.price = 9900;
  wardrobe.corpuses->push_back(corpus);
  (*wardrobe.facadeElements)["ручка"] = 2;
  sets.crevanModules->push_back(wardrobe);
  list.complexParsing = sets;

  return engine::JsonDumpOrdered(list.ToJson(), true);
}

// The two part names are those of the penal's upper and lower facades, which the price list holds
// in lower case under the kitchen's name, «кухня арна пм 400 в» and «кухня арна пм 400 с».
std::string NrxDemoRouterSettings() {
  nlohmann::ordered_json penal{{"article", "ПМ 400 М"},
                               {"name", "Пенал 400"},
                               {"row", 0},
                               {"parts", nlohmann::ordered_json::array({"Фасад ПМ 400 В", "Фасад ПМ 400 С"})},
                               {"linkParts", nlohmann::ordered_json::object()}};
  // The arrays are spelled out with array() because nlohmann's brace lists are ambiguous: a list
  // of pairs that start with a string turns into an object, and a single value in braces may not
  // become an array.
  nlohmann::ordered_json settings{{"moduleSystemsStandard", nlohmann::ordered_json::array({"арна"})},
                                  {"penals", nlohmann::ordered_json::array({penal})}};
  return engine::JsonDumpOrdered(settings, false);
}

}  // namespace demo_factory

// The older generations. The carcass of each demo piece has its own price per generation, so that
// the estimate shows which generation priced it.
namespace demo_factory {

namespace {

// Takes the grids by pointer, with null for a sheet that is absent. The text is made before
// returning, so the callers' local grids need to live only for the call.
std::string SheetText(const DuduverudIzeriv::JsonExelData::Grid* main, const DuduverudIzeriv::JsonExelData::Grid* countertops,
                      const DuduverudIzeriv::JsonExelData::Grid* kitchens, const DuduverudIzeriv::JsonExelData::Grid* high) {
  DuduverudIzeriv::JsonExelData sheet(main, countertops, kitchens, high);
  return engine::JsonUtility::ToJson(sheet, true);
}

}  // namespace

// Fills the same record type as NrxDemoPriceList with fewer sections, then cuts the resulting JSON
// down to the older shape instead of building that shape by hand.
std::string Nrx2DemoPriceList() {
  using namespace DuduverudIzeriv::NRXPriceReaderUpdate3;
  NrxPriceReader2JsonData list;
  list.prices = PriceTable{{"корпус универсальный серый шкаф нижний 600", 5200},
                           {"корпус универсальный серый пенал 400", 9600},
                           {"арна шн 600", 4100}};
  NrxPenal penal;
  penal.moduleName = "ПМ 400";
  penal.corpusName = "корпус пм 400";
  penal.corpusPrice = 7300;
  penal.kitchenPricesForFacadeUp = PriceTable{{"арна", 2000}};
  penal.kitchenPricesForFacadeDown = PriceTable{{"арна", 3200}};
  penal.facadeUpPricesForOpenModules = PriceTable{{"арна", 1400}};
  NrxPenalParsing penals;
  penals.penals = std::vector<NrxPenal>{penal};
  penals.moduleSystems = Texts{"арна"};
  list.penalParsing = penals;
  NRXTableTop grid;
  grid.colors = Texts{"дуб сонома"};
  grid.titleSize = 26;
  grid.sizes = Texts{"600", "1200", "2400"};
  grid.prices = std::vector<float>{1800, 3400, 6300};
  NRXTableTopParsing tabletops;
  tabletops.firstSize = 26;
  tabletops.firstTableTop = grid;
  tabletops.config->endSecondPartSizeRow = 77;
  tabletops.config->endSecondPartPriceRow = 77;
  list.tableTopParsing = tabletops;
  NRXPriceCornicesParsing cornices;
  cornices.cornices = std::vector<NRXCornice>{{900, std::string("карниз прямой")}};
  list.cornicesParsing = cornices;
  // Both sections are assigned although empty, because their members are among the six copied
  // below.
  list.fiskaParsing = FiskaNRXParsing();
  list.fiskaNrx1620Parsing = FiskaNrx1620Parsing();
  // The second generation's envelope: its six members only.
  nlohmann::ordered_json whole = list.ToJson();
  // ordered_json keeps insertion order, so the loop's list also fixes the order of the members,
  // with "prices" last. A name missing from `whole` would be added by operator[] as null instead
  // of raising an error.
  nlohmann::ordered_json six = nlohmann::ordered_json::object();
  for (const char* member : {"penalParsing", "tableTopParsing", "cornicesParsing", "fiskaParsing", "fiskaNrx1620Parsing",
                             "prices"})
    six[member] = whole[member];
  // Erasing an absent key does nothing, but "penalParsing" has to be an object here, or erase
  // throws. The edits touch the copies in `six` only.
  six["penalParsing"].erase("march22RenamePenals");
  // The loop variable has to be a reference; a copy would leave facadesPrices in the output.
  for (auto& p : six["penalParsing"]["penals"]) p.erase("facadesPrices");
  return engine::JsonDumpOrdered(six, true);
}

std::string Nrx1DemoSheets() {
  using Grid = DuduverudIzeriv::JsonExelData::Grid;
  // Columns 3 to 13: the carcass, then the collections; column 7 prices Brenna and Quivel.
  const Grid main = {
      {"", "Шкаф нижний 600", "", "5000", "", "", "", "3300"},
      {"", "Пенал 400", "", "9400", "", "", "", "6100"},
  };
  // Each row is a pair of name and price, both as text; the quotes inside the kitchen's name are
  // part of the cell.
  const Grid countertops = {{"600", "1700"}, {"угловая 850*850", "4200"}};
  const Grid kitchens = {{"Кухня \"Арна\" 2,0", "64000"}};
  // This generation passes no sheet of high modules.
  return SheetText(&main, &countertops, &kitchens, nullptr);
}

// The carcass keys start with «кухня», which the same names in the newer price lists lack.
std::string Nrx1DemoDictionary() {
  DuduverudIzeriv::JsonPriceData data;
  data.title = kNrx1DictRouter;
  data.pricesDictionary = {{"кухня корпус универсальный серый шкаф нижний 600", 4800},
                           {"кухня корпус универсальный серый пенал 400", 9200},
                           {"столешница 26", 1600}};
  return data.ToJson();
}

std::string NrxUpdatedDemoSheets() {
  using Grid = DuduverudIzeriv::JsonExelData::Grid;
  // Column 2 the carcass, 4 the Brenna decors, 5 Kimlo and Tusvel (the main sheet 21 wide).
  std::vector<std::string> lower(21, ""), tall(21, "");
  lower[1] = "Шкаф нижний 600";
  lower[2] = "5600";
  lower[4] = "3500";
  lower[5] = "2900";
  tall[1] = "Пенал 400";
  tall[2] = "9900";
  // The tall unit's cell 5 stays empty, so it has no price in that column.
  tall[4] = "6400";
  const Grid main = {lower, tall};
  // The price is the fourth cell, index 3, after two empty ones.
  const Grid countertops = {{"угловая 600 (без кромки)", "", "", "1750"}};
  std::vector<std::string> fiska(6, "");
  fiska[0] = "Кухня Fiska 2,0";
  // Index 5 is the last cell of this six-cell row.
  fiska[5] = "58000";
  const Grid kitchens = {fiska};
  std::vector<std::string> high(17, "");
  high[1] = "ВП 600";
  high[2] = "3700";
  const Grid highModules = {high};
  return SheetText(&main, &countertops, &kitchens, &highModules);
}

}  // namespace demo_factory
