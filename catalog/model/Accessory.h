#pragma once
// Accessory: accessory parts of an item, in memory only (catalog files do not carry them).
// Groups and parts are shared records owned elsewhere (the catalog registry).

#include <vector>

namespace DuduverudIzeriv {

struct AditionalPartsGroup;
struct AdditionalParts;

struct AccessoryPart {
  int defaultAnchor = 0;
  AdditionalParts* additionalParts = nullptr;
  // Same anchor, same part record.
  AccessoryPart GetCopy() const { return {defaultAnchor, additionalParts}; }
};

struct Accessory {
  int id = 0;
  bool enableGroupEditing = false;
  std::vector<AccessoryPart> accessoryParts;
  AditionalPartsGroup* additionalPartsGroup = nullptr;

  // Same flag, group and parts; the id is not copied.
  Accessory GetCopy() const;
  // The accessory part holding that very record, or null.
  AccessoryPart* GetAccessoryPartByAdditionalPart(const AdditionalParts* part);
};

}  // namespace DuduverudIzeriv
