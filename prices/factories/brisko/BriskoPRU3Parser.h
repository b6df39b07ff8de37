#pragma once
// BriskoPRU3Parser: the price list of the kitchen factory Brisko's router (BriskoPRU3): carcass
// rows with the price of their facade set per facade collection, tabletop rows with four
// colour-category prices, and the colour lists that put a tabletop colour into its category. Its
// JSON form (members named after the fields; `config` is not part of it) is the router's price
// text. Also the sheet-layout records of the factory's workbook (BriskoPRU3Config), which the
// router fetches from the server as its parse configuration and keeps.
//
// Lookups compare lower-cased texts and give the first match in list order. Reading builds the
// index of the carcass rows by name; after the rows are changed in place, Reindex() (a list whose
// length changed is scanned until then).

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

// One carcass row; the second-generation list uses the same record.
struct BriskoModule {
  std::string corpusName;
  float corpusPrice = 0.0f;
  std::string color;  // carried, read by no rule
  std::vector<std::string> facadeNames;
  std::vector<float> facadePrices;  // the facade set's price per entry of facadeNames, same index

  // The price of the facade collection (trimmed, lower case) compared with each facadeNames entry
  // in lower case: the first match's price; 0 without a match (or without its price).
  float GetPriceByFacadeName(const std::string& facadeName) const;
};

// The carcass row's JSON form, which the second-generation list shares.
void ReadValue(const router_kit::Json& j, BriskoModule& row, const char* what);
router_kit::Json WriteValue(const BriskoModule& row);

struct BriskoPRU3Tabletop {
  std::int32_t titleSize = 0;  // thickness in mm: 26 or 38
  float size = 0.0f;           // length in mm
  float firstPrice = 0.0f, secondPrice = 0.0f, thirdPrice = 0.0f, fourthPrice = 0.0f;
  bool isSimple = false;  // carried, read by no rule
  bool isAngular = false, isLeft = false, isRight = false;
};

struct BriskoPRU3TabletopColors {
  std::vector<std::string> firstColors, secondColors, thirdColors, fourthColors;
};

/* THE PARSE CONFIGURATION (the sheet layout of the factory's workbook) */

struct BriskoPRU3TableConfig {
  std::int32_t startRow = 0, endRow = 0, facadeNameRow = 0, corpusPriceColumn = 0, nameColumn = 0;
  std::int32_t lastColumn = 23;
};

struct BriskoPRU3TabletopConfig {
  std::int32_t startRow = 0, endRow = 0, titleSizeRow = 0, sizeColumn = 0;
  std::int32_t firstPriceColumn = 0, secondPriceColumn = 0, thirdPriceColumn = 0, fourthPriceColumn = 0;
};

struct BriskoPRU3TabletopColorsConfig {
  std::int32_t firstColorsRow = 0, secondColorsRow = 0, thirdColorsRow = 0, fourthColorsRow = 0, colorsColumn = 0;
};

struct BriskoPRU3Config {
  std::vector<BriskoPRU3TableConfig> tableConfigs;
  BriskoPRU3TableConfig specTable;
  std::vector<BriskoPRU3TabletopConfig> tabletopConfigs;
  BriskoPRU3TabletopColorsConfig for26ColorsConfig, for38ColorsConfig;

  // Every member by name; a missing member keeps its default, one of the wrong kind throws
  // (router_kit::PriceRuleError).
  static BriskoPRU3Config FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
};

class BriskoPRU3Parser {
 public:
  std::vector<BriskoModule> modules;
  std::vector<BriskoPRU3Tabletop> tabletops;
  BriskoPRU3TabletopColors for26Colors;
  BriskoPRU3TabletopColors for38Colors;
  BriskoPRU3Config config;  // not part of the JSON form

  // The list of a price text's object; PriceRuleError when it is no object or a member has the
  // wrong kind. `config` is left at its default.
  static BriskoPRU3Parser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
  // Whether the object has any of the list's members (another firm's list has none).
  static bool HasListMember(const router_kit::Json& json);

  // The first carcass row whose name, trimmed and lower-cased, equals the argument's.
  const BriskoModule* GetModule(const std::string& corpusName) const;
  // The first carcass row whose lower-cased name (not trimmed) equals the argument trimmed and
  // lower-cased, and that offers the facade collection (compared in lower case).
  const BriskoModule* GetModule(const std::string& corpusName, const std::string& facadeName) const;
  // The first tabletop row of this length and thickness with the three flags as given.
  const BriskoPRU3Tabletop* GetTableTopByTitleSizeAndSize(std::int32_t titleSize, std::int32_t size, bool isAngular,
                                                          bool isLeft, bool isRight) const;
  // The category 1 to 4 of a tabletop colour for thickness 26 or 38; 0 for another thickness or
  // a colour no list holds.
  std::int32_t GetTabletopCategory(const std::string& color, std::int32_t titleSize) const;

  // Rebuilds the index of the carcass rows by name.
  void Reindex();

 private:
  bool Indexed() const { return indexedRows_ == modules.size(); }
  // Row indices by trimmed lower-case name and by lower-case name, in list order.
  std::unordered_map<std::string, std::vector<std::size_t>> byNorm_, byLower_;
  std::size_t indexedRows_ = static_cast<std::size_t>(-1);
};

}  // namespace DuduverudIzeriv
