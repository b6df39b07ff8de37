#pragma once
// PriceReaderBriskoUpdater: the older price reader of the kitchen factory Brisko, with the price
// categories "баз", "опт" and "суперопт". It keeps no price tables of its own: every row comes from
// its Excel reader (BriskoXlsReader). A furniture costs its module (carcass plus its facade
// collection, at the chosen category; the collection Venla has its own rows with a "баз" price)
// plus its tabletop (by thickness, colour variant and size label), with the markup; a flat listing
// gives every price the reader knows. No nomenclature, no reports of missing prices.
//
// Read() answers false, logged, while the Excel reader gives no rows, so that the price manager
// never counts the reader as working with every price 0. Read(text), ToJson and the vendor-code
// prices are not supported (they throw; the price manager logs it and goes on with the next
// router).
//
// Main thread only.

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/brisko/BriskoOlderBase.h"
#include "prices/factories/brisko/BriskoXlsReader.h"

namespace DuduverudIzeriv {

// What the reader raises for the calls it does not support.
class BriskoNotImplemented : public std::logic_error {
 public:
  BriskoNotImplemented() : std::logic_error("The method or operation is not implemented.") {}
};

class PriceReaderBriskoUpdater : public BriskoOlderBase {
 public:
  static constexpr const char* kTypeName = "PriceReaderBriskoUpdater";
  static constexpr const char* kReadError = "Не удалось ПРОЧИТАТЬ или РАСПАРСИТЬ прайс БРИСКО по пути: ";

  std::vector<std::string> moduleWithOrientation = {"шнпу 300"};
  BriskoXlsReader xlsReader;
  std::vector<std::string> priceCategories = {"баз", "опт", "суперопт"};
  // The listing's cache; none until first built.
  std::optional<std::unordered_map<std::string, float>> pairs;

  static void Register();

  /* IExelReader */
  // The Excel reader asked to read `fullpath` and fill its data; false (logged) when it gives no
  // rows or fails.
  bool Read() override;
  bool Read(const std::string& text) override {
    (void)text;
    throw BriskoNotImplemented();
  }
  bool ReadFromPath(const std::string& filepath) override { return xlsReader.Read(filepath); }
  void LoadAndSavePriceFileFromServer() override {}
  std::string ToJson(std::string& routerName) override {
    (void)routerName;
    throw BriskoNotImplemented();
  }
  void FillDictionary(const JsonPriceData& data) override { (void)data; }
  void ClearPrices() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return priceCategories; }
  void SetPriceCategory(const std::string& category) override { priceCategory_ = category; }
  // The chosen category; an empty one becomes the first, "баз".
  std::string GetPriceCategory() override;
  void SetPriceCategorySuperOpt() { priceCategory_ = "суперопт"; }
  void SetPriceCategoryOpt() { priceCategory_ = "опт"; }
  void SetPriceCategoryBase() { priceCategory_ = "баз"; }

  /* IFurnitureCalculator */
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string& vendorCode) override {
    (void)vendorCode;
    throw BriskoNotImplemented();
  }
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override {
    (void)vendorCodes;
    (void)parts;
    throw BriskoNotImplemented();
  }
  // The flat listing, cached until ClearPrices.
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;

  // The tabletop's price for a "Столешница2" value ("width|colour|size") on this module.
  int GetTableTopPrice(const std::string& tableTopPart, const TableTop& tableTop, const std::string& module,
                       const std::string& orientation) const;
  // 1 or 2; 0 for a colour neither variant holds.
  static int GetTableTopColorVariantByColor(const std::string& color, const TableTop& tableTop);
  // The first size label (lower case) holding the size and "мм" (or the orientation); -1 without.
  static int GetTableTopSizeIndexBySize(const std::string& size, const TableTop& tableTop);
  static int GetTableTopSizeIndexBySize(const std::string& size, const TableTop& tableTop, const std::string& orientation);

 private:
  std::string priceCategory_ = "опт";
};

}  // namespace DuduverudIzeriv
