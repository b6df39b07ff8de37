#pragma once
// PlainCalculator: the calculator plumbing of the price readers that are no FactoryRouter (the
// older readers of Brisko, Tlaxo and Nrx): the plain interface properties (no vendor codes, the
// square-calculator flag stored only, the markup and the piece being priced), the markup as
// price + price × markup / 100, no additional parts for the estimate, and the router's name.
//
// Main thread only.

#include <string>
#include <vector>

#include "prices/model/ExelReader.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

class PlainCalculator : public ExelReader, public IFurnitureCalculator {
 public:
  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  void UseVendorCode(bool value) override { (void)value; }
  bool UseVenderCodeAndDescription() const override { return false; }
  void UseVenderCodeAndDescription(bool value) override { (void)value; }
  bool UseSquareCalculator() const override { return useSquareCalculator_; }
  void UseSquareCalculator(bool value) override { useSquareCalculator_ = value; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
  using IFurnitureCalculator::GetModulePrice;
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  // price + price × markup / 100.
  float GetPriceWithMarkup(float price, float markup) override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

  // The name of the router's scene object (empty before it has one).
  std::string RouterName() const;

 private:
  bool useSquareCalculator_ = false;
  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
};

}  // namespace DuduverudIzeriv
