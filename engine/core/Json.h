#pragma once
// General JSON (maps, free-form objects) on nlohmann::json: dump and parse with the engine's rules.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonError.h"

namespace engine {

// Compact text (or 4-space indented); "/" and non-ASCII stay unescaped, invalid UTF-8 becomes
// U+FFFD instead of throwing. NaN and infinities, which JSON lacks, are written as null. A value
// nested deeper than kJsonMaxDepth (only code can build one) throws JsonError.
std::string JsonDump(const nlohmann::json& value, bool prettyPrint = false);
// The same for a value that keeps its members in insertion order.
std::string JsonDumpOrdered(const nlohmann::ordered_json& value, bool prettyPrint = false);

// Empty or whitespace-only text gives an empty object; broken text, or text nested deeper than
// kJsonMaxDepth, throws JsonError. Of two equal keys in an object the last one counts.
nlohmann::json JsonParse(std::string_view text);
// The same, keeping the members of objects in text order.
nlohmann::ordered_json JsonParseOrdered(std::string_view text);

// The member `key` of `object`; null when it has no such member or the member is null (the record
// readers treat both as missing) and when `object` is not an object.
const nlohmann::json* JsonMember(const nlohmann::json& object, std::string_view key);

// The value, or null when there is none (the way the servers' records leave a member empty).
template <class Json = nlohmann::ordered_json, class T>
Json JsonOrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// A record's members listed once, as list(record, f) calling f(key, member) in order, serve both
// directions: JsonWriteMembers puts each member under its key in an object, JsonReadMembers hands
// each to take(object, key, member), the reader's own rules for a member.
template <class Json, class Record, class List>
void JsonWriteMembers(Json& j, const Record& record, List list) {
  j = Json::object();
  list(record, [&j](const char* key, const auto& member) { j[key] = member; });
}
template <class Json, class Record, class List, class Take>
void JsonReadMembers(const Json& j, Record& record, List list, Take take) {
  list(record, [&j, &take](const char* key, auto& member) { take(j, key, member); });
}

// Like JsonParse without throwing: on failure `out` is unchanged and `error` says why.
bool TryJsonParse(std::string_view text, nlohmann::json& out, std::string* error = nullptr);

}  // namespace engine
