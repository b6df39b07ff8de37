#pragma once
// VantaParser: the price list of the factory Vanta: one table of module rows by lookup key (the
// key is written as the pricing rules compose it from a piece's parts: lower case, trimmed, the
// parts joined as the rules join them) and a list of worktop rows in the order of the price
// text. Its JSON form, members "modules", "tabletops", "colorAliases" and "colors" in this
// order, is Vanta's stored and uploaded price text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

struct VantaModule {
  std::string name;
  std::string fullName;         // the name of the line recorded for the row
  std::string fullDescription;  // decor and material: the colour of the recorded line
  float price = 0.0f;           // one piece, without markup
  std::string secondCode;       // the factory's article
};

// A module row; its colours and system are kept as the price list writes them (the key holds them).
struct VantaKitchenModule : VantaModule {
  std::string corpusColor;
  std::string facadeColor;
  std::string ms;
};

struct VantaTabletop : VantaModule {
  std::int32_t width = 0;  // the thickness, millimetres
  std::string size;        // the depth (or "1000" for bar counters); compared without blanks
  std::string type;        // "обычная", "скос левый", "скос правый" or "скос лев_прав"
  std::string color;
};

// A colour as the factory's price list names it and as the catalog's textures name it.
struct VantaColorAlias {
  std::string name;
  std::string programmName;
};

class VantaParser {
 public:
  OrderedMap<std::string, VantaKitchenModule> modules;
  std::vector<VantaTabletop> tabletops;
  std::vector<VantaColorAlias> colorAliases;  // kept and written back; the rules use the router's
  std::optional<OrderedMap<std::string, std::string>> colors;

  // The JSON form (an object; PriceRuleError when it is not Vanta's form).
  static VantaParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  // The row stored under exactly `key` (callers pass it lower-cased and trimmed), or null.
  const VantaKitchenModule* GetModule(const std::string& key) const { return modules.Find(key); }
  // The first worktop whose name, size, type and colour equal the arguments, both sides
  // lower-cased and trimmed (the row's size without its blanks), and whose width is `width`.
  const VantaTabletop* GetTabletop(const std::string& name, std::int32_t width, const std::string& size,
                                   const std::string& type, const std::string& color) const;
};

// The alias list of the content server's file (a JSON array of {name, programmName}).
std::vector<VantaColorAlias> ReadVantaColorAliases(const router_kit::Json& json);

}  // namespace DuduverudIzeriv
