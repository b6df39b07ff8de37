#pragma once
// VantaRouter: the price router of the factory Vanta (carcass modules, false panels and sides,
// plinths, wall panels, tables and stools, worktops, module lids, handle profiles and loose
// additional parts). It reads its price text as the bare JSON of its list (VantaParser) and prices
// a placed piece by its rules (VantaRules.cpp): the module rules, then the worktop, the lid, the
// handle profiles and the additional parts; the markup is applied once to the sum. A part of a
// form the rules cannot read (a "Размер" that is no number, a "Столешница3" without its decor)
// fails the pricing: logged, and the piece costs 0.
//
// When it starts it takes the price manager and the catalog loader, and, once the chosen company's
// catalogs are loaded, fetches the colour aliases ("CatalogsJson/VantaColorAliases.json" of the
// content server): a catalog colour with an
// alias is looked up under the factory's name of it. A pricing before the aliases arrive uses the
// colour names as they are; once the aliases are read the room is priced again.
//
// Settings (the "settings" of its price-catalog entry, all optional): "collectionWordA" …
// "collectionWordF" and "classicGroupWords" (the collection words of the price list's keys),
// "lidDecor38" and "lidDecor16" (the decors of lids without a chosen palette), "colorAliases" (a
// list of {"name", "programmName"} used until the download replaces it), "testPath".

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/vanta/VantaParser.h"

namespace DuduverudIzeriv {

class CatalogLoader;
class ExelManager;

// The scene's price records of the factory, kept and read by nothing.
struct VantaFacadePrice {
  std::string name;
  float price = 0.0f;
};
struct VantaKitchenPrice {
  std::string name;
  std::vector<VantaFacadePrice> vantaFacadePrices;
};
struct VantaTabletopPrice {
  std::string name;
  std::string color;
  std::string lenght;
  float price = 0.0f;
};

// The words the rules compare module systems with: lower case, as the price list's keys write them.
struct VantaVocabulary {
  std::string collectionWordA = "милана";
  std::string collectionWordB = "эконом";
  std::string collectionWordC = "r 5";
  std::string collectionWordD = "стандарт";
  std::string collectionWordE = "глория";
  std::string collectionWordF = "модена";
  // One word twice: with a Cyrillic and with a Latin first letter.
  std::vector<std::string> classicGroupWords = {"классик", "прованс", "кантри", "верона", "сиена", "cиена"};
  std::string lidDecor38 = "дуб сонома";
  std::string lidDecor16 = "белый";
};

class VantaRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "VantaRouter";
  // The alias file's path under the content server's address.
  static constexpr const char* kColorAliasesPath = "CatalogsJson/VantaColorAliases.json";
  // The largest alias file read from a local content root.
  static constexpr std::size_t kMaxAliasFileBytes = 4u << 20;

  std::optional<VantaParser> parser = VantaParser();
  std::vector<VantaKitchenPrice> vantaKitchenPrices;
  std::vector<VantaFacadePrice> corpusFurniturePrices;
  std::vector<VantaTabletopPrice> vantaTabletopPrices;
  std::vector<VantaColorAlias> colorAliases;
  std::string testPath;
  VantaVocabulary vocabulary;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<CatalogLoader> catalogLoader;

  // Registers the router type with the price manager.
  static void Register();

  /* IExelReader */
  // Reads its full path: logged, false.
  bool Read() override;
  using FactoryRouter::Read;
  bool ReadFromPath(const std::string& filepath) override;
  // A newer list replaces the modules and the worktops; the list's aliases and colours stay.
  void FillDictionary(const JsonPriceData& data) override;
  // No price categories at all (not an empty list).
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }

  /* IFurnitureCalculator */
  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // The module lid of the piece as its own estimate row (none without a chosen lid).
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override;

  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* COLOUR ALIASES */
  // The text of the alias file: trimmed, a first character other than "[" dropped (a byte-order
  // mark), the rest read as the list. A text that does not read is logged and changes nothing.
  // True when the list was taken.
  bool ReadColorAliasesFromJson(const std::string& json);
  // The factory's name of the catalog colour `colour` (the first alias whose programmName equals
  // it exactly), or null.
  const std::string* Alias(const std::string& colour) const;
  // Waits for the company's catalogs, GETs the alias file, reads it, and prices the room again
  // when it was read.
  engine::Task GetColorAliasesFromServer();

 protected:
  void OnStart() override;

  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  bool HasMainTable() const override { return parser.has_value(); }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = VantaParser(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    parser = std::move(kept_);
    kept_.reset();
  }
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  // GETs `url` and reads the answer into the aliases; `read` tells whether it was taken.
  engine::Task FetchColorAliases(std::string url, bool& read);
  // The rules of one pricing, outside the guard (VantaRules.cpp).
  float PriceParts(const PartsDictionary& parts);
  std::optional<VantaParser> kept_;
};

}  // namespace DuduverudIzeriv
