/*
 * Sets up the objects behind the catalog load and returns the loader so that the caller can go on
 * working with it.
 */
#include "content/ContentInstaller.h"

#include "catalog/model/registry/FurnitureData.h"
#include "content/ApiCompanyController.h"
#include "content/CatalogLoader.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

CatalogLoader& InstallContent(StartScene& scene) {
  // A registry already present is kept, while the client and the loader are added at each call.
  if (!FurnitureData::inst()) engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  scene.Managers().AddComponent<ApiCompanyController>();
  engine::SceneObject* object = engine::SceneObject::Create("CatalogLoader");
  CatalogLoader* loader = object->AddComponent<CatalogLoader>();
  loader->mainConfig.emplace();
  loader->loadCatalog = true;
  return *loader;
}

}  // namespace DuduverudIzeriv
