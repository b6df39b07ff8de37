/*
 * Keeps the orders in memory, shows them as table rows and keeps the local ones in the settings
 * store. The controller loads the stored orders, merges the server's answer into them by ticks,
 * saves, sorts and refills the view. Row buttons send an OrderKey back through the view's events,
 * and the controller looks the order up again by that key, since the list may have changed
 * meanwhile. Ticks both match orders in a merge and identify local rows, so they must be set from
 * the creation date before either use.
 */
#include "prices/orders/OrderList.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "core/base/Provider.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "prices/PriceUi.h"

namespace DuduverudIzeriv {

// A server order with id 42 gives {true, 42}; a local one, or one with id 0, gives {false, ticks}.
// The flag keeps an id and a ticks value of the same number apart.
OrderKey KeyOf(const Order& order) {
  if (!order.isLocal && order.id != 0) return {true, order.id};
  return {false, order.ticks};
}

/* DATA */

void OrderListData::AddLocalOrder(Order order) {
  order.isLocal = true;
  orders_.push_back(std::move(order));
}

void OrderListData::AddCloudOrder(Order order) {
  order.isLocal = false;
  orders_.push_back(std::move(order));
}

std::vector<Order> OrderListData::GetOrders(bool isLocal) const {
  std::vector<Order> out;
  for (const Order& o : orders_)
    if (o.isLocal == isLocal) out.push_back(o);
  return out;
}

void OrderListData::SortByDeteDesc() {
  // Ascending by date despite the method's name; stable, so orders of the same moment keep their
  // relative order.
  std::stable_sort(orders_.begin(), orders_.end(),
                   [](const Order& a, const Order& b) { return a.creationDate.Ticks() < b.creationDate.Ticks(); });
}

// Example: stored ticks 5, 7, 5 and incoming A and B, both 5. A marks position 0 and goes to
// position 3; B marks position 2 and goes to position 4. The result is 7, A, B. An incoming order
// joins the queue of its ticks too, so a later one can replace it once the stored ones are used
// up.
void OrderListData::MergeOrders(std::vector<Order> incoming) {
  // In one pass: per ticks the positions of the orders still present, earliest first; a removed
  // order is only marked and the list is compacted once at the end.
  std::unordered_map<std::int64_t, std::deque<std::size_t>> byTicks;
  for (std::size_t i = 0; i < orders_.size(); ++i) byTicks[orders_[i].ticks].push_back(i);
  // Runs parallel to orders_: each append below must add one flag as well, or the compaction reads
  // past its end.
  std::vector<bool> removed(orders_.size(), false);
  orders_.reserve(orders_.size() + incoming.size());
  for (Order& order : incoming) {
    std::deque<std::size_t>& same = byTicks[order.ticks];
    if (!same.empty()) {
      removed[same.front()] = true;
      same.pop_front();
    }
    // The size before the append is the position the order is about to take.
    same.push_back(orders_.size());
    orders_.push_back(std::move(order));
    removed.push_back(false);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < orders_.size(); ++i)
    if (!removed[i]) {
      // The test avoids moving an order onto itself while nothing before it has been dropped.
      if (kept != i) orders_[kept] = std::move(orders_[i]);
      ++kept;
    }
  orders_.resize(kept);
}

// The pointer goes into the vector, so adding, removing, sorting or merging orders can invalidate
// it.
const Order* OrderListData::Find(const OrderKey& key) const {
  for (const Order& o : orders_)
    if (KeyOf(o) == key) return &o;
  return nullptr;
}

bool OrderListData::Remove(const OrderKey& key) {
  const auto it = std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) { return KeyOf(o) == key; });
  if (it == orders_.end()) return false;
  orders_.erase(it);
  return true;
}

// Not a plain read: it resets the ticks of every order, server ones included, and so can change
// the key of a local order. An empty list gives "", while a list with server orders only gives an
// empty array.
std::string OrderListData::GetLocalOrdersJson() {
  if (orders_.empty()) return "";
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (Order& o : orders_) {
    o.ticks = o.creationDate.Ticks();
    if (o.isLocal) array.push_back(OrderToJson(o));
  }
  return engine::JsonDumpOrdered(array);
}

/* VIEW */

std::string OrderListView::BuyerText(const UserDataOrderForm& form) {
  return form.lastName + " " + form.firstName + " " + form.surname;
}

// Rows are destroyed immediately rather than later, so a refill does not build over the old ones.
void OrderListView::ClearListView() {
  for (auto& [key, row] : rows_)
    if (row.Exists()) engine::Object::DestroyImmediate(row.Get());
  rows_.clear();
  if (titleRow_.Exists()) engine::Object::DestroyImmediate(titleRow_.Get());
}

void OrderListView::FillOrderListView(const std::vector<Order>& orders) {
  using namespace price_ui;
  ClearListView();
  engine::SceneObject* parent = container.Get();
  // Without a container the old rows are already gone and the table stays empty.
  if (!parent) return;
  // Five text columns, then two button columns. They add up to 1030, within the row width of 1040.
  constexpr float kWidths[] = {200, 170, 130, 190, 160, 90, 90};
  auto row = [&](const char* name, float y) -> engine::SceneObject& {
    engine::SceneObject& r = engine::ui::CreateUIObject(name, &parent->GetTransform());
    Place(r, {0, y}, {1040, kRow});
    return r;
  };
  engine::SceneObject& titles = row("Titles", 0);
  titleRow_ = &titles;
  const char* titleTexts[] = {"Покупатель", "Почта", "Телефон", "Адрес доставки", "Дата", "Проект", ""};
  float x = 0;
  for (int i = 0; i < 7; ++i) {
    engine::ui::Text& t = AddText(titles, titleTexts[i], titleTexts[i], 0, kWidths[i]);
    engine::ui::RectTransform::Of(t.GetSceneObject())->SetAnchoredPosition({x + kPad, 0});
    x += kWidths[i];
  }
  float y = -(kRow + 2);
  const engine::Handle<OrderListView> self(this);
  for (const Order& order : orders) {
    // Because of this skip, positions in Rows() need not match positions in the orders passed in.
    if (!order.orderForm) continue;  // an order without a form has no row
    const UserDataOrderForm& form = *order.orderForm;
    const OrderKey key = KeyOf(order);
    engine::SceneObject& r = row("Order", y);
    const std::string cells[] = {BuyerText(form), form.email, form.phone, form.deliveryAddress,
                                 engine::FormatRuGeneral(order.creationDate)};
    const char* names[] = {"buyer", "email", "phone", "address", "date"};
    x = 0;
    for (int i = 0; i < 5; ++i) {
      engine::ui::Text& t = AddText(r, names[i], cells[i], 0, kWidths[i]);
      engine::ui::RectTransform::Of(t.GetSceneObject())->SetAnchoredPosition({x + kPad, 0});
      x += kWidths[i];
    }
    // The buttons start where the text columns end, at 850, and the next one at 940. Each is 4
    // narrower than its column, which leaves a gap. The key is captured by value, as the order
    // itself may be moved or removed before the click.
    AddButton(r, "Открыть", {x, 0}, kWidths[5] - 4, [self, key] {
      if (self.Exists()) self->onOpenProjectButtonClick.Invoke(key);
    });
    x += kWidths[5];
    AddButton(r, "Удалить", {x, 0}, kWidths[6] - 4, [self, key] {
      if (self.Exists()) self->onRemoveRow.Invoke(key);
    });
    rows_.emplace_back(key, engine::Handle<engine::SceneObject>(&r));
    y -= kRow + 2;
  }
}

/* CONTROLLER */

void OrderListController::OnStart() {
  if (!ordersApiNetController.Exists()) ordersApiNetController = OrdersApiNetController::Instance();
  const engine::Handle<OrderListController> self(this);
  // The view must be set before this runs; one assigned later is not subscribed here.
  if (OrderListView* view = orderListView.Get()) {
    view->onRemoveRow.Add([self](const OrderKey& key) {
      if (self.Exists()) self->RemoveOrder(key);
    });
    view->onOpenProjectButtonClick.Add([self](const OrderKey& key) {
      if (self.Exists()) self->OpenProject(key);
    });
  }
}

void OrderListController::ShowOrderList() {
  StartTask(LoadOrderList());
  if (OrderListView* view = orderListView.Get()) {
    // Shows what is in memory at this point; the server's answer refills the table in
    // OnGetOrdersSuccess.
    view->FillOrderListView(orderListData.Orders());
    view->Show();
  }
}

void OrderListController::AddOrder(Order order) {
  orderListData.AddOrder(std::move(order));
  SaveOrderListToLocal();
}

void OrderListController::SaveOrderListToLocal() {
  engine::Settings::SetString(OrderListData::kStoreKey, orderListData.GetLocalOrdersJson());
  engine::Settings::Save();
}

bool OrderListController::LoadLocalOrders() {
  const std::string text = engine::Settings::GetString(OrderListData::kStoreKey);
  // Nothing stored is no error: the list stays as it was and nothing is logged.
  if (text.empty()) return false;
  nlohmann::json array;
  std::string why;
  if (!engine::TryJsonParse(text, array, &why) || !array.is_array()) {
    // Left in the store untouched: a later save of new orders would otherwise drop what is there.
    engine::Log::Error("[OrderListController] The stored orders cannot be read: " + why);
    return false;
  }
  std::vector<Order> orders;
  for (const nlohmann::json& item : array)
    if (std::optional<Order> order = OrderFromJson(item)) orders.push_back(std::move(*order));
  orderListData.SetOrders(std::move(orders));
  return true;
}

engine::Task OrderListController::LoadOrderList() {
  // Cleared first, so the merge starts from the stored orders alone and not from those of an
  // earlier load.
  orderListData.Clear();
  LoadLocalOrders();
  co_await LoadOrderListFromServer();
  // Needed when there is no controller for the server or no successful answer: OnGetOrdersSuccess,
  // which also sorts, does not run then.
  orderListData.SortByDeteDesc();
}

engine::Task OrderListController::LoadOrderListFromServer() {
  OrdersApiNetController* api = ordersApiNetController.Get();
  if (!api) co_return;
  const engine::Handle<OrderListController> self(this);
  co_await api->GetOrders(UserDataController::GetJwtTokenOrEmpty(), [self](std::vector<Order> orders) {
    if (self.Exists()) self->OnGetOrdersSuccess(std::move(orders));
  });
}

void OrderListController::OnGetOrdersSuccess(std::vector<Order> orders) {
  // MergeOrders pairs orders by ticks, so these must be set from the dates before it runs.
  for (Order& o : orders) o.ticks = o.creationDate.Ticks();
  orderListData.MergeOrders(std::move(orders));
  // Saving refreshes the ticks, so it comes before the fill that builds the row keys from them.
  // Only local orders reach the store.
  SaveOrderListToLocal();
  orderListData.SortByDeteDesc();
  if (OrderListView* view = orderListView.Get()) {
    view->FillOrderListView(orderListData.Orders());
    view->Show();
  }
}

void OrderListController::RemoveOrder(const OrderKey& key) {
  const Order* order = orderListData.Find(key);
  if (!order) {
    engine::Log::Error("[OrderListController] The order of the row is no longer in the list");
    return;
  }
  // The alert is answered later, so its callback carries the key and not the pointer, which may be
  // stale by then.
  const engine::Handle<OrderListController> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Удалить заказ" + (order->orderForm ? " " + OrderListView::BuyerText(*order->orderForm) : std::string()) + "?",
      "Удалить",
      [self, key] {
        if (self.Exists()) self->RemoveOrderConfirmed(key);
      },
      "Удаление заказа", "", "Отмена");
}

void OrderListController::RemoveOrderConfirmed(const OrderKey& key) {
  const Order* order = orderListData.Find(key);
  // The order may have gone while the alert was open; then there is nothing left to delete.
  if (!order) return;
  const bool cloud = key.cloud;
  // Copied before Remove, which leaves the order pointer invalid.
  const int id = order->id;
  orderListData.Remove(key);
  if (cloud)
    if (OrdersApiNetController* api = ordersApiNetController.Get())
      api->StartTask(api->DeleteOrder(id, UserDataController::GetJwtTokenOrEmpty()));
  SaveOrderListToLocal();
  if (OrderListView* view = orderListView.Get()) view->FillOrderListView(orderListData.Orders());
}

void OrderListController::OpenProject(const OrderKey& key) {
  const Order* order = orderListData.Find(key);
  if (!order) {
    engine::Log::Error("[OrderListController] The order of the row is no longer in the list");
    return;
  }
  engine::World* world = engine::World::CurrentOrNull();
  PlanManager* plan = world ? world->FindObjectOfType<PlanManager>(true) : nullptr;
  // A project carried by the order is opened through the loader. Only without one is the server
  // asked for it by the order's id.
  if (order->projectJson && !order->projectJson->empty()) {
    if (plan) plan->Set2dMode();
    if (IOrderProjectLoader* loader = Provider<IOrderProjectLoader>::Get())
      loader->LoadProjectFromJson(*order->projectJson);
    else
      engine::ui::DialogManager::ShowToast(kProjectFailed);
    return;
  }
  OrdersApiNetController* api = ordersApiNetController.Get();
  if (!api) return;
  // The plan may be destroyed, or may not have been found at all, by the time the answer arrives;
  // the handle lets the callback tell and show the toast instead.
  const engine::Handle<PlanManager> planHandle(plan);
  api->StartTask(api->GetProjectByOrder(
      UserDataController::GetJwtTokenOrEmpty(), order->id,
      [planHandle](const std::string& json) {
        PlanManager* p = planHandle.Get();
        if (!p) {
          engine::ui::DialogManager::ShowToast(kProjectFailed);
          return;
        }
        // A project text that fails to load must not throw out of the callback: the reason is
        // logged and the user sees the toast.
        try {
          p->DeserializeFromJson(json);
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("[OrderListController] The order's project cannot be read: ") + e.what());
          engine::ui::DialogManager::ShowToast(kProjectFailed);
        }
      },
      [](const OrdersApiNetController::Failure&) { engine::ui::DialogManager::ShowToast(kProjectFailed); }));
}

}  // namespace DuduverudIzeriv
