#include "prices/shops/KwemShop.h"

#include <exception>
#include <map>

#include "core/base/Provider.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/shops/OrderTotals.h"

namespace DuduverudIzeriv {

void KwemShop::OnCreate() {
  const engine::Handle<KwemShop> self(this);
  Provider<IKwemOrderSink>::Set([self]() -> IKwemOrderSink* { return self.Get(); });
}

void KwemShop::OnDestroy() {
  if (Provider<IKwemOrderSink>::Get() == this) Provider<IKwemOrderSink>::Set({});
}

void KwemShop::FindCollaborators() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  if (!kwemRouter.Exists()) kwemRouter = world->FindObjectOfType<KwemRouter>(true);
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
  if (!kwemExporter.Exists()) kwemExporter = world->FindObjectOfType<KwemExporter>(true);
}

void KwemShop::RequestPrice() { engine::HostPage::Call("getKwemPrice"); }

void KwemShop::SetPrice(const std::string& json) {
  try {
    kwemPrice = KwemShopPrice::FromJsonText(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[KwemShop] The page's price list cannot be read: ") + e.what());
    return;
  }
  FindCollaborators();
  KwemRouter* router = kwemRouter.Get();
  if (!router) {
    engine::Log::Warning("[KwemShop] No Kwem router; the page's price list is kept");
    return;
  }
  try {
    router->SetFromShopJson(*kwemPrice);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[KwemShop] The page's price list does not fit the router: ") + e.what());
    return;
  }
  kwemPrice.reset();
  if (ExelManager* manager = exelManager.Get()) manager->SetRouter(&router->GetSceneObject());
}

bool KwemShop::OnPageCall(const std::string& entry, const std::string& text) {
  if (entry != "SetPrice") return false;
  SetPrice(text);
  return true;
}

engine::Task KwemShop::SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess,
                                 Callback onError) {
  (void)userData;
  (void)orderSettings;
  (void)onSuccess;
  (void)onError;
  FindCollaborators();
  KwemExporter* exporter = kwemExporter.Get();
  SendOrder(exporter ? exporter->GetExportData() : nullptr);
  co_await engine::NextFrame();
}

std::string KwemShop::OrderJson(const ExportModulesMap& lines) {
  OrderTotals totals;
  for (const auto& [code, line] : lines) totals.Add(code, line.amount);
  return totals.ToJson();
}

void KwemShop::SendOrder(const ExportModulesMap* lines) {
  if (!engine::HostPage::Attached()) {
    // Without the factory's page the order has nowhere to go: the estimate is exported instead
    // (which says so when there are no prices).
    engine::Log::Info("[KwemShop] No hosting page; the estimate is exported instead of the order");
    FindCollaborators();
    if (KwemExporter* exporter = kwemExporter.Get()) exporter->ExportPrice();
    return;
  }
  if (!lines) return;
  SendKwemOrder(OrderJson(*lines));
}

void KwemShop::SendKwemOrder(const std::string& json) { engine::HostPage::Call("sendKwemOrder", json); }

void KwemShop::ShowSendOrderMessage() {
  if (engine::HostPage::Attached()) engine::ui::DialogManager::ShowToast("Ваш заказ отправлен");
}

}  // namespace DuduverudIzeriv
