#pragma once
// IExelReader: the price-list side of a price router: reading a list from its own source, a
// downloaded or packed text or a local file, writing it back as JSON, and its price categories.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "prices/model/JsonPriceData.h"

namespace DuduverudIzeriv {

class IExelReader {
 public:
  virtual ~IExelReader() = default;

  // From the router's own configured source; false when there is none.
  virtual bool Read() = 0;
  // From a text in the router's own format; true on success.
  virtual bool Read(const std::string& text) = 0;
  // From a local price file; false when the router cannot read one.
  virtual bool ReadFromPath(const std::string& filepath) = 0;
  // Fetches and stores the router's price template or file (nothing for routers without one).
  virtual void LoadAndSavePriceFileFromServer() = 0;
  // The chosen local file, its relative local path and its server path, before loading.
  virtual void SetPath(const std::string& fullpath, const std::string& localpath, const std::string& url) = 0;
  // The current price list in the router's own JSON form; `routerName` receives the router's name.
  virtual std::string ToJson(std::string& routerName) = 0;
  // Takes a price list: `data.json` holds the whole text it came from.
  virtual void FillDictionary(const JsonPriceData& data) = 0;
  virtual void ClearPrices() = 0;
  // The offered price categories; none or empty for routers without categories.
  virtual std::optional<std::vector<std::string>> GetAvailablePriceCategories() = 0;
  virtual void SetPriceCategory(const std::string& category) = 0;
  virtual std::string GetPriceCategory() = 0;
  // Raised with a text when a price list does not validate.
  virtual engine::Event<std::string>& onValidationError() = 0;
};

}  // namespace DuduverudIzeriv
