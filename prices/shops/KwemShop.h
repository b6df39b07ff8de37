#pragma once
// KwemShop: the shop of the factory Kwem for the program embedded in the factory's web page. The
// page supplies the factory's shop price list ("getKwemPrice", answered by the entry point
// "SetPrice"); the shop rebuilds the Kwem router's list from it and makes that router the price
// manager's current one. An order is the Kwem router's nomenclature as a JSON object from code to
// amount (amounts of one code summed), handed to the page function "sendKwemOrder". It is also the
// Kwem estimate exporter's order sink: without a hosting page the exporter's estimate is exported
// instead, so no order is dropped.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/HostPage.h"
#include "prices/model/IKwemOrderSink.h"
#include "prices/model/KwemShopPrice.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class ExelManager;
class KwemExporter;
class KwemRouter;

class KwemShop : public engine::Component,
                 public ShopSystem::IShop,
                 public IKwemOrderSink,
                 public engine::IPageReceiver {
 public:
  static constexpr const char* kTypeName = "KwemShop";

  ShopSystem::ShopConfig shopConfig;
  std::optional<KwemShopPrice> kwemPrice;
  engine::Handle<KwemRouter> kwemRouter;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<KwemExporter> kwemExporter;

  void Init() override { RequestPrice(); }
  void RequestPrice();
  // The page's price list: read, handed to the router (which becomes the current router). An
  // unreadable list is logged and changes nothing; without a router the list is only kept.
  void SetPrice(const std::string& json);
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  // The order of the lines to the page (null: nothing).
  void SendOrder(const ExportModulesMap* lines) override;
  void SendKwemOrder(const std::string& json);
  ShopSystem::ShopConfig* GetConfig() override { return &shopConfig; }
  void ShowSendOrderMessage() override;
  bool OnPageCall(const std::string& entry, const std::string& text) override;

  // The order JSON of the lines: code to amount.
  static std::string OrderJson(const ExportModulesMap& lines);

  /* developer actions (ShopDeveloperActions) */
  // The sample price list of TestPrice; empty: the read-only data folder's kTestPriceFile is read.
  std::string testJson;
  static constexpr const char* kTestPriceFile = "Configs/KwemTestPrice.json";
  // SetPrice with the sample price list.
  void TestPrice();
  // The list last received and kept (no router then) handed to the router.
  void SetKwemRouter();
  // The order task, as the order panel starts it.
  void TestSendOrder();
  // Logs the JSON of a sample price list of one section.
  void TextToJson() const;
  // The shop's configuration written into its configJson (and logged).
  void ConfigToJson();

 protected:
  void OnCreate() override;
  void OnStart() override { FindCollaborators(); }
  void OnDestroy() override;

 private:
  void FindCollaborators();
};

}  // namespace DuduverudIzeriv
