#pragma once
// INotFoundPriceRouter: a router that reports the parts it found no price for. The report is
// emptied at the start of each pricing and raised at its end when it is not empty.

#include "engine/core/Event.h"
#include "prices/model/ExportModuleData.h"

namespace DuduverudIzeriv {

class INotFoundPriceRouter {
 public:
  virtual ~INotFoundPriceRouter() = default;
  virtual engine::Event<const NotFoundItmesPrice&>& notFoundedRouter() = 0;
  virtual NotFoundItmesPrice& NotFoundModulePrice() = 0;
  virtual void NotFoundModulePrice(NotFoundItmesPrice value) = 0;
};

}  // namespace DuduverudIzeriv
