/*
 * Fills one GravoParser with a front and a carcass price, two cubes, a bar counter and a plinth,
 * then returns it as JSON text. Nothing outlives the call.
 */
#include "engine/core/Json.h"
#include "prices/factories/gravo/GravoParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string GravoDemoPriceList() {
  using DuduverudIzeriv::ColorPrice;
  using DuduverudIzeriv::GravoBarCounter;
  using DuduverudIzeriv::GravoParser;
  using DuduverudIzeriv::GravoPlinths;
  using DuduverudIzeriv::GravoSmartCubes;
  // The maps are written through a dereference, so a default-constructed GravoParser has to hold
  // them already.
  GravoParser list;
  (*list.furnituresPrices)["корпус универсальный белый шн 600"] = 5200;
  (*list.furnituresPrices)["грация шн 600"] = 2400;
  GravoSmartCubes small;
  small.name = "Смарт куб 0,5";
  small.size = "500";
  small.price = 4990;
  (*list.smartCubes)["smart-cube-500"] = small;
  GravoSmartCubes large;
  large.name = "Смарт куб 0,8";
  large.size = "800";
  large.price = 6990;
  (*list.smartCubes)["smart-cube-800"] = large;
  // The counter carries 6500 for the carcass, and its single colour has its own price of 3200;
  // both are set before the counter goes under its key.
  GravoBarCounter counter;
  counter.name = "Столешница 1,4 м";
  counter.carcasPrice = 6500;
  ColorPrice colour;
  colour.color = "Селвара";
  colour.price = 3200;
  counter.colorPrices = std::vector<ColorPrice>{colour};
  (*list.barCounters)["bar-1400"] = counter;
  GravoPlinths plinth;
  plinth.name = "Цоколь ПВХ белый 4 м";
  plinth.price = 850;
  (*list.plinths)["plinth-4"] = plinth;
  list.moduleSystemsStandard = std::vector<std::string>{"грация"};
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

}  // namespace demo_factory
