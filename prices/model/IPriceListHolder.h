#pragma once
// IPriceListHolder: a price reader whose goods dictionary is empty by design tells the price
// manager itself whether a loaded price list gave it any row (a cache counts as read only then).

namespace DuduverudIzeriv {

class IPriceListHolder {
 public:
  virtual ~IPriceListHolder() = default;
  virtual bool HoldsPrices() const = 0;
};

}  // namespace DuduverudIzeriv
