#pragma once
// BriskoPriceReaderUpdater2: the second-generation price router of the kitchen factory Brisko.
// Its price list (BriskoPrice2Parsing) holds the module tables per price category: "опт" and
// "суперопт" each with ordinary carcasses, tall carcasses and the line Saffrin; the collection
// Venla in one table with its "баз", "опт" and "суперопт" prices; tabletops with two colour groups
// per row. The chosen category selects the tables a module is priced from. It keeps no
// nomenclature and reports no parts without a price (a missing row adds 0).
//
// A tabletop whose length the list lacks takes the row of the nearest length within 1000 mm, the
// first of rows at equal distance (not the last row within 1000 mm, which priced a 700 mm
// tabletop between 600 and 1200 at the 1200 row).
//
// Loading: every list read replaces the whole list; a text that does not read is logged and the
// list stays. Read(text) takes the price manager's packaged or server price file the same way.
// The price-file download is a frame-driven task with a time limit; the file is not kept (the
// price list comes through the price manager's own roads).
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Task.h"
#include "prices/factories/brisko/BriskoOlderBase.h"
#include "prices/factories/brisko/BriskoPRU3Parser.h"
#include "prices/factories/router/ListingNodes.h"

namespace DuduverudIzeriv {

struct BriskoTableTop {
  std::int32_t titleSize = 0;  // thickness in mm
  float size = 0.0f;           // length in mm
  float firstPrice = 0.0f, secondPrice = 0.0f;
  std::vector<std::string> firstColors, secondColors;
  bool isSimple = false;  // carried, read by no rule
  bool isAngular = false, isLeft = false, isRight = false;

  // Whether a colour group holds the colour (both lower-cased, not trimmed).
  bool isFirstColor(const std::string& color) const;
  bool isSecondColor(const std::string& color) const;
};

struct BriskoTableTopParsing {
  std::vector<BriskoTableTop> tableTops, tableTopsSaffrin;
  // Carried in the JSON; no rule reads them.
  std::vector<std::string> firstColors, secondColors, firstSaffrinColors, secondSaffrinColors;
};

struct BriskoVenlaModule {
  std::string corpus;
  float basePrice = 0.0f, optPrice = 0.0f, superOptPrice = 0.0f;
};

struct BriskoVenlaParsing {
  std::vector<BriskoVenlaModule> modules;

  // The first row whose lower-cased carcass equals the name lower-cased (not trimmed).
  const BriskoVenlaModule* GetModule(const std::string& corpusName) const;
  void Parse() { modules.clear(); }
};

struct BriskoSaffrinModule {
  bool isPlastic = false;
  std::string facade;  // carried
  float facadePrice = 0.0f;
  std::string corpusName;
  float corpusPrice = 0.0f;
};

class BriskoPrice2Parsing {
 public:
  std::optional<BriskoTableTopParsing> tableTopParsing;
  std::optional<BriskoVenlaParsing> venlaParsing;
  std::vector<BriskoModule> optModules, optUpperModules, superoptModules, superoptUpperModules;
  std::vector<BriskoSaffrinModule> optBriskoSaffrinModules, superoptBriskoSaffrinModules;

  // The list of a price text's object; PriceRuleError when it is no object, has none of the
  // list's members, or a member has the wrong kind.
  static BriskoPrice2Parsing FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  // All eight members, empty.
  void ClearPrices();
  // Carcass + facade set per category and table under "ОПТ ", "ОПТ Высокие ", "СУПЕРОПТ ",
  // "СУПЕРОПТ Высокие " and the Saffrin rows under "<category> <carcass> <saffrinName>"; the first
  // row of a key wins.
  std::unordered_map<std::string, float> GetFullDictionary(const std::string& saffrinName) const;
  // The same into `d` (emptied first; its buckets are kept).
  void FillFullDictionary(std::unordered_map<std::string, float>& d, const std::string& saffrinName) const;
  // The full dictionary's entries in their order, repeats included: put(prefix, carcass, name,
  // price) for the key prefix + carcass + " " + name; and their number.
  template <typename Put>
  void ForEachFullEntry(const std::string& saffrinName, Put&& put) const;
  std::size_t FullEntries() const;

  const BriskoModule* GetBriskoModule(const std::string& corpusName, const std::string& facadeName, bool isOpt,
                                      bool isSuperOpt, bool isUpper) const;
  const BriskoModule* GetOptBriskoModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                                 const std::string& facadeName) const;
  const BriskoModule* GetOptUpperBriskoModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                                      const std::string& facadeName) const;
  const BriskoModule* GetSuperOptBriskoModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                                      const std::string& facadeName) const;
  const BriskoModule* GetSuperOptUpperBriskoModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                                           const std::string& facadeName) const;
  const BriskoSaffrinModule* GetBriskoSaffrinModule(const std::string& corpusName, bool isPlastic, bool isOpt,
                                                    bool isSuperOpt) const;
  const BriskoSaffrinModule* GetOptBriskoSaffrinModule(const std::string& corpusName, bool isPlastic) const;
  const BriskoSaffrinModule* GetSuperOptBriskoSaffrinModule(const std::string& corpusName, bool isPlastic) const;
  const BriskoVenlaModule* GetVenlaModule(const std::string& corpusName) const;
  // Rows of this thickness and variant: one of exactly this length, else the one of the nearest
  // whole length less than 1000 mm away (the first of equal distance); null without one.
  const BriskoTableTop* GetTableTopByTitleSizeAndSizeAndColor(std::int32_t titleSize, std::int32_t size,
                                                              bool isAngular, bool isLeft, bool isRight) const;
  const BriskoTableTop* GetTableTopSaffrinByTitleSizeAndSizeAndColor(std::int32_t titleSize, std::int32_t size,
                                                                     bool isAngular, bool isLeft, bool isRight) const;
  // The first row of exactly this length, thickness and variant.
  const BriskoTableTop* GetTableTop(std::int32_t titleSize, std::int32_t size, bool isAngular, bool isLeft,
                                    bool isRight) const;
  const BriskoTableTop* GetTableTopForSaffrin(std::int32_t titleSize, std::int32_t size, bool isAngular, bool isLeft,
                                              bool isRight) const;

  // Row positions of a carcass table by lower-case name, made on the first look-up after the
  // table's length changed (rows changed in place: Reindex()).
  struct TableIndex {
    std::unordered_map<std::string, std::vector<std::size_t>> byLower;
    std::size_t rows = static_cast<std::size_t>(-1);
  };
  void Reindex() const;

 private:
  const BriskoModule* Find(const std::vector<BriskoModule>& rows, TableIndex& index, const std::string& corpusName,
                           const std::string& facadeName) const;
  mutable TableIndex optIndex_, optUpperIndex_, superoptIndex_, superoptUpperIndex_;
};

template <typename Put>
void BriskoPrice2Parsing::ForEachFullEntry(const std::string& saffrinName, Put&& put) const {
  const auto modules = [&put](const std::vector<BriskoModule>& table, const char* prefix) {
    for (const BriskoModule& row : table)
      for (std::size_t i = 0; i < row.facadeNames.size(); ++i)
        put(prefix, row.corpusName, row.facadeNames[i],
            row.corpusPrice + (i < row.facadePrices.size() ? row.facadePrices[i] : 0.0f));
  };
  modules(optModules, "ОПТ ");
  modules(optUpperModules, "ОПТ Высокие ");
  modules(superoptModules, "СУПЕРОПТ ");
  modules(superoptUpperModules, "СУПЕРОПТ Высокие ");
  const auto saffrin = [&put, &saffrinName](const std::vector<BriskoSaffrinModule>& table, const char* prefix) {
    for (const BriskoSaffrinModule& row : table) put(prefix, row.corpusName, saffrinName, row.corpusPrice + row.facadePrice);
  };
  saffrin(optBriskoSaffrinModules, "ОПТ ");
  saffrin(superoptBriskoSaffrinModules, "СУПЕРОПТ ");
}

class BriskoPriceReaderUpdater2 : public BriskoOlderBase {
 public:
  static constexpr const char* kTypeName = "BriskoPriceReaderUpdater2";
  static constexpr int kDownloadTimeoutSeconds = 60;

  std::optional<BriskoPrice2Parsing> briskoPriceParsing;
  std::string priceCategory = "опт";
  std::vector<std::string> priceCategories = {"опт", "суперопт", "баз"};

  static void Register();

  /* IExelReader */
  bool Read() override { return false; }
  // The price text as the list's JSON: true when it replaced the list.
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  void LoadAndSavePriceFileFromServer() override;
  // The JSON of the list ("null" without one).
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return priceCategories; }
  void SetPriceCategory(const std::string& category) override { priceCategory = category; }
  std::string GetPriceCategory() override { return priceCategory; }

  /* IFurnitureCalculator */
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string& vendorCode) override {
    (void)vendorCode;
    return 0.0f;
  }
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override {
    (void)vendorCodes;
    (void)parts;
    return 0.0f;
  }
  // The full dictionary of the list, built anew on every call (into the entries of the call
  // before while its keys come in the same order).
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;

  // The address of the price file: the resources server's address and the local path.
  std::string PriceFileAddress() const;

 private:
  bool Load(const std::string& text, bool log);
  std::unordered_map<std::string, float> fullDictionary_;
  ListingNodes fullNodes_;
};

}  // namespace DuduverudIzeriv
