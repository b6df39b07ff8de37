#pragma once
// IPriceInfoSource: where the server API's clients ask which price list applies to a company (the
// price API's price request). The pricing subsystem's price client implements it and hands itself
// through Provider<IPriceInfoSource>.

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/PriceResponse.h"

namespace DuduverudIzeriv {

class IPriceInfoSource {
 public:
  virtual ~IPriceInfoSource() = default;
  // A task that posts the request when started and ends with exactly one callback (an empty one
  // is skipped).
  virtual engine::Task LoadPriceInfo(std::string company, ContentFormat format, PriceType priceType,
                                     std::string priceKey, std::function<void(const PriceResponse&)> OnSuccess,
                                     std::function<void(const std::string&)> OnError) = 0;
};

}  // namespace DuduverudIzeriv
