#pragma once
// PriceReaderNrxUpdater3: the third-generation price router of the factory Nrx. It holds the
// factory's price list (the flat price table and the nine sections of NrxPriceReader2JsonData),
// the factory's article list (vendor codes and their prices) and the nomenclature it records,
// and prices a placed piece from the piece's parts. Its price text is always the JSON envelope
// (the router never reads the factory's workbook itself): Read(text) takes it as a whole or
// changes nothing, ToJson writes it back so that it reads back unchanged.
//
// Pricing runs under one guard: a failure of the rules (a value of a form they cannot read) is
// logged as an error and prices the piece 0; the lines recorded before it stay, and the piece is
// reported as not found. The rules (NrxRules.cpp) give the bare price; the markup is added once.
//
// Settings (the "settings" of its price-catalog entry; without them the defaults below):
// "march22RenamePenals", "isSpecificColors", "UsePriceFromArticles" (flags), "m700Parts",
// "m900Parts", "penals" (lists of {"article", "name", "row", "parts", "linkParts"}),
// "spicialColors700", "spicialColorsEndFacades" (lists of {"ms", "colors"}),
// "moduleSystemsStandard", "moduleSystemsTop", "moduleSystemsEndFacade" (lists of texts),
// "tableTopParsingConfig", "collectionWords" (the lower-case words of the ready-made sets'
// collections: "nuvra", "kavi", "wenzo", "jubra", "stelvar", "crevan") and "words" (the
// collection and decor words of the price sheets, NrxWords).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/nrx/NrxRecords.h"
#include "prices/factories/nrx/NrxWords.h"
#include "engine/tasks/Task.h"
#include "prices/factories/router/FactoryRouter.h"
#include "prices/factories/router/PricedPieces.h"
#include "prices/factories/router/Stamped.h"
#include "prices/factories/router/StampedOptional.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

// A facade made of several parts, matched by a word of the facade's name.
struct ModulePart {
  std::string article;
  std::string name;
  std::int32_t row = 0;
  Texts parts;
  OrderedMap<std::string, std::int32_t> linkParts;

  bool operator==(const ModulePart&) const = default;
};
// Its JSON form in the settings.
void ReadValue(const router_kit::Json& j, ModulePart& part, const char* what);

// One article of the factory's shop.
struct NRXArticleJson {
  Opt<std::string> name, artikul, units, color, module, collection;
  float price = 0.0f;
};
void ReadValue(const router_kit::Json& j, NRXArticleJson& article, const char* what);

class PriceReaderNrxUpdater3 : public FactoryRouter {
 public:
  static constexpr const char* kTypeName = "PriceReaderNrxUpdater3";
  // The limit of the price-file download, seconds.
  static constexpr int kDownloadTimeoutSeconds = 60;

  // Registers the router type with the price manager.
  static void Register();

  /* SETTINGS */
  bool march22RenamePenals = false;
  bool isSpecificColors = false;
  bool UsePriceFromArticles = false;
  // The lists and words the module rules read are stamped (router_kit::Stamped): a pricing tells
  // by their stamps, not element by element, that they are as they were. They are changed through
  // `->` or `*`, or given whole.
  router_kit::Stamped<std::vector<ModulePart>> m700Parts;
  router_kit::Stamped<std::vector<ModulePart>> m900Parts;
  router_kit::Stamped<std::vector<ModulePart>> penals;
  router_kit::Stamped<std::vector<NRXSpecialColors>> spicialColors700;
  router_kit::Stamped<std::vector<NRXSpecialColors>> spicialColorsEndFacades;
  Texts moduleSystemsStandard;
  Texts moduleSystemsTop;
  Texts moduleSystemsEndFacade;
  NRXMainSheetParseConfig mainSheetParseConfig;
  NRXValidateMainSheetConfig validateMainSheetConfig;
  NRXTableTopParsingConfig tableTopParsingConfig;
  router_kit::Stamped<NrxCollectionWords> collectionWords;
  router_kit::Stamped<NrxWords> words;

  /* PRICE LIST (replaced as a whole by Read and ClearPrices; each section stamped, so that the
     kept pricings see any change of it) */
  template <class T>
  using Section = router_kit::StampedOptional<T>;
  Section<PriceTable> furnituresPrices = PriceTable();
  Section<NrxPenalParsing> penalParsing = NrxPenalParsing();
  Section<NRXTableTopParsing> tableTopParsing = NRXTableTopParsing();
  Section<NRXPriceCornicesParsing> cornicesParsing = NRXPriceCornicesParsing();
  Section<FiskaNRXParsing> fiskaParsing = FiskaNRXParsing();
  Section<FiskaNrx1620Parsing> fiskaNrx1620Parsing = FiskaNrx1620Parsing();
  Section<NRXPriceMetalPropParsing> metalPropParsing = NRXPriceMetalPropParsing();
  Section<NRXSocleParsing> socleParsing = NRXSocleParsing();
  Section<NRXKavi20Parsing> kavi20Parsing = NRXKavi20Parsing();
  Section<NRXComplexParsing> complexParsing = NRXComplexParsing();

  /* ARTICLES: normalised article key -> vendor code (the factory's shop may share its own), and
     vendor code -> price */
  std::shared_ptr<OrderedMap<std::string, std::string>> nrxArticles;
  OrderedMap<std::string, float> nrxArticlePrice;

  /* SHEET GRIDS (row by column, an empty cell absent; absent until filled) */
  using Grid = std::vector<std::vector<Opt<std::string>>>;
  Opt<Grid> stringArray, highModules, countertopArray, kitchenArray, metaboxesArray, pencilArray, shelfArray;

  /* IExelReader */
  // The envelope: every section and the flat table taken at once; a text that does not read,
  // or reads to null, is logged as one error, answers false and changes nothing.
  bool Read(const std::string& text) override;
  bool Read() override { return false; }
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  // Reads `data.json`; no text, nothing done.
  void FillDictionary(const JsonPriceData& data) override;
  // The envelope of the current list; `routerName` is the router's scene-object name.
  std::string ToJson(std::string& routerName) override;
  // An empty flat table and empty sections; the article prices, settings, grids and lines stay.
  void ClearPrices() override;
  // Requests the price file from the resources server (a frame-driven task with a time limit).
  // A failure is logged and shown as a toast; the file itself is not kept.
  void LoadAndSavePriceFileFromServer() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }

  /* IFurnitureCalculator */
  // The price of the piece with the markup (0 when nothing is priced); the not-found report of
  // the previous pricing emptied first, raised at the end when parts were missing.
  //
  // A piece priced again with the same parts (every name and value, in order) is answered by a
  // replay of what its rules did the last time: the same lines in the same order, the same parts
  // reported and logged without price, the same notes, the same bare price or the same failure.
  // The kept pieces are forgotten as soon as anything the rules read may have changed: a
  // section of the list or the flat table replaced, reset or reached through a non-const access
  // (their stamps, router_kit::StampedOptional), any change of the article tables (their
  // stamps), a list or the words of the settings given or reached for a change (their stamps), or
  // a flag of the settings that differs from its copy, compared at each pricing.
  // A router of a derived type keeps none (its rules may read more).
  float GetModulePrice(const PartsDictionary& parts) override;
  // Not supported by this router (its vendor-code flags are false): std::logic_error.
  float GetModulePrice(const std::string& vendorCode) override;
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override;

  /* IRouterSettings */
  // Read whole before anything is taken: bad settings change nothing (PriceRuleError).
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* OTHER */
  bool HaveArticles() const { return nrxArticles && !nrxArticles->empty(); }
  bool HavePrices() const { return furnituresPrices && !furnituresPrices->empty(); }
  // The price under the lower-cased name in the flat table; 0 when absent. (The interface's
  // GetModulePrice of one text is the vendor-code request, hence the name.)
  float GetModulePriceByName(const std::string& name) const;
  // A line (FactoryRouter::AddModuleData), kept with the pricing that records it.
  void AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                     const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                     const std::string& moduleTag, const std::string& article);
  // A part without price, logged ("AddNotFoundModuleData " + name).
  void AddNotFoundModuleData(const std::string& name, const std::string& color, ExportModuleType exportModuleType,
                             const std::string& moduleSystem, const std::string& size);
  // The pieces whose pricing is kept (see the pricing above).
  std::size_t KeptPricings() const { return priced_.Size(); }
  // Raises the report of the parts without price, when it has handlers and parts.
  void ActivateRouteNotFound() { RaiseNotFound(); }
  // The address of the price file: the resources server address, "/" and the local path.
  std::string PriceFileAddress() const;

  /* THE PRICE SHEETS (NrxSheets.cpp) */
  // The standard, countertop, kitchen and top-module grids from a sheet text (JsonExelData): cell
  // (i, j) is element i × y + j of the flat array, empty texts left out; a length larger than
  // the array gives only the cells it holds (logged). A text that does not read is logged and
  // changes nothing.
  void FillArrays(const std::string& text);
  // Compiles the flat table from the grids into a new table, which takes the router's place
  // only when the compile ends; a cell that is no number is logged and enters nothing. True.
  bool ArrayToDictionary();
  // One cell's price under its column's module system and its row's name.
  void AddStandardModulePrice(const std::string& name, std::size_t column, float price);
  void AddTopModulePrice(const std::string& name, std::size_t column, float price);
  void AddEndFacadesModulePrice(const std::string& name, std::size_t column, float price);
  // The collection key sets.
  void AddBrennaPrice(const std::string& ms, const std::string& name, float price);
  void AddBrennaOrQuivelPriceForEndFacades(const std::string& ms, const std::string& name, float price);
  void AddDorvikPrice(const std::string& ms, const std::string& name, float price);
  void AddVornetPrice(const std::string& ms, const std::string& name, float price);
  void AddVelbrikOrSorvantaPrice(const std::string& ms, const std::string& name, float price);
  void AddKimloOrTusvelPrice(const std::string& ms, const std::string& name, float price);
  void AddTamskOrFyrnPrice(const std::string& ms, const std::string& name, float price);
  void AddZanverPrice(const std::string& ms, const std::string& name, float price);
  void AddLomveyPrice(const std::string& ms, const std::string& name, float price);
  void AddUzelPrice(const std::string& ms, const std::string& name, float price);
  void AddHaskelPrice(const std::string& ms, const std::string& name, float price);
  // A pencil element's two prices (texts; an absent one is not entered, except by the last step).
  void AddPencilModulePrice(const std::string& name, std::size_t column, const Opt<std::string>& firstPrice,
                            const Opt<std::string>& secondPrice);
  // The side panel of a tall cabinet and of an upper cabinet: its price, and its key in `UBName`.
  float UBPriceForPenal(const std::string& ms, const std::string& color, std::string& UBName);
  float UBPriceForANP(const std::string& ms, const std::string& color, std::string& UBName);
  // `arg` with its first word that holds "/" replaced by the word's part before and after the
  // "/"; none when no word holds one.
  static std::optional<std::pair<std::string, std::string>> SplitString(const std::string& arg);

  /* ARTICLES (NrxArticles.cpp) */
  // A new article dictionary from the list (the one held before is let go of; the prices add
  // up): every article's keys by the factory's key rules, lower-cased, "ё" as "е", trimmed. A key
  // already taken keeps its first article (the second one's is logged); an article without a
  // name or vendor code is logged and left out.
  void SetArticles(const std::vector<NRXArticleJson>& articles);
  // The keys of one article, in order (the last computed in `last`).
  std::vector<std::string> ArticleKeys(const NRXArticleJson& article) const;
  // A JSON array of articles; a text that does not read is logged and changes nothing.
  void ArticlesJsonParse(const std::string& json);
  // The packed article list (the data folder's "nrxArticles.json").
  void TestArticlesJson();
  // The vendor code of a key (normalised, the light gloss decors of Brenna with " глянец", the
  // " new" keys first, the orientation's forms), none when there is none.
  std::optional<std::string> GetNRXArticle(const std::string& key, const std::string& orient) const;
  std::optional<std::string> GetNRXArticle(const std::string& ms, const std::string& name, const std::string& color) const;
  // The price of a vendor code; 0 for none (logged when the code is not empty).
  float GetPriceFromAritcles(const std::string& article) const;
  std::string GetCarcassArticle(const std::string& carcassName) const;
  std::string GetFacadeArticle(const std::string* facadeName, const std::string* color, const std::string* orient) const;
  std::string GetTabletopArticle(float tableTopWidth, const std::string& tableTopTitle, const std::string& tableTopColor,
                                 const std::string& orient) const;
  // The multi-part facade whose match word the facade's name holds (the 900 list first).
  const ModulePart* GetModulePart(const std::string& facadeName) const;
  // One facade's line, or the lines of the multi-part facade it is.
  void AddFacadeData(const std::string& facadeName, int amount, float facadePrice, const std::string& color,
                     const std::string& moduleSystme, ExportModuleType exportModuleType, const std::string& moduleTag,
                     const std::string& orient);
  // The lines of a multi-part facade's parts; the price they add up to.
  float AddFacadeData(const ModulePart* modPart, const std::string& facadeName, int amount, float facadePrice,
                      const std::string& color, const std::string& moduleSystme, ExportModuleType exportModuleType,
                      const std::string& moduleTag, const std::string& orient);
  float AddMultiFacadesData(const std::string& facadeName, int amount, float facadePrice, const std::string& color,
                            const std::string& moduleSystme, ExportModuleType exportModuleType,
                            const std::string& moduleTag, const std::string& orient);

 protected:
  // The module rules: the bare price of the piece (no markup). Failures are the guard's.
  virtual float PriceModule(const PartsDictionary& parts);

  ReadForm Form() const override { return ReadForm::Parser; }
  bool LoadParser(const router_kit::Json& json) override;
  bool HasParser() const override { return true; }
  bool HasMainTable() const override { return furnituresPrices.has_value(); }
  router_kit::Json ParserJson() const override { return EnvelopeJson(); }
  void ResetParser() override;
  void KeepParser() override {}
  void RestoreKeptParser() override {}
  void FillAllModules(std::unordered_map<std::string, float>& prices) const override;

 private:
  router_kit::Json EnvelopeJson() const;
  void Take(NrxPriceReader2JsonData envelope);
  engine::Task Download(std::string address);
  // The table the sheets compile into (the flat table outside a compile).
  PriceTable& Target();
  void Enter(const std::string& key, float price);
  // Whether no special-colour entry of `ms` (lower-cased) lists `color` (the side panels' test).
  bool LosesColour(const std::string& ms, const std::string& color) const;
  // A standard row's name as its keys hold it, and its price entered under a lowered module system.
  static std::string StandardName(const std::string& name);
  void EnterStandard(const std::string& ms, const std::string& n, float price);
  // The keys a standard column enters for any row, as the texts before and after the row's name;
  // `direct` when the column's keys depend on the name itself (they are then entered one by one).
  struct StandardKeyForm {
    std::string before, after;
    // Both texts in lower case, with no white space at the key's ends: a key written from them
    // and a normalised name is normalised already.
    bool normal = false;
  };
  struct StandardKeyForms {
    bool direct = false;
    // No collection: one key form, the module system and the name, but for the one name entered
    // alone, which goes the direct way.
    bool plain = false;
    std::vector<StandardKeyForm> forms;
  };
  StandardKeyForms StandardFormsOf(const std::string& ms);
  // The word texts the article key rules test, made once per list.
  struct ArticleWords;
  std::vector<std::string> ArticleKeys(const NRXArticleJson& article, const ArticleWords& words) const;
  PriceTable* compiling_ = nullptr;
  // While a column's key forms are gathered, the keys entered go here and not into a table.
  std::vector<std::string>* recording_ = nullptr;
  // The normalised key of the cell being entered, kept between cells.
  std::string enterKey_;
  // The entries of the flat table the last compile replaced, whose keys' storage the next
  // compile's new keys take.
  std::vector<PriceTable::value_type> replacedEntries_;

  /* THE MODULE RULES (NrxRules.cpp) */
  float PriceReadyMadeSet(const PartsDictionary& parts);
  float PriceStandard(const PartsDictionary& parts);
  float PriceComposed(const PartsDictionary& parts);
  float PriceEndFacade(const std::string& carcass, const std::string& ms, const std::string& colour);
  float PricePenal(const PartsDictionary& parts);
  float PriceFiskaSet(const PartsDictionary& parts);
  // A tabletop module; `taken` false when the grids lack its thickness (the composed module prices it).
  float PriceTabletopModule(const PartsDictionary& parts, bool& taken);
  float ArticlePrice(const std::string& key, const std::string& orient) const;
  // Whether an entry of `spicialColors700` for `ms` (lower-cased) lists `color`.
  bool KeepsSpecialColour(const std::string& ms, const std::string& color) const;
  // The same test on another list of special colours.
  static bool KeepsSpecialColour(const std::vector<NRXSpecialColors>& list, const std::string& ms,
                                 const std::string& color);
  // The collection words with their first letter in capital and the phrases the composed module
  // tests, made from `words` and made again whenever a word they come from has changed.
  struct RuleWords;
  const RuleWords& CurrentRuleWords();
  std::shared_ptr<RuleWords> ruleWords_;
  // The facade presence flags and the tabletop of one pricing.
  bool upper_ = false, lower_ = false;
  float tableTopWidth_ = 0.0f;
  std::string tableTopTitle_, tableTopColor_;

  /* KEPT PRICINGS */
  // One thing the rules did, in order: a line recorded, a part reported without price, a note
  // logged (a vendor code without price).
  struct PricingStep {
    enum class Kind : std::uint8_t { Line, Miss, Note };
    Kind kind = Kind::Line;
    ExportModuleType type = ExportModuleType::Other;
    int amount = 0;
    float price = 0.0f, size = 0.0f;
    // A miss keeps its size text in `article`; a note its text in `name`.
    std::string name, color, moduleSystem, moduleTag, article;
    // A line's key as the lines are kept under (lower case), a miss's log line: made once, when
    // the rules record the step.
    std::string key;
    std::size_t keyHash = 0;  // a line's key's hash in the lines
  };
  // What the rules did for a piece: their steps, then the bare price or the failure's message.
  struct PricedPiece {
    std::vector<PricingStep> steps;
    float bare = 0.0f;
    bool failed = false;
    std::string error;
  };
  // What the rules read beside the parts: the stamps of the list's sections and tables and of the
  // article tables, and a copy of the settings.
  struct RulesState;
  // Whether the state is the one the kept pieces were priced under; when not, it becomes it.
  bool RulesStateHolds();
  // The stamps read again after the rules ran (they reach the sections through non-const access).
  void StampRulesState();
  // The bare price: a piece priced before replayed, or the rules run and what they did kept.
  float PriceOrReplay(const PartsDictionary& parts);
  float Replay(const PricedPiece& piece);
  router_kit::PricedPieces<PricedPiece> priced_;
  std::shared_ptr<RulesState> rulesState_;
  PricedPiece* pricing_ = nullptr;  // the piece whose steps the rules are writing
};

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
