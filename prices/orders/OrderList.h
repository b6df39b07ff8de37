#pragma once
// The orders window: OrderListData (the orders in memory: merged by ticks, sorted earliest first),
// OrderListController (loads the local store "Orders" and the server's list, opens an order's
// project, deletes an order after asking) and OrderListView (the table "Список заказов" with
// "Открыть" and "Удалить" per row). A row is keyed by its order's server id (an order of the
// server) or its ticks (a local one), never by the date it shows. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "prices/orders/Order.h"
#include "prices/orders/OrdersApiNetController.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

// What opens an order's own plan project (the projects front, above this folder).
class IOrderProjectLoader {
 public:
  virtual ~IOrderProjectLoader() = default;
  virtual void LoadProjectFromJson(const std::string& json) = 0;
};

struct OrderKey {
  bool cloud = false;     // the server's order: value is its id; else its ticks
  std::int64_t value = 0;
  bool operator==(const OrderKey&) const = default;
};
OrderKey KeyOf(const Order& order);

class OrderListData {
 public:
  static constexpr const char* kStoreKey = "Orders";
  const std::vector<Order>& Orders() const { return orders_; }
  void Clear() { orders_.clear(); }
  void AddOrder(Order order) { orders_.push_back(std::move(order)); }
  void AddLocalOrder(Order order);
  void AddCloudOrder(Order order);
  std::vector<Order> GetOrders(bool isLocal) const;
  void SetOrders(std::vector<Order> orders) { orders_ = std::move(orders); }
  // Earliest first.
  void SortByDeteDesc();
  // Each incoming order replaces the first order of the same ticks, then is appended.
  void MergeOrders(std::vector<Order> incoming);
  const Order* Find(const OrderKey& key) const;
  // Removes that one order; false when none has the key.
  bool Remove(const OrderKey& key);
  // Empty without orders; otherwise the array of the local ones (ticks set from their dates).
  std::string GetLocalOrdersJson();

 private:
  std::vector<Order> orders_;
};

class OrderListView : public PopupPanel {
 public:
  engine::Handle<engine::SceneObject> container;
  engine::Event<const OrderKey&> onRemoveRow;
  engine::Event<const OrderKey&> onOpenProjectButtonClick;

  void FillOrderListView(const std::vector<Order>& orders);
  void ClearListView();
  // The rows shown (title row excluded) with their keys, in order.
  const std::vector<std::pair<OrderKey, engine::Handle<engine::SceneObject>>>& Rows() const { return rows_; }
  // The buyer's cell of an order: the form's patronymic, first name and family name.
  static std::string BuyerText(const UserDataOrderForm& form);

 private:
  std::vector<std::pair<OrderKey, engine::Handle<engine::SceneObject>>> rows_;
  engine::Handle<engine::SceneObject> titleRow_;
};

class OrderListController : public MonoSingleton<OrderListController> {
 public:
  static constexpr const char* kProjectFailed = "Не удалось загрузить проект";

  engine::Handle<OrderListView> orderListView;
  engine::Handle<OrdersApiNetController> ordersApiNetController;
  OrderListData orderListData;

  void ShowOrderList();
  // The own-server shop's order: appended as it is, the local store saved.
  void AddOrder(Order order);
  void AddLocalOrder(Order order) { orderListData.AddLocalOrder(std::move(order)); }
  void AddCloudOrder(Order order) { orderListData.AddCloudOrder(std::move(order)); }
  // Asks first; "Удалить" removes exactly that order here and (a server order) on the server.
  void RemoveOrder(const OrderKey& key);
  void RemoveOrderConfirmed(const OrderKey& key);
  void OpenProject(const OrderKey& key);
  void SaveOrderListToLocal();
  engine::Task LoadOrderList();
  bool LoadLocalOrders();
  engine::Task LoadOrderListFromServer();
  void OnGetOrdersSuccess(std::vector<Order> orders);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
