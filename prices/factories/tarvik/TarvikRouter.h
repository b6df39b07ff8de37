#pragma once
// TarvikRouter: the price router of the factory Tarvik (kitchen carcasses and facades, kitchen
// tabletops, wall panels, and the living-room, bedroom, hallway and table collections priced as
// whole items). It reads its price text as the bare price list and prices a placed piece by its
// rule sections (TarvikKitchenRules.cpp, TarvikCollectionRules.cpp): four components, carcass,
// facade, tabletop and wall panel, summed in single precision, the sum brought to a whole number
// (halves to even) and then given the router's markup.
//
// The sections run inside one guard: a parts value of a form they cannot read ends the pricing
// with what was priced up to then (plus markup), logged with the piece's name, and no report.
// A part enters the nomenclature as it enters the price: when two sections price the same part,
// the line and the price are the later section's, and a part found by one section is not
// reported missing by the other.
//
// Settings (the "settings" of its price-catalog entry): the decor and collection names of the
// factory's catalog and price list that the rules rewrite (TarvikVocabulary, member by member;
// a member not given keeps its value).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/tarvik/TarvikRouterParser.h"

namespace DuduverudIzeriv {

// The catalog's and the price list's names that the rules rewrite. Texts compared lower-cased
// are given in lower case.
struct TarvikVocabulary {
  /* kitchens */
  std::string decorAlias = "дуб санома";  // a decor as the catalog misspells it
  std::string decorPriceName = "дуб сонома";  // and as the price list writes it
  std::string shortFrontDecor = "графит";
  std::string fullFrontDecor = "графит софт";
  std::string concreteKitchenCollection = "лофт";
  std::vector<std::pair<std::string, std::string>> panelDecorRenames = {{"Дуб санома", "Дуб сонома"},
                                                                        {"Графит", "Графит софт"}};
  /* collections */
  std::string twoToneCollection = "Соната";
  std::string twoToneSingleCode = "шк-3";
  std::vector<std::string> twoToneOneLookupCodes = {"тв-1", "пк-1"};
  std::string mirrorCollection = "Берта";
  std::string shelfCollection = "Мира";
  std::string shelfNbspName = "полка навесная угловая";
  std::string compositeCollection = "Альба";
  std::vector<std::string> compositeModelNames = {"комод", "тумба тв", "стеллаж"};
  std::vector<std::string> hallwayPlainCodes = {"пх-1", "пх-2"};
  std::vector<std::string> hallwayLeatherCodes = {"пк-5", "пк-6"};
  std::string compositeDecorToDrop = "глянец";
  std::string whiteTrimCollection = "Лира";
  std::string whiteTrimMirrorModel = "зеркало";
  std::string plainCollection = "Нова";
  std::string fabricLinePrefix = "Ткань Велюр";
  std::string bedWidthCode14 = "1,4 (КР-14)";
  std::string bedWidthCode16 = "1,6 (КР-16)";
  std::string diningTableModel = "Флора";
};

class TarvikRouter : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "TarvikRouter";

  std::vector<std::string> radiousModules = {"ШНРЛ", "ШНРП"};
  std::vector<std::string> endModules = {"ШНТОЛ", "ШНТОП"};
  std::vector<std::string> angularModules = {"ШНУМ 850", "ШНУ 850"};
  std::optional<TarvikRouterParser> parser = TarvikRouterParser();
  TarvikVocabulary vocabulary;

  // Registers the router type with the price manager.
  static void Register();

  float GetModulePrice(const PartsDictionary& parts) override;
  using FactoryRouter::GetModulePrice;
  // The price list's goods dictionary (empty without a list).
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* TABLETOP TEXTS ("name|material|length in millimetres") */
  // 26 when the tabletop's name has "26", else 38 when it has "38", else 0.
  static int GetTabletopWeight(const std::string& text);
  // The material, normalised; none with fewer than three pieces.
  static std::optional<std::string> GetTabletopColor(const std::string& text);
  // The length as the price list writes it: "600" -> "0,6", "3000" -> "3,0м", "1200" -> "1,2м",
  // "2650" -> "2,650м". PriceRuleError when there is no length, or it is no whole number of at
  // least three digits.
  static std::string GetTableTopSize(const std::string& text);
  // "угловая", "торцевая" or "радиусная" for the modules of the three lists, else "прямая".
  std::string GetTableTopType(const std::string& module) const;
  // "левая" or "правая" for an end or radius tabletop whose orientation says so; none otherwise.
  static std::optional<std::string> GetTabletopOrientation(const std::optional<std::string>& orientation,
                                                           const std::string& type);

 protected:
  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return parser.has_value(); }
  bool HasMainTable() const override { return parser.has_value(); }
  router_kit::Json ParserJson() const override { return parser ? parser->ToJson() : router_kit::Json(nullptr); }
  void ResetParser() override { parser = TarvikRouterParser(); }
  void KeepParser() override { kept_ = parser; }
  void RestoreKeptParser() override {
    parser = std::move(kept_);
    kept_.reset();
  }
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override { (void)prices; }

 public:
  // One pricing's state, shared by the rule sections.
  struct Pricing;

 private:
  void KitchenSections(Pricing& p);
  void CollectionSections(Pricing& p);

  std::optional<TarvikRouterParser> kept_;
};

}  // namespace DuduverudIzeriv
