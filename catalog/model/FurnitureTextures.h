#pragma once
// The texture catalogs and subcatalogs a catalog item offers for one of its materials.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct FurnitureTxturesCatalogs : engine::JsonRecord {
  std::string catalogName;
  std::vector<std::string> subcatlogsNames;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("catalogName", catalogName);
    f("subcatlogsNames", subcatlogsNames);
  }
};

struct FurnitureTextures : engine::JsonRecord {
  std::string materialName;
  std::vector<FurnitureTxturesCatalogs> catalogs;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("materialName", materialName);
    f("catalogs", catalogs);
  }
};

}  // namespace DuduverudIzeriv
