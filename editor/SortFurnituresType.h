#pragma once
// SortFurnituresType: the order of the placed furniture in an estimate: by the item's name, or by
// the world position of their room objects along an axis, rising or falling.

#include <cstdint>

namespace DuduverudIzeriv {

enum class SortFurnituresType : std::int32_t {
  None = 0,
  Name = 1,
  PositionX = 2,
  PositionDecendingX = 3,
  PositionZ = 4,
  PositionDecendingZ = 5,
  PositionY = 6,
  PositionDecendingY = 7,
};

}  // namespace DuduverudIzeriv
