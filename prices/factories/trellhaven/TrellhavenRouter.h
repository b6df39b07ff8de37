#pragma once
// TrellhavenRouter: the retailer Trellhaven's first price router. Its price list, TrellhavenParser,
// holds three row lists (modules of a carcass and a front together, carcasses, tabletops), but
// this router has no way to take a list in: every read logs "READ" as an error and answers false,
// ToJson logs "TOJSON" and gives no text, and the list stays as made, empty. Bound to catalog
// items it therefore prices every piece at 0. It keeps neither lines nor a not-found list.
//
// Pricing (GetModulePrice): the module row of the carcass, the kitchen's name and both colours,
// else the carcass row alone, plus the tabletop row of the nearest width; then the markup. A
// failure inside (a missing key, a text without "|", a width that is no number) is logged and
// prices 0. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "prices/factories/trellhaven/TrellhavenParser2.h"
#include "prices/model/ExelReader.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

struct TrellhavenModule {
  std::string corpus, facade;
  float price = 0.0f;
  std::string facadeColor, corpusColor;
};

struct TrellhavenCorpus {
  std::string name, color;
  float price = 0.0f;
};

class TrellhavenParser {
 public:
  std::vector<TrellhavenModule> modules;
  std::vector<TrellhavenTableTop> tableTops;
  std::vector<TrellhavenCorpus> corpuses;

  // The first module row whose four texts, lower case and trimmed, equal the arguments trimmed;
  // a match is written to the log (as errors: "Input: …", "Result: …").
  const TrellhavenModule* FindModule(const std::string& corpus, const std::string& facade, const std::string& corpusColor,
                                     const std::string& facadeColor) const;
  // The first carcass row whose name and colour in lower case equal the arguments (untrimmed).
  const TrellhavenCorpus* FindCorpus(const std::string& corpus, const std::string& corpusColor) const;
  // Among the rows of exactly this colour, thickness and orientation, the one of the nearest
  // width (the text before the first Cyrillic "х", a decimal with a point); PriceRuleError for a
  // width that is no number.
  const TrellhavenTableTop* FindTabletop(const std::string& width, std::int32_t weight, const std::string& color,
                                         TrellhavenTabletopOrientation orientation) const;

  // The parts of a tabletop text "name (thickness)": the width (before "(", without "Столешница"
  // and every "м", "," made "."), the thickness (between "(" and ")", without "мм") and the colour
  // (before "(").
  static std::string PrepareTabletopWidth(const std::string& text);
  static std::int32_t PrepareTabletopWeight(const std::string& text);
  static std::string PrepareTableTopColor(const std::string& text);
};

class TrellhavenRouter : public ExelReader, public IFurnitureCalculator {
 public:
  static constexpr const char* kTypeName = "TrellhavenRouter";

  static void Register();

  TrellhavenParser parser;

  /* IExelReader: this generation takes no price list in. */
  bool Read() override;
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override;
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override { (void)data; }
  void ClearPrices() override {}
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::vector<std::string>(); }

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  void UseVendorCode(bool value) override { (void)value; }
  bool UseVenderCodeAndDescription() const override { return false; }
  void UseVenderCodeAndDescription(bool value) override { (void)value; }
  bool UseSquareCalculator() const override { return false; }
  void UseSquareCalculator(bool value) override { (void)value; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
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
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  float GetPriceWithMarkup(float price, float markup) override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

 private:
  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
};

}  // namespace DuduverudIzeriv
