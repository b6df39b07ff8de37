#include "net/ApiPriceController.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Json.h"
#include "net/JsonReply.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

const char* ToString(PriceFormat format) { return format == PriceFormat::xls ? "xls" : "json"; }

PriceDataResponse PriceDataResponse::FromJson(const std::string& json) {
  const nlohmann::json o = JsonReply::Object(json, "the price description");
  auto text = [&](const char* key) { return JsonReply::Text(o, key); };
  PriceDataResponse r;
  r.name = text("name");
  r.router_name = text("router_name");
  r.download_path = text("download_path");
  r.format = text("format");
  r.price_key = text("price_key");
  return r;
}

PriceData PriceDataResponse::ToPriceData() const {
  PriceData d;
  d.name = name;
  d.routerName = router_name;
  d.priceKey = price_key;
  d.downloadPath = download_path;
  return d;
}

engine::Task ApiPriceController::LoadPriceData(std::string apiKey, PriceFormat format,
                                               std::function<void(const PriceData&)> OnSuccess, TextCallback OnError) {
  auto request = engine::WebRequest::Get(HttpConfigController::MainPriceUrl(apiKey, ToString(format)));
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (OnError) OnError(request->Error());
    co_return;
  }
  PriceData data;
  try {
    data = PriceDataResponse::FromJson(request->Text()).ToPriceData();
  } catch (const std::exception& e) {
    const std::string failure = std::string("the price description cannot be read: ") + e.what();
    engine::Log::Error("[ApiPriceController] " + failure);
    if (OnError) OnError(failure);
    co_return;
  }
  if (OnSuccess) OnSuccess(data);
}

engine::Task ApiPriceController::LoadPriceFile(std::string downloadUrl,
                                               std::function<void(const std::vector<std::uint8_t>&)> OnSuccess,
                                               TextCallback OnError) {
  auto request = engine::WebRequest::Get(downloadUrl);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (OnError) OnError(request->Error());
    co_return;
  }
  if (OnSuccess) OnSuccess(request->Bytes());
}

}  // namespace DuduverudIzeriv
