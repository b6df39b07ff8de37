/*
 * Passes data between the hosting page and the Kwem price objects. Price lists come in through
 * OnPageCall and SetPrice and go to the router; orders leave as JSON totals by code. A list that
 * could not be handed over stays in `kwemPrice`, where SetKwemRouter can try it again. Router,
 * manager and exporter are looked up when needed. Without a hosting page, sending an order exports
 * the estimate instead.
 */
#include "prices/shops/KwemShop.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <map>

#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/shops/OrderTotals.h"

namespace DuduverudIzeriv {

void KwemShop::OnCreate() {
  // The provider keeps the callback, not the shop. The handle is resolved at each request, so a
  // destroyed shop gives null.
  const engine::Handle<KwemShop> self(this);
  Provider<IKwemOrderSink>::Set([self]() -> IKwemOrderSink* { return self.Get(); });
}

void KwemShop::OnDestroy() {
  // Clears the sink only while it is still this shop; another one registered since then has to
  // stay.
  if (Provider<IKwemOrderSink>::Get() == this) Provider<IKwemOrderSink>::Set({});
}

void KwemShop::FindCollaborators() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  // A handle that is still alive is kept, and one whose object is gone is looked up again, so this
  // can be called before every use.
  if (!kwemRouter.Exists()) kwemRouter = world->FindObjectOfType<KwemRouter>(true);
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
  if (!kwemExporter.Exists()) kwemExporter = world->FindObjectOfType<KwemExporter>(true);
}

// Only asks the page and returns nothing; a price list enters through OnPageCall.
void KwemShop::RequestPrice() { engine::HostPage::Call("getKwemPrice"); }

void KwemShop::SetPrice(const std::string& json) {
  // Text that cannot be read throws before the assignment, so a list kept from an earlier call
  // survives.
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
    // When the router refuses the list, it stays kept, just as it does when there is no router.
    router->SetFromShopJson(*kwemPrice);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[KwemShop] The page's price list does not fit the router: ") + e.what());
    return;
  }
  // The router has taken the data, so the kept copy is dropped; SetKwemRouter then reports that
  // there is none.
  kwemPrice.reset();
  engine::Log::Info("[KwemShop] The page's price list gives the router " +
                    std::to_string(router->parser ? router->parser->modules.size() : 0) + " modules");
  // The manager is switched last, and so only to a router that has accepted the list.
  if (ExelManager* manager = exelManager.Get()) manager->SetRouter(&router->GetSceneObject());
}

/* developer actions */

void KwemShop::TestPrice() {
  // The text in `testJson` goes before the sample file. Either one takes the same way as a list
  // from the page.
  std::string text = testJson;
  if (text.empty()) {
    const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / kTestPriceFile;
    const std::optional<std::string> read = engine::ReadTextFile(path);
    if (!read) {
      engine::Log::Warning("[KwemShop] The sample price list " + path.string() + " cannot be read");
      return;
    }
    text = *read;
  }
  SetPrice(text);
}

void KwemShop::SetKwemRouter() {
  FindCollaborators();
  KwemRouter* router = kwemRouter.Get();
  // With both missing, the message names the price list.
  if (!kwemPrice || !router) {
    engine::Log::Warning(std::string("[KwemShop] SetKwemRouter: ") + (kwemPrice ? "no Kwem router" : "no price list kept"));
    return;
  }
  try {
    // The kept list is not dropped here, so the action can be repeated.
    router->SetFromShopJson(*kwemPrice);
    engine::Log::Info("[KwemShop] The kept price list gives the router " + std::to_string(router->parser->modules.size()) +
                      " modules");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[KwemShop] The kept price list does not fit the router: ") + e.what());
  }
}

void KwemShop::TestSendOrder() { StartTask(SendOrder(UserDataOrderForm{}, nullptr)); }

void KwemShop::TextToJson() const {
  KwemShopPrice sample;
  sample.SECTIONS["1"] = KwemShopSection{std::string("Корпуса для модулей МДФ"), std::string("1"), std::string("0")};
  engine::Log::Info("[KwemShop] " + sample.ToJsonText());
}

void KwemShop::ConfigToJson() {
  // Emptied first because the text is a field of the object being written; otherwise the earlier
  // text could end up inside the new one.
  shopConfig.configJson.clear();
  shopConfig.configJson = shopConfig.ToJson();
  engine::Log::Info("[KwemShop] " + shopConfig.configJson);
}

// False means that the entry is not handled here. True says only that it was recognised: SetPrice
// logs unreadable text and reports nothing back.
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
  // Calls the overload that takes the export lines; null stands for no exporter. The form and the
  // settings play no part, as the page gets only the totals.
  SendOrder(exporter ? exporter->GetExportData() : nullptr);
  co_await engine::NextFrame();
}

// Feeds each line's code and amount to the totals, which write the JSON.
std::string KwemShop::OrderJson(const ExportModulesMap& lines) {
  OrderTotals totals;
  for (const auto& [code, line] : lines) totals.Add(code, line.amount);
  return totals.ToJson();
}

void KwemShop::SendOrder(const ExportModulesMap* lines) {
  // Checked before the lines, so without a page the estimate is exported even when `lines` is
  // null.
  if (!engine::HostPage::Attached()) {
    // Without the factory's page the order has nowhere to go: the estimate is exported instead
    // (which says so when there are no prices).
    engine::Log::Info("[KwemShop] No hosting page; the estimate is exported instead of the order");
    FindCollaborators();
    if (KwemExporter* exporter = kwemExporter.Get()) exporter->ExportPrice();
    return;
  }
  // Null sends nothing, whereas an empty map is still sent.
  if (!lines) return;
  SendKwemOrder(OrderJson(*lines));
}

void KwemShop::SendKwemOrder(const std::string& json) { engine::HostPage::Call("sendKwemOrder", json); }

void KwemShop::ShowSendOrderMessage() {
  // Without a page no order went out, so there is nothing to confirm.
  if (engine::HostPage::Attached()) engine::ui::DialogManager::ShowToast("Ваш заказ отправлен");
}

}  // namespace DuduverudIzeriv
