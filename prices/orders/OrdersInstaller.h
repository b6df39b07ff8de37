#pragma once
// The orders in the start scene: the orders client, the orders window (OrderListView on
// "OrdersCanvas") and its controller, the order form (OrderForm on "OrdersCanvas"), the order
// panel's buttons ("Оформить заказ (PDF)", "Оформить заказ (Excel)", "Список заказов"), and the
// joints between the estimate window and the estimate exports (neighbours that do not know each
// other): the window's export options fill and follow the export settings.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class OrderForm;

OrderForm& InstallOrders(StartScene& scene);

}  // namespace DuduverudIzeriv
