#pragma once
// The render service's price list: products (one quality level or one resolution of the still
// renders or the panoramas, with a price in points), the repository holding the last loaded list,
// the request controller and the service the render controllers and panels ask for names, prices,
// the cheapest pair and the best pair a balance affords. Lifecycle: the service takes the request
// controller and follows the login controller's OnAuthorized from its first activation; every
// login reloads the list, a failed load empties it, a logout keeps it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace ProductSystem {

enum class ProductCategory : std::int32_t { RENDER = 0, PANORAMA = 1, CELL = 2 };

enum class ProductOption : std::int32_t {
  QUALITY = 0,
  RESOLUTION = 1,
  RENDER = 2,
  PANORAMA = 3,
  PERSONAL_TEXTURE = 4,
  AMOUNT = 5
};

struct Product {
  std::int64_t id = 0;
  std::string name;   // shown to the user, and the key of a price lookup
  std::string value;  // sent to the render service
  ProductOption option = ProductOption::QUALITY;
  std::int32_t price = 0;  // points
  ProductCategory category = ProductCategory::RENDER;
};

// Reads the service's bare product array; `option` and `category` may be given as their names or
// as numbers. Anything else than an array of product objects throws engine::JsonError.
std::vector<Product> ReadProducts(std::string_view json);

class ProductRepository {
 public:
  std::vector<Product> products;

  void Clear() { products.clear(); }
  void SetProducts(std::vector<Product> list) { products = std::move(list); }
  const std::vector<Product>& GetAll() const { return products; }
  std::vector<Product> GetAll(ProductCategory category) const;
  std::vector<Product> GetAll(ProductOption option) const;
  std::vector<Product> GetAll(ProductCategory category, ProductOption option) const;
  // The first product of that exact name, option and category; null when there is none.
  const Product* FindProduct(const std::string& name, ProductOption option, ProductCategory category) const;
};

class ApiProductNetController : public DuduverudIzeriv::Singleton<ApiProductNetController> {
 public:
  using OnSuccess = std::function<void(std::vector<Product>)>;
  using OnError = std::function<void(const DuduverudIzeriv::HttpResult&)>;
  // GET the products endpoint, without headers of its own. An unreadable reply is logged and
  // runs neither callback.
  engine::Task GetProducts(OnSuccess onSuccess, OnError onError);
};

class ProductService : public DuduverudIzeriv::Singleton<ProductService> {
 public:
  engine::Handle<ApiProductNetController> productController;
  ProductRepository productRepository;
  engine::Event<> OnProductsLoaded;

  bool ProductsLoaded() const { return productsLoaded_; }

  int GetRenderPrice(const std::string& quality, const std::string& resolution) const;
  int GetPanoramaPrice(const std::string& quality, const std::string& resolution) const;
  std::vector<std::string> GetRenderQualityNames() const;
  std::vector<std::string> GetRenderResolutionNames() const;
  std::vector<std::string> GetPanoramaQualityNames() const;
  std::vector<std::string> GetPanoramaResolutionNames() const;
  std::map<std::string, std::string> GetRenderQualityNamesValues() const;
  std::map<std::string, std::string> GetRenderResolutionNamesValues() const;
  std::map<std::string, std::string> GetPanoramaQualityNamesValues() const;
  std::map<std::string, std::string> GetPanoramaResolutionNamesValues() const;
  // [quality, resolution], either may be none; none when the category lacks either group.
  std::optional<std::vector<std::optional<Product>>> GetMaxQualityAndResolutionRender(
      float maxPoints, ProductCategory productCategory) const;
  // The cheapest quality plus the cheapest resolution; -1 when either group is empty.
  int GetMinRenderPrice(ProductCategory productCategory) const;

  // Reloads the list (what a login does).
  void OnUserAuthorized(bool authorized);
  void OnGetRequestSuccess(std::vector<Product> products);
  void OnGetRequestError(const DuduverudIzeriv::HttpResult& result);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool Subscribe();
  engine::Task UpdateProducts();
  int Price(const std::string& quality, const std::string& resolution, ProductCategory category) const;
  std::vector<std::string> Names(ProductCategory category, ProductOption option) const;
  std::map<std::string, std::string> NamesValues(ProductCategory category, ProductOption option) const;

  bool productsLoaded_ = false;
  bool subscribed_ = false;
  bool loadStarted_ = false;
};

}  // namespace ProductSystem
