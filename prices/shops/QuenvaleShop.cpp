/*
 * Turns the scene's estimate lines and the buyer's form into a stored order and a posted one.
 * SendOrder collects the lines once and gives them to both BuildRequest and BuildOrder, so the
 * request and the order describe the same scene. The order enters the orders list before the
 * network is tried, and the result reaches the person through callbacks that wrap the caller's
 * own.
 */
#include "prices/shops/QuenvaleShop.h"

#include "content/CatalogLoader.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "prices/export/EstimateExportConfig.h"

namespace DuduverudIzeriv {

EstimateApiNetController::EstimateV2Request QuenvaleShop::BuildRequest(const UserDataOrderForm& userData,
                                                                        const std::vector<FurnitureExportData>& lines) {
  using Api = EstimateApiNetController;
  Api::EstimateV2Request request;
  const EstimateExportConfig* settings = EstimateExportConfig::Instance();
  // Without an export configuration the request is still built, from default seller and estimate
  // settings.
  request.seller = Api::CreateSellerRequest(settings ? settings->sellerInfo : SellerInfo{});
  request.common = Api::CreateCommonRequest(&userData, nullptr);
  request.customer = Api::CreateCustomerRequest(userData);
  request.order = Api::CreateOrderRequest(lines);
  request.screenshots = Api::CreateScreenshotRequest(nullptr);
  request.estimateConfiguration =
      Api::CreateEstimateConfigurationRequest(settings ? settings->estimateExportCommonConfig : EstimateExportCommonConfig{});
  return request;
}

// Takes the lines by value so that SendOrder can move them in. Without a catalog loader or a plan
// in the current world, the company or the plan JSON keeps its default and the order is still
// built.
Order QuenvaleShop::BuildOrder(const UserDataOrderForm& userData, std::vector<FurnitureExportData> lines) {
  Order order;
  order.orderItems = std::move(lines);
  order.orderForm = userData;
  if (const CatalogLoader* loader = CatalogLoader::Instance()) order.company = loader->CompanyName();
  engine::World* world = engine::World::CurrentOrNull();
  if (PlanManager* plan = world ? world->FindObjectOfType<PlanManager>(true) : nullptr)
    order.projectJson = plan->SerializeToJson(false);
  order.creationDate = engine::Clock::LocalNow();
  // Derived from the stored date, not from a second clock reading, so the two values cannot
  // differ.
  order.ticks = order.creationDate.Ticks();
  return order;
}

engine::Task QuenvaleShop::SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings,
                                     Callback onSuccess, Callback onError) {
  // Copied into the coroutine's own frame, so nothing after this line depends on the caller's
  // object staying alive.
  const std::optional<OrderSettings> settings =
      orderSettings ? std::optional<OrderSettings>(*orderSettings) : std::nullopt;
  std::vector<FurnitureExportData> lines = EstimateApiNetController::SceneLines(false);
  // Has to precede BuildOrder, which takes the contents of lines by move.
  EstimateApiNetController::EstimateV2Request request = BuildRequest(userData, lines);
  Order order = BuildOrder(userData, std::move(lines));
  if (!orderListController.Exists()) orderListController = OrderListController::Instance();
  // Nothing in this method takes the order out again, so a failed send leaves it in the list.
  if (OrderListController* list = orderListController.Get()) list->AddOrder(order);
  // The person is told once the server has answered: sent, or not sent and why.
  Callback told = [onSuccess = std::move(onSuccess)](const std::string& answer) {
    engine::ui::DialogManager::ShowToast(kSentText);
    if (onSuccess) onSuccess(answer);
  };
  Callback failed = [onError = std::move(onError)](const std::string& why) {
    engine::ui::DialogManager::ShowAlert(std::string(kNotSentText) + ": " + why, "OK", {}, "Ошибка");
    if (onError) onError(why);
  };
  OrdersApiNetController* api = OrdersApiNetController::Instance();
  if (!api) {
    // The person sees "Заказ не отправлен: No orders client", then onError runs.
    failed("No orders client");
    co_return;
  }
  co_await api->SendOrder(std::move(order), settings, std::move(request), UserDataController::GetJwtTokenOrEmpty(),
                          std::move(told), std::move(failed));
}

void QuenvaleShop::ShowSendOrderMessage() {
  // Told when the server answers (SendOrder), not before.
}

}  // namespace DuduverudIzeriv
