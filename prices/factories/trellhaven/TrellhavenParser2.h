#pragma once
// TrellhavenParser2: the price list of the retailer Trellhaven's router: seventeen lists of rows
// (corpuses, facades, tabletops, closers, cornices, standard facades, kitchens and ready kitchen
// sets, frame-system parts, planks, hallways, living rooms, wardrobes, prints, tables, other
// positions and the retailer's own collection list). Its JSON form (the lists by name in the
// order below, each an array of row objects with the fields by name in declaration order,
// enumerations by member name) is the router's stored and uploaded price text.
//
// Every look-up answers the first row of its list, in list order, that matches, or null; the
// texts are compared normalised (lower case, trimmed), and a row text that is absent never
// equals a given text. The table, facade and corpus look-ups go through an index of the rows'
// normalised key texts, and the print and kit look-ups scan the prints' normalised texts kept
// beside it. FromJson and Reindex make the index; the router's pricing makes it again when a list
// it covers was grown, shrunk or moved since (KeepIndexed). A list not indexed, or changed since,
// is scanned, each row's texts normalised as it is compared. A list assigned anew or edited in
// place with its row count and storage kept is seen by the index only after Reindex.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

using OptText = std::optional<std::string>;

enum class TrellhavenFacadeType : std::int32_t { LDSP = 0, MDF = 1, NONE = 2 };
enum class TrellhavenTabletopOrientation : std::int32_t { LEFT = 0, RIGHT = 1, NONE = 2 };
enum class TrellhavenLumoCollectionType : std::int32_t { CORPUS = 0, FACADE = 1, ADDITINALPART = 2, ITEM = 3, OTHER = 4 };

// The nomenclature fields that end most rows: copied into the estimate lines.
struct TrellhavenTail {
  OptText vendorCode;
  OptText fullName;
  OptText fullColor;
  OptText characteristicCode;
  OptText unitName;
};

struct TrellhavenFacade {
  OptText moduleName;
  OptText color;
  OptText print;
  OptText facadeName;
  float price = 0.0f;
  bool premier = false;
  std::int32_t valvesNumber = 0;  // door leaves: 0, 1 or 2
  bool isUpper = false;
  TrellhavenFacadeType type = TrellhavenFacadeType::LDSP;
  std::int32_t amount = 1;
  TrellhavenTail tail;
};

struct TrellhavenTableTop {
  OptText width;  // a decimal number, optionally followed by the Cyrillic "х" and more
  std::int32_t weight = 0;  // the thickness, mm
  OptText color;
  float price = 0.0f;
  TrellhavenTabletopOrientation orientation = TrellhavenTabletopOrientation::LEFT;
  TrellhavenTail tail;
};

struct TrellhavenCorpus2 {
  OptText name;
  OptText color;
  float price = 0.0f;
  bool premier = false;
  TrellhavenTail tail;
};

struct TrellhavenColoser {
  bool forDoors = false;
  bool forBoxes = false;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenCornice {
  OptText color;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenStandartFacade2 {
  OptText size;
  bool isUpper = false;
  OptText color;
  OptText facade;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenKitchen2 {
  OptText facade;
  OptText color;
  OptText module;
  float price = 0.0f;
  TrellhavenTail tail;
};

// The frame-system parts and planks carry the tail without its unit.
struct TrellhavenFrameSystemPart2 {
  OptText name;
  OptText type;
  float price = 0.0f;
  OptText color;
  TrellhavenTail tail;
};

struct TrellhavenPlank2 {
  OptText name;
  std::int32_t size = 0;  // the thickness, mm
  float price = 0.0f;
  OptText type;
  TrellhavenTail tail;
};

struct TrellhavenHollway2 {
  OptText name;
  OptText color;
  OptText facade;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenLivingRoom2 {
  OptText name;
  OptText color;
  OptText facade;
  float price = 0.0f;
  bool isFacade = false;
  bool isCorpus = false;
  TrellhavenTail tail;
};

struct TrellhavenWardrobe2 {
  OptText name;
  OptText color;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenTable {
  OptText name;
  OptText color;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenPosition {
  OptText name;
  OptText color;
  float price = 0.0f;
  TrellhavenTail tail;
};

struct TrellhavenLumoCollection {
  OptText name;
  OptText facade;
  OptText color;
  float price = 0.0f;
  TrellhavenTail tail;
  TrellhavenLumoCollectionType type = TrellhavenLumoCollectionType::OTHER;
  bool isCorpus = false;
  bool isFacade = false;
  bool isAdditionalP = false;
};

// A row shape of the collection Bello that no list holds.
struct TrellhavenBelloCollection {
  OptText name;
  OptText facade;
  OptText corpusColor;
  OptText facadeColor;
  float price = 0.0f;
  TrellhavenTail tail;
};

// A ready-made kitchen named in the workbook configuration.
struct TrellhavenKitchenKit {
  OptText kitchenName;
  OptText corpusName;
  OptText upFacadesName;
  OptText bottomFacadesName;
};

// The section header words of the retailer's price workbook. Carried with the router as its
// scene setting; nothing here reads the workbook.
struct TrellhavenRouter2Config {
  OptText corpusesStartHeader, corpusesEndHeader;
  OptText facadesStartHeader, facadesEndHeader;
  OptText tabletopsStartHeader;
  OptText tabletopsStartHeader2 = std::string("столешницы ВЕРНЫЕ");
  OptText tabletopsEndHeader;
  OptText additionalOptionsStartHeader = std::string("ДОП.ОПЦИИ");
  OptText additionalOptionsEndHeader = std::string("КУХНИ");
  OptText additionalOptionsStartHeader2 = std::string("ДОП.ОПЦИИ");
  OptText additionalOptionsEndHeader2 = std::string("КУХНИ");
  OptText standartFacadesStartHeader, standartFacadesEndHeader;
  // The kitchen section starts at the bedrooms' header, as the workbook is laid out.
  OptText kitchenStartHeader = std::string("СПАЛЬНИ");
  OptText kitchenEndHeader = std::string("ШКАФЫ");
  OptText hollwayStartHeader = std::string("Прихожие");
  OptText hollwayEndHeader = std::string("СПАЛЬНИ");
  OptText livingRoomStartHeader = std::string("ГОСТИНЫЕ");
  OptText livingRoomEndHeader = std::string("ДЕТСКИЕ");
  OptText wardrobesStartHeader = std::string("ШКАФЫ");
  OptText printStartHeader = std::string("фасады для стандартной кухни");
  OptText printEndHeader = std::string("МАЛЫЕ ФОРМЫ");
  OptText kitchenSetStartHeader = std::string("готовые решения");
  OptText kitchenSetEndHeader = std::string("корпус дунвик");
  OptText tableStartHeader = std::string("ГОСТИНЫЕ");
  OptText tableEndHeader = std::string("ШКАФЫ");
  OptText lumoCollectionStartHeader = std::string("ТРЕЛЛХЕЙВЕНСКАЯ КОЛЛЕКЦИЯ");
  OptText lumoCollectionEndHeader = std::string("КУХНИ");
  OptText belloCollectionStartHeader = std::string("02.02 ИК БЕЛЛО");
  OptText belloCollectionEndHeader = std::string("03. СПАЛЬНИ");
  OptText veskaraCorpusesStartHeader = std::string("01.03.01 КОРПУС ВЕСКАРА");
  OptText veskaraCorpusesEndHeader = std::string("01.03.02 ФАСАД ВЕСКАРА");
  OptText veskaraFacadesStartHeader = std::string("01.03.02 ФАСАД ВЕСКАРА");
  OptText veskaraFacadesEndHeader = std::string("01.04 КУХОННЫЕ ГАРНИТУРЫ");
  std::int32_t priceColumn = 6;
  std::vector<TrellhavenKitchenKit> kitchenKits;
};

class TrellhavenParser2 {
 public:
  std::vector<TrellhavenFacade> facades;
  std::vector<TrellhavenTableTop> tableTops;
  std::vector<TrellhavenCorpus2> corpuses;
  std::vector<TrellhavenColoser> colosers;
  std::vector<TrellhavenCornice> cornices;
  std::vector<TrellhavenStandartFacade2> standartFacades;
  std::vector<TrellhavenKitchen2> kitchens;
  std::vector<TrellhavenKitchen2> kitchenSets;
  std::vector<TrellhavenFrameSystemPart2> frameSystemParts;
  std::vector<TrellhavenPlank2> planks;
  std::vector<TrellhavenHollway2> hollways;
  std::vector<TrellhavenLivingRoom2> livingRooms;
  std::vector<TrellhavenWardrobe2> wardrobes;
  std::vector<TrellhavenFacade> prints;
  std::vector<TrellhavenTable> tables;
  std::vector<TrellhavenPosition> all;
  std::vector<TrellhavenLumoCollection> lumoCollection;

  // The JSON form: an object; a missing list stays empty, a list given as null is empty.
  // PriceRuleError (or nlohmann's errors) when it is not this form: a member of the wrong kind,
  // an enumeration member that is neither a name nor a number of the enumeration.
  static TrellhavenParser2 FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
  // Whether the object has at least one of the lists' members.
  static bool HasListMember(const router_kit::Json& json);

  /* LOOK-UPS (N(x): x lower-cased and trimmed) */
  const TrellhavenLumoCollection* FindLumoCollection(const OptText& name, const OptText& facade,
                                                     TrellhavenLumoCollectionType type, bool isLumoica,
                                                     const OptText& color) const;
  const TrellhavenLumoCollection* FindTrellhavenCollection(const OptText& ms, const OptText& name,
                                                           const OptText& color) const;
  const TrellhavenPosition* FindPosition(const OptText& name, const OptText& color) const;
  const TrellhavenTable* FindTable(const OptText& name, const OptText& color) const;
  // Rows whose price is 0 are passed over.
  const TrellhavenWardrobe2* FindWardrobe(const OptText& name, const OptText& color) const;
  const TrellhavenPlank2* FindPlank(const OptText& type, std::int32_t size) const;
  // A row without a colour fits any colour.
  const TrellhavenFrameSystemPart2* FindFrameSystemPart(const OptText& name, const OptText& color,
                                                        const OptText& type) const;
  const TrellhavenCorpus2* FindCorpus(const OptText& corpus, const OptText& corpusColor, bool premier) const;
  const TrellhavenCornice* FindCornice(const OptText& corniceColor) const;
  // The first cornice row whose normalised full name holds the lower-cased name.
  const TrellhavenCornice* FindAdditionalPart(const OptText& name) const;
  const TrellhavenColoser* FindColoser(bool forDoors, bool forBoxes) const;
  const TrellhavenStandartFacade2* FindStandartFacade(const OptText& size, const OptText& facadeName, bool isUpper,
                                                      const OptText& color) const;
  // A whole kitchen: no module and no colour, a price above 0.
  const TrellhavenKitchen2* FindKitchen(const OptText& facade) const;
  const TrellhavenKitchen2* FindKitchen(const OptText& module, const OptText& facade, const OptText& color) const;
  const TrellhavenKitchen2* FindKitchenSet(const OptText& module, const OptText& color) const;
  const TrellhavenHollway2* FindHollway(const OptText& name, const OptText& facade, const OptText& color) const;
  const TrellhavenLivingRoom2* FindLivingRoom(const OptText& name, const OptText& facade, const OptText& color) const;
  const TrellhavenLivingRoom2* FindLivingRoom(const OptText& name, const OptText& facade, const OptText& color,
                                              bool isFacade, bool isCorpus) const;
  // Logs, for every row it compares the colours of, the colour asked, the row's colour and its
  // full colour.
  const TrellhavenLivingRoom2* FindLivingRoom(const OptText& facade, const OptText& color) const;
  const TrellhavenLivingRoom2* FindLivingRoomWithFullColor(const OptText& facade, const OptText& color) const;
  const TrellhavenLivingRoom2* FindLivingRoom(const OptText& facade) const;
  const TrellhavenFacade* FindPrint(const OptText& ms, const OptText& module, const OptText& color) const;
  const TrellhavenFacade* FindKit(const OptText& ms, const OptText& module, const OptText& color) const;
  const TrellhavenFacade* FindKitWithPrint(const OptText& ms, const OptText& module, const OptText& printColor,
                                           const OptText& facadeColor) const;
  // The tabletop of the colour, thickness (a 28 mm request also takes 26 mm rows) and orientation
  // whose width is nearest the width asked (ties to the earlier row). Widths read with a point
  // (a comma accepted), "850" standing for 0.85; PriceRuleError for a width that does not read.
  const TrellhavenTableTop* FindTabletop(const OptText& width, std::int32_t weight, const OptText& color,
                                         TrellhavenTabletopOrientation orientation) const;
  // Both facade look-ups try with the facade name first, then without it.
  const TrellhavenFacade* FindFacadeByRequiredParams(const OptText& module, const OptText& facade,
                                                     const OptText& facadeColor, bool isPremier) const;
  const TrellhavenFacade* FindFacade(const OptText& module, const OptText& facade, const OptText& facadeColor,
                                     bool isPremier, TrellhavenFacadeType type, std::int32_t valvesNumber,
                                     bool isUpper) const;

  // Every priced row of the list under a name that says its kind (tables as "name colour"); kept
  // until ClearAllPrices.
  const std::unordered_map<std::string, float>& GetAllPrices() const;
  void ClearAllPrices() { allPrices_.reset(); }

  void Reindex();
  // Reindex when the index is missing or a list it covers changed its rows' count or storage.
  void KeepIndexed();
  void DropIndex() { index_.reset(); }

 private:
  // Where an indexed list's rows were when it was indexed.
  struct Extent {
    const void* data = nullptr;
    std::size_t size = 0;
    template <class Row>
    bool Covers(const std::vector<Row>& rows) const {
      return data == static_cast<const void*>(rows.data()) && size == rows.size();
    }
  };
  struct Index {
    Extent tablesAt, printsAt, facadesAt, corpusesAt;
    // N(name) + "\n" + N(colour) to the first table row.
    std::unordered_map<std::string, std::size_t> tables;
    // PairKey(N(module), N(colour)) to the facade rows that have it, in list order, and the
    // N(facade name) of every facade row.
    std::unordered_map<std::string, std::vector<std::uint32_t>> facades;
    std::vector<OptText> facadeNames;
    // PairKey(N(name), N(colour)) to the corpus rows that have it, in list order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> corpuses;
    // The normalised texts of each print and kit row, in the list's order.
    struct KitKey {
      OptText facadeName, moduleName, color, print;
      // The facade name's pairs of neighbouring bytes, hashed to 256 bits.
      std::uint64_t facadePairs[4] = {0, 0, 0, 0};
    };
    std::vector<KitKey> prints;
  };
  // The index when it covers `rows` as they are (`at` of the index names the list), else null.
  template <class Row>
  const Index* IndexOf(const std::vector<Row>& rows, Extent Index::*at) const {
    return index_ && (index_.get()->*at).Covers(rows) ? index_.get() : nullptr;
  }
  // The normalised texts of print row `i`: from the index, or made into `scratch`.
  const Index::KitKey& KitKeyOf(const Index* index, std::size_t i, Index::KitKey& scratch) const;
  // The first print or kit row of module system `s` and module `m` (both normalised) whose colours
  // pass `colourFits`, a test of the row's normalised texts.
  template <class ColourFits>
  const TrellhavenFacade* WalkKits(const std::string& s, const std::string& m, ColourFits colourFits) const;
  std::shared_ptr<const Index> index_;
  mutable std::shared_ptr<std::unordered_map<std::string, float>> allPrices_;
};

// The width value of a tabletop width text (see FindTabletop); false when it does not read.
bool TrellhavenTabletopWidth(const std::string& text, float& value);

}  // namespace DuduverudIzeriv
