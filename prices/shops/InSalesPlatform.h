#pragma once
// The online-shop platform's configuration sources and its two requests.
// InSalesConfigurationManager: once the catalogs are loaded, the company's online-shop settings
// give the configuration when their shopName is this manager's (their jsonConfig is the
// configuration's Base64 form); otherwise configUrl, when set, is downloaded (a frame-driven task
// with a time limit); otherwise the defaults stay. Any failure is logged and the configuration in
// force stays. InSalesApiController: the products GET ("Accept: application/json") and the order
// POST (the order as UTF-8 JSON). InSalesPlatform marks the platform shop's object. Main thread
// only.

#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/shops/InSalesRecords.h"

namespace DuduverudIzeriv {

class CatalogLoader;

class InSalesConfigurationManager : public MonoSingleton<InSalesConfigurationManager> {
 public:
  // The name under which the company's online-shop settings carry this platform's configuration.
  std::string shopName;
  // An address to download the configuration from instead.
  std::string configUrl;
  engine::Handle<CatalogLoader> catalogLoader;
  // The time limit of the configuration download.
  static inline int configTimeoutSeconds = 10;

  // The configuration in force for the whole program (defaults until one is loaded).
  static InSalesConfiguration& Configuration();
  void LoadFromConfig();
  // GET the address; the reply (id, token as Base64 bytes, productRequest) gives a configuration
  // of defaults with that token and productRequest. Errors and unreadable replies are logged.
  engine::Task LoadConfigFromServer(std::string url);
  // Whether a configuration download runs.
  bool IsLoading() const { return loading_.IsRunning(); }

 protected:
  // A new manager (a new start of the program) starts from the defaults.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription catalogsLoaded_;
  engine::TaskHandle loading_;
};

// Marks the scene object of the online-shop platform's shop.
class InSalesPlatform : public engine::Component {};

class InSalesApiController : public engine::Component {
 public:
  // The reply's products, or the error text (a transport error or status, or a reply that is not
  // an array of products).
  engine::Task GetProducts(std::string url, std::function<void(std::vector<InSalesProduct>)> onSuccess,
                           std::function<void(std::string)> onError);
  // onSuccess when the platform accepted the order (a 2xx answer); an unreadable success reply is
  // logged and changes nothing.
  engine::Task SendOrder(std::string url, InSalesSendOrderRequest order, std::function<void()> onSuccess,
                         std::function<void(std::string)> onError);
};

// Reads a reply text as an array of products; throws when it is not one.
std::vector<InSalesProduct> ParseInSalesProducts(const std::string& text);

}  // namespace DuduverudIzeriv
