#pragma once
// UpholsteryPreset: a named set of texture choices, one per material preset of a piece.

#include <string>
#include <vector>

namespace DuduverudIzeriv::Presets {

class UpholsteryPreset {
 public:
  std::string presetName;
  // Entry i: the texture preset chosen in the owner's i-th material preset.
  std::vector<int> textureIds;
  std::string vendorCode;
};

}  // namespace DuduverudIzeriv::Presets
