/*
 * Requests one bundle and, when it arrives, turns its main asset into the scene's reflection
 * source.
 */
#include "content/CustomCubemapLoader.h"

#include "content/BundlesLoader.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Cubemap.h"

namespace DuduverudIzeriv {

void CustomCubemapLoader::LoadCubemap() {
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) return;
  loader->TryGetBundleContainer(cubemapURL, [](BundleContainer& container) {
    auto* cube = dynamic_cast<engine::Cubemap*>(container.MainAsset());
    if (!cube) return;
    engine::RenderSettings::SetCustomReflection(cube);
    engine::RenderSettings::SetDefaultReflectionMode(engine::DefaultReflectionMode::Custom);
    // Set after the type check, so a bundle with another main asset stays releasable, while a cube
    // map in use is kept.
    container.persistent = true;
    engine::Log::Info("Cubemap Object Loaded " + cube->GetName());
  });
}

}  // namespace DuduverudIzeriv
