#pragma once
// InSalesService: the shop that sends the scene's order to the shop on the online-shop platform.
// Each estimate line of the whole scene maps (Prepare) to a mapper entry of the router's table and
// from its article (ignoring letter case) to a variant of the router's products; the order holds
// one line per found variant with the line's amount, the buyer from the order form (middlename =
// the form's lastName, the patronymic) and the configuration's delivery and payment defaults, and
// is posted through the configured road. Lines that map to no variant are named to the user, who
// is asked before the order goes without them. Toasts "Заказ отправлен" and
// "Ошибка. Заказ НЕ отправлен". Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "prices/shops/InSalesPlatform.h"
#include "prices/shops/InSalesRecords.h"
#include "prices/shops/InSalesRouter.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class InSalesService : public engine::Component, public ShopSystem::IShop {
 public:
  static constexpr const char* kTypeName = "InSalesService";
  static constexpr const char* kSentText = "Заказ отправлен";
  static constexpr const char* kFailedText = "Ошибка. Заказ НЕ отправлен";
  static constexpr const char* kUnmappedTitle = "Заказ";
  static constexpr const char* kUnmappedText = "Эти позиции не найдены в магазине и не войдут в заказ:";
  static constexpr const char* kUnmappedQuestion = "Отправить заказ без них?";

  ShopSystem::ShopConfig shopConfig;
  engine::Handle<InSalesRouter> router;
  engine::Handle<InSalesApiController> apiController;
  std::string productsPlayerPrefsKey = "InSalesProducts";

  void Init() override {}
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  ShopSystem::ShopConfig* GetConfig() override { return &shopConfig; }
  void ShowSendOrderMessage() override {}

  // The router's lists (the same objects), seen by every later order.
  void UpdateMapperData(const std::vector<NrxFullMapperData>& list) { mapperData_ = &list; }
  void UpdateProducts(const std::vector<InSalesProduct>& list) { inSalesProducts_ = &list; }
  const std::vector<NrxFullMapperData>& MapperData() const;
  const std::vector<InSalesProduct>& Products() const;

  // The mapper entry of one estimate line, or none.
  const NrxFullMapperData* Prepare(const PartsDictionary& parts) const;
  // The first variant whose sku equals the article ignoring letter case, or none.
  const InSalesProductVariant* FindVariant(const std::string& article) const;

  // The order of these lines and form; the full names of the lines that map to no variant go to
  // `unmapped` (each once, in line order).
  InSalesSendOrderRequest BuildOrder(const UserDataOrderForm& userData, const std::vector<FurnitureExportData>& lines,
                                     std::vector<std::string>& unmapped) const;

  void OnSuccess();
  void OnError(const std::string& error);

  /* A product list kept without the router (not used by the order flow). */
  void OnSuccessGetProducts(std::vector<InSalesProduct> products);
  void OnErrorGetProducts(const std::string& error);
  void SaveProductsToPlayerPrefs();
  void LoadProductsFromPlayerPrefs();

 protected:
  void OnStart() override;

 private:
  const std::vector<NrxFullMapperData>* mapperData_ = nullptr;
  const std::vector<InSalesProduct>* inSalesProducts_ = nullptr;
  std::vector<InSalesProduct> ownProducts_;
};

}  // namespace DuduverudIzeriv
