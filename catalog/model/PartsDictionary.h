#pragma once
// The description dictionary that a placed piece hands to its price calculator: key to text,
// kept in insertion order.

#include <string>

#include <nlohmann/ordered_map.hpp>

namespace DuduverudIzeriv {

using PartsDictionary = nlohmann::ordered_map<std::string, std::string>;

}  // namespace DuduverudIzeriv
