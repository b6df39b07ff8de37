#pragma once
// The demo wardrobe's sliding door systems, as its catalog item lists them: doors of inserts (the
// first, chosen at first) and doors of one panel.

#include <nlohmann/json.hpp>

namespace demo_factory {

inline constexpr const char* kWardrobeSlidingSystem = "Стандарт";
inline constexpr const char* kWardrobeOnePanelSystem = "Цельная дверь";

inline nlohmann::ordered_json WardrobeSlidingSystems() {
  using Json = nlohmann::ordered_json;
  const auto system = [](const char* name, int maxSegments) {
    return Json{{"name", name}, {"minSegmentsAmount", 1}, {"maxSegmentsAmount", maxSegments}, {"visualType", ""}, {"cost", 0}};
  };
  return Json::array({system(kWardrobeSlidingSystem, 5), system(kWardrobeOnePanelSystem, 1)});
}

}  // namespace demo_factory
