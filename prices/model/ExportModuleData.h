#pragma once
// The records a factory router builds while it prices a placed piece: nomenclature lines (what the
// price is made of) and the report of the parts it found no price for.

#include <cstdint>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

enum class ExportModuleType : std::int32_t {
  Tabletop = 0,
  TabletopModule = 1,
  Facade = 2,
  FacadeSide = 3,
  Carcass = 4,
  Penal = 5,
  ModuleSystem = 6,
  Set = 7,
  Cornise = 8,
  Other = 9,
  TabletopTH = 10,
};

// One nomenclature line: `price` is the total of all `amount` units.
struct ExportModuleData {
  std::string name;
  std::int32_t amount = 0;
  std::string moduleSystem;
  std::string color;
  float price = 0.0f;
  ExportModuleType exportModuleType = ExportModuleType::Tabletop;
  float size = 0.0f;
  std::string moduleTag;  // the item's name without its sub-catalog name
  std::string vendorCode;
  std::string characteristicCode;
  std::string article;
  std::string furnitureId;  // the GUID of the priced piece
  virtual ~ExportModuleData() = default;
};

// One part without a price.
struct NotFoundItemPrice {
  std::string name;
  std::string color;
  ExportModuleType exportModuleType = ExportModuleType::Tabletop;
  std::string moduleSystem;
  std::string size;
  std::string key;
  virtual ~NotFoundItemPrice() = default;
};

// The parts of one pricing that had no price, stamped with the priced piece's GUID.
struct NotFoundItmesPrice {
  std::vector<NotFoundItemPrice> items;
  std::string relatedFurniture;
  void SetRelatedFurniture(std::string furnitureGuid) { relatedFurniture = std::move(furnitureGuid); }
  bool Empty() const { return items.empty(); }
  virtual ~NotFoundItmesPrice() = default;
};

}  // namespace DuduverudIzeriv
