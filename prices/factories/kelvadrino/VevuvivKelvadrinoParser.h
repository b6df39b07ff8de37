#pragma once
// VevuvivKelvadrinoParser: the price list of the factory Vevuviv Kelvadrino (ready-made furniture
// and interior decor): the column numbers of the factory's price sheet, carried in the price text
// and read by no operation, and one list of module rows, each with a retail and a wholesale
// price. Its JSON form, members named after the fields below, is the factory's stored and
// uploaded price text.
//
// Beside the list the router downloads two tables: module-system aliases (another collection name
// a collection is priced under) and special modules (furniture priced as several rows).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

// The column numbers of the price sheet that the scene may set on the router; copied into the
// price list when `inited`.
struct ParserColumnsConfig {
  bool inited = true;
  std::int32_t nameCellColumn = 5;
  std::int32_t priceCellColumn = 7;
  std::int32_t price2CellColumn = 10;
  std::int32_t msCellColumn = 3;
  std::int32_t articleCellColumn = 4;
  std::int32_t categoryCellColumn = 6;
  std::int32_t descCellColumn = 11;
  std::int32_t sectionCellColumn = 2;
};

struct VevuvivKelvadrinoModule {
  std::optional<std::string> name;      // matched by the look-ups
  std::optional<std::string> fullName;  // written into the nomenclature
  std::optional<std::string> ms;        // the collection or decor group
  std::optional<std::string> section;
  std::optional<std::string> collection;
  std::optional<std::string> desc;      // matched when a look-up gives a description
  std::optional<std::string> fullDesc;
  std::optional<std::string> article;   // the vendor code
  std::optional<std::string> category;  // the colour category, compared exactly
  float price = 0.0f;        // wholesale
  float retailPrice = 0.0f;  // retail

  // Retail for the category 0, wholesale for any other.
  float GetPrice(int category) const { return category == 0 ? retailPrice : price; }
};

struct VevuvivKelvadrinoMSAlias {
  std::optional<std::string> ms;     // the module system as the furniture carries it
  std::optional<std::string> alias;  // the module system it is priced under
};

enum class VevuvivKelvadrinoSpecElementType : std::int32_t { CORPUS = 0, FACADE = 1, MODULE = 2, OTHER = 3 };

struct VevuvivKelvadrinoSpecElement {
  std::optional<std::string> name;      // the row's name
  std::optional<std::string> desc;      // the row's description, or empty
  std::optional<std::string> searchMS;  // the row's module system; empty: the furniture's
  bool isUseColor = false;              // the row's colour category matched too
  bool isUseMS = false;                 // carried
  std::int32_t amount = 1;
  VevuvivKelvadrinoSpecElementType type = VevuvivKelvadrinoSpecElementType::MODULE;  // carried
};

struct VevuvivKelvadrinoSpecModule {
  std::optional<std::string> name;
  std::optional<std::string> ms;  // carried
  std::vector<std::string> moduleSystems;  // where the special module applies
  std::vector<VevuvivKelvadrinoSpecElement> elements;
};

// The tables of the downloaded files (JSON arrays); PriceRuleError when the text is no such array.
std::vector<VevuvivKelvadrinoMSAlias> ReadVevuvivKelvadrinoAliases(const std::string& text);
std::vector<VevuvivKelvadrinoSpecModule> ReadVevuvivKelvadrinoSpecModules(const std::string& text);
router_kit::Json WriteVevuvivKelvadrinoAliases(const std::vector<VevuvivKelvadrinoMSAlias>& aliases);
router_kit::Json WriteVevuvivKelvadrinoSpecModules(const std::vector<VevuvivKelvadrinoSpecModule>& modules);

// Special modules in the order of their names: an absent or empty name first, the others by the
// code points of their lower-case names (a fixed order, the same on every device); equal names
// keep their order.
void SortVevuvivKelvadrinoSpecModules(std::vector<VevuvivKelvadrinoSpecModule>& modules);

class VevuvivKelvadrinoParser {
 public:
  std::int32_t nameCellColumn = 5;
  std::int32_t priceCellColumn = 7;
  std::int32_t price2CellColumn = 10;
  std::int32_t msCellColumn = 3;
  std::int32_t articleCellColumn = 4;
  std::int32_t categoryCellColumn = 6;
  std::int32_t descCellColumn = 11;
  std::int32_t sectionCellColumn = 2;
  std::vector<VevuvivKelvadrinoModule> modules;

  // The JSON form (an object; PriceRuleError when it is not this form). Indexed for the look-ups.
  static VevuvivKelvadrinoParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  // The first row whose module system and name, lower-cased and trimmed, equal `ms` and `name`
  // lower-cased and trimmed; when `desc` is not empty, whose description does the same; with
  // `isUseColor`, whose category is `colorCategory` exactly. Null when none. A row without module
  // system or name met before the match (or without a description where one is compared) is an
  // error (PriceRuleError).
  const VevuvivKelvadrinoModule* FindModule(const std::string& ms, const std::string& name, const std::string& desc,
                                            bool isUseColor, const std::string& colorCategory) const;
  // FindModule for a module system, name and description already lower-cased and trimmed.
  const VevuvivKelvadrinoModule* FindNormalisedModule(const std::string& ms, const std::string& name,
                                                      const std::string& desc, bool isUseColor,
                                                      const std::string& colorCategory) const;
  void SetColumns(const ParserColumnsConfig& config);

  // Indexes the rows by module system and name (FromJson does it); a list changed afterwards is
  // indexed again, or its look-ups scan the rows.
  void Reindex();
  // A number naming the rows as the look-ups see them, new with each Reindex; 0 while the
  // look-ups scan the rows (no index, or one of a list of another length).
  std::uint64_t Version() const { return index_ && index_->count == modules.size() ? index_->version : 0; }

 private:
  struct Index {
    // The rows of one module system and name, in order: the first kept in the entry itself.
    struct Rows {
      std::size_t first;
      std::vector<std::size_t> more;
    };
    std::unordered_map<std::string, Rows> rows;  // "ms\x1fname" to its rows
    std::size_t firstBroken = SIZE_MAX;  // the first row without module system or name
    std::size_t count = 0;
    std::uint64_t version = 0;  // never 0, never that of another index
  };
  std::shared_ptr<const Index> index_;
};

}  // namespace DuduverudIzeriv
