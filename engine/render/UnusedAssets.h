#pragma once
// The sweep of unused assets: pictures (Texture2D), cube maps, meshes and materials of the asset store that
// no handle holds (scene objects' components, other assets, loaders' caches and the resources
// registry all hold theirs by handle) are destroyed and freed. An asset marked
// DontUnloadUnusedAsset stays; shaders, render targets and other asset types are not swept (they
// are found by name or owned elsewhere). A material freed lets go of its textures, which the
// same sweep then frees when nothing else holds them. Main thread only.

#include <cstddef>

namespace engine {

// Sweeps now; the number of assets freed. Code must not keep an asset of those types by raw
// pointer only across a sweep.
std::size_t UnloadUnusedAssets();
// Sweeps at the end of the current world's frame, once however often it is asked in a frame
// (at once without a world): no caller's raw pointer is in use then.
void UnloadUnusedAssetsAtEndOfFrame();

}  // namespace engine
