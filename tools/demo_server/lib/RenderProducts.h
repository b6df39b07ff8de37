#pragma once
// The demo render service's products: still-render and panorama qualities and resolutions with
// their prices in points, and the price of an order of one quality at one resolution.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace demo_server {

// The product list the service answers ({"id","name","value","option","price","category"}), each
// group cheap to dear.
nlohmann::json RenderProducts();

// The price of an order of the `category` ("RENDER" or "PANORAMA"): its quality's price and its
// resolution's, each product named by its value or its name. None when either is not offered.
std::optional<int> RenderOrderPrice(const std::string& category, const std::string& quality,
                                    const std::string& resolution);

}  // namespace demo_server
