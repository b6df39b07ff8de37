#pragma once
// NetSensorInfo: one entry of the server's sensor list (a JSON object of key to entry).

#include <string>

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

struct NetSensorInfo {
  std::string name;
  int id = 0;
  int price = 0;
  std::string intro;
  std::string vendor;
};

// Missing keys, nulls and values of another type keep the field's default.
void from_json(const nlohmann::json& j, NetSensorInfo& info);

}  // namespace DuduverudIzeriv
