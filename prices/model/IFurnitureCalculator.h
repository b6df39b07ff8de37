#pragma once
// IFurnitureCalculator: the pricing side of a price router, bound to catalog items by factory.
// A catalog item asks it for its price from the chosen parts of a placed piece (part kind ->
// chosen value); 0 means no price was found.

#include <string>
#include <unordered_map>
#include <vector>

#include "prices/model/AdditionalPartForPrice.h"
#include "prices/model/PartsDictionary.h"

namespace DuduverudIzeriv {

class FurnitureController;

class IFurnitureCalculator {
 public:
  virtual ~IFurnitureCalculator() = default;

  // The price is looked up by article code alone.
  virtual bool UseVendorCode() const = 0;
  virtual void UseVendorCode(bool value) { (void)value; }
  // The price is looked up by article code and part descriptions.
  virtual bool UseVenderCodeAndDescription() const = 0;
  virtual void UseVenderCodeAndDescription(bool value) { (void)value; }
  // Pieces with an area calculator are described by their material areas.
  virtual bool UseSquareCalculator() const { return false; }
  virtual void UseSquareCalculator(bool value) { (void)value; }
  // The markup in percent applied to every price.
  virtual float Markup() const { return 0.0f; }
  virtual void Markup(float value) { (void)value; }
  // The piece being priced; null clears it. The pointer is valid for the call only.
  virtual FurnitureController* CurrentCalculatedModule() const { return nullptr; }
  virtual void CurrentCalculatedModule(FurnitureController* module) = 0;

  virtual float GetModulePrice(const PartsDictionary& parts) = 0;
  virtual float GetModulePrice(const std::string& vendorCode) = 0;
  virtual float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) = 0;
  // The router's whole price list (key to price); empty for a router without one.
  virtual const std::unordered_map<std::string, float>& GetAllModulesPrice() {
    static const std::unordered_map<std::string, float> kNone;
    return kNone;
  }
  virtual void SetMarkup(int markup) { Markup(static_cast<float>(markup)); }
  // price + price × markup / 100, in single precision.
  virtual float GetPriceWithMarkup(float price, float markup) { return markup / 100.0f * price + price; }
  virtual std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) = 0;
};

}  // namespace DuduverudIzeriv
