/*
 * Converts the Brisko price list and the workbook's parse configuration between JSON and records,
 * and answers the lookups that pricing needs. Reading fills a fresh object and builds two indexes
 * over the module rows before handing it out; writing uses the same member names, so a written
 * list can be read back. Module lookups go through the indexes when these are current and
 * otherwise scan the rows, with the same comparison and the same first match. Found rows are
 * returned as pointers into the list, so they must not be kept across a change of it.
 */
#include "prices/factories/brisko/BriskoPRU3Parser.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::WriteValue;

/* JSON OF THE RECORDS (found by argument lookup from the kit's list readers) */

void ReadValue(const Json& j, BriskoModule& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "corpusName", row.corpusName);
  ReadMember(j, "corpusPrice", row.corpusPrice);
  ReadMember(j, "color", row.color);
  // The two facade lists belong together by position: price number i is that of name number i.
  // Their lengths are not compared here, so code that pairs them has to check both bounds.
  ReadMember(j, "facadeNames", row.facadeNames);
  ReadMember(j, "facadePrices", row.facadePrices);
}

void ReadValue(const Json& j, BriskoPRU3Tabletop& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "titleSize", row.titleSize);
  ReadMember(j, "size", row.size);
  ReadMember(j, "firstPrice", row.firstPrice);
  ReadMember(j, "secondPrice", row.secondPrice);
  ReadMember(j, "thirdPrice", row.thirdPrice);
  ReadMember(j, "fourthPrice", row.fourthPrice);
  // This flag is read and written with the row, but the tabletop lookup below compares only the
  // other three.
  ReadMember(j, "isSimple", row.isSimple);
  ReadMember(j, "isAngular", row.isAngular);
  ReadMember(j, "isLeft", row.isLeft);
  ReadMember(j, "isRight", row.isRight);
}

// The four lists stand for price categories 1 to 4, and GetTabletopCategory turns a colour's list
// into that number.
void ReadValue(const Json& j, BriskoPRU3TabletopColors& colours, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "firstColors", colours.firstColors);
  ReadMember(j, "secondColors", colours.secondColors);
  ReadMember(j, "thirdColors", colours.thirdColors);
  ReadMember(j, "fourthColors", colours.fourthColors);
}

// Row and column numbers are taken as they come; neither their range nor the order of start and
// end is checked here.
void ReadValue(const Json& j, BriskoPRU3TableConfig& c, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "startRow", c.startRow);
  ReadMember(j, "endRow", c.endRow);
  ReadMember(j, "facadeNameRow", c.facadeNameRow);
  ReadMember(j, "corpusPriceColumn", c.corpusPriceColumn);
  ReadMember(j, "nameColumn", c.nameColumn);
  ReadMember(j, "lastColumn", c.lastColumn);
}

void ReadValue(const Json& j, BriskoPRU3TabletopConfig& c, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "startRow", c.startRow);
  ReadMember(j, "endRow", c.endRow);
  ReadMember(j, "titleSizeRow", c.titleSizeRow);
  ReadMember(j, "sizeColumn", c.sizeColumn);
  ReadMember(j, "firstPriceColumn", c.firstPriceColumn);
  ReadMember(j, "secondPriceColumn", c.secondPriceColumn);
  ReadMember(j, "thirdPriceColumn", c.thirdPriceColumn);
  ReadMember(j, "fourthPriceColumn", c.fourthPriceColumn);
}

void ReadValue(const Json& j, BriskoPRU3TabletopColorsConfig& c, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "firstColorsRow", c.firstColorsRow);
  ReadMember(j, "secondColorsRow", c.secondColorsRow);
  ReadMember(j, "thirdColorsRow", c.thirdColorsRow);
  ReadMember(j, "fourthColorsRow", c.fourthColorsRow);
  ReadMember(j, "colorsColumn", c.colorsColumn);
}

// The member names must stay equal to those in the matching ReadValue, or a written row loses the
// renamed value when read back.
Json WriteValue(const BriskoModule& row) {
  return Json{{"corpusName", row.corpusName},
              {"corpusPrice", row.corpusPrice},
              {"color", row.color},
              {"facadeNames", WriteValue(row.facadeNames)},
              {"facadePrices", WriteValue(row.facadePrices)}};
}

Json WriteValue(const BriskoPRU3Tabletop& row) {
  return Json{{"titleSize", row.titleSize},     {"size", row.size},           {"firstPrice", row.firstPrice},
              {"secondPrice", row.secondPrice}, {"thirdPrice", row.thirdPrice}, {"fourthPrice", row.fourthPrice},
              {"isSimple", row.isSimple},       {"isAngular", row.isAngular}, {"isLeft", row.isLeft},
              {"isRight", row.isRight}};
}

Json WriteValue(const BriskoPRU3TabletopColors& c) {
  return Json{{"firstColors", WriteValue(c.firstColors)},
              {"secondColors", WriteValue(c.secondColors)},
              {"thirdColors", WriteValue(c.thirdColors)},
              {"fourthColors", WriteValue(c.fourthColors)}};
}

Json WriteValue(const BriskoPRU3TableConfig& c) {
  return Json{{"startRow", c.startRow},
              {"endRow", c.endRow},
              {"facadeNameRow", c.facadeNameRow},
              {"corpusPriceColumn", c.corpusPriceColumn},
              {"nameColumn", c.nameColumn},
              {"lastColumn", c.lastColumn}};
}

Json WriteValue(const BriskoPRU3TabletopConfig& c) {
  return Json{{"startRow", c.startRow},
              {"endRow", c.endRow},
              {"titleSizeRow", c.titleSizeRow},
              {"sizeColumn", c.sizeColumn},
              {"firstPriceColumn", c.firstPriceColumn},
              {"secondPriceColumn", c.secondPriceColumn},
              {"thirdPriceColumn", c.thirdPriceColumn},
              {"fourthPriceColumn", c.fourthPriceColumn}};
}

Json WriteValue(const BriskoPRU3TabletopColorsConfig& c) {
  return Json{{"firstColorsRow", c.firstColorsRow},
              {"secondColorsRow", c.secondColorsRow},
              {"thirdColorsRow", c.thirdColorsRow},
              {"fourthColorsRow", c.fourthColorsRow},
              {"colorsColumn", c.colorsColumn}};
}

/* THE PARSE CONFIGURATION */

BriskoPRU3Config BriskoPRU3Config::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the parse configuration");
  // Filled as a local value, so a member that throws leaves the caller without a half-read
  // configuration.
  BriskoPRU3Config c;
  ReadMember(json, "tableConfigs", c.tableConfigs);
  ReadMember(json, "specTable", c.specTable);
  ReadMember(json, "tabletopConfigs", c.tabletopConfigs);
  ReadMember(json, "for26ColorsConfig", c.for26ColorsConfig);
  ReadMember(json, "for38ColorsConfig", c.for38ColorsConfig);
  return c;
}

Json BriskoPRU3Config::ToJson() const {
  return Json{{"tableConfigs", WriteValue(tableConfigs)},
              {"specTable", WriteValue(specTable)},
              {"tabletopConfigs", WriteValue(tabletopConfigs)},
              {"for26ColorsConfig", WriteValue(for26ColorsConfig)},
              {"for38ColorsConfig", WriteValue(for38ColorsConfig)}};
}

/* THE LIST */

bool BriskoPRU3Parser::HasListMember(const Json& json) {
  if (!json.is_object()) return false;
  // One known member is enough: a text with "tabletops" alone passes as a list, and its modules
  // then come out empty.
  for (const char* name : {"modules", "tabletops", "for26Colors", "for38Colors"})
    if (json.contains(name)) return true;
  return false;
}

BriskoPRU3Parser BriskoPRU3Parser::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Brisko price list");
  BriskoPRU3Parser p;
  ReadMember(json, "modules", p.modules);
  ReadMember(json, "tabletops", p.tabletops);
  ReadMember(json, "for26Colors", p.for26Colors);
  ReadMember(json, "for38Colors", p.for38Colors);
  // The indexes are not part of the JSON, so they are derived here once the modules are in place.
  p.Reindex();
  return p;
}

Json BriskoPRU3Parser::ToJson() const {
  return Json{{"modules", WriteValue(modules)},
              {"tabletops", WriteValue(tabletops)},
              {"for26Colors", WriteValue(for26Colors)},
              {"for38Colors", WriteValue(for38Colors)}};
}

// Two indexes are needed because the lookups compare differently: by carcass code alone with Norm
// on both sides, by code and facade with the row's side only lower-cased. They store positions
// rather than pointers, so they still fit when the parser and its rows are moved together. Call
// this after changing modules.
void BriskoPRU3Parser::Reindex() {
  byNorm_.clear();
  byLower_.clear();
  byNorm_.reserve(modules.size());
  byLower_.reserve(modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) {
    // Rows with equal codes share one entry, and their positions are added in ascending order,
    // which the lookups use to find the first row of the list.
    byNorm_[Norm(modules[i].corpusName)].push_back(i);
    byLower_[Lower(modules[i].corpusName)].push_back(i);
  }
  // Notes for how many rows the indexes were built.
  indexedRows_ = modules.size();
}

const BriskoModule* BriskoPRU3Parser::GetModule(const std::string& corpusName) const {
  const std::string wanted = Norm(corpusName);
  if (Indexed()) {
    const auto it = byNorm_.find(wanted);
    // An entry is created together with its first position, so front() has something to return. It
    // is the lowest position, the same row that the scan below would find.
    return it == byNorm_.end() ? nullptr : &modules[it->second.front()];
  }
  for (const BriskoModule& row : modules)
    if (Norm(row.corpusName) == wanted) return &row;
  return nullptr;
}

namespace {

// Expects the facade already passed through Norm; the row's names are only lower-cased before the
// comparison.
bool OffersFacade(const BriskoModule& row, const std::string& facade) {
  for (const std::string& name : row.facadeNames)
    if (Lower(name) == facade) return true;
  return false;
}

}  // namespace

// The same carcass code may stand in several rows with different facades. If rows 2 and 5 both
// hold "шн 300" and only row 5 offers the wanted facade, row 5 is returned. A known code whose
// rows lack the facade gives null, just like an unknown code.
const BriskoModule* BriskoPRU3Parser::GetModule(const std::string& corpusName, const std::string& facadeName) const {
  const std::string wanted = Norm(corpusName), facade = Norm(facadeName);
  if (Indexed()) {
    const auto it = byLower_.find(wanted);
    if (it == byLower_.end()) return nullptr;
    for (const std::size_t i : it->second)
      if (OffersFacade(modules[i], facade)) return &modules[i];
    return nullptr;
  }
  for (const BriskoModule& row : modules)
    if (Lower(row.corpusName) == wanted && OffersFacade(row, facade)) return &row;
  return nullptr;
}

// The size must be equal exactly, with no nearest match: a row of size 600.5 is not found by 600.
// The three flags must agree as well, so a plain tabletop is found with all of them false. Among
// equal rows the first wins, and no match gives null.
const BriskoPRU3Tabletop* BriskoPRU3Parser::GetTableTopByTitleSizeAndSize(std::int32_t titleSize, std::int32_t size,
                                                                         bool isAngular, bool isLeft,
                                                                         bool isRight) const {
  for (const BriskoPRU3Tabletop& row : tabletops)
    if (row.size == static_cast<float>(size) && row.titleSize == titleSize && row.isAngular == isAngular &&
        row.isLeft == isLeft && row.isRight == isRight)
      return &row;
  return nullptr;
}

std::int32_t BriskoPRU3Parser::GetTabletopCategory(const std::string& color, std::int32_t titleSize) const {
  // Colour groups exist for the thicknesses 38 and 26; another one ends in category 0.
  const BriskoPRU3TabletopColors* lists = titleSize == 38 ? &for38Colors : titleSize == 26 ? &for26Colors : nullptr;
  if (!lists) return 0;
  const std::string wanted = Norm(color);
  const auto holds = [&wanted](const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (Norm(name) == wanted) return true;
    return false;
  };
  // The lists are tried in order, so a colour entered in both the second and the fourth list has
  // category 2.
  if (holds(lists->firstColors)) return 1;
  if (holds(lists->secondColors)) return 2;
  if (holds(lists->thirdColors)) return 3;
  if (holds(lists->fourthColors)) return 4;
  // Zero means that the colour is in none of the four lists; real categories start at 1.
  return 0;
}

float BriskoModule::GetPriceByFacadeName(const std::string& facadeName) const {
  const std::string wanted = Norm(facadeName);
  // The comparison is the one OffersFacade makes, so a row found by code and facade has that
  // facade here too. The first equal name decides: with three names and two prices, the third name
  // gives 0, the same answer as for an unknown facade.
  for (std::size_t i = 0; i < facadeNames.size(); ++i)
    if (Lower(facadeNames[i]) == wanted) return i < facadePrices.size() ? facadePrices[i] : 0.0f;
  return 0.0f;
}

}  // namespace DuduverudIzeriv
