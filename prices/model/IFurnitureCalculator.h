#pragma once
// IFurnitureCalculator: the price calculator of a factory, bound to catalog items.

#include <string>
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
  // The price is looked up by article code and part descriptions.
  virtual bool UseVenderCodeAndDescription() const = 0;
  // Pieces with an area calculator are described by their material areas.
  virtual bool UseSquareCalculator() const { return false; }
  // The piece being priced; null clears it. The pointer is valid for the call only.
  virtual void CurrentCalculatedModule(FurnitureController* module) = 0;

  virtual float GetModulePrice(const PartsDictionary& parts) = 0;
  virtual float GetModulePrice(const std::string& vendorCode) = 0;
  virtual float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) = 0;
  virtual std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) = 0;
};

}  // namespace DuduverudIzeriv
