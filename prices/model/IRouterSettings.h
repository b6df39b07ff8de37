#pragma once
// IRouterSettings: a price router whose scene values and word tables come from its entry of the
// price-catalog configuration (the entry's "settings" object), handed over when it is made.

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

class IRouterSettings {
 public:
  virtual ~IRouterSettings() = default;
  // Takes the values; throws (the router keeps what it had) when they do not have the router's
  // forms.
  virtual void ApplySettings(const nlohmann::ordered_json& settings) = 0;
};

}  // namespace DuduverudIzeriv
