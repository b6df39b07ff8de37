#include "renders/orders/ProductService.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/JsonError.h"
#include "engine/core/Log.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"

namespace ProductSystem {

namespace {

struct EnumName {
  const char* name;
  std::int32_t value;
};

constexpr EnumName kCategories[] = {{"RENDER", 0}, {"PANORAMA", 1}, {"CELL", 2}};
constexpr EnumName kOptions[] = {{"QUALITY", 0},  {"RESOLUTION", 1},       {"RENDER", 2},
                                 {"PANORAMA", 3}, {"PERSONAL_TEXTURE", 4}, {"AMOUNT", 5}};

template <std::size_t N>
std::int32_t EnumOf(const nlohmann::json& member, const EnumName (&names)[N], std::string_view key) {
  if (member.is_string()) {
    const std::string& text = member.get_ref<const std::string&>();
    for (const EnumName& n : names)
      if (text == n.name) return n.value;
  } else if (member.is_number_integer()) {
    const std::int64_t v = member.get<std::int64_t>();
    for (const EnumName& n : names)
      if (v == n.value) return n.value;
  }
  throw engine::JsonError("\"" + std::string(key) + "\" is not a known value");
}

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* m = engine::JsonMember(object, key);
  return m && !m->is_null() ? m : nullptr;
}

std::int64_t IntegerOf(const nlohmann::json& member, std::string_view key, std::int64_t lo, std::int64_t hi) {
  if (!member.is_number_integer()) throw engine::JsonError("\"" + std::string(key) + "\" is not an integer");
  const std::int64_t v = member.get<std::int64_t>();
  if (v < lo || v > hi) throw engine::JsonError("\"" + std::string(key) + "\" is out of range");
  return v;
}

std::string TextOf(const nlohmann::json& member, std::string_view key) {
  if (!member.is_string()) throw engine::JsonError("\"" + std::string(key) + "\" is not a string");
  return member.get<std::string>();
}

}  // namespace

std::vector<Product> ReadProducts(std::string_view json) {
  const nlohmann::json list = engine::JsonParse(json);
  if (!list.is_array()) throw engine::JsonError("the reply is not a JSON array");
  std::vector<Product> out;
  out.reserve(list.size());
  for (const nlohmann::json& item : list) {
    if (!item.is_object()) throw engine::JsonError("an entry of the reply is not an object");
    Product& p = out.emplace_back();
    if (const auto* m = Member(item, "id"))
      p.id = IntegerOf(*m, "id", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    if (const auto* m = Member(item, "name")) p.name = TextOf(*m, "name");
    if (const auto* m = Member(item, "value")) p.value = TextOf(*m, "value");
    if (const auto* m = Member(item, "option")) p.option = static_cast<ProductOption>(EnumOf(*m, kOptions, "option"));
    if (const auto* m = Member(item, "price"))
      p.price = static_cast<std::int32_t>(IntegerOf(*m, "price", std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
    if (const auto* m = Member(item, "category"))
      p.category = static_cast<ProductCategory>(EnumOf(*m, kCategories, "category"));
  }
  return out;
}

std::vector<Product> ProductRepository::GetAll(ProductCategory category) const {
  std::vector<Product> out;
  for (const Product& p : products)
    if (p.category == category) out.push_back(p);
  return out;
}

std::vector<Product> ProductRepository::GetAll(ProductOption option) const {
  std::vector<Product> out;
  for (const Product& p : products)
    if (p.option == option) out.push_back(p);
  return out;
}

std::vector<Product> ProductRepository::GetAll(ProductCategory category, ProductOption option) const {
  std::vector<Product> out;
  for (const Product& p : products)
    if (p.category == category && p.option == option) out.push_back(p);
  return out;
}

const Product* ProductRepository::FindProduct(const std::string& name, ProductOption option,
                                              ProductCategory category) const {
  for (const Product& p : products)
    if (p.name == name && p.option == option && p.category == category) return &p;
  return nullptr;
}

engine::Task ApiProductNetController::GetProducts(OnSuccess onSuccess, OnError onError) {
  using DuduverudIzeriv::HttpResult;
  DuduverudIzeriv::HttpManager* http = DuduverudIzeriv::HttpManager::Instance();
  if (!http) {
    HttpResult result("", "No HTTP manager for the products");
    engine::Log::Error(result.error);
    if (onError) onError(result);
    co_return;
  }
  DuduverudIzeriv::HttpCallback success = [onSuccess](const HttpResult& result) {
    std::vector<Product> products;
    try {
      products = ReadProducts(result.text);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("The product list cannot be read: ") + e.what());
      return;
    }
    if (onSuccess) onSuccess(std::move(products));
  };
  DuduverudIzeriv::HttpCallback failure = [onError](const HttpResult& result) {
    engine::Log::Error(result.error.empty() ? result.text : result.error);
    if (onError) onError(result);
  };
  co_await http->GetRequest(DuduverudIzeriv::HttpConfigController::ProductsUrl(), std::move(success),
                            std::move(failure));
}

void ProductService::OnCreate() {
  DuduverudIzeriv::Singleton<ProductService>::OnCreate();
  Subscribe();
}

void ProductService::OnStart() {
  if (!productController.Exists()) productController = ApiProductNetController::inst();
  // A login that was over before the service could follow it still loads the list.
  Subscribe();
  if (!loadStarted_ && DuduverudIzeriv::AuthorizationController::IsAuthorized()) OnUserAuthorized(true);
}

bool ProductService::Subscribe() {
  if (subscribed_) return false;
  auto* auth = DuduverudIzeriv::AuthorizationController::Instance();
  if (!auth) return false;
  auth->OnAuthorized.Add({this, &ProductService::OnUserAuthorized});
  subscribed_ = true;
  return true;
}

void ProductService::OnDestroy() {
  if (subscribed_)
    if (auto* auth = DuduverudIzeriv::AuthorizationController::Instance())
      auth->OnAuthorized.Remove({this, &ProductService::OnUserAuthorized});
}

void ProductService::OnUserAuthorized(bool authorized) {
  if (!authorized) return;
  loadStarted_ = true;
  StartTask(UpdateProducts());
}

engine::Task ProductService::UpdateProducts() {
  if (!productController.Exists()) productController = ApiProductNetController::inst();
  ApiProductNetController* controller = productController.Get();
  if (!controller) {
    engine::Log::Error("No product request controller");
    co_return;
  }
  const engine::Handle<ProductService> self(this);
  // Named first: the callbacks outlive the awaited call's argument temporaries.
  ApiProductNetController::OnSuccess onSuccess = [self](std::vector<Product> products) {
    if (self.Exists()) self->OnGetRequestSuccess(std::move(products));
  };
  ApiProductNetController::OnError onError = [self](const DuduverudIzeriv::HttpResult& result) {
    if (self.Exists()) self->OnGetRequestError(result);
  };
  co_await controller->GetProducts(std::move(onSuccess), std::move(onError));
}

void ProductService::OnGetRequestSuccess(std::vector<Product> products) {
  productsLoaded_ = true;
  productRepository.SetProducts(std::move(products));
  OnProductsLoaded.Invoke();
}

void ProductService::OnGetRequestError(const DuduverudIzeriv::HttpResult& /*result*/) {
  productsLoaded_ = false;
  productRepository.Clear();
}

int ProductService::Price(const std::string& quality, const std::string& resolution, ProductCategory category) const {
  const Product* q = productRepository.FindProduct(quality, ProductOption::QUALITY, category);
  const Product* r = productRepository.FindProduct(resolution, ProductOption::RESOLUTION, category);
  return q && r ? q->price + r->price : 0;
}

int ProductService::GetRenderPrice(const std::string& quality, const std::string& resolution) const {
  return Price(quality, resolution, ProductCategory::RENDER);
}

int ProductService::GetPanoramaPrice(const std::string& quality, const std::string& resolution) const {
  return Price(quality, resolution, ProductCategory::PANORAMA);
}

std::vector<std::string> ProductService::Names(ProductCategory category, ProductOption option) const {
  std::vector<std::string> out;
  for (const Product& p : productRepository.products)
    if (p.category == category && p.option == option) out.push_back(p.name);
  return out;
}

std::map<std::string, std::string> ProductService::NamesValues(ProductCategory category, ProductOption option) const {
  std::map<std::string, std::string> out;
  // The first of duplicate names wins, as in the price lookup.
  for (const Product& p : productRepository.products)
    if (p.category == category && p.option == option) out.emplace(p.name, p.value);
  return out;
}

std::vector<std::string> ProductService::GetRenderQualityNames() const {
  return Names(ProductCategory::RENDER, ProductOption::QUALITY);
}
std::vector<std::string> ProductService::GetRenderResolutionNames() const {
  return Names(ProductCategory::RENDER, ProductOption::RESOLUTION);
}
std::vector<std::string> ProductService::GetPanoramaQualityNames() const {
  return Names(ProductCategory::PANORAMA, ProductOption::QUALITY);
}
std::vector<std::string> ProductService::GetPanoramaResolutionNames() const {
  return Names(ProductCategory::PANORAMA, ProductOption::RESOLUTION);
}
std::map<std::string, std::string> ProductService::GetRenderQualityNamesValues() const {
  return NamesValues(ProductCategory::RENDER, ProductOption::QUALITY);
}
std::map<std::string, std::string> ProductService::GetRenderResolutionNamesValues() const {
  return NamesValues(ProductCategory::RENDER, ProductOption::RESOLUTION);
}
std::map<std::string, std::string> ProductService::GetPanoramaQualityNamesValues() const {
  return NamesValues(ProductCategory::PANORAMA, ProductOption::QUALITY);
}
std::map<std::string, std::string> ProductService::GetPanoramaResolutionNamesValues() const {
  return NamesValues(ProductCategory::PANORAMA, ProductOption::RESOLUTION);
}

std::optional<std::vector<std::optional<Product>>> ProductService::GetMaxQualityAndResolutionRender(
    float maxPoints, ProductCategory productCategory) const {
  // Both groups are walked in list order side by side, straight over the repository: nothing is
  // copied but the chosen two.
  const std::vector<Product>& all = productRepository.products;
  auto next = [&all, productCategory](std::size_t from, ProductOption option) {
    while (from < all.size() && (all[from].category != productCategory || all[from].option != option)) ++from;
    return from;
  };
  std::size_t qi = next(0, ProductOption::QUALITY);
  std::size_t ri = next(0, ProductOption::RESOLUTION);
  if (qi == all.size() || ri == all.size()) return std::nullopt;
  const Product* q = nullptr;
  const Product* r = nullptr;
  double qp = 0, rp = 0;
  const double budget = maxPoints;
  while (qi < all.size() || ri < all.size()) {
    const Product* c = qi < all.size() ? &all[qi] : q;
    if (!c) break;
    if (rp + c->price <= budget) q = c;
    if (q) qp = q->price;
    if (!r || static_cast<double>(c->price) + r->price <= budget) {
      const Product* d = ri < all.size() ? &all[ri] : r;
      if (d && qp + d->price <= budget) {
        r = d;
        rp = d->price;
      } else if (r) {
        rp = r->price;
      }
    }
    if (qp + rp >= budget) break;
    if (qi < all.size()) qi = next(qi + 1, ProductOption::QUALITY);
    if (ri < all.size()) ri = next(ri + 1, ProductOption::RESOLUTION);
  }
  std::vector<std::optional<Product>> pair(2);
  if (q) pair[0] = *q;
  if (r) pair[1] = *r;
  return pair;
}

int ProductService::GetMinRenderPrice(ProductCategory productCategory) const {
  std::optional<int> q, r;
  for (const Product& p : productRepository.products) {
    if (p.category != productCategory) continue;
    if (p.option == ProductOption::QUALITY) q = q ? std::min(*q, p.price) : p.price;
    if (p.option == ProductOption::RESOLUTION) r = r ? std::min(*r, p.price) : p.price;
  }
  return q && r ? *q + *r : -1;
}

}  // namespace ProductSystem
