#pragma once
// OrdersApiNetController: the client of the orders resource of the REST server (OrdersUrl): a new
// order with its estimate (form fields "data", "date", "timezone"), the user's orders, the project
// of one order and the deletion of one. The bearer header goes with a non-empty token (the project
// read always sends it). Each operation is a frame-driven task ending with at most one of its
// callbacks; failures are logged without the token. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/ExportRecords.h"
#include "prices/orders/Order.h"

namespace DuduverudIzeriv {

class OrdersApiNetController : public MonoSingleton<OrdersApiNetController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  struct Failure {
    std::string text;
    long responseCode = 0;
  };

  engine::Task SendOrder(Order data, std::optional<OrderSettings> orderSettings,
                         EstimateApiNetController::EstimateV2Request estimateRequest, std::string token = {},
                         TextCallback OnSuccess = {}, TextCallback OnError = {});
  // Orders whose creation_date does not read are left out (a warning each); a reply that is no
  // array is a failure.
  engine::Task GetOrders(std::string token, std::function<void(std::vector<Order>)> OnSuccess = {},
                         std::function<void(const Failure&)> OnError = {});
  engine::Task GetProjectByOrder(std::string token, int id, TextCallback OnSuccess,
                                 std::function<void(const Failure&)> OnError = {});
  engine::Task DeleteOrder(int id, std::string token, TextCallback OnSuccess = {}, TextCallback OnError = {});

  // The record and the three form fields of an order (for the sending and its tests).
  static engine::WebRequest::FormFields OrderForm(const Order& data, const std::optional<OrderSettings>& orderSettings,
                                                  const EstimateApiNetController::EstimateV2Request& estimateRequest);
};

}  // namespace DuduverudIzeriv
