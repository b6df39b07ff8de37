/*
 * Builds the render price list as JSON and prices an order by searching that same JSON, so the
 * listed prices and the charged ones cannot differ. RenderOrderPrice builds the list afresh on
 * each call and keeps no state between calls.
 */
#include "tools/demo_server/lib/RenderProducts.h"

#include <cstdint>

namespace demo_server {

nlohmann::json RenderProducts() {
  nlohmann::json list = nlohmann::json::array();
  std::int64_t id = 0;
  auto add = [&](const char* name, const std::string& value, const char* option, int price, const char* category) {
    // Ids are positions counted from 1, so a product inserted in the middle renumbers those after
    // it.
    list.push_back(nlohmann::json{{"id", ++id}, {"name", name}, {"value", value}, {"option", option},
                                  {"price", price}, {"category", category}});
  };
  const char* qualities[] = {"Низкое", "Среднее", "Высокое", "Очень высокое"};
  for (int q = 0; q < 4; ++q) add(qualities[q], std::to_string(q), "QUALITY", 10 * (q + 1), "RENDER");
  add("800*600", "800*600", "RESOLUTION", 5, "RENDER");
  add("1024*768", "1024*768", "RESOLUTION", 10, "RENDER");
  add("1920*1080", "1920*1080", "RESOLUTION", 20, "RENDER");
  add("Стандарт", "0", "QUALITY", 30, "PANORAMA");
  add("4096*2048", "4096*2048", "RESOLUTION", 30, "PANORAMA");
  return list;
}

std::optional<int> RenderOrderPrice(const std::string& category, const std::string& quality,
                                    const std::string& resolution) {
  const nlohmann::json products = RenderProducts();
  const auto price = [&](const char* option, const std::string& wanted) -> std::optional<int> {
    for (const nlohmann::json& p : products)
      if (p["category"] == category && p["option"] == option && (p["value"] == wanted || p["name"] == wanted))
        return p["price"].get<int>();
    return std::nullopt;
  };
  const std::optional<int> q = price("QUALITY", quality);
  const std::optional<int> r = price("RESOLUTION", resolution);
  if (!q || !r) return std::nullopt;
  // RENDER with "2" at "1024*768" costs 30 + 10 = 40.
  return *q + *r;
}

}  // namespace demo_server
