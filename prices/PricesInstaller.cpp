#include "prices/PricesInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiPriceController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ApiPriceNetController.h"
#include "prices/ExelManager.h"
#include "prices/FurniturePricesView.h"
#include "prices/OrderPanel.h"
#include "prices/PriceCalculateQueue.h"
#include "prices/PriceCategoryView.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceLoaderView.h"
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
  // The two price clients and the price loader: at start the company's retail price (when the
  // company asks for it and no personal prices are recorded), the role price check, and every
  // price flow of the price windows; it fills the price manager's personal-price hooks.
  engine::SceneObject* api = engine::SceneObject::Create("ApiPriceNetController");
  api->AddComponent<ApiPriceNetController>();
  if (!ApiPriceController::Instance()) api->AddComponent<ApiPriceController>();
  engine::SceneObject::Create("PriceLoaderController")->AddComponent<PriceLoaderController>();
  // The price windows: the loading dialog, the upload window, the price editor, the price list
  // view, and the order panel whose price buttons open them.
  engine::SceneObject& canvas = engine::ui::CreateUIObject("PricesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  CreatePriceWindows(canvas);
  CreateFurniturePricesView(canvas);
  manager->orderPanel = &CreateOrderPanel(canvas);
}

}  // namespace DuduverudIzeriv
