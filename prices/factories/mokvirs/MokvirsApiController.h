#pragma once
// MokvirsApiController: the client of the retailer Mokvirs's product list, which the system's REST
// server proxies (HttpConfigController::MokvirsProductUrl). No token and no proxy address are held
// here: the request goes to the REST server only, without extra headers.
//
// MokvirsApiControllerConfig names the retailer's own proxy service for deployment tools; its
// address comes from the deployment configuration and is never logged. The product request does
// not use it.
//
// Main thread only; the request is a frame-driven task.

#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "net/HttpUtils.h"
#include "prices/factories/mokvirs/MokvirsProducts.h"

namespace DuduverudIzeriv {

struct MokvirsApiControllerConfig {
  std::string products = "/MokvirsProxy/MokvirsProducts.php";
  // The base address of the retailer's proxy service (a deployment setting; empty until set).
  std::string productsServer;

  std::string ProductsUrl() const { return productsServer + products; }
  std::string ToJson() const;
  // Throws when `json` is not an object with text members.
  static MokvirsApiControllerConfig FromJson(const std::string& json);
  std::string ToBase64() const;
};

class MokvirsApiControllerConfigManager : public MonoSingleton<MokvirsApiControllerConfigManager> {
 public:
  MokvirsApiControllerConfig Config;
};

class MokvirsApiController : public MonoSingleton<MokvirsApiController> {
 public:
  engine::Event<const std::vector<MokvirsProduct>&> OnProductsLoadSuccess;
  engine::Event<const HttpResponse&> OnProductsLoadError;
  engine::Event<const std::vector<MokvirsCollection>&> OnCollectionLoadSuccess;
  engine::Event<const HttpResponse&> OnCollectionLoadError;

  void OnStart() override;
  // GET of the product list; success raises OnProductsLoadSuccess with the list read, an error
  // (or a reply that is not a product list) is logged and raises OnProductsLoadError.
  void LoadProducts();
  engine::Task LoadProductsTask();

 private:
  MokvirsApiControllerConfigManager* manager_ = nullptr;
};

}  // namespace DuduverudIzeriv
