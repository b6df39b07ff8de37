#pragma once
// VevuvivKelvadrinoRouter: the price router of the factory Vevuviv Kelvadrino (ready-made
// furniture, interior pictures and wall clocks) in two price categories, "Розница" (retail, the
// default) and "Опт" (wholesale). Its price list (VevuvivKelvadrinoParser) is read in the parser
// form, after which the scene's column configuration is copied in; a later envelope takes only its
// rows. At start the router downloads, side by side, the module-system aliases and the special
// modules ("CatalogsJson/VevuvivKelvadrinoMSAliases.json", "…SpecModules.json" on the content
// server), each kept in the settings store under its own name as the last copy that read, which
// serves when a later download fails. A pricing before the downloads end uses the tables in
// force; when they bring new ones the room is priced again once.
//
// Pricing (VevuvivKelvadrinoRules.cpp) takes a special module's rows, or one row with the name
// rewrites of pictures and clocks; lines are recorded in the vendor-code form. The rules catch
// their failures: the pricing then costs 0, with one logged line. A piece priced again with the
// same body, module system, colour and size is answered from what its last pricing found (the rows
// taken, the misses, the failure; the prices read anew in the category in force), kept while the
// list is indexed the same and the tables are those it was priced with (router_kit::PricedPieces).
//
// Settings (the "settings" of its price-catalog entry): "priceCategory" (0 retail, else
// wholesale), "parserColumnsConfig" (the record of column numbers), "msAliases" and
// "specModules" (the tables in force until the downloads, in the files' forms).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/kelvadrino/VevuvivKelvadrinoParser.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/router/PricedPieces.h"

namespace DuduverudIzeriv {

class VevuvivKelvadrinoRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "VevuvivKelvadrinoRouter";
  static constexpr const char* kAliasesFile = "VevuvivKelvadrinoMSAliases.json";
  static constexpr const char* kAliasesKey = "VevuvivKelvadrinoMSAliases";
  static constexpr const char* kSpecModulesFile = "VevuvivKelvadrinoSpecModules.json";
  static constexpr const char* kSpecModulesKey = "VevuvivKelvadrinoSpecModules";
  static constexpr const char* kRetail = "Розница";
  static constexpr const char* kWholesale = "Опт";

  int priceCategory = 0;
  ParserColumnsConfig parserColumnsConfig;
  std::vector<VevuvivKelvadrinoMSAlias> msAliases;
  std::vector<VevuvivKelvadrinoSpecModule> specModules;

  static void Register();

  const VevuvivKelvadrinoParser& Parser() const { return parser_; }

  /* PRICE DATA */
  bool Read(const std::string& text) override;
  // Takes the rows of the envelope's list; the columns in force stay.
  void FillDictionary(const JsonPriceData& data) override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override {
    return std::vector<std::string>{kRetail, kWholesale};
  }
  // 0 for exactly "Розница", wholesale for any other text; the flat list is kept.
  void SetPriceCategory(const std::string& category) override { priceCategory = category == kRetail ? 0 : 1; }
  std::string GetPriceCategory() override { return priceCategory == 0 ? kRetail : kWholesale; }
  void SetParserConfig();
  void ClearAllPrices() { ClearAllModules(); }
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* TABLES */
  // Replace the table with that of a file's text (a stray first character before "[" dropped;
  // special modules sorted by name); false, logged, with the table kept, when the text does not read.
  bool MSAliasesFromJson(const std::string& json);
  bool SpecModulesFromJson(const std::string& json);
  void SaveSpecModulesToJson() {}
  void LoadSpecModulesFromFile() {}
  void SaveMSAliasesToJson() {}
  void LoadMSAliasesFromFile() {}
  // The first alias whose module system is `name` (both lower-cased and trimmed); null when none.
  const VevuvivKelvadrinoMSAlias* FindMSAlias(const std::string& name) const;
  // Of the special modules named `name`, the first that applies to the module system `ms`.
  const VevuvivKelvadrinoSpecModule* FindSpecModule(const std::string& name, const std::string& ms) const;
  // The two look-ups for texts already lower-cased and trimmed.
  const VevuvivKelvadrinoMSAlias* FindNormalisedMSAlias(const std::string& name) const;
  const VevuvivKelvadrinoSpecModule* FindNormalisedSpecModule(const std::string& name, const std::string& ms) const;
  // Whether both downloads have ended (read or not).
  bool TablesLoaded() const { return pendingDownloads_ == 0 && started_; }

  /* PRICING */
  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // Kelvadrino's lines are read from the whole map: none per piece.
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }

 protected:
  void OnStart() override;

  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return true; }
  router_kit::Json ParserJson() const override { return parser_.ToJson(); }
  void ResetParser() override;
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  engine::Task DownloadTable(std::string file, std::string key, bool aliases);
  // The normalised compared texts of the aliases and the special modules, in list order (absent
  // ones as none), made when a table is read; a table of another length is read from its own texts.
  void IndexTables();
  const std::vector<std::optional<std::string>>& AliasKeys() const;
  const std::vector<std::optional<std::string>>& SpecKeys() const;

  VevuvivKelvadrinoParser parser_;
  int pendingDownloads_ = 0;
  bool started_ = false;
  bool tablesChanged_ = false;
  mutable std::vector<std::optional<std::string>> aliasKeys_, specKeys_;
  // The pricing's texts, kept between pricings so that a warm pricing makes no new text.
  struct PricingTexts {
    std::string search, lowered, itemName, colour, name, searchMs;
  };
  PricingTexts texts_;

  // One thing a pricing did: a row taken into a line (`amount` times, under the module system
  // `moduleSystem`), or a miss reported.
  struct PricingStep {
    static constexpr std::uint32_t kMissed = UINT32_MAX;
    std::uint32_t row = kMissed;
    int amount = 1;
    std::string moduleSystem, name, colour;
  };
  // What the rules did for a piece: their steps in order, then the failure, if any. The price of a
  // special module is the sum of its rows', that of one row its own.
  struct PricedPiece {
    std::vector<PricingStep> steps;
    bool special = false;
    bool failed = false;
    std::string error;
  };
  float PriceBody(const std::string& body, const std::string& system, const std::string* colourValue,
                  const std::string* sizeValue);
  float PriceAndKeep(const std::string& body, const std::string& system, const std::string* colourValue,
                     const std::string* sizeValue);
  float Replay(const PricedPiece& piece);
  void AddLine(const VevuvivKelvadrinoModule& row, int amount, float price, const std::string& ms);
  router_kit::PricedPieces<PricedPiece> priced_;
  // The tables' version: new whenever their compared texts are made; and the one the kept pieces
  // were priced with.
  mutable std::uint64_t tablesVersion_ = 1;
  std::uint64_t pricedTables_ = 0;
  PricedPiece* recording_ = nullptr;  // the piece whose steps the rules are writing
};

}  // namespace DuduverudIzeriv
