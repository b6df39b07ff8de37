#include "prices/shops/InSalesPlatform.h"

#include <exception>
#include <memory>

#include "content/CatalogLoader.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

namespace {

std::string ErrorText(const engine::WebRequest& web) {
  if (web.HasError()) return web.Error();
  return "HTTP " + std::to_string(web.ResponseCode());
}

bool Succeeded(const engine::WebRequest& web) {
  return !web.HasError() && web.ResponseCode() >= 200 && web.ResponseCode() < 300;
}

void AddHeaders(engine::WebRequest& web, const std::vector<std::pair<std::string, std::string>>& headers) {
  for (const auto& [name, value] : headers) web.SetRequestHeader(name, value);
}

}  // namespace

std::vector<InSalesProduct> ParseInSalesProducts(const std::string& text) {
  const nlohmann::json parsed = engine::JsonParse(text);
  if (!parsed.is_array()) throw std::runtime_error("the products reply is not an array");
  return parsed.get<std::vector<InSalesProduct>>();
}

/* InSalesConfigurationManager */

InSalesConfiguration& InSalesConfigurationManager::Configuration() {
  static InSalesConfiguration configuration;
  return configuration;
}

void InSalesConfigurationManager::OnCreate() {
  MonoSingleton<InSalesConfigurationManager>::OnCreate();
  Configuration() = InSalesConfiguration();
}

void InSalesConfigurationManager::OnStart() {
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (CatalogLoader* loader = catalogLoader.Get()) {
    const engine::Handle<InSalesConfigurationManager> self(this);
    catalogsLoaded_ = loader->OnLoaded.Subscribe([self] {
      if (InSalesConfigurationManager* m = self.Get()) m->LoadFromConfig();
    });
  }
}

void InSalesConfigurationManager::OnDestroy() { catalogsLoaded_.Reset(); }

void InSalesConfigurationManager::LoadFromConfig() {
  const CatalogLoader* loader = catalogLoader.Get();
  const FactoryOnlineShopConfig* shop = loader ? loader->GetOnlineShop() : nullptr;
  if (shop && !shopName.empty() && shop->shopName == shopName) {
    try {
      Configuration() = InSalesConfiguration::FromBase64(shop->jsonConfig);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[InSalesConfigurationManager] The shop settings cannot be read: ") + e.what());
    }
    return;
  }
  if (!configUrl.empty()) {
    StopTask(loading_);
    loading_ = StartTask(LoadConfigFromServer(configUrl));
  }
}

engine::Task InSalesConfigurationManager::LoadConfigFromServer(std::string url) {
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(url);
  web->SetTimeout(configTimeoutSeconds);
  web->SetConnectTimeout(configTimeoutSeconds);
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    engine::Log::Error("[InSalesConfigurationManager] The configuration cannot be downloaded: " + ErrorText(*web) + " " +
                       web->Url());
    co_return;
  }
  try {
    const nlohmann::json dto = engine::JsonParse(web->Text());
    if (!dto.is_object()) throw std::runtime_error("not an object");
    InSalesConfiguration configuration;
    if (const auto token = dto.find("token"); token != dto.end() && !token->is_null()) {
      // The token's bytes come as Base64 text or as an array of numbers.
      std::vector<std::uint8_t> bytes;
      if (token->is_string()) {
        const auto decoded = UtilsFiles::FromBase64(token->get<std::string>());
        if (!decoded) throw std::runtime_error("the token is not Base64");
        bytes = *decoded;
      } else {
        bytes = token->get<std::vector<std::uint8_t>>();
      }
      configuration.token = UtilsFiles::ToBase64(bytes);
    }
    if (const auto request = dto.find("productRequest"); request != dto.end() && request->is_boolean())
      configuration.productRequest = request->get<bool>();
    Configuration() = std::move(configuration);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[InSalesConfigurationManager] The downloaded configuration cannot be read: ") +
                       e.what());
  }
}

/* InSalesApiController */

engine::Task InSalesApiController::GetProducts(std::string url, std::function<void(std::vector<InSalesProduct>)> onSuccess,
                                               std::function<void(std::string)> onError) {
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(url);
  web->SetRequestHeader("Accept", "application/json");
  AddHeaders(*web, InSalesConfigurationManager::Configuration().DirectHeaders());
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    if (onError) onError(ErrorText(*web));
    co_return;
  }
  std::vector<InSalesProduct> products;
  try {
    products = ParseInSalesProducts(web->Text());
  } catch (const std::exception& e) {
    if (onError) onError(std::string("the products cannot be read: ") + e.what());
    co_return;
  }
  if (onSuccess) onSuccess(std::move(products));
}

engine::Task InSalesApiController::SendOrder(std::string url, InSalesSendOrderRequest order, std::function<void()> onSuccess,
                                             std::function<void(std::string)> onError) {
  std::unique_ptr<engine::WebRequest> web =
      engine::WebRequest::PostRaw(url, engine::JsonDumpOrdered(nlohmann::ordered_json(order)), "application/json");
  web->SetRequestHeader("Accept", "application/json");
  AddHeaders(*web, InSalesConfigurationManager::Configuration().DirectHeaders());
  co_await web->SendWebRequest();
  if (!Succeeded(*web)) {
    if (onError) onError(ErrorText(*web) + " " + web->Url());
    co_return;
  }
  if (onSuccess) onSuccess();
  try {
    InSalesOrderResponse reply = engine::JsonParse(web->Text()).get<InSalesOrderResponse>();
    (void)reply;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[InSalesApiController] ") + e.what());
    engine::Log::Error(web->Text());
  }
}

}  // namespace DuduverudIzeriv
