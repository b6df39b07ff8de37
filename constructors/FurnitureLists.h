#pragma once
// FurnitureLists: orderings of placed pieces and the side names of modules.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "constructors/facades/FacadeAttacmentData.h"
#include "editor/SortFurnituresType.h"

namespace DuduverudIzeriv {

class FurnitureController;

enum class ModuleOrientaion : std::int32_t { Left = -1, None = 0, Right = 1 };

class FurnitureLists {
 public:
  FurnitureLists() = delete;

  // A new list in the order (stable); None and unlisted values give the elements unchanged.
  static std::vector<FurnitureController*> SortFurnitures(std::span<FurnitureController* const> furnitures,
                                                          SortFurnituresType type = SortFurnituresType::None);
  // "левый", "правый" or empty.
  static std::string GetOrientationName(ModuleOrientaion orientation, Facade::FacadeAttacmentData::Side side);
};

}  // namespace DuduverudIzeriv
