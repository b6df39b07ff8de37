#include "engine/core/Json.h"

namespace engine {

namespace {

std::string Describe(const nlohmann::json::exception& e) {
  std::string what = e.what();
  // Drops the library's "[json.exception.parse_error.101] " tag.
  if (const auto end = what.find("] "); what.starts_with("[") && end != std::string::npos) what.erase(0, end + 2);
  return "Ошибка JSON: " + what;
}

}  // namespace

std::string JsonDump(const nlohmann::json& value, bool prettyPrint) {
  return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json JsonParse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nlohmann::json::object();
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonError(Describe(e), e.byte);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(Describe(e));
  }
}

bool TryJsonParse(std::string_view text, nlohmann::json& out, std::string* error) {
  try {
    out = JsonParse(text);
    return true;
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace engine
