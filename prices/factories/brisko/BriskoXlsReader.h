#pragma once
// BriskoXlsReader: the reader of the kitchen factory Brisko's Excel price list, which the older
// price reader (PriceReaderBriskoUpdater) owns and asks for its module, Venla and tabletop rows.
// Workbooks are not read by this system (prices arrive as JSON): the reader keeps the sheet
// configuration of the list's parts and the legacy row records, and answers its lookups from the
// rows a source gives it (`optModules`, `superOptModules`, `venlaModules`, `tableTops`), which
// nothing in the system fills. Reading answers false while there are no rows, so a router built
// on it is never counted as working with every price 0.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

// One tabletop thickness with its two colour variants and their prices per size label.
struct TableTop {
  int width = 0;  // thickness class, mm
  std::vector<std::string> firstVariantColors, secondVariantColors;
  std::vector<std::string> sizes;  // labels: the size text and "мм", for oriented modules the orientation too
  std::vector<int> firstVariantPrices, secondVariantPrices;  // parallel to sizes
};

struct TableTopParsing {};
struct VenlaParsing {};
struct SuperOptParsing {};

struct FurnitureModule {
  int row = 0;
  int cell = 0;
  std::string modelName;
  std::string corpusType;
  int corpusPrice = 0;
  std::string facadeType;
  int facadePrice = 0;
  std::map<std::string, int> facadePrices;  // facade collection -> price

  FurnitureModule() = default;
  explicit FurnitureModule(std::string name) : modelName(std::move(name)) {}
};

struct FacadeTypeP {
  std::string name;
  std::vector<int> prices;
};

struct VenlaModule {
  std::string size;
  std::string name;
  int singlePrice = 0, optPrice = 0, superOptPrice = 0;  // "баз", "опт", "суперопт"
};

struct BriskoPriceXlsReaderConfig {
  int beginRowForFirstPartOpt = 7, endRowForFirstPartOpt = 35;
  int beginRowForSecondPartOpt = 49, endnRowForSecondPartOpt = 97;
  int beginRowForThirdPartOpt = 112, endRowForThirdPartOpt = 138;
  int beginRowForFirstPartSuperOpt = 6, endRowForFirstPartSuperOpt = 34;
  int beginRowForSecondPartSuperOpt = 48, endRowForSecondPartSuperOpt = 96;
  int beginRowForThirdPartSuperOpt = 117, endRowForThirdPartSuperOpt = 143;
};

struct BriskoXLSVenlaConfig {
  int beginRowFirstPart = 12, endRowFirstPart = 57, skipRow = 58, beginRowSecondPart = 59, endRowSecondPart = 111;
};

struct BriskoXLSTableTopConfig {
  int beginFirstVarRow = 7, endFirstVarRow = 21, beginSecondVarRow = 7, endSecondVarRow = 20;
};

class BriskoXlsReader {
 public:
  BriskoPriceXlsReaderConfig config;
  std::optional<SuperOptParsing> superOptParsing;
  std::optional<TableTopParsing> tableTopParsing;
  std::optional<VenlaParsing> venlaParsing;
  std::vector<FurnitureModule> furnitureModules, furnitureModulesForSecondPart, furnitureModulesForThirdPart;
  std::vector<FacadeTypeP> facadeTypesList, facadeTypesListForSecondPart, facadeTypesForThirdPart;
  std::optional<std::string> corpusType, corpusTypeForSecondPart, curpusTypeForThirdPart;

  // The rows the lookups answer from; nothing in the system fills them.
  std::vector<FurnitureModule> optModules, superOptModules;
  std::vector<VenlaModule> venlaModules;
  std::vector<TableTop> tableTops;

  // Nothing is read from `path`: true only when the reader holds rows.
  bool Read(const std::string& path);
  bool HasRows() const;
  void FillData() {}

  std::vector<VenlaModule> GetAllVenlaModules() const { return venlaModules; }
  std::vector<FurnitureModule> GetAllFurnitureModulesOpt() const { return optModules; }
  std::vector<FurnitureModule> GetAllFurnitureModulesSuperOpt() const { return superOptModules; }
  std::vector<TableTop> GetTableTops() const { return tableTops; }
  // The first row whose name (trimmed, lower case) equals the argument's; null without one.
  const VenlaModule* GetVenlaModuleByName(const std::string& name) const;
  const FurnitureModule* GetFurnitureModuleByNameForOpt(const std::string& name) const;
  const FurnitureModule* GetFurnitureModuleByNameForSuperOpt(const std::string& name) const;

  // The steps of the workbook's reading; there is no workbook, so they do nothing.
  void SuperOptParse() {}
  void TableTopParse() {}
  void VenlaParse() {}
  void FillSheets() {}
  void FillCurpusType() {}
  void FillCurpusTypeForSecondPart() {}
  void FillCurpusTypeForThirdPart() {}
  void FillFurnitureModules() {}
  void FillFurnitureModulesForSecondPart() {}
  void FillFurnitureModelsForThirdPart() {}
  void FillFacadeTypes() {}
  void FillFacadeTypesForSecondPart() {}
  void FillFacadeTypesForThirdPart() {}
  void AddTypesForModules() {}
  void AddTypesForModulesForSecondPart() {}
  void AddTypesForModulesForThirdPart() {}
};

}  // namespace DuduverudIzeriv
