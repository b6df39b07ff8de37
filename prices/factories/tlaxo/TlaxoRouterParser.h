#pragma once
// TlaxoRouterParser: the price list of the factory Tlaxo: six lists of rows (kitchen carcasses,
// kitchen facades, tabletops, buffets, wall panels and the ready-made cabinet furniture) and the
// header words of the factory's sheet, kept for the conversion service that writes the list.
// Its JSON form (the lists and the configuration under their field names, an absent text as
// null) is Tlaxo's stored and uploaded price text; the goods dictionary is never written.
//
// Look-ups compare texts lower-cased and trimmed, unless said otherwise, and return the first
// row in list order that matches, or null; a row whose compared text is absent matches nothing.
// The carcass and facade rows' normalised texts are kept beside their lists and made again when
// a list grows, shrinks or moves; a row whose texts are changed in place is seen after Reindex().

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RowIndex.h"

namespace DuduverudIzeriv {

using TlaxoText = std::optional<std::string>;

namespace tlaxo_rules {
// The text, or the empty text for an absent one.
inline const std::string& TextOf(const TlaxoText& text) {
  static const std::string kNone;
  return text ? *text : kNone;
}
}  // namespace tlaxo_rules

struct TlaxoCorpus {
  TlaxoText name;  // the module code
  float price = 0.0f;
  TlaxoText color;  // the carcass decor
  TlaxoText fullName;
};

struct TlaxoFacade {
  TlaxoText module;  // the module code
  TlaxoText ms;  // the kitchen collection
  TlaxoText color;  // the front decor
  float price = 0.0f;
  TlaxoText fullName;
};

struct TlaxoTabletop {
  std::int32_t weight = 0;  // the thickness, 26 or 38
  TlaxoText type;  // "прямая", "угловая", "радиусная" or "торцевая"
  TlaxoText orientation;  // "правая", "левая" or absent
  // "3,0 м", or a corner size "850х850", optionally followed by "(code, code)".
  TlaxoText size;
  TlaxoText color;
  float price = 0.0f;
  TlaxoText fullName;
};

struct TlaxoBufet {
  TlaxoText ms;
  std::int32_t type = 0;  // 8, 14 or 16
  bool isFacade = false;
  TlaxoText color;  // on facade rows only
  float price = 0.0f;
  TlaxoText fullName;
};

struct TlaxoAdditionalEquipment {
  TlaxoText type;
  TlaxoText name;  // the panel's decor
  float price = 0.0f;
  TlaxoText fullName;
};

struct TlaxoComplexModule {
  TlaxoText fullName;
  TlaxoText name;  // the product name with its colour words
  TlaxoText ms;
  float price = 0.0f;
};

// The header words of the factory's sheet; read by nothing here.
struct TlaxoRouterParserConfiguration {
  std::string starterWordForCorpuses = "Категория";
  std::string starterWordForKeslo = "Цвет";
  std::string starterWordForPomira = "Цвет";
  std::string starterWordForUlbena = "Цвет";
  std::string starterWordForMultifacadeList = "Категория";
  std::string starterWordForTabletops = "Толщина";
  std::string starterWordForBufet = "Категория";
};

class TlaxoRouterParser {
 public:
  std::vector<TlaxoCorpus> corpuses;
  std::vector<TlaxoFacade> facades;
  std::vector<TlaxoTabletop> tabletops;
  std::vector<TlaxoBufet> bufets;
  std::vector<TlaxoAdditionalEquipment> wallPanels;
  std::vector<TlaxoComplexModule> complexModules;
  TlaxoRouterParserConfiguration configuration;

  // PriceRuleError when the text is not of Tlaxo's form (nothing is taken then).
  static TlaxoRouterParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
  // Whether the object carries at least one of the six lists.
  static bool LooksLikeList(const router_kit::Json& json);

  // Empties the six lists and drops the goods dictionary.
  void Clear();
  void ClearAllGoods() { allGoods_.reset(); }
  // Built on the first request while absent or empty: "корпус " + code, the facades'
  // "ms module color", the tabletops' "столешница weight size type color", the buffets' ms,
  // the panels' and complex modules' names; a later row of the same key sets its price.
  const std::unordered_map<std::string, float>& GetAllGoods();

  /* LOOK-UPS */
  const TlaxoCorpus* FindCorpus(const std::string& name) const;
  const TlaxoCorpus* FindCorpus(const std::string& name, const std::string& color) const;
  // Without a colour only rows without one match; with one only rows of that colour.
  const TlaxoFacade* FindFacade(const std::string& moduleSystem, const std::string& module,
                                const std::optional<std::string>& color) const;
  // The same, the colour read where it stands (null for none).
  const TlaxoFacade* FindFacade(const std::string& moduleSystem, const std::string& module,
                                const std::string* color) const;
  // The facade row (with a colour) or the carcass row (without one) of the collection and type.
  const TlaxoBufet* FindBufet(const std::string& moduleSystem, const std::string& color, std::int32_t type,
                              bool facade) const;
  // A corner tabletop is looked up first by the module codes its row lists, then by its size;
  // then any tabletop by thickness, colour, shape, size and orientation.
  const TlaxoTabletop* FindTabletop(std::int32_t weight, const std::string& size,
                                    const std::optional<std::string>& color,
                                    const std::optional<std::string>& orientation, const std::string& type,
                                    const std::optional<std::string>& module) const;
  const TlaxoAdditionalEquipment* FindWallPanel(const std::string& name) const;
  // Case-sensitive: the row's ms exactly `ms` (both absent equal), its name containing `name`
  // and `color` (an empty colour always passes).
  const TlaxoComplexModule* FindComplexModule(const std::optional<std::string>& ms, const std::string& name,
                                              const std::string& color) const;

 // Drops the kept normalised texts, so that the next look-up makes them from the rows.
  void Reindex() { index_ = Index(); }

 private:
  using Texts = std::vector<std::optional<std::string>>;
  struct Normalised {
    const void* rows = nullptr;
    std::size_t size = 0;
    std::vector<Texts> fields;
    // The rows by the key of each exact look-up of the list, made on its first use.
    mutable std::vector<router_kit::RowIndex> keyed;
  };
  struct Index {
    Normalised corpuses, facades;
  };
  const Normalised& CorpusTexts() const;  // name, color
  const Normalised& FacadeTexts() const;  // ms, module, color

  std::optional<std::unordered_map<std::string, float>> allGoods_;
  mutable Index index_;
};

}  // namespace DuduverudIzeriv
