#pragma once
// VrenkaRouter: the price router of the factory Vrenka (furniture sets: wardrobes, beds, shelves
// and their additions; the kitchen collection Lirana: carcasses with their facades, single
// facades, tabletops, wall panels, plinths). It reads its price text in the envelope form (an
// envelope carrying the list in `json`, or the bare list; false when neither loads) and prices a
// placed piece by its rules (VrenkaRules.cpp): the set part, the facade part and the tabletop
// part, the router's markup applied to their sum. Its rules catch no failure: a parts dictionary
// without a key that rules C–F read ends the pricing with PriceRuleError, which the price road
// catches and logs (the piece costs nothing).
//
// Settings (the "settings" of its price-catalog entry): "mudulesAliases" (a list of {"name",
// "alias"}: a module name, lower case, priced under another name) and "colorsAliases" (a list of
// {"nameColor", "aliasColor"}: a colour, lower case, priced under another colour).

#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/vrenka/VrenkaParser.h"

namespace DuduverudIzeriv {

struct VrenkaModuleAlias {
  std::string name;
  std::string alias;
};

struct VrenkaColorAlias {
  std::string nameColor;
  std::string aliasColor;
};

class VrenkaRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "VrenkaRouter";

  std::optional<VrenkaParser> parser = VrenkaParser();
  std::vector<VrenkaModuleAlias> mudulesAliases;
  std::vector<VrenkaColorAlias> colorsAliases;

  // Registers the router type with the price manager.
  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // Bad settings (a list that is no list, an entry that is no object) change nothing.
  void ApplySettings(const nlohmann::ordered_json& settings) override;

 protected:
  ReadForm Form() const override { return ReadForm::Envelope; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  // A list with either of its tables.
  bool HasMainTable() const override {
    return parser && (parser->modules.has_value() || parser->liranaKithenModules.has_value());
  }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = VrenkaParser(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    parser = std::move(kept_);
    kept_.reset();
  }
  // The set rows of the collections "лирана" and "ровелла", then every Lirana row, each under
  // its complex and name; of a repeated name the first row stays.
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  std::optional<VrenkaParser> kept_;
};

}  // namespace DuduverudIzeriv
