#pragma once
// QuenvaleShop: the shop of the system's own server. An order becomes the estimate request of the
// scene's lines and an Order with the plan's JSON, is added to the orders list and is posted
// through the orders client (bearer with the user's token, when logged in). Its message comes
// with the server's answer: the toast "Заказ отправлен", or the alert "Заказ не отправлен" with the
// reason.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "prices/orders/OrderList.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class QuenvaleShop : public engine::Component, public ShopSystem::IShop {
 public:
  static constexpr const char* kSentText = "Заказ отправлен";
  static constexpr const char* kNotSentText = "Заказ не отправлен";

  engine::Handle<OrderListController> orderListController;
  ShopSystem::ShopConfig config;

  void Init() override {}
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  ShopSystem::ShopConfig* GetConfig() override { return &config; }
  void ShowSendOrderMessage() override;

  // The order of the scene now (lines, form, company, plan JSON, creation moment).
  static Order BuildOrder(const UserDataOrderForm& userData, std::vector<FurnitureExportData> lines);
  static EstimateApiNetController::EstimateV2Request BuildRequest(const UserDataOrderForm& userData,
                                                                  const std::vector<FurnitureExportData>& lines);
};

}  // namespace DuduverudIzeriv
