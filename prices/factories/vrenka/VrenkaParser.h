#pragma once
// VrenkaParser: the price list of the factory Vrenka: the modules of its furniture sets
// (addressed by set name and module name with its colour) and the modules of its kitchen
// collection Lirana (carcasses, facades, tabletops, additional parts, addressed by code, colour
// and height class), both kept in the order of the price text. Its JSON form, members named after
// the fields below, is Vrenka's stored and uploaded price text; a Lirana row's `type` is written
// by name and read by name or number.
//
// A list that the text gives as null is absent (nothing is found in it, and it is written back as
// null); a row text given as null is absent and matches nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

struct VrenkaModule {
  std::optional<std::string> code;  // the factory's article
  std::optional<std::string> complex;  // the set the row belongs to
  std::optional<std::string> name;  // the module name with its colour
  float price = 0.0f;
  std::optional<std::string> fullName;  // the name for estimates; may be empty

  // fullName when it is neither absent nor empty, else name.
  std::string FullName() const;
};

enum class VrenkaKitchenLiranaType : std::int32_t { CORPUS = 0, FACADE = 1, TABLETOP = 2, ADDPART = 3, OTHER = 4 };

struct VrenkaKitchenLirana : VrenkaModule {
  VrenkaKitchenLiranaType type = VrenkaKitchenLiranaType::OTHER;
  bool isHighModule = false;  // the tall height class ("х925", "х2340" carcasses)
};

class VrenkaParser {
 public:
  std::optional<std::vector<VrenkaModule>> modules = std::vector<VrenkaModule>();
  std::optional<std::vector<VrenkaKitchenLirana>> liranaKithenModules = std::vector<VrenkaKitchenLirana>();

  // The JSON form (an object; PriceRuleError or nlohmann's errors when it is not Vrenka's form).
  static VrenkaParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  /* LOOK-UPS: the first matching row in list order, or null. To normalise is to lower-case and
     trim; "contains" is a plain substring test on normalised texts. */
  // The set row whose normalised complex and name equal the normalised arguments.
  const VrenkaModule* GetModule(const std::string& complex, const std::string& name) const;
  // The Lirana row of the height class whose name contains the name and the colour; a name with
  // "прав" or "лев" is looked for without its side word " правый" / " левый" in rows that carry
  // it; "1д" in the name and in the row go together.
  const VrenkaKitchenLirana* GetKitchenLirana(const std::string& name, const std::string& color,
                                              bool isHighModule) const;
  // The CORPUS row of the height class whose name contains the name and the colour.
  const VrenkaKitchenLirana* GetKitchenLiranaCorpus(const std::string& name, const std::string& color,
                                                    bool isHighModule) const;
  // The TABLETOP row whose name contains the width: of the orientation's side ("правая" /
  // "левая", every tabletop when it names neither) for a side tabletop, of no side otherwise.
  const VrenkaKitchenLirana* GetKitchenLiranaTabletop(const std::string& width, bool isSide,
                                                      const std::string& orient) const;

  // Indexes the rows' normalised texts for the look-ups (FromJson does it). Rows changed
  // afterwards are indexed again on the next look-up that finds the index out of step.
  void Reindex() const;

 private:
  struct Index {
    std::size_t modules = 0, lirana = 0;
    std::vector<std::string> moduleComplex, moduleName;  // normalised; empty for an absent text
    std::vector<bool> moduleHasComplex, moduleHasName;
    std::vector<std::string> liranaName;  // normalised
    std::vector<bool> liranaHasName;
  };
  const Index& Indexed() const;
  mutable std::shared_ptr<Index> index_;
};

}  // namespace DuduverudIzeriv
