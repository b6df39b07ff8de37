/*
 * Builds a price list and a composed module as two JSON texts. The list keeps carcasses, facades,
 * plain modules and tabletops in separate maps, and the composed module refers to pieces by name
 * and type instead of carrying prices. The two functions share no objects, so the names written in
 * one have to fit the other.
 */
#include "engine/core/Json.h"
#include "prices/factories/mavrenstock/MavrenstockParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

using DuduverudIzeriv::MavrenstockCorpus;
using DuduverudIzeriv::MavrenstockFacade;
using DuduverudIzeriv::MavrenstockModule;
using DuduverudIzeriv::MavrenstockTabletop;

// Works for each of the four row types because they have the same four members; whatever else a
// type holds, such as a facade's colour, stays at its default until the caller sets it.
template <class Row>
Row MakeRow(const char* name, const char* fullName, const char* article, float price) {
  Row row;
  row.name = name;
  row.fullName = fullName;
  row.article = article;
  row.price = price;
  return row;
}

}  // namespace

std::string MavrenstockDemoPriceList() {
  DuduverudIzeriv::MavrenstockParser list;
  list.corpuses["шн 600"] = MakeRow<MavrenstockCorpus>("шн 600", "Корпус ШН 600", "MV-C600", 6200);
  // The key adds the colour to the row's name: «ящик 400» is filed as «ящик 400 дуб».
  list.corpuses["ящик 400 дуб"] = MakeRow<MavrenstockCorpus>("ящик 400", "Ящик 400 дуб", "MV-B400", 900);
  // This facade's key joins module system, name and colour, «лофт» + «шн600» + «дуб», while the
  // next one sets no module system and its key starts with the name.
  MavrenstockFacade facade = MakeRow<MavrenstockFacade>("шн600", "Фасад ШН 600 дуб", "MV-F600", 2400);
  facade.ms = "лофт";
  facade.color = "дуб";
  list.facades["лофт шн600 дуб"] = facade;
  MavrenstockFacade front = MakeRow<MavrenstockFacade>("фасад600", "Фасад 600 дуб", "MV-FF600", 2600);
  front.color = "дуб";
  list.facades["фасад600 дуб"] = front;
  list.modules["мк 300"] = MakeRow<MavrenstockModule>("мк 300", "Модуль МК 300", "MV-M300", 3100);
  list.modules["ручка скоба 128"] = MakeRow<MavrenstockModule>("ручка скоба 128", "Ручка-скоба 128 мм", "MV-H128", 180);
  list.tabletops["столешница мрамор 38 3000"] =
      MakeRow<MavrenstockTabletop>("столешница мрамор 38 3000", "Столешница мрамор 38 мм 3000", "MV-T38", 7400);
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

std::string MavrenstockDemoSpecModules() {
  using DuduverudIzeriv::MavrenstockSpecElement;
  using DuduverudIzeriv::MavrenstockSpecElementType;
  DuduverudIzeriv::MavrenstockSpecModule module;
  module.name = "ШН 600 СП";
  MavrenstockSpecElement carcass;
  carcass.name = "шн 600";
  carcass.type = MavrenstockSpecElementType::CORPUS;
  MavrenstockSpecElement front;
  front.name = "фасад 600";
  front.type = MavrenstockSpecElementType::PF_MEDIUM;
  front.isUseColor = true;
  // A box with isUseColor set: «ящик 400» with the colour «дуб» spells the list's key «ящик 400
  // дуб», priced 900 apiece for the two.
  MavrenstockSpecElement boxes;
  boxes.name = "ящик 400";
  boxes.type = MavrenstockSpecElementType::BOX;
  boxes.isUseColor = true;
  boxes.amount = 2;
  module.elements = {carcass, front, boxes};
  return engine::JsonDumpOrdered(DuduverudIzeriv::WriteMavrenstockSpecModules({module}), true);
}

}  // namespace demo_factory
