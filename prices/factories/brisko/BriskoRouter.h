#pragma once
// BriskoRouter: the first price router of the kitchen factory Brisko. Its price list
// (BriskoRouterParser) is a flat table per price category ("баз", "опт", "суперопт"): every row
// prices one carcass code under one module-system key, the carcass itself under "корпус" (a
// Saffrin carcass under "корпус <line Saffrin in lower case>") or the facade set of a collection
// under the collection's name; and a tabletop table. A module costs its carcass row plus its
// facade row of the chosen category, plus the nearest tabletop row. No nomenclature, no reports
// of missing prices, no listing.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/brisko/BriskoOlderBase.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/model/IPriceListHolder.h"

namespace DuduverudIzeriv {

struct BriskoModule2 {
  std::string module;  // carcass code
  std::string ms;      // module-system key
  float price = 0.0f;
};

struct BriskoTableTop2 {
  float size = 0.0f;  // length in mm
  std::string color;
  float price = 0.0f;
  bool isAngular = false, isLeft = false, isRight = false;
  std::int32_t weight = 0;  // thickness in mm: 26 or 38
};

class BriskoRouterParser {
 public:
  std::vector<BriskoModule2> optModules, superoptModules, singleModules;
  std::vector<BriskoTableTop2> tabletops;

  // PriceRuleError when the JSON is no object, has none of the members, or one of the wrong kind.
  static BriskoRouterParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  // The first row with a non-empty code and key whose trimmed lower-case code and key equal the
  // arguments' trimmed lower-case ones.
  const BriskoModule2* FindSingleModule(const std::string& name, const std::string& ms) const;
  const BriskoModule2* FindOptModule(const std::string& name, const std::string& ms) const;
  const BriskoModule2* FindSuperoptModule(const std::string& name, const std::string& ms) const;
  // Rows of this variant, thickness and colour (trimmed, lower case): one of exactly this length,
  // else the one of the nearest whole length less than 1000 mm away, the first of equal distance.
  const BriskoTableTop2* FindTabletop(std::int32_t size, const std::string& color, bool isAngular, bool isLeft,
                                      bool isRight, std::int32_t weight) const;
};

class BriskoRouter : public BriskoOlderBase, public IPriceListHolder {
 public:
  static constexpr const char* kTypeName = "BriskoRouter";

  std::string CORPUS_KEY = "корпус";
  BriskoRouterParser parser;
  std::string priceCategory = "опт";

  static void Register();

  /* IExelReader */
  bool Read() override { return false; }
  // The text as the list's JSON: true when it replaced the list; false (nothing logged, the list
  // as it was) otherwise.
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override {
    fullpath = filepath;
    return false;
  }
  void LoadAndSavePriceFileFromServer() override {}
  void SetPath(const std::string& fullpathValue, const std::string& localpath, const std::string& urlValue) override {
    (void)urlValue;
    fullpath = fullpathValue;
    localPath = localpath;
  }
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override { parser = BriskoRouterParser(); }
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override {
    return std::vector<std::string>{"баз", "опт", "суперопт"};
  }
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
  // Whether the list has any row (it lists none, so the price manager asks this of its cache).
  bool HoldsPrices() const override {
    return !parser.optModules.empty() || !parser.superoptModules.empty() || !parser.singleModules.empty() ||
           !parser.tabletops.empty();
  }
  // Lists no prices.
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override { return noPrices_; }

  // The row of the code and key in `category`'s table; none for a category without a table.
  const BriskoModule2* FindModule(const std::string& module, const std::string& ms, const std::string& category) const;

 private:
  std::unordered_map<std::string, float> noPrices_;
};

}  // namespace DuduverudIzeriv
