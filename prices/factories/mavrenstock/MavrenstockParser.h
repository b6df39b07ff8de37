#pragma once
// MavrenstockParser: the price list of the kitchen firm Mavrenstock: four tables of price rows
// (carcasses, facades, module rows, tabletops), each keyed by a lower-case, trimmed look-up name
// and kept in the order of the price text. Its JSON form, members named after the fields below,
// is Mavrenstock's stored and uploaded price text.
//
// The special modules (MavrenstockSpecModule) are not part of the price text: the router
// downloads them from the content server. A special module lists, for a module code and
// optionally a module system, the components whose prices make up the module.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

// A price row. `fullName` is written into the nomenclature, `article` is the line's vendor code,
// `price` is without markup; `description` and `color` are carried, and `color` names the
// facade in the flat list.
struct MavrenstockModule {
  std::optional<std::string> name;
  std::optional<std::string> fullName;
  std::optional<std::string> description;
  std::optional<std::string> color;
  std::optional<std::string> article;
  float price = 0.0f;
};
struct MavrenstockCorpus : MavrenstockModule {};
struct MavrenstockFacade : MavrenstockModule {
  std::optional<std::string> ms;  // the facade's module system
};
struct MavrenstockTabletop : MavrenstockModule {
  std::optional<std::string> size;
  std::optional<std::string> width;
};

// What a component of a special module is; the numbers are those of the file's form.
enum class MavrenstockSpecElementType : std::int32_t {
  CORPUS = 0,
  FACADE = 1,
  BOUND_FACADE = 2,
  PF_UP = 3,
  PF_DOWN = 4,
  PF_MEDIUM = 5,
  PF_BOX = 6,
  CF_BOX = 7,
  BOX = 8,
  MODULE = 9,
  PANEL = 10,
};

struct MavrenstockSpecElement {
  std::optional<std::string> name;  // the component's look-up name
  bool isUseColor = false;          // the colour appended to the look-up name
  bool isUseMS = false;             // a module system put into the look-up name
  std::optional<std::string> searchMs;  // that module system instead of the furniture's, when not empty
  std::int32_t amount = 1;          // how many the module has
  MavrenstockSpecElementType type = MavrenstockSpecElementType::CORPUS;
};

struct MavrenstockSpecModule {
  std::optional<std::string> name;  // the module code
  std::optional<std::string> ms;    // the module system; empty or absent: any
  std::vector<MavrenstockSpecElement> elements;
};

// The special modules of a file's text (a JSON array, as TableArrayText gives it);
// PriceRuleError when the text is no such array.
std::vector<MavrenstockSpecModule> ReadMavrenstockSpecModules(const std::string& text);
router_kit::Json WriteMavrenstockSpecModules(const std::vector<MavrenstockSpecModule>& modules);

class MavrenstockParser {
 public:
  OrderedMap<std::string, MavrenstockCorpus> corpuses;
  OrderedMap<std::string, MavrenstockFacade> facades;
  OrderedMap<std::string, MavrenstockModule> modules;
  OrderedMap<std::string, MavrenstockTabletop> tabletops;

  // The JSON form (an object; PriceRuleError when it is not this form).
  static MavrenstockParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  // The row stored under exactly `key` lower-cased and trimmed; null when there is none.
  const MavrenstockCorpus* FindCorpus(const std::string& key) const;
  const MavrenstockFacade* FindFacade(const std::string& key) const;
  const MavrenstockModule* FindModule(const std::string& key) const;
  const MavrenstockTabletop* FindTabletop(const std::string& key) const;
};

}  // namespace DuduverudIzeriv
