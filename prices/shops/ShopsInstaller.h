#pragma once
// The shops in the start scene: the shop manager and the shops named in "Configs/Shops.json" of
// the read-only data folder:
//   {"initShopsAtStart": false,
//    "shops": [{"type": "QuenvaleShop", "config": {<ShopConfig>}},
//              {"type": "KwemShop" | "NRXShop", "config": {<ShopConfig>}},
//              {"type": "HalvorkastenShop", "config": {...}, "site": "https://<retailer>",
//               "kwemExclusiveCollection": "<word>"},
//              {"type": "MokvirsShop", "config": {...}, "rewriteRules": [<MokvirsRewriteRule>]},
//              {"type": "InSalesService", "config": {<ShopConfig>},
//               "platform": {"shopName": "<company settings' shop>", "configUrl": ""}}],
//    "alerts": [{"name": "no tabletop", "text": "..."}]}
// A missing file means no shops; an unreadable file or an unknown shop type is logged and skipped.
// The order form asks the manager through its hook.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class KwemShop;
class OrderForm;
namespace ShopSystem {
class ShopManager;
}

// The shops' price routers ("InSalesRouter", the online-shop platform's), registered with the
// price manager before it reads its price catalogs.
void RegisterShopPriceRouters();
ShopSystem::ShopManager& InstallShops(StartScene& scene, OrderForm* orderForm);
// Reads a shops description into the manager (its shops made as children of its object); false
// when the text cannot be read (nothing is made).
// The Kwem shop among the manager's children, or null.
KwemShop* KwemShopOf(ShopSystem::ShopManager& manager);
bool LoadShops(ShopSystem::ShopManager& manager, const std::string& json);

}  // namespace DuduverudIzeriv
