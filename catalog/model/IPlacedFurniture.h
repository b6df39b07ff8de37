#pragma once
// IPlacedFurniture and IChangeablePart: what the catalog model reads of a placed piece and of one
// of its replaceable part groups. The furniture components implement them; the catalog model
// never includes furniture code.

#include <string>
#include <vector>

namespace DuduverudIzeriv {

namespace Presets {
class MaterialPreset;
}

struct Furniture;

class IPlacedFurniture {
 public:
  virtual ~IPlacedFurniture() = default;

  // The catalog item of the piece; null when none is bound.
  virtual Furniture* PlacedFurnitureModel() const = 0;
  // The choice for the group, else the catalog group's currentPart; empty when neither exists.
  virtual std::string GetSelectedAdditionalPart(const std::string& groupName) const = 0;
  // How many pieces of the group's chosen option the piece shows; 0 without such a group.
  virtual int ShownPartsAmount(const std::string& groupName) const = 0;
  // The piece's material presets in the order of its materials; null when it has none.
  virtual std::vector<Presets::MaterialPreset>* PlacedMaterialPresets() { return nullptr; }
};

class IChangeablePart {
 public:
  virtual ~IChangeablePart() = default;

  // How many pieces of the chosen option are shown.
  virtual int GetPartsAmount() const = 0;
};

}  // namespace DuduverudIzeriv
