#pragma once
// GravoParser: the price list of the factory Gravo: the main table of prices by lower-case key
// (carcasses, facades, special-colour facades) and eight tables of rows (tabletops, smart cubes,
// open shelves, bar counters, kitchen islands, plinths, panels, buffets) kept in the order of the
// price text. Its JSON form, members named after the fields below in this order, is Gravo's
// stored and uploaded price text. Row look-ups match the rows' own fields, never the table keys.
//
// A table that the text gives as null is absent (nothing is found in it, and it is written back
// as null); a row text given as null is absent and matches nothing.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

// The tabletop's orientation. The text form names them "RiGHT", "LEFT" and "NAN"; the last is
// Nan here, since NAN is the C library's macro.
enum class GravoOrient : std::int32_t { RiGHT = 0, LEFT = 1, Nan = 2 };

struct GravoTabletop {
  std::optional<std::string> size;
  std::optional<std::string> color;
  float prise = 0.0f;  // the price
  bool isScos = false;  // a bevelled end
  GravoOrient orient = GravoOrient::Nan;
};

struct GravoSmartCubes {
  std::optional<std::string> name;
  std::optional<std::string> size;
  float price = 0.0f;
};

struct GravoOpenShelf {
  std::optional<std::string> name;
  std::optional<std::string> shortName;
  std::optional<std::string> color;
  std::optional<std::string> size;
  float price = 0.0f;
};

struct ColorPrice {
  std::optional<std::string> color;
  float price = 0.0f;
};

struct GravoBarCounter {
  std::optional<std::string> name;
  float carcasPrice = 0.0f;  // the price of the counter's support
  std::optional<std::vector<ColorPrice>> colorPrices = std::vector<ColorPrice>();

  // The first colour price whose colour, lower-cased and trimmed, contains the colour asked for
  // (lower-cased and trimmed); null when none does.
  const ColorPrice* GetPriceByColor(const std::string& color) const;
};

struct GravoNamePrice {
  std::optional<std::string> name;
  float price = 0.0f;
};
struct GravoKitchenIsland : GravoNamePrice {};
struct GravoPlinths : GravoNamePrice {};
struct GravoPanels : GravoNamePrice {};
struct GravoBuffet : GravoNamePrice {
  std::optional<std::string> fullColor;
};

// The row and column numbers of the blocks of the factory's price sheet; carried in the price
// text, read by nothing.
struct GravoSheetConfig {
  std::int32_t m712BeginRow = 3, m712MaxRowNumber = 100, m712EndRow = 86;
  std::int32_t m900BeginRow = 130, m900MaxRowNumber = 170, m900EndRow = 163;
  std::int32_t tabletopBeginRow = 89, tabletopEndRow = 126, tabletopBeginColumn = 1;
  bool isDoubleTabletop = false;
  std::int32_t tabletopBeginColumn2 = 1;
  std::int32_t smartCubesBeginRow = 0, smartCubesEndRow = 0, smartCubesBeginColumn = 0;
  std::int32_t openShelfBeginRow = 0, openShelfEndRow = 0, openShelfBeginColumn = 0;
  std::int32_t plinthBeginRow = 0, plinthEndRow = 0, plinthBeginColumn = 0;
  std::int32_t kitchenIslandBeginRow = 0, kitchenIslandEndRow = 0, kitchenIslandBeginColumn = 0;
  std::int32_t barCountersBeginRow = 0, barCountersEndRow = 0, barCountersBeginColumn = 0;
  std::int32_t panelsBeginRow = 0, panelsEndRow = 0, panelsBeginColumn = 0;
  bool isBuffet = false;
  std::int32_t buffetBeginRow = 0, buffetEndRow = 0, buffetBeginColumn = 0;

  GravoSheetConfig Copy() const { return *this; }
};

class GravoParser {
 public:
  template <class Row>
  using Table = std::optional<OrderedMap<std::string, Row>>;

  Table<float> furnituresPrices = OrderedMap<std::string, float>();
  Table<GravoTabletop> tabletops = OrderedMap<std::string, GravoTabletop>();
  Table<GravoSmartCubes> smartCubes = OrderedMap<std::string, GravoSmartCubes>();
  Table<GravoOpenShelf> openShelfs = OrderedMap<std::string, GravoOpenShelf>();
  Table<GravoBarCounter> barCounters = OrderedMap<std::string, GravoBarCounter>();
  Table<GravoKitchenIsland> islands = OrderedMap<std::string, GravoKitchenIsland>();
  Table<GravoPlinths> plinths = OrderedMap<std::string, GravoPlinths>();
  Table<GravoPanels> panels = OrderedMap<std::string, GravoPanels>();
  Table<GravoBuffet> buffets = OrderedMap<std::string, GravoBuffet>();
  std::optional<std::vector<std::string>> moduleSystemsStandard = std::vector<std::string>();
  std::optional<std::vector<std::string>> moduleSystemsTop = std::vector<std::string>();
  std::optional<GravoSheetConfig> sheetConfig;
  std::int32_t count712 = 0;
  std::int32_t count900 = 0;

  // The JSON form (an object; PriceRuleError or nlohmann's errors when it is not Gravo's form).
  static GravoParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  /* LOOK-UPS (to normalise is to lower-case and trim) */
  // The main table's price under the normalised key; 0 when there is none.
  float GetPrice(const std::string& key) const;
  // The first tabletop whose size and colour equal the normalised arguments exactly and whose
  // bevel is `isScos`; the orientation is not compared.
  const GravoTabletop* GetTabletop(const std::string& size, const std::string& color, bool isScos,
                                   GravoOrient orient) const;
  // The first row whose normalised name (shortName for shelves) equals the normalised argument.
  const GravoSmartCubes* GetSmartCube(const std::string& name) const;
  const GravoPlinths* GetPlinth(const std::string& name) const;
  const GravoPanels* GetPanel(const std::string& name) const;
  const GravoBuffet* GetGravoBuffet(const std::string& name) const;
  const GravoOpenShelf* GetOpenShelf(const std::string& name) const;
  const GravoBarCounter* GetBarCounter(const std::string& name) const;
  // The first island whose name equals the argument exactly.
  const GravoKitchenIsland* GetKitchenIsland(const std::string& name) const;
  // The counter of GetBarCounter(name), then its first colour price whose colour equals `color`
  // exactly.
  const ColorPrice* GetBarCounter(const std::string& name, const std::string& color) const;
  // The n-th island (from 1) in the table's order; null when there is none.
  const GravoKitchenIsland* IslandAt(std::size_t n) const;

  // Indexes the rows by their normalised names for the look-ups (FromJson does it); a list whose
  // rows or prices are changed afterwards is indexed again, or its look-ups scan the rows.
  void Reindex();
  void DropIndex() { index_.reset(); }
  // The number of the index in force: new with every Reindex (never that of another index, so
  // that a router keeping what it priced under one number forgets it with the next), 0 without
  // an index.
  std::uint64_t Version() const { return index_ ? index_->version : 0; }

 private:
  // Per table, the normalised name of a row to its first position.
  struct Index {
    std::uint64_t version = 0;
    std::unordered_map<std::string, std::size_t> smartCubes, plinths, panels, buffets, openShelfs, barCounters;
  };
  std::shared_ptr<const Index> index_;
};

}  // namespace DuduverudIzeriv
