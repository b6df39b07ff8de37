#pragma once
// A router's price records read straight from simdjson's parsed document, with no ordered tree
// built in between (the tree's nodes and the second copy of every text were most of a large
// list's read). The rules are those of RouterJson.h's reading, message for message: a missing
// member keeps the field's default, null makes an optional field absent, unknown members are
// ignored, a member of the wrong kind refuses the text. A member repeated in an object reads as
// the tree reads it: a record's field takes the member's last value, a table's key keeps its
// first place and takes its last value, and only the values kept are read.

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "engine/core/JsonParserLease.h"
#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv::router_kit {

using DomValue = simdjson::dom::element;
using DomObject = simdjson::dom::object;

// A text parsed into its document, by the parser the thread keeps (engine::JsonParserLease: its
// buffers and their pages reused read after read); the values read from Root() live as long as
// this.
class DomText {
 public:
  // PriceRuleError when the text is no JSON (the message of ParseJson).
  explicit DomText(std::string_view text) : lease_(text.size()) {
    if (const auto error = lease_.Parser().parse(text.data(), text.size()).get(root_); error)
      throw PriceRuleError(std::string("the text is no JSON: ") + simdjson::error_message(error));
  }
  DomText(const DomText&) = delete;
  DomText& operator=(const DomText&) = delete;
  DomValue Root() const { return root_; }

 private:
  engine::JsonParserLease lease_;
  simdjson::dom::element root_;
};

// The parser's element counts stop at this number: a larger count is read by walking.
inline constexpr std::size_t kDomCountSaturated = 0xFFFFFF;

inline void ReadValue(DomValue j, std::string& value, const char* what) {
  std::string_view text;
  if (j.get_string().get(text)) throw PriceRuleError(std::string(what) + " is not a text");
  value.assign(text.data(), text.size());
}
inline void ReadValue(DomValue j, float& value, const char* what) {
  double d = 0.0;
  switch (j.type()) {
    case simdjson::dom::element_type::INT64:
      d = static_cast<double>(j.get_int64().value_unsafe());
      break;
    case simdjson::dom::element_type::UINT64:
      d = static_cast<double>(j.get_uint64().value_unsafe());
      break;
    case simdjson::dom::element_type::DOUBLE:
      d = j.get_double().value_unsafe();
      break;
    default:
      throw PriceRuleError(std::string(what) + " is not a number");
  }
  if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) throw PriceRuleError(std::string(what) + " is out of range");
  if (d < 0) throw PriceRuleError(std::string(what) + " is below zero");
  value = static_cast<float>(d);
}
inline void ReadValue(DomValue j, std::int32_t& value, const char* what) {
  std::int64_t v = 0;
  switch (j.type()) {
    case simdjson::dom::element_type::INT64:
      v = j.get_int64().value_unsafe();
      break;
    case simdjson::dom::element_type::UINT64:
      // Beyond the signed range, as the tree's signed reading of it: out of range.
      v = static_cast<std::int64_t>(j.get_uint64().value_unsafe());
      break;
    default:
      throw PriceRuleError(std::string(what) + " is not an integer");
  }
  if (v < INT32_MIN || v > INT32_MAX) throw PriceRuleError(std::string(what) + " is out of range");
  value = static_cast<std::int32_t>(v);
}
inline void ReadValue(DomValue j, bool& value, const char* what) {
  if (j.get_bool().get(value)) throw PriceRuleError(std::string(what) + " is not true or false");
}

template <class T>
void ReadValue(DomValue j, std::optional<T>& value, const char* what);
template <class T>
void ReadValue(DomValue j, std::vector<T>& value, const char* what);
template <class T>
void ReadValue(DomValue j, OrderedMap<std::string, T>& value, const char* what);

template <class T>
void ReadValue(DomValue j, std::optional<T>& value, const char* what) {
  if (j.is_null()) {
    value.reset();
    return;
  }
  T read = value ? *value : T();
  ReadValue(j, read, what);
  value = std::move(read);
}
template <class T>
void ReadValue(DomValue j, std::vector<T>& value, const char* what) {
  simdjson::dom::array items;
  if (j.get_array().get(items)) throw PriceRuleError(std::string(what) + " is not a list");
  std::vector<T> read;
  if (const std::size_t n = items.size(); n < kDomCountSaturated) read.reserve(n);
  for (const DomValue element : items) ReadValue(element, read.emplace_back(), what);
  value = std::move(read);
}

// Whether an object names a member twice.
inline bool DomHasRepeatedKey(const DomObject& fields) {
  std::unordered_map<std::string_view, char> seen;
  for (const auto field : fields)
    if (!seen.emplace(field.key, 0).second) return true;
  return false;
}

template <class T>
void ReadValue(DomValue j, OrderedMap<std::string, T>& value, const char* what) {
  DomObject fields;
  if (j.get_object().get(fields)) throw PriceRuleError(std::string(what) + " is not a table");
  const std::size_t n = fields.size();
  OrderedMap<std::string, T> read;
  bool repeated = false;
  try {
    if (n < kDomCountSaturated) read.reserve(n);
    for (const auto field : fields) {
      const std::size_t before = read.size();
      const std::size_t at = read.PositionOf(std::string(field.key));
      if (at != before) {
        repeated = true;
        break;
      }
      ReadValue(field.value, read.ValueAt(at), what);
    }
  } catch (const PriceRuleError&) {
    // A value a later member of the same key replaces is never read.
    if (!DomHasRepeatedKey(fields)) throw;
    repeated = true;
  }
  if (repeated) {
    // Each key in its first place with its last value, then read in that order.
    std::vector<std::pair<std::string_view, DomValue>> kept;
    std::unordered_map<std::string_view, std::size_t> place;
    for (const auto field : fields) {
      const auto [it, added] = place.emplace(field.key, kept.size());
      if (added)
        kept.emplace_back(field.key, field.value);
      else
        kept[it->second].second = field.value;
    }
    read.clear();
    read.reserve(kept.size());
    for (const auto& [key, element] : kept) ReadValue(element, read[std::string(key)], what);
  }
  value = std::move(read);
}

// Requires an object (the form of a record).
inline DomObject DomNeedObject(DomValue j, const char* what) {
  DomObject fields;
  if (j.get_object().get(fields)) throw PriceRuleError(std::string(what) + " is not an object");
  return fields;
}

// The member `name` of the object `j` into `field`, when present (its last value when repeated).
template <class T>
void ReadMember(const DomObject& j, const char* name, T& field) {
  const std::string_view key(name);
  DomValue found;
  bool present = false;
  for (const auto member : j)
    if (member.key == key) {
      found = member.value;
      present = true;
    }
  if (present) ReadValue(found, field, name);
}

}  // namespace DuduverudIzeriv::router_kit
