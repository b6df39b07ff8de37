#pragma once
// The JSON form of a router's price list: one object whose members are the list's fields by
// name, maps as objects keyed like the map (members kept in their order), lists as arrays, rows
// as objects. Reading: a missing member keeps the field's default; null makes an optional field
// absent (a present but empty table stays present); unknown members are ignored; a member of
// the wrong kind is an error (PriceRuleError), so the whole text is refused. Prices are 32-bit
// floats, never below zero; an enumeration is read from its number or its name.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "prices/factories/router/RouterKit.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv::router_kit {

using Json = nlohmann::ordered_json;

// A record names its members once, for reading and writing, with an overload found by argument
// lookup beside the record:
//   auto Fields(const Shelf*) { return std::tuple{Field{"name", &Shelf::name}, Field{"price", &Shelf::price}}; }
// Read, each member present is read into its field (a missing one keeps the default); written, the
// members come out in the order named.
template <class R, class T>
struct Field {
  const char* name;
  T R::*member;
};
template <class R, class T>
Field(const char*, T R::*) -> Field<R, T>;

template <class R>
concept Record = requires { Fields(static_cast<const R*>(nullptr)); };

template <Record R>
void ReadValue(const Json& j, R& row, const char* what);
template <Record R>
Json WriteValue(const R& row);

template <class T>
void ReadValue(const Json& j, std::optional<T>& value, const char* what);
template <class T>
void ReadValue(const Json& j, std::vector<T>& value, const char* what);
template <class T>
void ReadValue(const Json& j, OrderedMap<std::string, T>& value, const char* what);
template <class T>
Json WriteValue(const std::optional<T>& value);
template <class T>
Json WriteValue(const std::vector<T>& value);
template <class T>
Json WriteValue(const OrderedMap<std::string, T>& value);

inline void ReadValue(const Json& j, std::string& value, const char* what) {
  if (!j.is_string()) throw PriceRuleError(std::string(what) + " is not a text");
  value = j.get<std::string>();
}
inline void ReadValue(const Json& j, float& value, const char* what) {
  if (!j.is_number()) throw PriceRuleError(std::string(what) + " is not a number");
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) throw PriceRuleError(std::string(what) + " is out of range");
  // Prices, sizes, weights and amounts alike: none of them is ever below zero.
  if (d < 0) throw PriceRuleError(std::string(what) + " is below zero");
  value = static_cast<float>(d);
}
inline void ReadValue(const Json& j, std::int32_t& value, const char* what) {
  if (!j.is_number_integer()) throw PriceRuleError(std::string(what) + " is not an integer");
  const auto v = j.get<std::int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) throw PriceRuleError(std::string(what) + " is out of range");
  value = static_cast<std::int32_t>(v);
}
inline void ReadValue(const Json& j, bool& value, const char* what) {
  if (!j.is_boolean()) throw PriceRuleError(std::string(what) + " is not true or false");
  value = j.get<bool>();
}
template <class T>
void ReadValue(const Json& j, std::optional<T>& value, const char* what) {
  if (j.is_null()) {
    value.reset();
    return;
  }
  T read = value ? *value : T();
  ReadValue(j, read, what);
  value = std::move(read);
}
template <class T>
void ReadValue(const Json& j, std::vector<T>& value, const char* what) {
  if (!j.is_array()) throw PriceRuleError(std::string(what) + " is not a list");
  std::vector<T> read;
  read.reserve(j.size());
  for (const Json& element : j) ReadValue(element, read.emplace_back(), what);
  value = std::move(read);
}
template <class T>
void ReadValue(const Json& j, OrderedMap<std::string, T>& value, const char* what) {
  if (!j.is_object()) throw PriceRuleError(std::string(what) + " is not a table");
  OrderedMap<std::string, T> read;
  read.reserve(j.size());
  for (const auto& [key, element] : j.items()) ReadValue(element, read[key], what);
  value = std::move(read);
}
// A record: its own ReadValue(const Json&, Record&, const char*) overload, found by argument lookup.

// The member `name` of the object `j` into `field`, when present.
template <class T>
void ReadMember(const Json& j, const char* name, T& field) {
  const auto it = j.find(name);
  if (it != j.end()) ReadValue(*it, field, name);
}

inline Json WriteValue(const std::string& value) { return value; }
inline Json WriteValue(float value) { return value; }
inline Json WriteValue(std::int32_t value) { return value; }
inline Json WriteValue(bool value) { return value; }
template <class T>
Json WriteValue(const std::optional<T>& value) {
  return value ? WriteValue(*value) : Json(nullptr);
}
template <class T>
Json WriteValue(const std::vector<T>& value) {
  Json out = Json::array();
  for (const T& element : value) out.push_back(WriteValue(element));
  return out;
}
template <class T>
Json WriteValue(const OrderedMap<std::string, T>& value) {
  // The map's keys are unique: appended in their order, without the object's search per member.
  Json out = Json::object();
  // The keys are unique already: appended without the member search of operator[], which makes a
  // large table quadratic.
  auto& members = out.get_ref<Json::object_t&>();
  members.reserve(value.size());
  for (const auto& [key, element] : value) members.push_back({key, WriteValue(element)});
  return out;
}

// An enumeration numbered from 0 in the order of `names`, read from its number or its name;
// anything else is "<what> is no <kind>" (with the name when it is a text).
template <class E, std::size_t N>
void ReadEnum(const Json& j, E& value, const char* what, const char* kind, const char* const (&names)[N]) {
  if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (n < 0 || n >= static_cast<std::int64_t>(N)) throw PriceRuleError(std::string(what) + " is no " + kind);
    value = static_cast<E>(n);
    return;
  }
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
      if (name == names[i]) {
        value = static_cast<E>(i);
        return;
      }
    throw PriceRuleError(std::string(what) + " is no " + kind + ": " + name);
  }
  throw PriceRuleError(std::string(what) + " is no " + kind);
}

// Requires an object (the form of a record).
inline const Json& NeedObject(const Json& j, const char* what) {
  if (!j.is_object()) throw PriceRuleError(std::string(what) + " is not an object");
  return j;
}

// The members of `j` a record names, into its fields (`j` an object).
template <Record R>
void ReadFields(const Json& j, R& row) {
  std::apply([&](const auto&... field) { (ReadMember(j, field.name, row.*field.member), ...); },
             Fields(static_cast<const R*>(nullptr)));
}
// The named members of a record, in their order, added to the object `j`.
template <Record R>
void WriteFields(Json& j, const R& row) {
  std::apply([&](const auto&... field) { ((j[field.name] = WriteValue(row.*field.member)), ...); },
             Fields(static_cast<const R*>(nullptr)));
}
template <Record R>
void ReadValue(const Json& j, R& row, const char* what) {
  ReadFields(NeedObject(j, what), row);
}
template <Record R>
Json WriteValue(const R& row) {
  Json j = Json::object();
  WriteFields(j, row);
  return j;
}

// Parses a text into an ordered tree in one linear pass (members kept in their order, a repeated
// member in its first place with its last value); PriceRuleError when the text is no JSON.
Json ParseJson(std::string_view text);

}  // namespace DuduverudIzeriv::router_kit
