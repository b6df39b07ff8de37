#pragma once
// IPriceFunctionality: the company's feature flags the price loader reads (the application core's
// FunctionalityManager implements it and hands itself through Provider<IPriceFunctionality>).
// Without one every flag reads false.

namespace DuduverudIzeriv {

class IPriceFunctionality {
 public:
  virtual ~IPriceFunctionality() = default;
  // Prices by key and personal prices may be loaded.
  virtual bool CanDownloadPersonPriceFlag() const = 0;
  // Prices may be updated from JSON by key and from the personal account.
  virtual bool CanUpdateePersonalPricFromJsonFlag() const = 0;
  // The company's retail price is loaded at start.
  virtual bool DefaultRetailPriceFlag() const = 0;
};

}  // namespace DuduverudIzeriv
