/*
 * Reads and writes the price-list envelope and decides what counts as a price. TryRead checks the
 * members one after another, passing the entries of pricesDictionary through ReadPrice, which
 * accepts numbers, texts and null. Both the number and the text path end in IsPrice, so the two
 * forms obey the same limits. Described entries are kept as texts and their prices are not
 * checked.
 */
#include "prices/model/JsonPriceData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace DuduverudIzeriv {

using Json = nlohmann::json;

// The text is taken by value so that commas can be rewritten in place: " 12,50 " becomes 12.5,
// while "1,234.5" turns into "1.234.5" and is refused at the second point.
bool ParseInvariantPrice(std::string text, float& price) {
  for (char& c : text)
    if (c == ',') c = '.';
  std::size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  if (begin == end) return false;
  const char* first = text.data() + begin;
  // std::from_chars takes a leading minus but no plus, so the plus is skipped by hand.
  if (*first == '+') ++first;
  float value = 0;
  const auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
  // from_chars stops quietly at the first character it cannot use, so the end is compared to
  // refuse "12 rub"; it also accepts "nan" and "inf", which IsPrice turns down.
  if (ec != std::errc() || ptr != text.data() + end || !IsPrice(value)) return false;
  price = value;
  return true;
}

// The check is made on the double, before narrowing: 1e39 is a finite double but beyond the
// largest float, about 3.4e38.
bool IsPrice(double value) { return std::isfinite(value) && value >= 0 && value <= std::numeric_limits<float>::max(); }

namespace {

bool ReadPrice(const Json& value, float& price) {
  if (value.is_number()) {
    const double number = value.get<double>();
    if (!IsPrice(number)) return false;
    price = static_cast<float>(number);
    return true;
  }
  if (value.is_string()) return ParseInvariantPrice(value.get<std::string>(), price);
  // A null price counts as 0 rather than as an error; booleans, lists and objects are refused.
  return value.is_null() ? (price = 0.0f, true) : false;
}

// An absent or null member gives an empty text, and a value that is no string gives its JSON text,
// so 12.5 becomes "12.5".
std::string TextOf(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

}  // namespace

bool JsonPriceData::TryRead(const std::string& text, JsonPriceData& out, std::string& error) {
  // With exceptions switched off, a syntax error comes back as a discarded value.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "the text is not JSON";
    return false;
  }
  if (!root.is_object()) {
    error = "the text is not an object";
    return false;
  }
  // Everything is gathered here and moved to `out` at the very end, so a failed read leaves the
  // caller's data as it was.
  JsonPriceData data;
  if (auto it = root.find("title"); it != root.end() && !it->is_null()) {
    if (!it->is_string()) {
      error = "title is not a text";
      return false;
    }
    data.title = it->get<std::string>();
  }
  if (auto it = root.find("pricesDictionary"); it != root.end() && !it->is_null()) {
    if (!it->is_object()) {
      error = "pricesDictionary is not an object";
      return false;
    }
    data.pricesDictionary.reserve(it->size());
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      float price = 0;
      if (!ReadPrice(entry.value(), price)) {
        error = "the price of \"" + entry.key() + "\" is not a number of zero or more";
        return false;
      }
      data.pricesDictionary.emplace(entry.key(), price);
    }
  }
  if (auto it = root.find("pricesAndDescriptionsDictionary"); it != root.end() && !it->is_null()) {
    if (!it->is_object()) {
      error = "pricesAndDescriptionsDictionary is not an object";
      return false;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      if (!entry.value().is_object()) {
        error = "the entry \"" + entry.key() + "\" is not an object";
        return false;
      }
      const Json& e = entry.value();
      data.pricesAndDescriptionsDictionary.emplace(
          entry.key(), FurniturePriceAndDescription(TextOf(e, "price"), TextOf(e, "description"), TextOf(e, "color"),
                                                    TextOf(e, "vendorCode")));
    }
  }
  if (auto it = root.find("json"); it != root.end() && it->is_string()) data.json = it->get<std::string>();
  out = std::move(data);
  return true;
}

std::string JsonPriceData::ToJson() const {
  Json root = Json::object();
  root["title"] = title;
  Json prices = Json::object();
  // The float is widened to double, so 0.1f is written as 0.10000000149011612; ReadPrice narrows
  // it back to the same float.
  for (const auto& [key, price] : pricesDictionary) prices[key] = price;
  root["pricesDictionary"] = std::move(prices);
  Json described = Json::object();
  for (const auto& [key, entry] : pricesAndDescriptionsDictionary)
    described[key] = {{"price", entry.price},
                      {"description", entry.description},
                      {"color", entry.color},
                      {"vendorCode", entry.vendorCode}};
  root["pricesAndDescriptionsDictionary"] = std::move(described);
  if (!json.empty()) root["json"] = json;
  // The replace handler writes a substitute character for bytes that are not valid UTF-8, where
  // the default would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace DuduverudIzeriv
