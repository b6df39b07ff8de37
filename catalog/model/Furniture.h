#pragma once
// Catalog items. Records are owned by the catalog registry for the life of the program.

#include <string>

namespace DuduverudIzeriv {

class BaseFurniture {
 public:
  virtual ~BaseFurniture() = default;
  std::string name;  // display name
};

class Furniture : public BaseFurniture {
 public:
  bool loadFromJson = false;  // a saved constructor project, not a catalog model
};

}  // namespace DuduverudIzeriv
