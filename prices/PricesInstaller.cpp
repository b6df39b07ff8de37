#include "prices/PricesInstaller.h"

#include "engine/scene/SceneObject.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ExelManager.h"
#include "prices/PriceCalculateQueue.h"
#include "prices/PriceCategoryView.h"
#include "prices/PriceManager.h"

namespace DuduverudIzeriv {

void InstallPrices(StartScene& scene) {
  scene.Managers().AddComponent<PriceCalculateQueue>();
  // The price manager binds the catalog items to their routers once the content is loaded.
  engine::SceneObject* prices = engine::SceneObject::Create("ExelManager");
  ExelManager* manager = prices->AddComponent<ExelManager>();
  manager->LoadPriceCatalogsFromDataFolder();
  // The chooser of price categories fills the drop-down the price list window brings.
  manager->priceCategoryController = prices->AddComponent<PriceCategoryController>();
  // The prices the user typed for catalog items, put back after each catalog load.
  engine::SceneObject::Create("PriceManager")->AddComponent<PriceManager>();
  // The company catalog's project-wide additional parts, counted in the estimate.
  scene.Managers().AddComponent<AdditionalPartsCatalogManager>();
}

}  // namespace DuduverudIzeriv
