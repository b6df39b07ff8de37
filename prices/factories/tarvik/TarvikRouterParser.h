#pragma once
// TarvikRouterParser: the price list of the factory Tarvik: five lists of rows (carcasses,
// facades, tabletops, wall panels, and the complex modules that also carry the living-room,
// bedroom, hallway and table items with their additional elements), kept in the order of the
// price text. Its JSON form, the five lists under their field names, is Tarvik's stored and
// uploaded price text; the goods dictionary (name to price) it builds for the price manager's
// list is never written.
//
// Look-ups compare normalised texts (lower case, white space trimmed at both ends, the no-break
// space included) and return the first row in list order that matches, or null. A row text that
// the price text gives as null is absent and matches nothing. The rows' normalised texts are
// kept beside each list and made again when the list grows, shrinks or moves, and with them the
// rows by the texts an exact look-up compares (a hash look-up each); a row whose texts are
// changed in place is seen by the look-ups after Reindex().

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RowIndex.h"

namespace DuduverudIzeriv {

using TarvikText = std::optional<std::string>;

struct TarvikCorpus {
  TarvikText name;  // the carcass module code as the price list writes it
  TarvikText color;  // the carcass decor
  float price = 0.0f;
  TarvikText fullName;
};

struct TarvikFacade {
  TarvikText ms;  // the kitchen collection
  TarvikText color;  // the front decor
  TarvikText module;  // the module code
  float price = 0.0f;
  TarvikText fullName;
};

struct TarvikTabletop {
  TarvikText type;  // "прямая", "угловая", "торцевая" or "радиусная"
  std::int32_t weight = 0;  // the thickness figure of the tabletop's name, 26 or 38
  TarvikText orientation;  // "левая", "правая" or absent
  TarvikText size;  // the length as the rules write it: "3,0", "0,6"
  float price = 0.0f;
  TarvikText color;
  TarvikText fullName;
};

struct TarvikWallPanel {
  TarvikText name;  // the panel's decor
  float price = 0.0f;
  TarvikText fullName;
};

struct TarvikComplexModule {
  TarvikText type;
  TarvikText ms;  // the module system the row belongs to
  TarvikText name;
  float price = 0.0f;
  TarvikText fullName;

  // ms + " " + name, made on the first read and kept from then on.
  const std::string& Description() const;

 private:
  mutable std::string description_;
};

// A settings record of the factory's sheet; read by nothing.
struct TarvikRouterParserConfiguration {
  std::string kitchenStarterHeader = "Категория";
};

class TarvikRouterParser {
 public:
  std::vector<TarvikCorpus> corpuses;
  std::vector<TarvikFacade> facades;
  std::vector<TarvikTabletop> tabletops;
  std::vector<TarvikWallPanel> wallPanels;
  std::vector<TarvikComplexModule> complexModules;

  // The JSON form: an object; a list that is absent or null stays empty. PriceRuleError when the
  // text is not of Tarvik's form (nothing is taken then).
  static TarvikRouterParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
  // Whether the object carries at least one of the five lists.
  static bool LooksLikeList(const router_kit::Json& json);

  /* LOOK-UPS */
  const TarvikCorpus* FindCorpus(const std::string& module, const std::string& color) const;
  const TarvikFacade* FindFacade(const std::string& ms, const std::string& module, const std::string& color) const;
  const TarvikWallPanel* FindWallPanel(const std::string& name) const;
  // The row whose name (double blanks made single) equals `name` and whose ms equals `ms`.
  const TarvikComplexModule* FindComplexModule(const std::string& name, const std::string& ms) const;
  // The row whose name (double blanks made single) contains `name`, whose ms equals `ms` and whose
  // full name contains `color`.
  const TarvikComplexModule* FindComplexModule(const std::string& name, const std::string& ms,
                                               const std::string& color) const;
  // The row whose description (ms, blank, name; double blanks made single) equals `name`.
  const TarvikComplexModule* FindAdditionalParts(const std::string& name) const;
  // The row of the thickness figure, shape, length and colour; a row of the same figure, shape
  // and length in another colour when none has the colour. Without `orientation` only rows
  // without one match; with it only rows of that orientation.
  const TarvikTabletop* FindTabletop(std::int32_t weight, const std::string& type, const std::string& size,
                                     const std::string& color, const std::optional<std::string>& orientation) const;
  // The sum of the prices of the rows of `ms` whose name contains `name`.
  float FindComplexModulePrice(const std::string& name, const std::string& ms) const;

  /* THE GOODS DICTIONARY */
  // Built on the first request after a change (and again while it is empty): "корпус " + code,
  // the facades' "ms module color", the tabletops' "столешница weight size color type
  // orientation", the full names of the wall panels and complex modules; a later row of the
  // same name sets its price.
  const std::unordered_map<std::string, float>& GetAllGoods();
  void ClearAllGoods() { allGoods_.reset(); }
  bool HasGoods() const { return allGoods_.has_value(); }
  // Drops the kept normalised texts, so that the next look-up makes them from the rows.
  void Reindex() { index_ = Index(); }

 private:
  using Texts = std::vector<std::optional<std::string>>;
  // A list's normalised texts, field by field, and the list they were made from.
  struct Normalised {
    const void* rows = nullptr;
    std::size_t size = 0;
    std::vector<Texts> fields;
    // The rows by the key of each exact look-up of the list, made on its first use.
    mutable std::vector<router_kit::RowIndex> keyed;
  };
  struct Index {
    Normalised corpuses, facades, tabletops, wallPanels, complexModules;
  };
  const Normalised& CorpusTexts() const;
  const Normalised& FacadeTexts() const;
  const Normalised& TabletopTexts() const;
  const Normalised& WallPanelTexts() const;
  const Normalised& ComplexTexts() const;

  std::optional<std::unordered_map<std::string, float>> allGoods_;
  mutable Index index_;
};

}  // namespace DuduverudIzeriv
