#pragma once
// PlanLightBaker: the baking host's own bake of the plan loaded in its scene. Every drawn piece
// gets a tile of one lightmap, lit by the scene's ambient light and its directional lights on the
// piece's upward face; the tiles are inset by the unwrap's pack margin. The output folder, a new
// one under `outRoot` named "Baked_<time>_<n>", holds the lightmap image
// ("Lightmap-0_comp_light.png"), the scene's lightmap record in the text form a data bundle of
// LigtmapSceneData carries ("LigtmapSceneData.json", its image 0 the lightmap) and the plan's
// project text ("plan.json"); the peer makes bundles of them. Main thread only.

#include <filesystem>
#include <optional>
#include <string>

#include "projects/BakingHttpServer.h"

namespace DuduverudIzeriv {

class PlanLightBaker {
 public:
  // The largest side of the lightmap, pixels, and of one piece's tile.
  static constexpr int kMaxLightmapSide = 2048;
  static constexpr int kMaxTileSide = 64;

  // The folder of the bake, or none (logged) when there is nothing to bake or it cannot be written.
  static std::optional<std::filesystem::path> Bake(const UnwrapParamRuntime& parameters,
                                                   const std::filesystem::path& outRoot);
  // The host's in-editor bake: Bake into the data folder's "Bakes".
  static std::optional<std::filesystem::path> BakeIntoDataFolder(const UnwrapParamRuntime& parameters);
};

}  // namespace DuduverudIzeriv
