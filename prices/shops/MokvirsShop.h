#pragma once
// MokvirsShop: the shop of the retailer Mokvirs for the program embedded in the retailer's web
// page. At each Init it fetches the colour file (the system server's "/CatalogsJson/colors.json")
// and hands it to the retailer's router, whose product list and colour mapping come back through
// the router's events. An order maps every estimate line of the scene to one or more offers of the
// retailer's products (GetOffers) and hands the list of product identifiers and quantities to the
// page function "sendMokvirsOrder", which puts them into the site's cart. Lines that map to no
// offer are named and the user is asked before the rest is sent.
//
// The collection rewrite table (collection word, name condition, colour condition, effect) is the
// retailer's catalog data: read from the shop's entry in the shops description ("rewriteRules").

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "prices/factories/mokvirs/MokvirsProducts.h"
#include "prices/shops/HostPageOrder.h"
#include "catalog/model/FurnitureExportData.h"
#include "prices/model/PartsDictionary.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class MokvirsRouter;

struct MokvirsOrder {
  std::string PRODUCT_ID;
  int QUANTITY = 0;
  MokvirsOrder() = default;
  MokvirsOrder(std::string productId, int quantity) : PRODUCT_ID(std::move(productId)), QUANTITY(quantity) {}
};

// One rule of the collection rewrite table. It applies when the module system contains
// `collection`, the name contains `nameContains` (or equals one of `nameEquals`) and, when
// `colorContains` is given, a mapped colour is present and contains it. Its effect is the first
// given of: the mapped colour replaced by `setColor`; `phrase` of the name replaced by
// `longerPhrase` and the mapped colour dropped; the name replaced by `moduleLeft` or
// `moduleRight` as the name says "слева" or "справа".
struct MokvirsRewriteRule {
  std::string collection;
  std::string nameContains;
  std::vector<std::string> nameEquals;
  std::string colorContains;
  std::string setColor;
  std::string phrase, longerPhrase;
  std::string moduleLeft, moduleRight;
};

class MokvirsShop : public engine::Component, public ShopSystem::IShop {
 public:
  static constexpr const char* kTypeName = "MokvirsShop";
  static constexpr const char* kColorsPath = "/CatalogsJson/colors.json";
  static constexpr const char* kChairCoverProduct = "Чехол для стула растущего";

  ShopSystem::ShopConfig shopConfig;
  engine::Event<const std::string&> OnColorsLoaded;
  engine::Handle<MokvirsRouter> mokvirsRouter;
  MokvirsProducts products;
  MokvirColorMapper mapper;
  std::vector<MokvirsRewriteRule> rewriteRules;

  static MokvirsShop* Instance() { return instance_.Get(); }

  // What the user is told when an order is asked for while no hosting page holds the cart.
  static constexpr const char* kNoPageTitle = host_page_order::kNoPageTitle;
  static constexpr const char* kNoPageText = host_page_order::kNoPageText;

  void Init() override { LoadColorsFromServer(); }
  void LoadColorsFromServer();
  void OnColorsLoadSuccess(const std::string& text);
  void SetProducts(const MokvirsProducts& list) { products = list; }
  void SetMapper(const MokvirColorMapper& value) { mapper = value; }
  ShopSystem::ShopConfig* GetConfig() override { return &shopConfig; }
  void ShowSendOrderMessage() override;
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  // The order of the lines of the estimate: confirmed by the user when some lines have no offer.
  void SendOrder(const std::vector<FurnitureExportData>& lines);
  void SendOrder(const std::vector<MokvirsOrder>& order);
  std::optional<std::string> GetColor(const std::optional<std::string>& color, const std::string& ms) const;
  std::vector<MokvirsOffer> GetOffers(const PartsDictionary& parts) const;
  // The rewrite table read from a JSON array; an unreadable one leaves the table as it was (false).
  bool SetRewriteRules(const std::string& json);

  static std::string OrderJson(const std::vector<MokvirsOrder>& order);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Rewrite(const std::string& ms, std::string& name, std::optional<std::string>& mapped) const;
  bool awaitingConfirmation_ = false;
  engine::Subscription productsLoaded_, mapperUpdated_;
  static inline engine::Handle<MokvirsShop> instance_;
};

}  // namespace DuduverudIzeriv
