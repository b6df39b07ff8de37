#pragma once
// The shops: ShopSystem::IShop (one online shop), ShopConfig (its configuration), ShopsAlerts (the
// alert texts; "no tabletop" is the estimate window's tabletop alert) and ShopManager, which keeps
// the shops that serve the current company (InitShops once the catalogs are loaded), answers the
// order form (IOrderShops) and sends an order to every active shop. The shops and their
// configurations come from "Configs/Shops.json" of the read-only data folder. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/export/ExportRecords.h"
#include "prices/orders/OrderForm.h"

namespace DuduverudIzeriv {

class CatalogLoader;
class EstimatePlanFurnitures;

namespace ShopSystem {

struct ShopConfig : engine::JsonRecord {
  bool isActive = true;
  bool useAlways = false;
  std::string companyName;
  bool tabletopAlert = true;
  std::string configJson;
  bool showOrderForm = true;
  bool validateOrderForm = true;
  void Fields(engine::JsonFields& f) override;

  // Copies the flags (and a non-empty company name) of the text; empty or unreadable text
  // changes nothing. configJson is not copied.
  void SetFromJson(const std::string& json);
  std::string ToJson() const;
};

class IShop {
 public:
  using Callback = std::function<void(const std::string&)>;
  virtual ~IShop() = default;
  virtual void Init() = 0;
  virtual engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                                 Callback onError = {}) = 0;
  virtual ShopConfig* GetConfig() = 0;
  virtual void ShowSendOrderMessage() = 0;
};

class ITestShop {
 public:
  virtual ~ITestShop() = default;
  virtual std::string ShopFactory() const = 0;
  virtual void ShopFactory(const std::string& factory) = 0;
  virtual void TestInit() = 0;
};

}  // namespace ShopSystem

struct ShopAlert : engine::JsonRecord {
  std::string name, text;
  void Fields(engine::JsonFields& f) override;
};

struct ShopsAlerts : engine::JsonRecord {
  std::vector<ShopAlert> alerts;
  void Fields(engine::JsonFields& f) override;
  std::string GetTabletopAlert() const;
};

namespace ShopSystem {

class ShopManager : public Singleton<ShopManager>, public IOrderShops {
 public:
  // The scene objects that carry the shops, in order; each should carry one IShop component.
  std::vector<engine::Handle<engine::SceneObject>> shopList;
  bool initShopsAtStart = false;
  engine::Handle<EstimatePlanFurnitures> estimatePlanFurnitures;
  ShopsAlerts shopsAlerts;
  engine::Handle<CatalogLoader> catalogLoader;

  void InitShops();
  bool HaveActiveShop() const;
  bool HaveTabletopAlert() const;
  // The last active shop of the current company in shopList; computed once per InitShops.
  ShopConfig* GetMainActiveShop();
  bool IsNeedOrderForm() override;
  bool IsDefaulShop() override;
  bool IsNeedValidateOrderForm() override;
  std::string GetShopAlert() const;
  void SendOrder(const UserDataOrderForm& userData, const OrderSettings* orderSettings) override;
  void SendOrder();
  void SetCartUI();
  bool TestShops(const std::string& factory, std::string& status);
  const std::vector<IShop*>& Shops() const { return shops_; }

 protected:
  void OnStart() override;

 private:
  static IShop* ShopOf(engine::SceneObject* object);
  std::string CompanyName() const;
  std::vector<IShop*> shops_;
  ShopConfig* currentMainShop_ = nullptr;
  bool mainShopKnown_ = false;
};

// The estimate window's online-order button: the order form as the shops' form, with the buyer's
// name, patronymic, family name, phone and address required, the e-mail checked and no empty order.
class ShopOrderUIController : public engine::Component {
 public:
  engine::Handle<OrderForm> orderForm;
  void ShowOrderForm();
};

}  // namespace ShopSystem
}  // namespace DuduverudIzeriv
