/*
 * Gives a start scene its download side. A texture loader and a cube map loader are created just
 * when the scene has none, while the bundle loader is taken as its single instance and switched to
 * downloading.
 */
#include "content/ContentDeliveryInstaller.h"

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CustomCubemapLoader.h"
#include "content/TexturesLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

void InstallContentDelivery(StartScene& scene) {
  if (!TexturesLoader::Instance()) {
    engine::SceneObject* object = engine::SceneObject::Create("TexturesLoader");
    if (!TexturesLoaderProgress::Instance()) object->AddComponent<TexturesLoaderProgress>();
    TexturesLoader* textures = object->AddComponent<TexturesLoader>();
    textures->texturesUrl = "Textures/";
  }
  BundlesLoader* bundles = BundlesLoader::Instance();
  bundles->downloadBundles = true;
  // The registry is looked up at each call instead of being captured, so it may be created after
  // this runs; while there is none, no model counts as being in the catalog.
  bundles->isModelInCatalog = [](const std::string& model) {
    const FurnitureData* registry = FurnitureData::inst();
    return registry && registry->IsModelInCurrentCatalog(model);
  };
  // The company's reflection cube map, a bundle of the content server; the wardrobe mode loads it
  // when it is shown.
  if (!scene.World().FindObjectOfType<CustomCubemapLoader>(true)) {
    auto* cubemap = engine::SceneObject::Create("CustomCubemapLoader")->AddComponent<CustomCubemapLoader>();
    cubemap->cubemapURL = "Environment/ReflectionCubemap";
    cubemap->loadAtStart = false;
  }
}

}  // namespace DuduverudIzeriv
