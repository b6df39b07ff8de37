#pragma once
// Manufacture: a manufacturer record with the ids of its items.

#include <string>
#include <vector>

namespace DuduverudIzeriv {

struct Manufacture {
  std::string name;
  int id = 0;
  std::vector<int> furnituresId;
};

}  // namespace DuduverudIzeriv
