#include "engine/core/Json.h"
#include "prices/factories/nrx/NrxRecords.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string NrxDemoPriceList() {
  using namespace DuduverudIzeriv::NRXPriceReaderUpdate3;
  NrxPriceReader2JsonData list;

  list.prices = PriceTable{{"арна шн 600", 4200},        {"арна шн 400", 3600},         {"корпус шн 600", 3100.5f},
                           {"арна шв 600 белый", 2750},  {"пенал арна пм 400", 12800},  {"арна столешница 26", 1900},
                           // The carcasses of the demo pieces, as the module rules name them.
                           {"корпус универсальный серый шкаф нижний 600", 5400},
                           {"корпус универсальный серый пенал 400", 9800}};

  NrxPenal penal;
  penal.moduleName = "ПМ 400";
  penal.corpusName = "корпус пм 400";
  penal.corpusPrice = 7400;
  penal.kitchenPricesForFacadeUp = PriceTable{{"арна", 2100}};
  penal.kitchenPricesForFacadeDown = PriceTable{{"арна", 3300}};
  penal.facadeUpPricesForOpenModules = PriceTable{{"арна", 1500}};
  penal.facadesPrices = PriceTable{{"фасад пм 400", 1800}};
  NrxPenalParsing penals;
  penals.penals = std::vector<NrxPenal>{penal};
  penals.moduleSystems = Texts{"арна"};
  list.penalParsing = penals;

  NRXTableTop grid;
  grid.colors = Texts{"дуб сонома", "бетон"};
  grid.titleSize = 26;
  grid.sizes = Texts{"600", "1200 мм", "2400 мм", "3000 (мм)"};
  grid.prices = std::vector<float>{1900, 3500, 6400, 7900};
  NRXTableTopParsing tabletops;
  tabletops.firstSize = 26;
  tabletops.secondSize = 38;
  tabletops.firstVarColors = grid.colors;
  tabletops.secondVarColors = Texts{};
  tabletops.firstTableTop = grid;
  tabletops.tableTops = std::vector<NRXTableTop>{grid};
  list.tableTopParsing = tabletops;

  NRXPriceCornicesParsing cornices;
  cornices.cornices = std::vector<NRXCornice>{{950, std::string("карниз прямой")}};
  list.cornicesParsing = cornices;

  FiskaNRXModule fiska;
  fiska.corpusName = "фиска шн 600";
  fiska.corpusPrice = 3900;
  fiska.facadeName = "фасад фиска 600";
  fiska.colorPricePairs = PriceTable{{"белый", 2600}};
  fiska.secondColorPricePairs = PriceTable{};
  FiskaNRXParsing fiskaSection;
  fiskaSection.modules = std::vector<FiskaNRXModule>{fiska};
  list.fiskaParsing = fiskaSection;

  FiskaNrx1620 layout;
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
  sets.nuvraModules->push_back(living);
  NRXComplexCFPModule hallway;
  hallway.name = "прихожая";
  hallway.fullName = "Прихожая Fiska";
  hallway.color = "белый";
  hallway.price = 21900;
  hallway.priceFacade = 8900;
  hallway.priceCorpus = 13000;
  sets.fiskaHallways->push_back(hallway);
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

}  // namespace demo_factory
