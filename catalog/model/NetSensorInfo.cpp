/*
 * Fills a sensor entry from JSON leniently, so one bad field does not spoil the others.
 */
#include "catalog/model/NetSensorInfo.h"

namespace DuduverudIzeriv {

namespace {

void Read(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void Read(const nlohmann::json& j, const char* key, int& out) {
  auto it = j.find(key);
  // Any JSON number is accepted and its fraction dropped: 12.9 is read as 12.
  if (it != j.end() && it->is_number()) out = static_cast<int>(it->get<double>());
}

}  // namespace

void from_json(const nlohmann::json& j, NetSensorInfo& info) {
  // A value that is not an object leaves the whole entry unchanged.
  if (!j.is_object()) return;
  Read(j, "name", info.name);
  Read(j, "id", info.id);
  Read(j, "price", info.price);
  Read(j, "intro", info.intro);
  Read(j, "vendor", info.vendor);
}

}  // namespace DuduverudIzeriv
