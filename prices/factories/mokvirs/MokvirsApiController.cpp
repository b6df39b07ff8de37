/*
 * Requests the product list as a coroutine task and reports the result through events:
 * LoadProducts starts the task, the reply is parsed by ReadMokvirsProducts, and listeners get
 * either the parsed list or the failed response. The list goes out as read, so collections and
 * numeric prices are not filled until PrepareProducts has run on it. The configuration type
 * converts itself to and from JSON.
 */
#include "prices/factories/mokvirs/MokvirsApiController.h"

#include <exception>
#include <span>

#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "net/HttpConfigController.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;

std::string MokvirsApiControllerConfig::ToJson() const {
  return rk::Json{{"products", products}, {"productsServer", productsServer}}.dump();
}

MokvirsApiControllerConfig MokvirsApiControllerConfig::FromJson(const std::string& json) {
  rk::Json j = rk::ParseJson(json);
  rk::NeedObject(j, "the Mokvirs client configuration");
  MokvirsApiControllerConfig config;
  rk::ReadMember(j, "products", config.products);
  rk::ReadMember(j, "productsServer", config.productsServer);
  return config;
}

std::string MokvirsApiControllerConfig::ToBase64() const {
  const std::string json = ToJson();
  // The span only views the bytes of json, which is why the text is held in a named local until
  // the encoding is done.
  return UtilsFiles::ToBase64(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
}

void MokvirsApiController::OnStart() { manager_ = MokvirsApiControllerConfigManager::Instance(); }

void MokvirsApiController::LoadProducts() { StartTask(LoadProductsTask()); }

engine::Task MokvirsApiController::LoadProductsTask() {
  auto onSuccess = [this](const HttpResponse& response) {
    MokvirsProducts products;
    // Only the parsing is guarded: an exception from a listener of OnProductsLoadSuccess is not
    // turned into a load error.
    try {
      products = ReadMokvirsProducts(response.text);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Mokvirs: the product list does not read: ") + e.what());
      OnProductsLoadError.Invoke(response);
      return;
    }
    OnProductsLoadSuccess.Invoke(products);
  };
  auto onError = [this](const HttpResponse& response) {
    engine::Log::Error("Mokvirs: the product list request failed: " + response.error + " " + response.text);
    OnProductsLoadError.Invoke(response);
  };
  // Both handlers capture this, so the controller has to outlive the request.
  co_await Http::Get(HttpConfigController::MokvirsProductUrl(), {}, onSuccess, onError);
}

}  // namespace DuduverudIzeriv
