#pragma once
// IFurniturePricesView: the price list view the price manager feeds: one merged price list with
// its markup, the factories to choose from, and the callbacks for a chosen factory and an entered
// markup.

#include <functional>
#include <string>
#include <vector>

#include "prices/model/ExelCatalog.h"

namespace DuduverudIzeriv {

class IFurniturePricesView {
 public:
  virtual ~IFurniturePricesView() = default;
  virtual void Init(const std::vector<ExelCatalog::ExelRouterPriceData>& prices,
                    std::function<void(const std::string& factory)> onFactorySelected,
                    std::function<void(const std::string& markup)> onMarkup) = 0;
  virtual void UpdateMarkup(int markup) = 0;
  virtual void Hide() = 0;
};

}  // namespace DuduverudIzeriv
