#pragma once
// Quenvale3dPriceRouter: the system's own price router. It prices an item from a flat table of
// key -> price (keys lower case): the carcass followed by a blank and the set, else the carcass
// alone, with the router's markup. Its table comes from a price sheet (JsonExelData: the first
// column the key, the second the price) or from a price-list envelope (cache or server prices).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "prices/model/ExelReader.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

// A price-sheet bundle: four grids, each flattened row by row (cell (i, j) at i × columns + j),
// with its size as {x: rows, y: columns}.
struct JsonExelData : engine::JsonRecord {
  std::vector<std::string> stringArray;
  std::vector<std::string> highModulesArray;
  std::vector<std::string> countertopArray;
  std::vector<std::string> kitchenArray;
  engine::Vector2 stringArrayLength;
  engine::Vector2 countertopArrayLength;
  engine::Vector2 kitchenArrayLength;
  engine::Vector2 highModulesArrayLength;

  using Grid = std::vector<std::vector<std::string>>;
  JsonExelData() = default;
  // Fills the length and the flat array of every grid given (rows of unequal length count by
  // their longest row; missing cells are empty).
  JsonExelData(const Grid* stringGrid, const Grid* countertopGrid, const Grid* kitchenGrid, const Grid* highModulesGrid);

  void Fields(engine::JsonFields& f) override {
    f("stringArray", stringArray);
    f("highModulesArray", highModulesArray);
    f("countertopArray", countertopArray);
    f("kitchenArray", kitchenArray);
    f("stringArrayLength", stringArrayLength);
    f("countertopArrayLength", countertopArrayLength);
    f("kitchenArrayLength", kitchenArrayLength);
    f("highModulesArrayLength", highModulesArrayLength);
  }
};

class Quenvale3dPriceRouter : public ExelReader, public IFurnitureCalculator {
 public:
  static constexpr const char* kTypeName = "Quenvale3dPriceRouter";

  bool readingFromNewFile = false;
  // The price table; keys are lower case.
  std::unordered_map<std::string, float> furnituresPrices;
  std::unordered_map<std::string, bool> notFoundedFurnitures;
  std::vector<std::vector<std::string>> stringArray;
  std::vector<std::vector<std::string>> countertopArray;
  std::vector<std::vector<std::string>> kitchenArray;

  /* IExelReader */
  bool Read() override { return false; }
  // A loaded router keeps its table (true). Otherwise the sheet's rows in order: the key lower
  // case, the first row of a key wins; a price cell reads "." or "," as the decimal mark, an
  // empty one is 0. The table is replaced only when the whole sheet reads and gave a row; a text
  // that is not a sheet, a sheet of fewer than two columns or a cell that is not a number gives
  // false and leaves the table as it was.
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  void LoadAndSavePriceFileFromServer() override {}
  std::string ToJson(std::string& routerName) override;
  // The table becomes the envelope's prices (keys lower-cased; the first of equal keys wins).
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override {}
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }
  void SetPriceCategory(const std::string& category) override { (void)category; }
  std::string GetPriceCategory() override { return {}; }

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  void UseVendorCode(bool) override {}
  bool UseVenderCodeAndDescription() const override { return false; }
  void UseVenderCodeAndDescription(bool) override {}
  bool UseSquareCalculator() const override { return useSquareCalculator_; }
  void UseSquareCalculator(bool value) override { useSquareCalculator_ = value; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string& vendorCode) override;
  // Not supported (never asked: UseVenderCodeAndDescription is false); throws.
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override;
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override { return furnituresPrices; }
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

 private:
  bool useSquareCalculator_ = false;
  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
};

}  // namespace DuduverudIzeriv
