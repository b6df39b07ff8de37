/*
 * Builds the shops of the start scene: a manager object with each shop as a child object, set up
 * from a JSON description. InstallShops is the entry and takes the description from the read-only
 * data folder or, when no file is there, from a web content root. A local file goes through
 * LoadShops at once, while a web one goes through the FetchShops task and may arrive after
 * InstallShops has returned. The Kwem shop is made before either reading, and LoadShops reuses it
 * instead of adding a second. The order form and the estimate window reach the manager through
 * handles, so they see the shops whenever they come in.
 */
#include "prices/shops/ShopsInstaller.h"

#include <exception>
#include <filesystem>

#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "content/CatalogLoader.h"
#include "net/HttpConfigController.h"
#include "prices/PriceUi.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/orders/OrderForm.h"
#include "prices/orders/OrderList.h"
#include "prices/shops/InSalesPlatform.h"
#include "prices/shops/InSalesRouter.h"
#include "prices/shops/InSalesService.h"
#include "prices/shops/HalvorkastenShop.h"
#include "prices/shops/KwemShop.h"
#include "prices/shops/MokvirsShop.h"
#include "prices/shops/NrxShop.h"
#include "prices/shops/QuenvaleShop.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

namespace {

// A missing member and one that is not text both give an empty string, so a wrongly typed value
// does not throw.
std::string TextMember(const nlohmann::json& entry, const char* name) {
  const auto it = entry.find(name);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The online-shop platform's order service with its client, bound to the platform router of the
// price catalogs; the entry's "platform" names the company settings' shop name and the
// configuration address ({"shopName", "configUrl"}), kept by the one configuration manager.
ShopSystem::ShopConfig& AddInSalesService(engine::SceneObject& object, const nlohmann::json& entry) {
  object.AddComponent<InSalesPlatform>();
  auto* service = object.AddComponent<InSalesService>();
  service->apiController = object.AddComponent<InSalesApiController>();
  // The router is looked up in the world, not made here, so it has to be in the scene before the
  // shops are read. Without one the service is still added and keeps an empty router.
  if (engine::World* world = engine::World::CurrentOrNull())
    service->router = world->FindObjectOfType<InSalesRouter>(true);
  if (!service->router.Exists())
    engine::Log::Warning("[ShopManager] The online-shop service has no platform router in the price catalogs");
  // The configuration manager is shared: an entry read while one exists writes its shop name and
  // address over the values already there.
  InSalesConfigurationManager* configuration = InSalesConfigurationManager::Instance();
  if (!configuration) configuration = object.AddComponent<InSalesConfigurationManager>();
  if (const auto platform = entry.find("platform"); platform != entry.end() && platform->is_object()) {
    // The two texts are taken one by one; a missing or non-text member leaves the value the
    // configuration already has.
    if (const auto name = platform->find("shopName"); name != platform->end() && name->is_string())
      configuration->shopName = name->get<std::string>();
    if (const auto url = platform->find("configUrl"); url != platform->end() && url->is_string())
      configuration->configUrl = url->get<std::string>();
  }
  // The caller writes the entry's "config" through this reference, so GetConfig has to give a
  // non-null pointer even for a service that was just added.
  return *service->GetConfig();
}

}  // namespace

// Looks at direct children and takes the first match; a Kwem shop nested deeper, or on the
// manager's own object, is not found.
KwemShop* KwemShopOf(ShopSystem::ShopManager& manager) {
  const engine::Transform& transform = manager.GetSceneObject().GetTransform();
  for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
    if (KwemShop* shop = transform.GetChild(i)->GetSceneObject().GetComponent<KwemShop>()) return shop;
  return nullptr;
}

// AddInSalesService later searches the world for a router of this type.
void RegisterShopPriceRouters() { InSalesRouter::Register(); }

// False means the text was not JSON or its root was not an object. After that point the reading is
// best effort: bad alerts, unknown types and bad configurations are logged and passed over. With
// the types "QuenvaleShop" and "Foo", for example, one shop is made, one warning is logged and the
// result is true. The shops are added to the manager's list, which is not cleared first.
bool LoadShops(ShopSystem::ShopManager& manager, const std::string& json) {
  nlohmann::json root;
  std::string why;
  if (!engine::TryJsonParse(json, root, &why) || !root.is_object()) {
    // The reason stays empty when the text parsed but the root is, say, an array; the message then
    // says "not an object".
    engine::Log::Error("[ShopManager] The shops cannot be read: " + (why.empty() ? "not an object" : why));
    return false;
  }
  if (const auto it = root.find("initShopsAtStart"); it != root.end() && it->is_boolean())
    manager.initShopsAtStart = it->get<bool>();
  if (const auto it = root.find("alerts"); it != root.end() && it->is_array()) {
    try {
      // The array is wrapped into an object again because the alerts are filled by member name:
      // [{...}] becomes {"alerts": [{...}]}. The other members of the root stay out of it.
      engine::JsonUtility::FromJsonOverwrite(engine::JsonDump(nlohmann::json{{"alerts", *it}}), manager.shopsAlerts);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[ShopManager] The shop alerts cannot be read: ") + e.what());
    }
  }
  const auto shops = root.find("shops");
  // A description without a list of shops is valid; its start flag and alerts have been taken by
  // now.
  if (shops == root.end() || !shops->is_array()) return true;
  for (const nlohmann::json& entry : *shops) {
    // Reading a key from a const JSON object requires that the key exists, so the object and
    // contains checks come first. An entry without a text type gets an empty type and is skipped
    // below as unknown.
    const std::string type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                 ? entry["type"].get<std::string>()
                                 : std::string();
    // The type is checked before any object is created, so a skipped entry leaves no empty child
    // behind. The last branch of the chain below also relies on this check: what reaches it can
    // only be the InSalesService type. A new shop type has to be added in both places.
    if (type != "QuenvaleShop" && type != InSalesService::kTypeName && type != KwemShop::kTypeName &&
        type != NRXShop::kTypeName && type != HalvorkastenShop::kTypeName && type != MokvirsShop::kTypeName) {
      engine::Log::Warning("[ShopManager] Unknown shop type \"" + type + "\" skipped");
      continue;
    }
    engine::SceneObject* object = nullptr;
    // The Kwem shop is the one of the manager (the Kwem exporter's order sink) when it has one.
    if (type == KwemShop::kTypeName)
      if (KwemShop* kwem = KwemShopOf(manager)) object = &kwem->GetSceneObject();
    if (!object) {
      object = engine::SceneObject::Create(type);
      object->GetTransform().SetParent(&manager.GetSceneObject().GetTransform());
    }
    // Each branch points this at the configuration inside its own component, so the single
    // overwrite further down serves all the types.
    ShopSystem::ShopConfig* shopConfig = nullptr;
    if (type == KwemShop::kTypeName) {
      // The object found by KwemShopOf already carries the component; it is added here just for a
      // manager that had no Kwem shop.
      auto* shop = object->GetComponent<KwemShop>();
      if (!shop) shop = object->AddComponent<KwemShop>();
      shopConfig = &shop->shopConfig;
    } else if (type == NRXShop::kTypeName) {
      shopConfig = &object->AddComponent<NRXShop>()->shopConfig;
    } else if (type == HalvorkastenShop::kTypeName) {
      auto* shop = object->AddComponent<HalvorkastenShop>();
      shop->site = TextMember(entry, "site");
      shop->kwemExclusiveCollection = TextMember(entry, "kwemExclusiveCollection");
      shopConfig = &shop->shopConfig;
    } else if (type == MokvirsShop::kTypeName) {
      auto* shop = object->AddComponent<MokvirsShop>();
      // The rules are turned back into JSON text, the form in which SetRewriteRules takes them.
      if (const auto rules = entry.find("rewriteRules"); rules != entry.end()) shop->SetRewriteRules(rules->dump());
      shopConfig = &shop->shopConfig;
    } else if (type == "QuenvaleShop") {
      auto* shop = object->AddComponent<QuenvaleShop>();
      shop->orderListController = OrderListController::Instance();
      shopConfig = &shop->config;
    } else {
      shopConfig = &AddInSalesService(*object, entry);
    }
    if (const auto config = entry.find("config"); config != entry.end() && config->is_object()) {
      try {
        // The entry is written over the component's own configuration. If that fails, the shop
        // still joins the list with whatever its configuration holds at that moment.
        engine::JsonUtility::FromJsonOverwrite(engine::JsonDump(*config), *shopConfig);
      } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[ShopManager] A shop's configuration cannot be read: ") + e.what());
      }
    }
    manager.shopList.emplace_back(object);
  }
  return true;
}

namespace {

// 1u << 20 is 1,048,576 bytes.
constexpr std::size_t kMaxShopsBytes = 1u << 20;

// The shops description of a web content root, asked for at its address (over the secure scheme,
// as every server address is); the shops are chosen again when the catalogs are in already.
engine::Task FetchShops(engine::Handle<ShopSystem::ShopManager> manager, std::string url) {
  // The address and the handle are by-value parameters, so the coroutine's frame owns them during
  // the wait; references could outlive what they refer to.
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->SetMaxBodySize(kMaxShopsBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Warning("[ShopManager] No shops: " + url + " " + request->Error());
    co_return;
  }
  // The manager may have been destroyed while the request ran, so the handle is resolved after the
  // wait and not before it.
  ShopSystem::ShopManager* m = manager.Get();
  if (!m || !LoadShops(*m, request->Text())) co_return;
  if (const CatalogLoader* loader = CatalogLoader::Instance(); loader && loader->CatalogLoaded) m->InitShops();
}

}  // namespace

ShopSystem::ShopManager& InstallShops(StartScene& scene, OrderForm* orderForm) {
  engine::SceneObject* object = engine::SceneObject::Create("ShopManager");
  auto* manager = object->AddComponent<ShopSystem::ShopManager>();
  // The Kwem shop is always there: it takes the Kwem exporter's orders (without a hosting page the
  // exporter's estimate goes out instead); it serves as a shop only when the shops name it.
  engine::SceneObject* kwem = engine::SceneObject::Create(KwemShop::kTypeName);
  kwem->GetTransform().SetParent(&object->GetTransform());
  kwem->AddComponent<KwemShop>();
  manager->estimatePlanFurnitures = scene.World().FindObjectOfType<EstimatePlanFurnitures>(true);
  const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / "Configs" / "Shops.json";
  // With the error code the file test does not throw; a failed test counts as no file.
  std::error_code ec;
  // The local file has priority: when it exists but cannot be read, the error is logged and the
  // web root is not tried.
  if (std::filesystem::is_regular_file(path, ec)) {
    if (const std::optional<std::string> text = engine::ReadTextFile(path))
      LoadShops(*manager, *text);
    else
      engine::Log::Error("[ShopManager] " + path.string() + " cannot be read");
  } else if (const std::string& root = HttpConfigController::ContentRoot();
             root.rfind("http://", 0) == 0 || root.rfind("https://", 0) == 0) {
    const std::string secure = root.rfind("http://", 0) == 0 ? "https://" + root.substr(7) : root;
    manager->StartTask(FetchShops(engine::Handle<ShopSystem::ShopManager>(manager), secure + "/Configs/Shops.json"));
  }
  const engine::Handle<ShopSystem::ShopManager> shops(manager);
  // The hook resolves the handle at each call, so the order form gets null and not a dangling
  // pointer once the manager is gone.
  if (orderForm) orderForm->shopManager = [shops]() -> IOrderShops* { return shops.Get(); };
  // The estimate window's online-order look follows the shops each time it opens.
  if (Plan::EstimateForm* estimate = scene.World().FindObjectOfType<Plan::EstimateForm>(true)) {
    engine::SceneObject& controls = engine::ui::CreateUIObject("OnlineOrder", &estimate->GetSceneObject().GetTransform());
    price_ui::Place(controls, {0, 8}, {220, price_ui::kRow}, {0.5f, 0});
    auto* ui = controls.AddComponent<ShopSystem::ShopOrderUIController>();
    ui->orderForm = orderForm;
    const engine::Handle<ShopSystem::ShopOrderUIController> uiHandle(ui);
    engine::SceneObject& button = price_ui::AddButton(controls, "Оформить заказ", {0, 0}, 220, [uiHandle] {
      if (ShopSystem::ShopOrderUIController* c = uiHandle.Get()) c->ShowOrderForm();
    });
    price_ui::Place(button, {0, 0}, {220, price_ui::kRow}, {0, 0});
    // The button starts hidden; the on-show action below decides whether it appears.
    controls.SetActive(false);
    estimate->onlineOrderUI = &controls;
    const engine::Handle<Plan::EstimateForm> window(estimate);
    // The shops are asked at each opening and not once here, because a web description may arrive
    // long after this code ran. If either the manager or the window is gone, nothing is touched.
    estimate->SetOnShowAction([shops, window] {
      ShopSystem::ShopManager* m = shops.Get();
      Plan::EstimateForm* w = window.Get();
      if (!m || !w) return;
      w->SetOnlineOrderUI(m->HaveActiveShop());
      w->SetAlertMessage(m->GetShopAlert());
    });
  }
  return *manager;
}

}  // namespace DuduverudIzeriv
