#pragma once
// JsonReply: the guards the REST clients read their JSON replies through. Each throws
// std::runtime_error with a plain message that names the key, so that a client's one catch turns a
// reply of the wrong shape into its error callback.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv::JsonReply {

// The text as a JSON object; throws the parse error, or "<what> is not an object".
nlohmann::json Object(const std::string& text, const std::string& what = "the reply");
// A text field: missing or null gives ""; another type throws "\"key\" is not a text".
std::string Text(const nlohmann::json& object, const char* key);
// A whole number: missing or null gives 0; anything else throws "\"key\" is not a whole number".
std::int64_t WholeNumber(const nlohmann::json& object, const char* key);
// A number or a flag (true 1, false 0), fractions cut: missing or null gives 0; anything else
// throws "\"key\" is not a number".
std::int64_t Number(const nlohmann::json& object, const char* key);

}  // namespace DuduverudIzeriv::JsonReply
