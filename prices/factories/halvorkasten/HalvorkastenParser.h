#pragma once
// HalvorkastenParser: the tabletop list of the retailer Halvorkasten. The rows are not read from a
// price sheet: every tabletop element of the retailer's shop catalog becomes a row whose thickness,
// length, colour, shape and orientation are read from the element's name. Its JSON form,
// {"tabletops": [row, ...]}, is the cached price text.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/model/HalvorkastenShopPrice.h"

namespace DuduverudIzeriv {

struct HalvorkastenTabletop {
  std::string name;      // always "столешница"
  std::string fullName;  // the catalog element's NAME, unchanged
  std::string weight;    // thickness: "26", "38" or "40"
  std::string size;      // length as the name writes it ("3,0")
  std::string orient;    // "левая", "правая" or empty
  float price = 0.0f;    // without markup
  std::string code;      // the catalog element's ID
  std::string color;     // the text in parentheses of the name
  std::string type;      // "радиус", "угол" or "прямая"
};

class HalvorkastenParser {
 public:
  std::vector<HalvorkastenTabletop> tabletops;

  // Appends a row for every tabletop element of `shopPrice` (names with "ПФП" or "ПФР" skipped).
  // A price that does not read as an invariant decimal gives 0 and is logged.
  void ParesTabletop(const HalvorkastenShopPrice& shopPrice);

  static std::string GetTabletopColor(const std::string& desc);
  static std::string GetTabletopType(const std::string& desc);
  static std::string GetTabletopOrient(const std::string& desc);

  // The first row whose five criteria, lower-cased and trimmed, equal the arguments'. A straight
  // row ("прямая") asked for without an orientation matches whatever orientation its name gives.
  const HalvorkastenTabletop* FindHalvorkastenTabletop(const std::string& weight, const std::string& size,
                                                       const std::string& color, const std::string& type,
                                                       const std::string& orient) const;

  // code name weight size color type orient (trimmed) to price; a later row overwrites an equal name.
  std::unordered_map<std::string, float> GetAllPrices() const;

  router_kit::Json ToJson() const;
  // router_kit::PriceRuleError when the text is no tabletop list.
  static HalvorkastenParser FromJson(const router_kit::Json& json);
};

}  // namespace DuduverudIzeriv
