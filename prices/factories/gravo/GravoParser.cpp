#include "prices/factories/gravo/GravoParser.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS OF THE ROWS */

void ReadValue(const Json& j, GravoOrient& value, const char* what) {
  if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (n < 0 || n > 2) throw PriceRuleError(std::string(what) + " is no orientation");
    value = static_cast<GravoOrient>(n);
    return;
  }
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    if (name == "RiGHT") value = GravoOrient::RiGHT;
    else if (name == "LEFT") value = GravoOrient::LEFT;
    else if (name == "NAN") value = GravoOrient::Nan;
    else throw PriceRuleError(std::string(what) + " is no orientation: " + name);
    return;
  }
  throw PriceRuleError(std::string(what) + " is no orientation");
}
Json WriteValue(GravoOrient value) { return static_cast<std::int32_t>(value); }

void ReadValue(const Json& j, GravoTabletop& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "size", row.size);
  ReadMember(j, "color", row.color);
  ReadMember(j, "prise", row.prise);
  ReadMember(j, "isScos", row.isScos);
  ReadMember(j, "orient", row.orient);
}
Json WriteValue(const GravoTabletop& row) {
  Json j = Json::object();
  j["size"] = WriteValue(row.size);
  j["color"] = WriteValue(row.color);
  j["prise"] = row.prise;
  j["isScos"] = row.isScos;
  j["orient"] = WriteValue(row.orient);
  return j;
}

void ReadValue(const Json& j, GravoSmartCubes& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", row.name);
  ReadMember(j, "size", row.size);
  ReadMember(j, "price", row.price);
}
Json WriteValue(const GravoSmartCubes& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["size"] = WriteValue(row.size);
  j["price"] = row.price;
  return j;
}

void ReadValue(const Json& j, GravoOpenShelf& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", row.name);
  ReadMember(j, "shortName", row.shortName);
  ReadMember(j, "color", row.color);
  ReadMember(j, "size", row.size);
  ReadMember(j, "price", row.price);
}
Json WriteValue(const GravoOpenShelf& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["shortName"] = WriteValue(row.shortName);
  j["color"] = WriteValue(row.color);
  j["size"] = WriteValue(row.size);
  j["price"] = row.price;
  return j;
}

void ReadValue(const Json& j, ColorPrice& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "color", row.color);
  ReadMember(j, "price", row.price);
}
Json WriteValue(const ColorPrice& row) {
  Json j = Json::object();
  j["color"] = WriteValue(row.color);
  j["price"] = row.price;
  return j;
}

void ReadValue(const Json& j, GravoBarCounter& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", row.name);
  ReadMember(j, "carcasPrice", row.carcasPrice);
  ReadMember(j, "colorPrices", row.colorPrices);
}
Json WriteValue(const GravoBarCounter& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["carcasPrice"] = row.carcasPrice;
  j["colorPrices"] = WriteValue(row.colorPrices);
  return j;
}

void ReadNamePrice(const Json& j, GravoNamePrice& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", row.name);
  ReadMember(j, "price", row.price);
}
Json WriteNamePrice(const GravoNamePrice& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["price"] = row.price;
  return j;
}
void ReadValue(const Json& j, GravoKitchenIsland& row, const char* what) { ReadNamePrice(j, row, what); }
void ReadValue(const Json& j, GravoPlinths& row, const char* what) { ReadNamePrice(j, row, what); }
void ReadValue(const Json& j, GravoPanels& row, const char* what) { ReadNamePrice(j, row, what); }
Json WriteValue(const GravoKitchenIsland& row) { return WriteNamePrice(row); }
Json WriteValue(const GravoPlinths& row) { return WriteNamePrice(row); }
Json WriteValue(const GravoPanels& row) { return WriteNamePrice(row); }
void ReadValue(const Json& j, GravoBuffet& row, const char* what) {
  ReadNamePrice(j, row, what);
  ReadMember(j, "fullColor", row.fullColor);
}
Json WriteValue(const GravoBuffet& row) {
  Json j = WriteNamePrice(row);
  j["fullColor"] = WriteValue(row.fullColor);
  return j;
}

// The sheet layout, field by field in declaration order.
template <class Visit>
void SheetFields(GravoSheetConfig& c, Visit&& v) {
  v("m712BeginRow", c.m712BeginRow);
  v("m712MaxRowNumber", c.m712MaxRowNumber);
  v("m712EndRow", c.m712EndRow);
  v("m900BeginRow", c.m900BeginRow);
  v("m900MaxRowNumber", c.m900MaxRowNumber);
  v("m900EndRow", c.m900EndRow);
  v("tabletopBeginRow", c.tabletopBeginRow);
  v("tabletopEndRow", c.tabletopEndRow);
  v("tabletopBeginColumn", c.tabletopBeginColumn);
  v("isDoubleTabletop", c.isDoubleTabletop);
  v("tabletopBeginColumn2", c.tabletopBeginColumn2);
  v("smartCubesBeginRow", c.smartCubesBeginRow);
  v("smartCubesEndRow", c.smartCubesEndRow);
  v("smartCubesBeginColumn", c.smartCubesBeginColumn);
  v("openShelfBeginRow", c.openShelfBeginRow);
  v("openShelfEndRow", c.openShelfEndRow);
  v("openShelfBeginColumn", c.openShelfBeginColumn);
  v("plinthBeginRow", c.plinthBeginRow);
  v("plinthEndRow", c.plinthEndRow);
  v("plinthBeginColumn", c.plinthBeginColumn);
  v("kitchenIslandBeginRow", c.kitchenIslandBeginRow);
  v("kitchenIslandEndRow", c.kitchenIslandEndRow);
  v("kitchenIslandBeginColumn", c.kitchenIslandBeginColumn);
  v("barCountersBeginRow", c.barCountersBeginRow);
  v("barCountersEndRow", c.barCountersEndRow);
  v("barCountersBeginColumn", c.barCountersBeginColumn);
  v("panelsBeginRow", c.panelsBeginRow);
  v("panelsEndRow", c.panelsEndRow);
  v("panelsBeginColumn", c.panelsBeginColumn);
  v("isBuffet", c.isBuffet);
  v("buffetBeginRow", c.buffetBeginRow);
  v("buffetEndRow", c.buffetEndRow);
  v("buffetBeginColumn", c.buffetBeginColumn);
}

void ReadValue(const Json& j, GravoSheetConfig& config, const char* what) {
  NeedObject(j, what);
  SheetFields(config, [&j](const char* name, auto& field) { ReadMember(j, name, field); });
}
Json WriteValue(const GravoSheetConfig& config) {
  Json j = Json::object();
  GravoSheetConfig copy = config;
  SheetFields(copy, [&j](const char* name, auto& field) { j[name] = field; });
  return j;
}

/* THE PRICE LIST */

GravoParser GravoParser::FromJson(const Json& json) {
  NeedObject(json, "the Gravo price list");
  GravoParser parser;
  ReadMember(json, "furnituresPrices", parser.furnituresPrices);
  ReadMember(json, "tabletops", parser.tabletops);
  ReadMember(json, "smartCubes", parser.smartCubes);
  ReadMember(json, "openShelfs", parser.openShelfs);
  ReadMember(json, "barCounters", parser.barCounters);
  ReadMember(json, "islands", parser.islands);
  ReadMember(json, "plinths", parser.plinths);
  ReadMember(json, "panels", parser.panels);
  ReadMember(json, "buffets", parser.buffets);
  ReadMember(json, "moduleSystemsStandard", parser.moduleSystemsStandard);
  ReadMember(json, "moduleSystemsTop", parser.moduleSystemsTop);
  ReadMember(json, "sheetConfig", parser.sheetConfig);
  ReadMember(json, "count712", parser.count712);
  ReadMember(json, "count900", parser.count900);
  parser.Reindex();
  return parser;
}

Json GravoParser::ToJson() const {
  Json j = Json::object();
  j["furnituresPrices"] = WriteValue(furnituresPrices);
  j["tabletops"] = WriteValue(tabletops);
  j["smartCubes"] = WriteValue(smartCubes);
  j["openShelfs"] = WriteValue(openShelfs);
  j["barCounters"] = WriteValue(barCounters);
  j["islands"] = WriteValue(islands);
  j["plinths"] = WriteValue(plinths);
  j["panels"] = WriteValue(panels);
  j["buffets"] = WriteValue(buffets);
  j["moduleSystemsStandard"] = WriteValue(moduleSystemsStandard);
  j["moduleSystemsTop"] = WriteValue(moduleSystemsTop);
  j["sheetConfig"] = WriteValue(sheetConfig);
  j["count712"] = count712;
  j["count900"] = count900;
  return j;
}

/* LOOK-UPS */

namespace {

bool NormEquals(const std::optional<std::string>& field, const std::string& wanted) {
  return field && Norm(*field) == wanted;
}

template <class Row, class Field>
const Row* FirstBy(const GravoParser::Table<Row>& table, Field field, const std::string& name,
                   const std::unordered_map<std::string, std::size_t>* index) {
  if (!table) return nullptr;
  thread_local std::string wanted;
  router_kit::NormTo(name, wanted);
  if (index) {
    const auto found = index->find(wanted);
    return found == index->end() || found->second >= table->size() ? nullptr : &table->Entry(found->second).second;
  }
  for (const auto& [key, row] : *table)
    if (NormEquals(row.*field, wanted)) return &row;
  return nullptr;
}

template <class Row, class Field>
void IndexTable(const GravoParser::Table<Row>& table, Field field, std::unordered_map<std::string, std::size_t>& index) {
  if (!table) return;
  index.reserve(table->size());
  std::size_t at = 0;
  for (const auto& [key, row] : *table) {
    if (row.*field) index.emplace(Norm(*(row.*field)), at);
    ++at;
  }
}

}  // namespace

const ColorPrice* GravoBarCounter::GetPriceByColor(const std::string& color) const {
  if (!colorPrices) return nullptr;
  const std::string wanted = Norm(color);
  for (const ColorPrice& price : *colorPrices)
    if (price.color && router_kit::Contains(Norm(*price.color), wanted)) return &price;
  return nullptr;
}

float GravoParser::GetPrice(const std::string& key) const {
  if (!furnituresPrices) return 0.0f;
  thread_local std::string wanted;
  router_kit::NormTo(key, wanted);
  const float* price = furnituresPrices->Find(wanted);
  return price ? *price : 0.0f;
}

const GravoTabletop* GravoParser::GetTabletop(const std::string& size, const std::string& color, bool isScos,
                                              GravoOrient orient) const {
  (void)orient;
  if (!tabletops) return nullptr;
  const std::string wantedSize = Norm(size);
  const std::string wantedColor = Norm(color);
  for (const auto& [key, row] : *tabletops)
    if (row.size == wantedSize && row.color == wantedColor && row.isScos == isScos) return &row;
  return nullptr;
}

void GravoParser::Reindex() {
  auto index = std::make_shared<Index>();
  IndexTable(smartCubes, &GravoSmartCubes::name, index->smartCubes);
  IndexTable(plinths, &GravoPlinths::name, index->plinths);
  IndexTable(panels, &GravoPanels::name, index->panels);
  IndexTable(buffets, &GravoBuffet::name, index->buffets);
  IndexTable(openShelfs, &GravoOpenShelf::shortName, index->openShelfs);
  IndexTable(barCounters, &GravoBarCounter::name, index->barCounters);
  index_ = std::move(index);
}

const GravoSmartCubes* GravoParser::GetSmartCube(const std::string& name) const {
  return FirstBy(smartCubes, &GravoSmartCubes::name, name, index_ ? &index_->smartCubes : nullptr);
}
const GravoPlinths* GravoParser::GetPlinth(const std::string& name) const {
  return FirstBy(plinths, &GravoPlinths::name, name, index_ ? &index_->plinths : nullptr);
}
const GravoPanels* GravoParser::GetPanel(const std::string& name) const {
  return FirstBy(panels, &GravoPanels::name, name, index_ ? &index_->panels : nullptr);
}
const GravoBuffet* GravoParser::GetGravoBuffet(const std::string& name) const {
  return FirstBy(buffets, &GravoBuffet::name, name, index_ ? &index_->buffets : nullptr);
}
const GravoOpenShelf* GravoParser::GetOpenShelf(const std::string& name) const {
  return FirstBy(openShelfs, &GravoOpenShelf::shortName, name, index_ ? &index_->openShelfs : nullptr);
}
const GravoBarCounter* GravoParser::GetBarCounter(const std::string& name) const {
  return FirstBy(barCounters, &GravoBarCounter::name, name, index_ ? &index_->barCounters : nullptr);
}

const GravoKitchenIsland* GravoParser::GetKitchenIsland(const std::string& name) const {
  if (!islands) return nullptr;
  for (const auto& [key, row] : *islands)
    if (row.name == name) return &row;
  return nullptr;
}

const ColorPrice* GravoParser::GetBarCounter(const std::string& name, const std::string& color) const {
  const GravoBarCounter* counter = GetBarCounter(name);
  engine::Log::Info(name + "::" + color);
  if (!counter || !counter->colorPrices) return nullptr;
  for (const ColorPrice& price : *counter->colorPrices)
    if (price.color == color) return &price;
  return nullptr;
}

const GravoKitchenIsland* GravoParser::IslandAt(std::size_t n) const {
  if (!islands || n == 0 || n > islands->size()) return nullptr;
  return &islands->Entry(n - 1).second;
}

}  // namespace DuduverudIzeriv
