#include "prices/factories/gravo/GravoParser.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"

namespace DuduverudIzeriv {

using router_kit::Field;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadFields;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS OF THE ROWS */

void ReadValue(const Json& j, GravoOrient& value, const char* what) {
  static constexpr const char* kNames[] = {"RiGHT", "LEFT", "NAN"};
  router_kit::ReadEnum(j, value, what, "orientation", kNames);
}
Json WriteValue(GravoOrient value) { return static_cast<std::int32_t>(value); }

auto Fields(const GravoTabletop*) {
  return std::tuple{Field{"size", &GravoTabletop::size}, Field{"color", &GravoTabletop::color},
                    Field{"prise", &GravoTabletop::prise}, Field{"isScos", &GravoTabletop::isScos},
                    Field{"orient", &GravoTabletop::orient}};
}
auto Fields(const GravoSmartCubes*) {
  return std::tuple{Field{"name", &GravoSmartCubes::name}, Field{"size", &GravoSmartCubes::size},
                    Field{"price", &GravoSmartCubes::price}};
}
auto Fields(const GravoOpenShelf*) {
  return std::tuple{Field{"name", &GravoOpenShelf::name}, Field{"shortName", &GravoOpenShelf::shortName},
                    Field{"color", &GravoOpenShelf::color}, Field{"size", &GravoOpenShelf::size},
                    Field{"price", &GravoOpenShelf::price}};
}
auto Fields(const ColorPrice*) {
  return std::tuple{Field{"color", &ColorPrice::color}, Field{"price", &ColorPrice::price}};
}
auto Fields(const GravoBarCounter*) {
  return std::tuple{Field{"name", &GravoBarCounter::name}, Field{"carcasPrice", &GravoBarCounter::carcasPrice},
                    Field{"colorPrices", &GravoBarCounter::colorPrices}};
}
auto Fields(const GravoNamePrice*) {
  return std::tuple{Field{"name", &GravoNamePrice::name}, Field{"price", &GravoNamePrice::price}};
}
auto Fields(const GravoKitchenIsland*) { return Fields(static_cast<const GravoNamePrice*>(nullptr)); }
auto Fields(const GravoPlinths*) { return Fields(static_cast<const GravoNamePrice*>(nullptr)); }
auto Fields(const GravoPanels*) { return Fields(static_cast<const GravoNamePrice*>(nullptr)); }
auto Fields(const GravoBuffet*) {
  return std::tuple_cat(Fields(static_cast<const GravoNamePrice*>(nullptr)),
                        std::tuple{Field{"fullColor", &GravoBuffet::fullColor}});
}

// The sheet layout, field by field in declaration order.
auto Fields(const GravoSheetConfig*) {
  using C = GravoSheetConfig;
  return std::tuple{
      Field{"m712BeginRow", &C::m712BeginRow}, Field{"m712MaxRowNumber", &C::m712MaxRowNumber},
      Field{"m712EndRow", &C::m712EndRow}, Field{"m900BeginRow", &C::m900BeginRow},
      Field{"m900MaxRowNumber", &C::m900MaxRowNumber}, Field{"m900EndRow", &C::m900EndRow},
      Field{"tabletopBeginRow", &C::tabletopBeginRow}, Field{"tabletopEndRow", &C::tabletopEndRow},
      Field{"tabletopBeginColumn", &C::tabletopBeginColumn}, Field{"isDoubleTabletop", &C::isDoubleTabletop},
      Field{"tabletopBeginColumn2", &C::tabletopBeginColumn2}, Field{"smartCubesBeginRow", &C::smartCubesBeginRow},
      Field{"smartCubesEndRow", &C::smartCubesEndRow}, Field{"smartCubesBeginColumn", &C::smartCubesBeginColumn},
      Field{"openShelfBeginRow", &C::openShelfBeginRow}, Field{"openShelfEndRow", &C::openShelfEndRow},
      Field{"openShelfBeginColumn", &C::openShelfBeginColumn}, Field{"plinthBeginRow", &C::plinthBeginRow},
      Field{"plinthEndRow", &C::plinthEndRow}, Field{"plinthBeginColumn", &C::plinthBeginColumn},
      Field{"kitchenIslandBeginRow", &C::kitchenIslandBeginRow}, Field{"kitchenIslandEndRow", &C::kitchenIslandEndRow},
      Field{"kitchenIslandBeginColumn", &C::kitchenIslandBeginColumn},
      Field{"barCountersBeginRow", &C::barCountersBeginRow}, Field{"barCountersEndRow", &C::barCountersEndRow},
      Field{"barCountersBeginColumn", &C::barCountersBeginColumn}, Field{"panelsBeginRow", &C::panelsBeginRow},
      Field{"panelsEndRow", &C::panelsEndRow}, Field{"panelsBeginColumn", &C::panelsBeginColumn},
      Field{"isBuffet", &C::isBuffet}, Field{"buffetBeginRow", &C::buffetBeginRow},
      Field{"buffetEndRow", &C::buffetEndRow}, Field{"buffetBeginColumn", &C::buffetBeginColumn}};
}

// The router reads its own sheet layout with this.
void ReadValue(const Json& j, GravoSheetConfig& config, const char* what) { ReadFields(NeedObject(j, what), config); }

// The list's own members (the indexes are rebuilt after reading).
auto Fields(const GravoParser*) {
  using P = GravoParser;
  return std::tuple{Field{"furnituresPrices", &P::furnituresPrices}, Field{"tabletops", &P::tabletops},
                    Field{"smartCubes", &P::smartCubes}, Field{"openShelfs", &P::openShelfs},
                    Field{"barCounters", &P::barCounters}, Field{"islands", &P::islands},
                    Field{"plinths", &P::plinths}, Field{"panels", &P::panels}, Field{"buffets", &P::buffets},
                    Field{"moduleSystemsStandard", &P::moduleSystemsStandard},
                    Field{"moduleSystemsTop", &P::moduleSystemsTop}, Field{"sheetConfig", &P::sheetConfig},
                    Field{"count712", &P::count712}, Field{"count900", &P::count900}};
}

/* THE PRICE LIST */

GravoParser GravoParser::FromJson(const Json& json) {
  NeedObject(json, "the Gravo price list");
  GravoParser parser;
  ReadFields(json, parser);
  parser.Reindex();
  return parser;
}

Json GravoParser::ToJson() const { return WriteValue(*this); }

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
  const bool normal = engine::TextCase::IsLower(name) && engine::TextCase::Trim(name).size() == name.size();
  if (!normal) router_kit::NormTo(name, wanted);
  const std::string& sought = normal ? name : wanted;
  if (index) {
    const auto found = index->find(sought);
    return found == index->end() || found->second >= table->size() ? nullptr : &table->Entry(found->second).second;
  }
  for (const auto& [key, row] : *table)
    if (NormEquals(row.*field, sought)) return &row;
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
  // The rules build most keys from normalised texts: those are looked up as they are.
  const float* price = nullptr;
  if (engine::TextCase::IsLower(key) && engine::TextCase::Trim(key).size() == key.size()) {
    price = furnituresPrices->Find(key);
  } else {
    thread_local std::string wanted;
    router_kit::NormTo(key, wanted);
    price = furnituresPrices->Find(wanted);
  }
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
  static std::atomic<std::uint64_t> versions{0};
  auto index = std::make_shared<Index>();
  index->version = ++versions;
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
