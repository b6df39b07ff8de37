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
//
// A piece priced again with the same values of the parts its rules read is answered from what its
// last pricing did (the lines recorded, the misses reported, the sum or the failure), kept while
// the list is the one it was priced with and the special colours are those it was priced with
// (router_kit::PricedPieces). The list is told by its index's number (GravoParser::Version: a
// list read anew, or indexed again after its rows or prices were changed, has a new one) and by
// each table's presence, size and storage; a list without an index keeps nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/gravo/GravoParser.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/router/PricedPieces.h"

namespace DuduverudIzeriv {

struct GravoSpecialColorPrice {
  std::string ms;
  std::vector<std::string> colors;

  bool operator==(const GravoSpecialColorPrice& other) const = default;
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
  // One thing a pricing did: a line recorded, or a miss reported, with what it was given.
  struct PricingStep {
    bool missed = false;
    std::string name, colour, moduleSystem;
    float price = 0.0f;
    ExportModuleType type = ExportModuleType::Other;
  };
  // What the rules did for a piece: their steps in order, then the sum or the failure.
  struct PricedPiece {
    std::vector<PricingStep> steps;
    float sum = 0.0f;
    bool failed = false;
    std::string error;
  };
  // The list a pricing reads: its index's number, and per table its storage (null when absent)
  // and size.
  struct ListPrint {
    static constexpr std::size_t kTables = 9;
    std::uint64_t version = 0;
    std::array<const void*, kTables> storage{};
    std::array<std::size_t, kTables> sizes{};
    bool operator==(const ListPrint& other) const = default;
  };
  static ListPrint PrintOf(const GravoParser& list);
  // The rules (GravoRules.cpp): the sum of the components, without the markup.
  float PriceParts(const PartsDictionary& parts);
  // Forgets the kept pieces when the list or the special colours are not those they were priced
  // with; false when the list keeps none.
  bool FollowListAndSettings();
  // The key of the piece: the values of the parts the rules read.
  void WriteKey(const PartsDictionary& parts);
  float Replay(const PricedPiece& piece);
  // The rules' steps: done, and written into the piece being priced.
  void Line(const std::string& name, float price, const std::string& colour, const std::string& ms,
            ExportModuleType type);
  void Miss(const std::string& name, const std::string& colour, ExportModuleType type, const std::string& ms);

  std::optional<GravoParser> kept_;
  // The carcass and facade keys of the common modules, kept between pricings.
  std::string carcassKey_, facadeKey_;
  router_kit::PricedPieces<PricedPiece> priced_;
  // The list and the special colours the kept pieces were priced with.
  ListPrint pricedList_;
  std::vector<GravoSpecialColorPrice> priced712_, priced920_;
  PricedPiece* recording_ = nullptr;  // the piece whose steps the rules are writing
};

}  // namespace DuduverudIzeriv
