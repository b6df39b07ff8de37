/*
 * Builds the order windows and connects them to the estimate, export and login objects of the
 * start scene. InstallOrders links the export settings with the options panel, adds the client and
 * controllers to the managers object, builds both windows hidden on one canvas, and last gives the
 * order panel its button actions. The world is searched during installation, so the objects sought
 * have to exist by then; a missing one leaves its link unset. Callbacks that reach a component
 * through a handle test it at each call, because it may be gone by then.
 */
#include "prices/orders/OrdersInstaller.h"

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "net/AuthorizationController.h"
#include "prices/OrderPanel.h"
#include "prices/PriceUi.h"
#include "prices/estimates/EstimateConfigUI.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateSellerUi.h"
#include "prices/export/ExportManagers.h"
#include "prices/orders/OrderForm.h"
#include "prices/orders/OrderList.h"
#include "prices/orders/OrderController.h"
#include "prices/orders/OrdersApiNetController.h"

namespace DuduverudIzeriv {
namespace {

using namespace price_ui;
using engine::SceneObject;

// Links both directions: the manager fills the panel through updateConfigPanel, and the panel
// reports changes back through onUpdateConfig. With either end missing nothing is linked, the
// icons toggle included.
void JoinExportOptions(engine::World& world) {
  EstimateExportConfigManager* manager = world.FindObjectOfType<EstimateExportConfigManager>(true);
  EstimateConfigUI* options = world.FindObjectOfType<EstimateConfigUI>(true);
  if (!manager || !options) return;
  const engine::Handle<EstimateConfigUI> panel(options);
  manager->updateConfigPanel = [panel](bool colorScreenshots, bool plan, bool walls, bool icons) {
    // The manager passes four flags and the panel takes a fifth, estimateAll, which is read from
    // FurnitureData at the moment of the update and not when the link is made.
    if (EstimateConfigUI* p = panel.Get()) p->UpdateConfig(colorScreenshots, plan, walls, icons, FurnitureData::estimateAll);
  };
  const engine::Handle<EstimateExportConfigManager> self(manager);
  options->onUpdateConfig.Add([self](bool colorScreenshots, bool plan, bool walls, bool icons) {
    if (EstimateExportConfigManager* m = self.Get()) m->OnUpdateCommonConfig(colorScreenshots, plan, walls, icons);
  });
  // The estimate form is optional: without it the two links above still stand.
  if (Plan::EstimateForm* form = world.FindObjectOfType<Plan::EstimateForm>(true)) {
    const engine::Handle<Plan::EstimateForm> window(form);
    manager->initIncludeIconsToggle = [window](bool isOn, std::function<void(bool)> callback) {
      if (Plan::EstimateForm* w = window.Get()) w->InitIncludeIconsToggle(isOn, std::move(callback));
    };
  }
}

OrderListView& OrdersWindow(SceneObject& canvas) {
  SceneObject& window = AddWindow(canvas, "OrderListView", {1080, 560});
  auto* view = window.AddComponent<OrderListView>();
  view->panel = &window;
  AddText(window, "Title", "Список заказов", -kPad, 400);
  SceneObject& rows = engine::ui::CreateUIObject("Rows", &window.GetTransform());
  Place(rows, {kPad, -56}, {1060, 440});
  view->container = &rows;
  const engine::Handle<OrderListView> self(view);
  AddButton(window, "Закрыть", {kPad, -510}, 120, [self] {
    if (OrderListView* v = self.Get()) v->Hide();
  });
  window.SetActive(false);
  return *view;
}

OrderForm& OrderFormWindow(SceneObject& canvas) {
  SceneObject& window = AddWindow(canvas, "OrderForm", {560, 470});
  auto* form = window.AddComponent<OrderForm>();
  form->panel = &window;
  form->title = &AddText(window, "Title", "Оформить заказ", -kPad, 540);
  // Pairs a caption with the OrderForm field that receives its input. The loop stores the new
  // input through the member pointer, so a further text row needs just one more table entry.
  struct Row {
    const char* label;
    engine::Handle<engine::ui::InputField> OrderForm::*input;
  };
  const Row rows[] = {{"Фамилия", &OrderForm::surname},       {"Имя", &OrderForm::firstName},
                      {"Отчество", &OrderForm::lastName},     {"Телефон", &OrderForm::phone},
                      {"Email", &OrderForm::email},           {"Адрес доставки", &OrderForm::deliveryAddress},
                      {"Номер заказа", &OrderForm::orderNumber}};
  // The vertical position of the next row. Each step lowers it by kRow + 4, so after the seven
  // inputs the toggle stands at -52 - 7 * (kRow + 4), and the price and the buttons follow one
  // step apart. A further row also pushes the buttons down, while the window's size stays fixed.
  float y = -52;
  for (const Row& row : rows) {
    // The suffix keeps the caption's object name apart from that of the input, which uses the bare
    // label.
    AddText(window, (std::string(row.label) + " (подпись)").c_str(), row.label, y, 190);
    form->*(row.input) = &AddInput(window, row.label, {190, y}, 350);
    y -= kRow + 4;
  }
  form->sendOrderToEmail = &AddToggle(window, "Отправить смету на почту", {kPad, y}, 300);
  y -= kRow + 4;
  form->orderPrice = &AddText(window, "Price", "", y, 540);
  y -= kRow + 4;
  const engine::Handle<OrderForm> self(form);
  AddButton(window, "Отправить", {kPad, y}, 160, [self] {
    if (OrderForm* f = self.Get()) f->CheckField();
  });
  AddButton(window, "Закрыть", {180, y}, 120, [self] {
    if (OrderForm* f = self.Get()) {
      f->ClearForm();
      f->Hide();
    }
  });
  window.SetActive(false);
  return *form;
}

}  // namespace

OrderForm& InstallOrders(StartScene& scene) {
  engine::World& world = scene.World();
  JoinExportOptions(world);
  SceneObject& managers = scene.Managers();
  auto* api = managers.AddComponent<OrdersApiNetController>();
  // The older sender waits for a caller; it takes the room's total from the scene's furniture list.
  managers.AddComponent<OrderController>();

  // The order windows open from the estimate window's footer: over it and its export settings.
  SceneObject& canvas = engine::ui::CreateUIObject("OrdersCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(19);
  OrderListView& view = OrdersWindow(canvas);
  auto* list = managers.AddComponent<OrderListController>();
  list->orderListView = &view;
  list->ordersApiNetController = api;

  OrderForm& form = OrderFormWindow(canvas);
  form.estimateManager = world.FindObjectOfType<ExcelExportManager>(true);
  form.exportPdfManager = world.FindObjectOfType<PDFManager>(true);
  form.estimateExportConfig = EstimateExportConfig::Instance();
  // Evaluated when the form asks, so it reflects the scene at that moment and not at installation.
  form.sceneIsEmpty = [] { return EstimateApiNetController::SceneLines(false).empty(); };
  form.showAuthorization = [] {
    if (AuthorizationController* login = AuthorizationController::Instance()) login->ShowAuthorizationForm();
  };
  if (Plan::EstimateForm* estimate = world.FindObjectOfType<Plan::EstimateForm>(true)) {
    const engine::Handle<Plan::EstimateForm> window(estimate);
    form.hideEstimateWindow = [window] {
      if (Plan::EstimateForm* w = window.Get()) w->Hide();
    };
  }

  // Without an order panel the form and the list are still built, but nothing here opens them.
  if (OrderPanel* panel = world.FindObjectOfType<OrderPanel>(true)) {
    const engine::Handle<OrderForm> formHandle(&form);
    const engine::Handle<OrderListController> listHandle(list);
    panel->onOrderPdf = [formHandle] {
      if (OrderForm* f = formHandle.Get()) f->ShowPdf();
    };
    panel->onOrderExcel = [formHandle] {
      if (OrderForm* f = formHandle.Get()) f->ShowExcel();
    };
    panel->onShowOrders = [listHandle] {
      if (OrderListController* l = listHandle.Get()) l->ShowOrderList();
    };
    // The estimate footer's total reaches the panel, and the form shows it.
    if (EstimatePlanFurnitures* footer = world.FindObjectOfType<EstimatePlanFurnitures>(true)) footer->orderPanel = panel;
    const engine::Handle<OrderPanel> panelHandle(panel);
    // The price is fetched at each showing, so a total that changed since the last opening is
    // picked up. Both handles have to be live; otherwise SetOrderPrice is not called.
    form.SetOnShowAction([formHandle, panelHandle] {
      if (OrderForm* f = formHandle.Get())
        if (OrderPanel* p = panelHandle.Get()) f->SetOrderPrice(p->Price());
    });
  }
  return form;
}

}  // namespace DuduverudIzeriv
