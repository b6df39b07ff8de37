#pragma once
// LayerMask: the 32 layer names and bit masks over them. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named by the engine; the application names the rest.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  // The layer of this name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, "" when unnamed or out of range.
  static std::string LayerToName(int layer);
  // Names a layer 0..31 (an empty name clears it); false for a bad layer.
  static bool SetLayerName(int layer, std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // The bit of a layer; 0 for none (-1) or out of range.
  static int Bit(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine
