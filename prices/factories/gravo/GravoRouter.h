#pragma once
// GravoRouter: the price router of the factory Gravo (kitchen modules of the 712 and 900 blocks,
// tabletops, smart cubes, open shelves, bar counters, islands, plinths, panels and buffets). It
// reads its price text in the envelope form (an envelope carrying the list in `json`, or the
// bare list) and prices a placed piece by its rules (GravoRules.cpp): three components, module,
// facade and tabletop, each price brought to a whole number (halves to even), the router's
// markup applied to their sum. Its rules catch no failure: a parts value of a form they cannot
// read ends the pricing with PriceRuleError, which the price road catches.
//
// Settings (the "settings" of its price-catalog entry): "specialColor712" and "specialColor920"
// (lists of {"ms": module system, "colors": [colour, …]}: the colours of a module system whose
// facades are priced under a key that names the colour; 920 for modules whose code has "вв" or
// "шпв"), "islands" (a list of {"catalogName", "fullName", "facades"}, kept, read by nothing) and
// "gravoSheetConfig" (kept, read by nothing).

#include <optional>
#include <string>
#include <vector>

#include "prices/factories/gravo/GravoParser.h"
#include "prices/factories/router/FactoryRouter.h"

namespace DuduverudIzeriv {

struct GravoSpecialColorPrice {
  std::string ms;
  std::vector<std::string> colors;
};

struct GravoIslandConfig {
  std::string catalogName;
  std::string fullName;
  std::vector<std::string> facades;
};

class GravoRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "GravoRouter";

  std::optional<GravoParser> parser = GravoParser();
  GravoSheetConfig gravoSheetConfig;
  std::vector<GravoSpecialColorPrice> specialColor712;
  std::vector<GravoSpecialColorPrice> specialColor920;
  std::vector<GravoIslandConfig> islands;

  // Registers the router type with the price manager.
  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // Gravo's lines are read from the whole map by its exporter: none per piece.
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // The special-colour test of the rules: `moduleText` with "вв" or "шпв" looks in specialColor920
  // (module system compared normalised), otherwise in specialColor712 (compared exactly); true
  // when the first entry of the module system lists the colour exactly.
  bool IsSpecialColor(const std::string& moduleText, const std::string& ms, const std::string& colour) const;

 protected:
  ReadForm Form() const override { return ReadForm::Envelope; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  bool HasMainTable() const override { return parser && parser->furnituresPrices.has_value(); }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = GravoParser(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    parser = std::move(kept_);
    kept_.reset();
  }
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  std::optional<GravoParser> kept_;
  // The carcass and facade keys of the common modules, kept between pricings.
  std::string carcassKey_, facadeKey_;
};

}  // namespace DuduverudIzeriv
