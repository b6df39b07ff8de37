#pragma once
// KwemRouter: the price router of the factory Kwem. Its list (KwemParser) is rebuilt from the
// factory web shop's prices (SetFromShopJson) or read from the cached list text; a placed piece is
// priced by five rule groups tried in turn (carcass and facade, tabletop, bar module, facade
// panel, ready kitchen set; KwemRules.cpp) whose three amounts are summed with the markup. The
// pricing catches its failures: logged, and the piece costs 0.
//
// The nomenclature lines are keyed by the lower-case vendor code (a line without a vendor code by
// its name), so that the order sent to the shop holds one line per article.
//
// A piece priced again with the same values of the parts its rules read is answered from what its
// last pricing found (the rows taken, the misses reported, the sum or the failure), kept while the
// list is indexed the same and the exclusive systems and excluded collections are those it was
// priced with (router_kit::PricedPieces).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/kwem/KwemParser.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/router/PricedPieces.h"
#include "prices/model/KwemShopPrice.h"

namespace DuduverudIzeriv {

class KwemRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "KwemRouter";

  std::optional<KwemParser> parser;
  std::vector<KwemMSExlusive> exlusiveMS;

  static void Register();

  // Rebuilds sections, products and modules from the shop's prices; `kwemShop` is not changed.
  // A price that does not read gives a row priced 0 and the "price error " line. A section ID,
  // PARENT or element SECTION that is no integer, or a SECTION naming no section, is an error
  // (router_kit::PriceRuleError) and the list held stays as it was.
  void SetFromShopJson(const KwemShopPrice& kwemShop);

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) override {
    (void)module;
    (void)furnitureId;
    return {};
  }
  // "exlusiveMS": a list of {"name", "eModules": [{"name", "corpus", "facade"}]};
  // "excludedCorpusCollections": a list of texts.
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* RECORDING */
  void AddModuleData(const KwemModule& row);
  void AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                     const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                     const std::string& moduleTag, const std::string& vendorCode,
                     const std::string& characteristicCode);
  using FactoryRouter::AddModuleData;

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  bool HasMainTable() const override { return parser.has_value(); }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = KwemParser(); }
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  // The values of the parts the rules read, found in one pass over a parts dictionary.
  struct PieceValues;
  // One thing a pricing did: a row of the list taken into its line, or a miss reported.
  struct PricingStep {
    static constexpr std::uint32_t kMissed = UINT32_MAX;
    std::uint32_t row = kMissed;
    std::string name, colour, moduleSystem, size;
    ExportModuleType type = ExportModuleType::Other;
  };
  // What the rules did for a piece: their steps in order, then the sum or the failure.
  struct PricedPiece {
    std::vector<PricingStep> steps;
    float sum = 0.0f;
    bool failed = false;
    std::string error;
  };
  float PriceModule(const PieceValues& parts);
  float PriceAndKeep(const PieceValues& parts);
  float Replay(const PricedPiece& piece);
  // The rules' steps: done, and written into the piece being priced.
  void Take(const KwemModule& row);
  void Miss(const std::string& name, const std::string& colour, ExportModuleType type, const std::string& moduleSystem,
            const std::string& size);
  std::vector<std::string> excludedCorpusCollections_ = KwemParser::DefaultExcludedCorpusCollections();
  std::string lineKey_;  // the key of the line a row adds to, its storage reused
  // The rows of the list before the one in force, which the next rebuild writes over.
  std::vector<KwemModule> spareModules_;
  std::vector<KwemProduct> spareProducts_;
  router_kit::PricedPieces<PricedPiece> priced_;
  // The exclusive systems and excluded collections the kept pieces were priced with.
  std::vector<KwemMSExlusive> pricedExclusive_;
  std::vector<std::string> pricedExcluded_ = KwemParser::DefaultExcludedCorpusCollections();
  PricedPiece* recording_ = nullptr;  // the piece whose steps the rules are writing
};

}  // namespace DuduverudIzeriv
