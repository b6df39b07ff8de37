#include "engine/render/ComponentRecord.h"

namespace engine {

bool ParseComponentRecord(const std::string& json, nlohmann::json& record, std::string& error) {
  if (!TryJsonParse(json, record, &error)) return false;
  if (record.is_object()) return true;
  error = "the component's text is not an object";
  return false;
}

}  // namespace engine
