/*
 * Maps a furniture kind to the spelling of its enumerator through one switch, returning string
 * literals that the caller must not free.
 */
#include "catalog/model/FurnitureTypeName.h"

namespace DuduverudIzeriv {

const char* FurnitureTypeName(FurnitureType type) {
  // Without a default label, a compiler with switch warnings enabled can point out a kind that has
  // no case here.
  switch (type) {
    case FurnitureType::Simple: return "Simple";
    case FurnitureType::Complex: return "Complex";
    case FurnitureType::Modular: return "Modular";
    case FurnitureType::Door: return "Door";
    case FurnitureType::Window: return "Window";
    case FurnitureType::ModularCupboard: return "ModularCupboard";
    case FurnitureType::WallPartition: return "WallPartition";
    case FurnitureType::RoofPrimitive: return "RoofPrimitive";
    case FurnitureType::CustomPrimitive: return "CustomPrimitive";
    case FurnitureType::ModularKitchen: return "ModularKitchen";
    case FurnitureType::Character: return "Character";
    case FurnitureType::CompositeGarniture: return "CompositeGarniture";
    case FurnitureType::DoubleDoor: return "DoubleDoor";
    case FurnitureType::CustomCupboard: return "CustomCupboard";
    case FurnitureType::Sensor: return "Sensor";
    case FurnitureType::Expand: return "Expand";
    case FurnitureType::Ladder: return "Ladder";
    case FurnitureType::AdditionalPart: return "AdditionalPart";
    case FurnitureType::GroupObject: return "GroupObject";
  }
  // Reached when the value matches no case; the result is an empty string, not null, so a
  // std::string can be built from it.
  return "";
}

}  // namespace DuduverudIzeriv
