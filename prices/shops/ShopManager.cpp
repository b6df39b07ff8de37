/*
 * Chooses which shops of the scene serve the loaded company and passes orders to them. InitShops
 * filters shopList into shops_, starts the kept shops and updates the cart; sending and the
 * active-shop checks then read shops_, which is empty until that has run. The main shop, which
 * decides how the order form behaves, is instead searched for in shopList and remembered until the
 * next InitShops.
 */
#include "prices/shops/ShopManager.h"

#include <exception>

#include "content/CatalogLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimatePlanFurnitures.h"

namespace DuduverudIzeriv {

void ShopAlert::Fields(engine::JsonFields& f) {
  f("name", name);
  f("text", text);
}

void ShopsAlerts::Fields(engine::JsonFields& f) { f("alerts", alerts); }

// The first alert with this name wins; without one the text is empty.
std::string ShopsAlerts::GetTabletopAlert() const {
  for (const ShopAlert& alert : alerts)
    if (alert.name == "no tabletop") return alert.text;
  return "";
}

namespace ShopSystem {

void ShopConfig::Fields(engine::JsonFields& f) {
  f("isActive", isActive);
  f("useAlways", useAlways);
  f("companyName", companyName);
  f("tabletopAlert", tabletopAlert);
  f("configJson", configJson);
  f("showOrderForm", showOrderForm);
  f("validateOrderForm", validateOrderForm);
}

void ShopConfig::SetFromJson(const std::string& json) {
  if (json.empty()) return;
  // Read into a separate record, so a text that throws halfway leaves this configuration
  // untouched. The copied flags therefore start from ShopConfig's defaults, not from this object's
  // present values.
  ShopConfig read;
  try {
    engine::JsonUtility::FromJsonOverwrite(json, read);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[ShopConfig] The company's shop settings cannot be read: ") + e.what());
    return;
  }
  isActive = read.isActive;
  useAlways = read.useAlways;
  tabletopAlert = read.tabletopAlert;
  showOrderForm = read.showOrderForm;
  validateOrderForm = read.validateOrderForm;
  if (!read.companyName.empty()) companyName = read.companyName;
}

std::string ShopConfig::ToJson() const { return engine::JsonUtility::ToJson(*this); }

void ShopManager::OnStart() {
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (initShopsAtStart) {
    InitShops();
    return;
  }
  if (CatalogLoader* loader = catalogLoader.Get()) {
    // The loader may outlive this manager, so the callback holds a handle and checks it instead of
    // capturing this.
    const engine::Handle<ShopManager> self(this);
    loader->OnLoaded.Add([self] {
      if (self.Exists()) self->InitShops();
    });
  }
}

// Returns the first component that implements IShop; a second shop on the same object is never
// reached.
IShop* ShopManager::ShopOf(engine::SceneObject* object) {
  if (!object) return nullptr;
  for (const auto& component : object->Components())
    if (auto* shop = dynamic_cast<IShop*>(component.get())) return shop;
  return nullptr;
}

std::string ShopManager::CompanyName() const {
  const CatalogLoader* loader = catalogLoader.Get();
  return loader ? loader->CompanyName() : std::string();
}

void ShopManager::InitShops() {
  CatalogLoader* loader = catalogLoader.Get();
  // Leaves before anything is reset, so the earlier shops and main shop stay as they were.
  if (!loader) return;
  // The main shop is chosen again for the company now loaded.
  currentMainShop_ = nullptr;
  mainShopKnown_ = false;
  const FactoryOnlineShopConfig* online = loader->GetOnlineShop();
  // An entry without a name counts as none, otherwise it would match a shop whose own company name
  // is empty.
  if (online && online->shopName.empty()) online = nullptr;
  const std::string company = CompanyName();
  std::vector<IShop*> kept;
  for (const engine::Handle<engine::SceneObject>& object : shopList) {
    IShop* shop = ShopOf(object.Get());
    if (!shop) continue;
    ShopConfig* config = shop->GetConfig();
    if (!config) continue;
    // Applied before the test below, so the loaded settings already decide it: a shop switched off
    // by them is dropped in this same pass unless useAlways is set.
    if (online && config->isActive && config->companyName == online->shopName) config->SetFromJson(online->jsonConfig);
    // useAlways keeps even an inactive shop. It gets Init, but both SendOrder methods skip it.
    if (config->useAlways || (config->isActive && config->companyName == company)) kept.push_back(shop);
  }
  shops_ = std::move(kept);
  for (IShop* shop : shops_) {
    // Caught per shop, so one that throws does not stop the rest from starting; it still stays in
    // shops_.
    try {
      engine::Log::Info("INIT " + shop->GetConfig()->companyName);
      shop->Init();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[ShopManager] A shop failed to start: ") + e.what());
    } catch (...) {
      engine::Log::Error("[ShopManager] A shop failed to start");
    }
  }
  // Comes after shops_ is filled, because the choice of cart depends on HaveActiveShop.
  SetCartUI();
}

bool ShopManager::HaveActiveShop() const {
  for (IShop* shop : shops_)
    if (const ShopConfig* c = shop->GetConfig(); c && c->isActive) return true;
  return false;
}

bool ShopManager::HaveTabletopAlert() const {
  for (IShop* shop : shops_)
    if (const ShopConfig* c = shop->GetConfig(); c && c->isActive && c->tabletopAlert) return true;
  return false;
}

ShopConfig* ShopManager::GetMainActiveShop() {
  if (mainShopKnown_) return currentMainShop_;
  const std::string company = CompanyName();
  for (const engine::Handle<engine::SceneObject>& object : shopList) {
    IShop* shop = ShopOf(object.Get());
    ShopConfig* config = shop ? shop->GetConfig() : nullptr;
    // There is no break, so the last match wins: with matches at positions 0 and 2, the
    // configuration at 2 is returned.
    if (config && config->isActive && config->companyName == company) currentMainShop_ = config;
  }
  // Only a found shop is remembered; after an empty search the next call looks again.
  mainShopKnown_ = currentMainShop_ != nullptr;
  return currentMainShop_;
}

// Without a main shop the form is shown, while IsNeedValidateOrderForm then asks for no
// validation.
bool ShopManager::IsNeedOrderForm() {
  const ShopConfig* main = GetMainActiveShop();
  return !main || main->showOrderForm;
}

bool ShopManager::IsDefaulShop() {
  const ShopConfig* main = GetMainActiveShop();
  return !main || main->useAlways;
}

bool ShopManager::IsNeedValidateOrderForm() {
  const ShopConfig* main = GetMainActiveShop();
  return main && main->validateOrderForm;
}

std::string ShopManager::GetShopAlert() const {
  // Either tabletop switch being on is enough to suppress the alert.
  if (HaveTabletopAlert() && !FurnitureController::useTabletopInPrice && !FurnitureController::useSingleTabletopInPrice)
    return shopsAlerts.GetTabletopAlert();
  return "";
}

void ShopManager::SendOrder(const UserDataOrderForm& userData, const OrderSettings* orderSettings) {
  for (IShop* shop : shops_) {
    const ShopConfig* config = shop->GetConfig();
    if (!config || !config->isActive) continue;
    StartTask(shop->SendOrder(userData, orderSettings));
    // Called right after the task is started, without awaiting it, so a shop that reports the
    // server's answer must do so from its own SendOrder.
    shop->ShowSendOrderMessage();
  }
}

// Sends with an empty form and no settings, and shows no message.
void ShopManager::SendOrder() {
  for (IShop* shop : shops_) {
    const ShopConfig* config = shop->GetConfig();
    if (config && config->isActive) StartTask(shop->SendOrder(UserDataOrderForm{}, nullptr));
  }
}

void ShopManager::SetCartUI() {
  EstimatePlanFurnitures* footer = estimatePlanFurnitures.Get();
  if (!footer) return;
  if (HaveActiveShop())
    footer->SetShopUI();
  else
    footer->SetOrdinaryUI();
}

// Prepares the factory's test shops, then runs the normal selection on them. When none is found,
// shops_ is left empty.
bool ShopManager::TestShops(const std::string& factory, std::string& status) {
  shops_.clear();
  bool found = false;
  for (const engine::Handle<engine::SceneObject>& object : shopList) {
    engine::SceneObject* o = object.Get();
    if (!o) continue;
    for (const auto& component : o->Components())
      if (auto* test = dynamic_cast<ITestShop*>(component.get()); test && test->ShopFactory() == factory) {
        // Has to run before InitShops, which reads each shop's configuration to decide whether it
        // is kept.
        test->TestInit();
        found = true;
      }
  }
  if (!found) {
    status = "No test shops";
    return false;
  }
  InitShops();
  // One kept shop is taken to be the default one, so success needs at least two: 2 gives "Shops
  // inited 2" and true, 1 or 0 gives false.
  if (shops_.size() > 1) {
    status = "Shops inited " + std::to_string(shops_.size());
    return true;
  }
  status = "Only default shops founded";
  return false;
}

// The required fields are set here on every call; without a form nothing is shown.
void ShopOrderUIController::ShowOrderForm() {
  OrderRequiredFields fields;
  fields.name = fields.middleName = fields.lastName = fields.phone = fields.address = true;
  fields.validateEmail = true;
  fields.emptyOrderEnable = false;
  if (OrderForm* form = orderForm.Get()) form->ShowOnlineShopForm(fields);
}

}  // namespace ShopSystem
}  // namespace DuduverudIzeriv
