/*
 * Gives each button its own bit, so that a whole menu fits in one 32-bit value. Sets are built
 * with the operators and queried with HasButton.
 */
#pragma once
// CircleButtons: the bit set of buttons a context menu offers for the selected object.

#include <cstdint>

namespace DuduverudIzeriv {

// A new button needs an unused power of two; the highest here is bit 27.
enum class CircleButtons : std::int32_t {
  None = 0,
  Delete = 1,
  Settings = 2,
  Animation = 4,
  SelectComplexObject = 8,
  Light = 16,
  Scale = 32,
  Rotation = 64,
  FreeMovement = 128,
  Edit = 256,
  View = 512,
  Copy = 1024,
  ShowHide = 2048,
  WallDevider = 4096,
  FlipX = 8192,
  FlipZ = 16384,
  StickAlignLeft = 32768,
  StickAlignRight = 65536,
  ARButton = 131072,
  BendWallButton = 262144,
  EnableSensorsManager = 524288,
  MaterialButton = 1048576,
  AdditionalPartsButton = 2097152,
  Sinks = 4194304,
  Ovens = 8388608,
  Hobs = 16777216,
  GroupObjects = 33554432,
  UngroupObjects = 67108864,
  EditComplexObjectMaterials = 134217728,
};

constexpr CircleButtons operator|(CircleButtons a, CircleButtons b) {
  return static_cast<CircleButtons>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr CircleButtons& operator|=(CircleButtons& a, CircleButtons b) { return a = a | b; }
// True when the two share at least one bit: Delete | Scale is 33, and 33 & 32 is nonzero. Asking
// for None gives false, and asking for several buttons succeeds if one is present.
constexpr bool HasButton(CircleButtons set, CircleButtons b) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace DuduverudIzeriv
