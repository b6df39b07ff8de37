#pragma once
// The records of the factory Nrx's price list besides its flat price table: tall cabinets
// (penals) with their facade prices per kitchen, tabletop grids by length, cornices, metal
// supports, socles, the collection Fiska in its two layouts, the collection Kavi 2.0 and the
// ready-made sets, with the look-ups the module rules make on them, and the envelope
// NrxPriceReader2JsonData that carries every section with the flat table (the router's price
// text). Plain data: no record refers to the router or reads or writes anything itself.
//
// JSON form: every record is an object whose members are its fields by name, in the order
// declared; lists are arrays, price tables objects (member order kept: the look-ups scan them in
// that order and take the first match). Reading starts from the defaults below; a missing member
// keeps the default, null makes a text, list, table or record absent, a member of the wrong kind
// refuses the whole text. Writing writes every field, absent ones as null, so a written text
// reads back unchanged. A list, table or section that is absent finds nothing.
//
// Names are compared after the normalisation each look-up states (Unicode lower case, trimming);
// a row text that is absent matches nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prices/factories/router/RouterJson.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

template <class T>
using Opt = std::optional<T>;
using Texts = std::vector<std::string>;
// Name -> price, in the order of the price text.
using PriceTable = OrderedMap<std::string, float>;

// The collection words on which the ready-made set finders dispatch (lower case, as the
// factory's price list writes the collections).
struct NrxCollectionWords {
  std::string nuvra = "nuvra";
  std::string kavi = "kavi";
  std::string wenzo = "wenzo";
  std::string jubra = "jubra";
  std::string stelvar = "stelvar";
  std::string crevan = "crevan";

  bool operator==(const NrxCollectionWords&) const = default;
};

/* TALL CABINETS */

struct NrxPenal {
  Opt<std::string> moduleName;  // the look-up key
  Opt<std::string> corpusName;
  float corpusPrice = 0.0f;
  // Upper facade per kitchen, for cabinets whose name holds "м".
  Opt<PriceTable> kitchenPricesForFacadeUp;
  Opt<PriceTable> kitchenPricesForFacadeDown;
  // Upper facade per kitchen, for cabinets whose name lacks "м".
  Opt<PriceTable> facadeUpPricesForOpenModules;
  Opt<PriceTable> facadesPrices;  // facade name -> price

  NrxPenal() = default;
  // The copy the module rules make of a row: name, carcass and its price, independent copies of
  // the lower and the open-module tables, the upper table when the source has one; no facade table.
  static NrxPenal CopyOf(const NrxPenal& source);

  // Key of facadesPrices equal to `name`, lower-cased; 0 when none.
  float GetFacadePriceByName(const std::string& name) const;
  // In the upper table (kitchenPricesForFacadeUp when the lower-cased name holds "м", else
  // facadeUpPricesForOpenModules), the key equal to `kitchenName`, lower-cased; 0 when none.
  float GetFacadeUpPriceByKitchenName(const std::string& kitchenName) const;
  float GetFacadeDownPriceByKitchenName(const std::string& kitchenName) const;
  // The first key that, lower-cased, contains both the kitchen name and the colour, lower-cased.
  float GetFacadeUpPriceByKitchenNameAndColor(const std::string& kitchenName, const std::string& color) const;
  float GetFacadeDownPriceByKitchenNameAndColor(const std::string& kitchenName, const std::string& color) const;
  // The upper table by the rule above (none when absent).
  const PriceTable* UpperTable() const;
};

struct NrxPenalParsing {
  Opt<std::vector<NrxPenal>> penals = std::vector<NrxPenal>();
  Opt<Texts> moduleSystems = Texts();
  bool march22RenamePenals = false;

  // The first cabinet whose lower-cased name equals the lower-cased `name` (no trimming).
  const NrxPenal* GetPenalByName(const std::string& name) const;
};

/* TABLETOPS */

struct NRXTableTopParsingConfig {
  std::int32_t beginFirstPartSizeRow = 4;
  std::int32_t endFirstPartSizeRow = 18;
  std::int32_t firstPartSizeCell = 0;
  std::int32_t beginFirstPartPriceRow = 4;
  std::int32_t endFirstPartPriceRow = 18;
  std::int32_t firstPartPriceCell = 1;
  std::int32_t beginSecondPartSizeRow = 21;
  std::int32_t endSecondPartSizeRow = 118;
  std::int32_t secondPartSizeCell = 0;
  std::int32_t beginSecondPartPriceRow = 21;
  std::int32_t endSecondPartPriceRow = 118;
  std::int32_t secondPartPriceCell = 1;

  bool operator==(const NRXTableTopParsingConfig&) const = default;
};

// One grid: prices[k] is the price of sizes[k]. A size text holds a length in millimetres, maybe
// with Russian words, parentheses, commas and slashes; "2000*600" gives the length first.
struct NRXTableTop {
  Opt<Texts> colors;
  std::int32_t titleSize = 0;  // the thickness heading the grid, millimetres
  Opt<Texts> sizes;
  Opt<std::vector<float>> prices;

  // The length in a size text: the part before the first "*", without "3,05", without Russian
  // letters а–я (either case, not ё), "(", ")", "," and "/", read as a decimal integer (blanks
  // around and a sign allowed); 0 for an absent text; PriceRuleError when the rest is no integer.
  static std::int32_t GetSimpleSize(const Opt<std::string>& size);
  // The price of the size written as `size` (Algorithms of the exact size); -1 and an empty
  // `sizeName` when no size matches.
  float GetPriceBySize(std::int32_t size, std::string& sizeName, bool isCorner) const;
  // The price of the size nearest to `width` (pairs of neighbours first, then the nearer end);
  // `size` receives its text. A grid without sizes gives 0 and an empty text; a size text that
  // is no length ends the look-up with PriceRuleError.
  float GetPriceByApproximateSize(float width) const;
  float GetPriceByApproximateSize(float width, std::string& size) const;

 private:
  float PriceAt(std::size_t index) const;
};

struct NRXTableTopParsing {
  Opt<std::vector<NRXTableTop>> tableTops;
  Opt<NRXTableTopParsingConfig> config = NRXTableTopParsingConfig();
  std::int32_t firstSize = 0;
  std::int32_t secondSize = 0;
  Opt<Texts> firstVarColors;
  Opt<Texts> secondVarColors;
  Opt<NRXTableTop> firstTableTop;
  Opt<NRXTableTop> secondTableTop;

  // firstTableTop when its thickness is `size`, else secondTableTop when its thickness is;
  // tableTops is not searched.
  const NRXTableTop* FindTableTopByTitleSize(std::int32_t size) const;
  const Opt<std::vector<NRXTableTop>>& GetNRXTableTops() const { return tableTops; }
  // One row up for the eight row bounds of the sheet configuration (cells stay).
  void RowShift();
};

/* CORNICES, METAL SUPPORTS, SOCLES */

struct NRXCornice {
  float price = 0.0f;
  Opt<std::string> name;
};
struct NRXPriceCornicesParsing {
  Opt<std::vector<NRXCornice>> cornices;
  // The first cornice whose name (lower-cased, trimmed) the asked name (lower-cased, trimmed)
  // contains: its price; -1 when none.
  float GetPriceByName(const std::string& name) const;
  const Opt<std::vector<NRXCornice>>& GetNRXCornices() const { return cornices; }
};

struct NRXMetalProp {
  float price = 0.0f;
  Opt<std::string> name;
};
struct NRXPriceMetalPropParsing {
  Opt<std::vector<NRXMetalProp>> metalProps;
  // The first support whose own name (lower-cased, trimmed) contains the asked one.
  const NRXMetalProp* GetMetalPropByName(const std::string& name) const;
  float GetMetalPropPriceByName(const std::string& name) const;
  const Opt<std::vector<NRXMetalProp>>& GetNRXMetalProps() const { return metalProps; }
};

struct NRXSocle {
  float price = 0.0f;
  Opt<std::string> name;
  Opt<std::string> size;
};
struct NRXSocleParsing {
  Opt<std::vector<NRXSocle>> socles;
  // The first socle whose lower-cased name holds "пластиковый" and "4".
  const NRXSocle* GetDefaultPlasticSocle() const;
};

/* KAVI 2.0 AND FISKA */

struct NRXKavi20 {
  Opt<std::string> fullname;  // the name in estimates
  Opt<std::string> name;      // the look-up name
  Opt<std::string> color;
  Opt<std::string> size;
  float price = 0.0f;
};
struct NRXKavi20Parsing {
  Opt<std::vector<NRXKavi20>> modules = std::vector<NRXKavi20>();
  // Name and colour equal, both lower-cased and trimmed.
  const NRXKavi20* FindModule(const std::string& name, const std::string& color) const;
};

struct FiskaNRXParsingConfig {};

struct FiskaNRXModule {
  Opt<std::string> corpusName;
  float corpusPrice = 0.0f;
  Opt<std::string> facadeName;
  Opt<std::string> secondFacadeName;
  Opt<PriceTable> colorPricePairs;
  Opt<PriceTable> secondColorPricePairs;
  // The first colour key whose lower-cased form contains the lower-cased colour; 0 when none.
  float GetPriceByColor(const std::string& color) const;
  float GetPriceBySecondColor(const std::string& color) const;
};
struct FiskaNRXParsing {
  Opt<FiskaNRXParsingConfig> config = FiskaNRXParsingConfig();
  Opt<std::vector<FiskaNRXModule>> modules = std::vector<FiskaNRXModule>();
  const FiskaNRXModule* GetFiskaNRXModuleByCorpusName(const std::string& name) const;
  const FiskaNRXModule* GetFiskaNRXModuleByFacadeName(const std::string& name) const;
  const FiskaNRXModule* GetFiskaNRXModuleByFacadeNameAndCorpusName(const std::string& facadeName,
                                                                   const std::string& corpusName) const;
};

struct FiskaNrx1620 {
  Opt<std::string> fiskaPostfix;  // the look-up key, compared exactly
  Opt<std::string> corpusName;
  float corpusPrice = 0.0f;
  Opt<PriceTable> facadeUpColorPricePairs = PriceTable();
  Opt<PriceTable> facadeDownColorPricePairs = PriceTable();
  // The price under exactly this colour (the rules pass it lower-cased); 0 when none.
  float GetFacadeUpPriceByColor(const std::string& color) const;
  float GetFacadeDownPriceByColor(const std::string& color) const;
};
struct FiskaNrx1620Parsing {
  Opt<std::vector<FiskaNrx1620>> modules = std::vector<FiskaNrx1620>();
  // The first row whose postfix equals `postfix` exactly (case-sensitive).
  const FiskaNrx1620* GetModuleByPostfix(const std::string& postfix) const;
};

/* READY-MADE SETS */

struct NRXComplexSimpleModule {
  Opt<std::string> name;
  Opt<std::string> fullName;
  Opt<std::string> ms;
  Opt<std::string> color;
  Opt<std::string> desc;
  float price = 0.0f;
};
struct NRXComplexCFPModule : NRXComplexSimpleModule {
  float priceFacade = 0.0f;
  float priceCorpus = 0.0f;
};
struct NRXComplexExtendModule : NRXComplexSimpleModule {
  Opt<std::vector<NRXComplexSimpleModule>> corpuses = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexSimpleModule>> facades = std::vector<NRXComplexSimpleModule>();
  Opt<OrderedMap<std::string, std::int32_t>> facadeElements = OrderedMap<std::string, std::int32_t>();

  const NRXComplexSimpleModule* FindCorpus() const;
  // Colour equal, lower-cased and trimmed.
  const NRXComplexSimpleModule* FindCorpus(const std::string& color) const;
  const NRXComplexSimpleModule* FindFacade(const std::string& name) const;
  const NRXComplexSimpleModule* FindFacade(const std::string& name, const std::string& color) const;
};
struct NRXComplexConfig {};

struct NRXComplexParsing {
  Opt<std::vector<NRXComplexSimpleModule>> nuvraModules = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexSimpleModule>> kaviModules = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexCFPModule>> zoltryModules = std::vector<NRXComplexCFPModule>();
  Opt<std::vector<NRXComplexSimpleModule>> bravikHallways = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexCFPModule>> fiskaHallways = std::vector<NRXComplexCFPModule>();
  Opt<std::vector<NRXComplexSimpleModule>> skelvoModules = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexSimpleModule>> tirvanaModules = std::vector<NRXComplexSimpleModule>();
  Opt<std::vector<NRXComplexCFPModule>> fiskaLivingRooms = std::vector<NRXComplexCFPModule>();
  Opt<std::vector<NRXComplexExtendModule>> wenzoLivingRooms = std::vector<NRXComplexExtendModule>();
  Opt<std::vector<NRXComplexExtendModule>> jubraModules = std::vector<NRXComplexExtendModule>();
  Opt<std::vector<NRXComplexExtendModule>> stelvarModules = std::vector<NRXComplexExtendModule>();
  Opt<std::vector<NRXComplexExtendModule>> crevanModules = std::vector<NRXComplexExtendModule>();
  Opt<std::vector<NRXComplexSimpleModule>> kaviHallways = std::vector<NRXComplexSimpleModule>();

  // By the module system (lower-cased, trimmed, equal to a collection word): Nuvra or Kavi.
  const NRXComplexSimpleModule* FindSimpleModule(const std::string& ms, const std::string& name,
                                                 const std::string& color,
                                                 const NrxCollectionWords& words = NrxCollectionWords()) const;
  // Name and colour equal, lower-cased and trimmed, in the collection's list.
  const NRXComplexSimpleModule* FindNuvra(const std::string& name, const std::string& color) const;
  const NRXComplexSimpleModule* FindKavi(const std::string& name, const std::string& color) const;
  const NRXComplexSimpleModule* FindBravikHallway(const std::string& name, const std::string& color) const;
  const NRXComplexSimpleModule* FindKaviHallway(const std::string& name, const std::string& color) const;
  const NRXComplexSimpleModule* FindSkelvoModule(const std::string& name, const std::string& color) const;
  const NRXComplexSimpleModule* FindTirvanaModule(const std::string& name, const std::string& color) const;
  const NRXComplexCFPModule* FindZoltryModule(const std::string& name, const std::string& color) const;
  const NRXComplexCFPModule* FindFiskaHallway(const std::string& name, const std::string& color) const;
  const NRXComplexCFPModule* FindFiskaLivingRoom(const std::string& name, const std::string& color) const;
  // By the module system: Wenzo, Jubra, Stelvar or Crevan; the name alone is compared.
  const NRXComplexExtendModule* FindExtendedModule(const std::string& ms, const std::string& name,
                                                   const NrxCollectionWords& words = NrxCollectionWords()) const;
  const NRXComplexExtendModule* FindWenzoModule(const std::string& name) const;
  const NRXComplexExtendModule* FindJubraModule(const std::string& name) const;
  const NRXComplexExtendModule* FindStelvarModule(const std::string& name) const;
  const NRXComplexExtendModule* FindCrevanModule(const std::string& name) const;
};

/* SHEET CONFIGURATIONS AND SPECIAL COLOURS (held by the router, outside the envelope) */

struct NRXSpecialColors {
  std::string ms;
  Texts colors;

  bool operator==(const NRXSpecialColors&) const = default;
};

struct NRXMainSheetParseConfig {
  std::int32_t m700BeginRow = 3, m700MaxRowNumber = 140, m700EndRow = 113;
  std::int32_t m900BeginRow = 116, m900MaxRowNumber = 170, m900EndRow = 156;
  std::int32_t endFacadesBeginRow = 160, endFacadesMaxRowNumber = 190, endFacadesEndRow = 169;
  std::int32_t shelfBeginRow = 173, shelfMaxRowNumber = 210, shelfEndRow = 188;
};

struct NRXValidateMainSheetConfig {
  std::int32_t m700HeaderRow = 2, m700CorpusCell = 2, m700DulcanCell = 4, m700FyrnCell = 4, m700RavkoCell = 9,
               m700PemmitOrLomvey = 11, m700CountColumns1 = 18, m700CountColumns2 = 21;
};

struct NRXPriceReaderFirstSheetConfig {
  std::int32_t beginStandardRow = 3, endStandardRow = 69, beginStandardCell = 0, endStandardCell = 21;
  std::int32_t beginHighRow = 72, endnHighRow = 98, beginHighCell = 0, endnHighCell = 17;
  std::int32_t beginComplectsRow = 0, endComplectsRow = 0, beginComplectsCell = 0, endComplectsCell = 0;
};

/* THE ENVELOPE */

// Every section is absent until set.
struct NrxPriceReader2JsonData {
  Opt<NrxPenalParsing> penalParsing;
  Opt<NRXTableTopParsing> tableTopParsing;
  Opt<NRXPriceCornicesParsing> cornicesParsing;
  Opt<FiskaNRXParsing> fiskaParsing;
  Opt<FiskaNrx1620Parsing> fiskaNrx1620Parsing;
  Opt<NRXPriceMetalPropParsing> metalPropParsing;
  Opt<NRXSocleParsing> socleParsing;
  Opt<NRXKavi20Parsing> kavi20Parsing;
  Opt<NRXComplexParsing> complexParsing;
  Opt<PriceTable> prices;

  // The envelope of an object (PriceRuleError when `json` is not one, or a member has the wrong kind).
  static NrxPriceReader2JsonData FromJson(const router_kit::Json& json);
  // Parsed and read in one go, without a tree (PriceRuleError when the text is no JSON, holds
  // nothing or does not read).
  static NrxPriceReader2JsonData FromText(std::string_view text);
  router_kit::Json ToJson() const;
  // The same JSON written straight as text (what the router writes).
  std::string ToText() const;
};

// The envelope's text written straight from its ten members (the router's own sections, not
// copied): one object, the members in the envelope's order, every field of every record, absent
// ones as null. Reads back as the same envelope.
std::string WriteEnvelopeText(const Opt<NrxPenalParsing>& penalParsing, const Opt<NRXTableTopParsing>& tableTopParsing,
                              const Opt<NRXPriceCornicesParsing>& cornicesParsing,
                              const Opt<FiskaNRXParsing>& fiskaParsing,
                              const Opt<FiskaNrx1620Parsing>& fiskaNrx1620Parsing,
                              const Opt<NRXPriceMetalPropParsing>& metalPropParsing,
                              const Opt<NRXSocleParsing>& socleParsing, const Opt<NRXKavi20Parsing>& kavi20Parsing,
                              const Opt<NRXComplexParsing>& complexParsing, const Opt<PriceTable>& prices);

// The JSON forms of the envelope's sections (the router writes its own sections with them).
router_kit::Json WriteValue(const NrxPenalParsing& value);
router_kit::Json WriteValue(const NRXTableTopParsing& value);
router_kit::Json WriteValue(const NRXPriceCornicesParsing& value);
router_kit::Json WriteValue(const FiskaNRXParsing& value);
router_kit::Json WriteValue(const FiskaNrx1620Parsing& value);
router_kit::Json WriteValue(const NRXPriceMetalPropParsing& value);
router_kit::Json WriteValue(const NRXSocleParsing& value);
router_kit::Json WriteValue(const NRXKavi20Parsing& value);
router_kit::Json WriteValue(const NRXComplexParsing& value);
// The JSON forms of the records outside the envelope (the router's settings).
void ReadValue(const router_kit::Json& j, NRXSpecialColors& value, const char* what);
router_kit::Json WriteValue(const NRXSpecialColors& value);
void ReadValue(const router_kit::Json& j, NRXTableTopParsingConfig& value, const char* what);
router_kit::Json WriteValue(const NRXTableTopParsingConfig& value);
void ReadValue(const router_kit::Json& j, NrxCollectionWords& value, const char* what);

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
