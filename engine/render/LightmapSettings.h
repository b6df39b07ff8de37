#pragma once
// LightmapSettings: the scene's set of baked lightmaps. Each entry holds the colour image and,
// optionally, the direction and shadow-mask images; renderers name an entry by index (see
// Renderer::GetLightmapIndex) and the part of its image they use by a scale-offset. The renderer
// multiplies a lit surface's diffuse colour by the entry's colour in place of the ambient light.
// Values are process-wide like RenderSettings; Reset empties the set.

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

namespace engine {

struct LightmapData {
  Handle<Texture2D> lightmapColor;
  Handle<Texture2D> lightmapDir;
  Handle<Texture2D> shadowMask;
};

// Numbering kept as saved by the callers.
enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

class LightmapSettings {
 public:
  static const std::vector<LightmapData>& GetLightmaps() { return Values().lightmaps; }
  static void SetLightmaps(std::vector<LightmapData> lightmaps) { Values().lightmaps = std::move(lightmaps); }
  static int Count() { return static_cast<int>(Values().lightmaps.size()); }
  // The colour image of entry `index`, or null (no such entry, or its image is gone).
  static Texture2D* ColorAt(int index) {
    const auto& set = Values().lightmaps;
    if (index < 0 || index >= static_cast<int>(set.size())) return nullptr;
    return set[static_cast<std::size_t>(index)].lightmapColor.Get();
  }
  static LightmapsMode GetLightmapsMode() { return Values().mode; }
  static void SetLightmapsMode(LightmapsMode mode) { Values().mode = mode; }
  static void Reset() { Values() = State{}; }

 private:
  struct State {
    std::vector<LightmapData> lightmaps;
    LightmapsMode mode = LightmapsMode::CombinedDirectional;
  };
  static State& Values() {
    static State state;
    return state;
  }
};

}  // namespace engine
