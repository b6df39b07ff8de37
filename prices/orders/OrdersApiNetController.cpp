/*
 * Builds, sends and settles the HTTP calls for orders. SendOrder posts the form that OrderForm
 * builds, GetOrders converts a list, and the other two tasks pass the server's text on as it came.
 * Each task sets up its request, suspends in SendWebRequest and then asks Succeeded; on failure it
 * logs and hands ErrorText to OnError, otherwise it goes on to OnSuccess.
 */
#include "prices/orders/OrdersApiNetController.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {
namespace {

// The status is tested as well as the transport error, since an answer can arrive intact and still
// refuse the request: 204 passes, 302 and 404 do not.
bool Succeeded(const engine::WebRequest& web) {
  return !web.HasError() && web.ResponseCode() >= 200 && web.ResponseCode() < 300;
}

// Meant for a request that Succeeded has rejected: a transport error supplies its own text, and
// without one the status speaks, such as "HTTP 404".
std::string ErrorText(const engine::WebRequest& web) {
  return web.HasError() ? web.Error() : "HTTP " + std::to_string(web.ResponseCode());
}

void Bearer(engine::WebRequest& web, const std::string& token) {
  if (!token.empty()) web.SetRequestHeader("Authorization", "Bearer " + token);
}

}  // namespace

engine::WebRequest::FormFields OrdersApiNetController::OrderForm(
    const Order& data, const std::optional<OrderSettings>& orderSettings,
    const EstimateApiNetController::EstimateV2Request& estimateRequest) {
  OrderDto dto = OrderDto::GetDto(data, estimateRequest);
  // Without settings the record keeps the is_send and extension that GetDto gave it.
  if (orderSettings) {
    dto.is_send = orderSettings->sendEstimateMail;
    dto.extension = ToString(orderSettings->format);
  }
  return {{"data", dto.ToJson()},
          {"date", engine::FormatRuGeneral(engine::Clock::LocalNow())},
          {"timezone", engine::FormatUtcOffset(engine::Clock::UtcOffsetMinutes())}};
}

// The arguments are taken by value because the coroutine outlives the caller's statement: its
// frame keeps the copies across co_await, where references could dangle.
engine::Task OrdersApiNetController::SendOrder(Order data, std::optional<OrderSettings> orderSettings,
                                               EstimateApiNetController::EstimateV2Request estimateRequest,
                                               std::string token, TextCallback OnSuccess, TextCallback OnError) {
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Post(HttpConfigController::OrdersUrl(), OrderForm(data, orderSettings, estimateRequest));
  Bearer(*web, token);
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    engine::Log::Error("[OrdersApiNetController] The order was not sent: " + ErrorText(*web) + " " + web->Url());
    if (OnError) OnError(ErrorText(*web));
    co_return;
  }
  if (OnSuccess) OnSuccess(web->Text());
}

engine::Task OrdersApiNetController::GetOrders(std::string token, std::function<void(std::vector<Order>)> OnSuccess,
                                               std::function<void(const Failure&)> OnError) {
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(HttpConfigController::OrdersUrl());
  Bearer(*web, token);
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    engine::Log::Error("[OrdersApiNetController] The orders were not read: " + ErrorText(*web) + " " + web->Url());
    if (OnError) OnError({ErrorText(*web), web->ResponseCode()});
    co_return;
  }
  nlohmann::json reply;
  std::string why;
  // A body can parse and still be an object or a number, so its type is tested too, after the
  // parse has succeeded. The Failure then carries a 2xx code, for example 200, so the code alone
  // does not reveal this case.
  if (!engine::TryJsonParse(web->Text(), reply, &why) || !reply.is_array()) {
    engine::Log::Error("[OrdersApiNetController] The orders reply is no list: " + why);
    if (OnError) OnError({"The orders reply is no list", web->ResponseCode()});
    co_return;
  }
  std::vector<Order> orders;
  for (const nlohmann::json& item : reply) {
    const std::optional<OrderDto> dto = OrderDto::FromJson(item);
    // Either conversion may give nothing, and then just this item is dropped: three items with one
    // unreadable date still deliver two orders. The warning shows id 0 when the record itself did
    // not read.
    std::optional<Order> order = dto ? dto->ToOrder() : std::nullopt;
    if (!order) {
      engine::Log::Warning("[OrdersApiNetController] An order without a readable creation_date is left out (id " +
                           std::to_string(dto ? dto->id : 0) + ")");
      continue;
    }
    orders.push_back(std::move(*order));
  }
  if (OnSuccess) OnSuccess(std::move(orders));
}

engine::Task OrdersApiNetController::GetProjectByOrder(std::string token, int id, TextCallback OnSuccess,
                                                       std::function<void(const Failure&)> OnError) {
  // An id of 15 asks for OrdersUrl plus "/15/project"; the reply reaches OnSuccess as unparsed
  // text.
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Get(HttpConfigController::OrdersUrl() + "/" + std::to_string(id) + "/project");
  web->SetRequestHeader("Authorization", "Bearer " + token);
  web->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  web->SetRequestHeader("Accept", "application/json");
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    engine::Log::Error("[OrdersApiNetController] The order's project was not read: " + ErrorText(*web));
    if (OnError) OnError({ErrorText(*web), web->ResponseCode()});
    co_return;
  }
  if (OnSuccess) OnSuccess(web->Text());
}

engine::Task OrdersApiNetController::DeleteOrder(int id, std::string token, TextCallback OnSuccess,
                                                 TextCallback OnError) {
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::Delete(HttpConfigController::OrderUrl(std::to_string(id)));
  Bearer(*web, token);
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    engine::Log::Error("[OrdersApiNetController] The order " + std::to_string(id) + " was not deleted: " + ErrorText(*web));
    if (OnError) OnError(ErrorText(*web));
    co_return;
  }
  if (OnSuccess) OnSuccess(web->Text());
}

}  // namespace DuduverudIzeriv
