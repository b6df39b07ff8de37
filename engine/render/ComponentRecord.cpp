/*
 * Parses a component's JSON text and reads optional numbers from it, reporting each failure as
 * false plus an error text.
 */
#include "engine/render/ComponentRecord.h"

#include <cmath>

namespace engine {

bool ParseComponentRecord(const std::string& json, nlohmann::json& record, std::string& error) {
  if (!TryJsonParse(json, record, &error)) return false;
  if (record.is_object()) return true;
  error = "the component's text is not an object";
  return false;
}

bool ReadOptionalLength(const nlohmann::json& record, const char* name, float& out, std::string& error) {
  const nlohmann::json* value = JsonMember(record, name);
  if (!value) return true;
  if (!value->is_number() || !std::isfinite(value->get<double>())) {
    error = std::string(name) + " is not a length";
    return false;
  }
  // Written only after the checks pass, so a refused value leaves the caller's default in place.
  out = value->get<float>();
  return true;
}

}  // namespace engine
