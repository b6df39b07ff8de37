/*
 * Keeps plain lists of names, one for the configuration and one for each node, and checks them by
 * exact, case-sensitive search, so an empty list accepts nothing.
 */
#pragma once
// A named configuration of additional parts, in memory only.

#include <algorithm>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

struct AdditionalPartsConfigurationNode {
  std::string groupName;
  std::vector<std::string> parts;
  bool IsOk(const std::string& name) const { return std::find(parts.begin(), parts.end(), name) != parts.end(); }
};

struct AdditionalPartsConfiguration {
  std::string name;
  std::vector<std::string> names;
  std::vector<AdditionalPartsConfigurationNode> nodes;
  bool IsOk(const std::string& n) const { return std::find(names.begin(), names.end(), n) != names.end(); }
};

}  // namespace DuduverudIzeriv
