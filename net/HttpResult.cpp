#include "net/HttpResult.h"

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

namespace {

// Backslash escapes resolved the way a JSON string reads them ("\u0421" becomes "С"); text with an
// escape that does not read stays as it is.
std::string Unescape(const std::string& text) {
  if (text.find('\\') == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += "\\\"";
    else if (c == '\n') quoted += "\\n";
    else if (c == '\r') quoted += "\\r";
    else if (c == '\t') quoted += "\\t";
    else if (static_cast<unsigned char>(c) < 0x20) continue;
    else quoted += c;
  }
  quoted += '"';
  const nlohmann::json parsed = nlohmann::json::parse(quoted, nullptr, false);
  return parsed.is_string() ? parsed.get<std::string>() : text;
}

}  // namespace

std::string HttpResult::ToString() const {
  std::string map = "{";
  for (const auto& [name, value] : headers) map += (map.size() > 1 ? ", " : "") + name + ": " + value;
  map += "}";
  return "[HttpResult: text=" + Unescape(text) + ", error=" + Unescape(error) + ", headers=" + map + "]";
}

void SetFormField(HttpFormFields& fields, const std::string& key, std::string value) {
  for (auto& [name, held] : fields)
    if (name == key) {
      held = std::move(value);
      return;
    }
  fields.emplace_back(key, std::move(value));
}

}  // namespace DuduverudIzeriv
