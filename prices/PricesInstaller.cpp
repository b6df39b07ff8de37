#include "prices/PricesInstaller.h"

#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/PriceCalculateQueue.h"

namespace DuduverudIzeriv {

void InstallPrices(StartScene& scene) {
  scene.Managers().AddComponent<PriceCalculateQueue>();
  // The price manager binds the catalog items to their routers once the content is loaded.
  engine::SceneObject* prices = engine::SceneObject::Create("ExelManager");
  ExelManager* manager = prices->AddComponent<ExelManager>();
  manager->LoadPriceCatalogsFromDataFolder();
}

}  // namespace DuduverudIzeriv
