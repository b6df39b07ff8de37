/*
 * Copies an accessory while sharing its part records, and finds a part by the address of its
 * record, not by equal contents.
 */
#include "catalog/model/Accessory.h"

namespace DuduverudIzeriv {

Accessory Accessory::GetCopy() const {
  Accessory copy;
  copy.enableGroupEditing = enableGroupEditing;
  copy.additionalPartsGroup = additionalPartsGroup;
  for (const AccessoryPart& part : accessoryParts) copy.accessoryParts.push_back(part.GetCopy());
  return copy;
}

// The result points into accessoryParts and is valid until that list changes.
AccessoryPart* Accessory::GetAccessoryPartByAdditionalPart(const AdditionalParts* part) {
  for (AccessoryPart& p : accessoryParts) {
    if (p.additionalParts == part) return &p;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv
