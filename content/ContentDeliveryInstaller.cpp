#include "content/ContentDeliveryInstaller.h"

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/TexturesLoader.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallContentDelivery(StartScene&) {
  if (!TexturesLoader::Instance()) {
    engine::SceneObject* object = engine::SceneObject::Create("TexturesLoader");
    if (!TexturesLoaderProgress::Instance()) object->AddComponent<TexturesLoaderProgress>();
    TexturesLoader* textures = object->AddComponent<TexturesLoader>();
    textures->texturesUrl = "Textures/";
  }
  BundlesLoader* bundles = BundlesLoader::Instance();
  bundles->downloadBundles = true;
  bundles->isModelInCatalog = [](const std::string& model) {
    const FurnitureData* registry = FurnitureData::inst();
    return registry && registry->IsModelInCurrentCatalog(model);
  };
}

}  // namespace DuduverudIzeriv
