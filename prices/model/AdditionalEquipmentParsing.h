#pragma once
// The equipment section of a factory's price list: wall panels (one per colour), furniture items
// and promotional items, each a name with its price. Factory routers carry it in their price
// text under the field names below (lists as arrays); a router that clears its prices puts an
// empty section in place.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

struct SimpleEquipment {
  std::optional<std::string> name;
  float price = 0.0f;

  bool operator==(const SimpleEquipment&) const = default;
};

struct AdditionalEquipmentParsing {
  // A list given as null in the text is absent (it finds nothing and is written back as null).
  std::optional<std::vector<SimpleEquipment>> panels = std::vector<SimpleEquipment>();
  std::optional<std::vector<SimpleEquipment>> furniture = std::vector<SimpleEquipment>();
  std::optional<std::vector<SimpleEquipment>> promotionalItems = std::vector<SimpleEquipment>();

  // The first panel, in list order, whose lower-cased name contains the lower-cased colour; none
  // for an empty colour and when no panel's name holds it.
  const SimpleEquipment* GetPanelByColor(const std::string& color) const;

  // The JSON form: a missing member keeps the default, null makes a list or a name absent;
  // std::invalid_argument when a member has the wrong kind (the whole section is refused).
  static AdditionalEquipmentParsing FromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json ToJson() const;

  bool operator==(const AdditionalEquipmentParsing&) const = default;
};

}  // namespace DuduverudIzeriv
