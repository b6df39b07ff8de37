#pragma once
// JsonPriceData: the price-list envelope of router caches and server prices: the router's name,
// key -> price, key -> price with description, and the whole text it was read from (routers with
// a format of their own read `json`).

#include <string>
#include <unordered_map>

namespace DuduverudIzeriv {

struct FurniturePriceAndDescription {
  std::string price;
  std::string description;
  std::string color;
  std::string vendorCode;

  FurniturePriceAndDescription() = default;
  FurniturePriceAndDescription(std::string price, std::string description, std::string color, std::string vendorCode)
      : price(std::move(price)), description(std::move(description)), color(std::move(color)),
        vendorCode(std::move(vendorCode)) {}
  bool operator==(const FurniturePriceAndDescription&) const = default;
};

// A price written as text: invariant digits, "." or "," as the decimal mark, blanks around
// ignored; false (price unchanged) for anything else, and for a price that is no finite number
// of zero or more ("NaN", "Infinity", "-5").
bool ParseInvariantPrice(std::string text, float& price);
// Whether a number may be a price: finite, zero or more, within a float.
bool IsPrice(double value);

struct JsonPriceData {
  std::string title;
  std::unordered_map<std::string, float> pricesDictionary;
  std::unordered_map<std::string, FurniturePriceAndDescription> pricesAndDescriptionsDictionary;
  std::string json;

  // Reads an envelope; false with the reason when the text is not one (an object whose members,
  // where present, have the envelope's types). Prices written as texts are read with "." or ",".
  static bool TryRead(const std::string& text, JsonPriceData& out, std::string& error);
  // The envelope as one JSON object; `json` is written only when not empty.
  std::string ToJson() const;
};

}  // namespace DuduverudIzeriv
