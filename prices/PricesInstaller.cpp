#include "prices/PricesInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiPriceController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ApiPriceNetController.h"
#include "prices/CompanyLogoController.h"
#include "prices/CompanyLogoView.h"
#include "prices/ExelManager.h"
#include "prices/FurniturePricesView.h"
#include "prices/OrderPanel.h"
#include "prices/PriceCalculateQueue.h"
#include "prices/PriceCategoryView.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceLoaderView.h"
#include "prices/PriceManager.h"
#include "prices/PriceUi.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace DuduverudIzeriv {

// The company's logo at the top right of the main screen: the panel it is fitted into, the logo
// (a click opens the company's address) and the change-company button below (hidden until the
// application configuration allows several catalogs).
CompanyLogoController& CreateCompanyLogo(engine::SceneObject& canvas) {
  using namespace price_ui;
  engine::SceneObject& root = engine::ui::CreateUIObject("CompanyLogo", &canvas.GetTransform());
  static_assert(kCompanyLogoPanel.y + kRow + 4 == kCompanyLogoHeight, "the logo's panel and the change-company row");
  Place(root, {-10, -kCompanyLogoFromTop}, {kCompanyLogoPanel.x, kCompanyLogoHeight}, {1, 1});
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("LogoPanel", &root.GetTransform());
  Place(panelObject, {0, 0}, kCompanyLogoPanel, {1, 1});
  engine::SceneObject& logoObject = engine::ui::CreateUIObject("Logo", &panelObject.GetTransform());
  Place(logoObject, {0, 0}, kCompanyLogoPanel, {0.5f, 0.5f});
  auto* image = logoObject.AddComponent<engine::ui::Image>();
  auto* view = root.AddComponent<CompanyLogoView>();
  view->companyLogo = image;
  view->panel = engine::ui::RectTransform::Of(panelObject);
  view->openCompanyUrlButton = logoObject.AddComponent<engine::ui::Button>();
  logoObject.SetActive(false);  // shown with the first logo
  // While the logo shows, the panels down the right edge begin under its panel; while the
  // change-company button shows too, under the button.
  logoObject.AddComponent<RightEdgeTopBlock>()->bottomFromTop = kCompanyLogoFromTop + kCompanyLogoPanel.y;
  const engine::Handle<CompanyLogoView> viewHandle(view);
  engine::SceneObject& change = AddButton(root, "Сменить компанию", {0, 0}, kCompanyLogoPanel.x, [viewHandle] {
    if (CompanyLogoView* v = viewHandle.Get(); v && v->onChangeCompany) v->onChangeCompany();
  });
  Place(change, {0, -(kCompanyLogoPanel.y + 4)}, {kCompanyLogoPanel.x, kRow}, {1, 1});
  view->changeCompanyButton = &change;
  change.AddComponent<RightEdgeTopBlock>()->bottomFromTop = kCompanyLogoFromTop + kCompanyLogoHeight;
  change.SetActive(false);
  auto* controller = root.AddComponent<CompanyLogoController>();
  controller->companyLogoView = view;
  return *controller;
}

void InstallPrices(StartScene& scene) {
  scene.Managers().AddComponent<PriceCalculateQueue>();
  // The price manager binds the catalog items to their routers once the content is loaded.
  engine::SceneObject* prices = engine::SceneObject::Create("ExelManager");
  ExelManager* manager = prices->AddComponent<ExelManager>();
  manager->LoadPriceCatalogsFromDataFolder();
  // The chooser of price categories fills the drop-down the price list window brings.
  PriceCategoryController* categories = prices->AddComponent<PriceCategoryController>();
  manager->priceCategoryController = categories;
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
  // The order panel whose price buttons open the price windows, and the company's logo.
  engine::SceneObject& canvas = engine::ui::CreateUIObject("PricesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(8);
  // The price windows: the loading dialog, the upload window, the price editor and the price
  // list view. Over the estimate window and the order windows: the table window also shows the
  // estimates of constructed furniture opened from the estimate window's rows.
  engine::SceneObject& windows = engine::ui::CreateUIObject("PriceWindowsCanvas", nullptr);
  windows.AddComponent<engine::ui::Canvas>()->SetSortingOrder(20);
  CreatePriceWindows(windows);
  FurniturePricesView& pricesView = CreateFurniturePricesView(windows);
  categories->priceCategoryView = pricesView.GetComponentInChildren<PriceCategoryView>(true);
  manager->orderPanel = &CreateOrderPanel(canvas);
  CreateCompanyLogo(canvas);
}

}  // namespace DuduverudIzeriv
