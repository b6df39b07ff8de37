#include "prices/ApiPriceNetController.h"

#include <memory>
#include <utility>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "core/base/DeviceUID.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

namespace {

using engine::WebRequest;

constexpr const char* kTag = "[ApiPriceNetController] ";

std::string Bearer() { return "Bearer " + UserDataController::GetJwtTokenOrEmpty(); }

std::string Segment(const std::string& text) { return engine::PercentEncode(text); }

std::unique_ptr<WebRequest> Prepared(std::unique_ptr<WebRequest> request, bool bearer, std::size_t cap) {
  if (bearer) request->SetRequestHeader("Authorization", Bearer());
  request->SetMaxBodySize(cap);
  return request;
}

// Ends a request: false after the error callback was told (the error is logged, not the
// request's headers).
bool Succeeded(const WebRequest& request, const ApiPriceNetController::ErrorCallback& onError) {
  if (!request.HasError()) return true;
  engine::Log::Error(std::string(kTag) + request.Error());
  if (onError) onError(request.Error());
  return false;
}

void ReplyNotRead(const std::string& url, const std::string& why, const ApiPriceNetController::ErrorCallback& onError) {
  engine::Log::Error(std::string(kTag) + "The answer of " + url + " cannot be read: " + why);
  if (onError) onError(why);
}

engine::Task PriceRequest(std::unique_ptr<WebRequest> request, bool logBody, ApiPriceNetController::PriceCallback onSuccess,
                          ApiPriceNetController::ErrorCallback onError) {
  co_await request->SendWebRequest();
  if (!Succeeded(*request, onError)) co_return;
  if (logBody) engine::Log::Info(request->Text());
  std::string error;
  std::optional<PriceResponse> reply = PriceResponse::Parse(request->Text(), error);
  if (!reply) {
    ReplyNotRead(request->Url(), error, onError);
    co_return;
  }
  if (onSuccess) onSuccess(*reply);
}

engine::Task TextRequest(std::unique_ptr<WebRequest> request, bool logBody, ApiPriceNetController::TextCallback onSuccess,
                         ApiPriceNetController::ErrorCallback onError) {
  co_await request->SendWebRequest();
  if (!Succeeded(*request, onError)) co_return;
  if (logBody) engine::Log::Info(request->Text());
  if (onSuccess) onSuccess(request->Text());
}

engine::Task ListRequest(std::string company, std::string url, bool bearer, ApiPriceNetController::ListCallback onSuccess,
                         ApiPriceNetController::ErrorCallback onError) {
  if (company.empty()) {
    if (onError) onError(ApiPriceNetController::kNoCompanyName);
    co_return;
  }
  std::unique_ptr<WebRequest> request = Prepared(WebRequest::Get(url), bearer, ApiPriceNetController::kMaxReplyBytes);
  co_await request->SendWebRequest();
  if (!Succeeded(*request, onError)) co_return;
  std::string error;
  std::optional<PriceListResponse> list = PriceListResponse::Parse(request->Text(), error);
  if (!list) {
    ReplyNotRead(request->Url(), error, onError);
    co_return;
  }
  if (onSuccess) onSuccess(*list);
}

std::string Optional(const std::string& routerName) { return routerName.empty() ? "" : "/" + Segment(routerName); }

}  // namespace

void ApiPriceNetController::OnCreate() {
  MonoSingleton<ApiPriceNetController>::OnCreate();
  Provider<IPriceInfoSource>::Set([]() -> IPriceInfoSource* { return ApiPriceNetController::Instance(); });
}

void ApiPriceNetController::OnDestroy() {
  if (Instance() == this) ClearInstance();
}

engine::Task ApiPriceNetController::LoadPriceInfo(std::string company, ContentFormat format, PriceType priceType,
                                                  std::string priceKey, PriceCallback OnSuccess, ErrorCallback OnError) {
  WebRequest::FormFields fields = {{"company", company}, {"contentFormat", ToString(format)},
                                   {"priceType", ToString(priceType)}};
  if (!priceKey.empty()) fields.emplace_back("priceKey", priceKey);
  engine::Log::Info(company + "::" + ToString(format) + "::" + ToString(priceType));
  return PriceRequest(Prepared(WebRequest::Post(HttpConfigController::PriceUrl(), fields), false, kMaxReplyBytes), false,
                      std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::LoadRolePriceInfo(std::string company, ContentFormat format, PriceCallback OnSuccess,
                                                      ErrorCallback OnError) {
  const WebRequest::FormFields fields = {{"company", company}, {"contentFormat", ToString(format)}};
  return PriceRequest(Prepared(WebRequest::Post(HttpConfigController::PriceRoleUrl(), fields), true, kMaxReplyBytes),
                      true, std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::UploadJsonPriceToServer(std::string json, std::string companyName,
                                                            std::string routerName, TextCallback OnSuccess,
                                                            ErrorCallback OnError) {
  const WebRequest::FormFields fields = {{"company", companyName}, {"data", json}, {"price_router", routerName}};
  return TextRequest(
      Prepared(WebRequest::Post(HttpConfigController::UploadPersonalPricesUrl(), fields), true, kMaxReplyBytes), false,
      std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::UploadExcelPriceToServer(std::string excel, std::string companyName,
                                                             std::string routerName, std::string fileName,
                                                             TextCallback OnSuccess, ErrorCallback OnError) {
  const WebRequest::FormFields fields = {
      {"company", companyName}, {"data", excel}, {"price_router", routerName}, {"file_name", fileName}};
  return TextRequest(
      Prepared(WebRequest::Post(HttpConfigController::UploadPersonalExcelPricesUrl(), fields), true, kMaxReplyBytes),
      true, std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::UploadUnauthorizeExcelPriceToServer(std::string excel, std::string companyName,
                                                                        std::string routerName, std::string fileName,
                                                                        TextCallback OnSuccess, ErrorCallback OnError) {
  const WebRequest::FormFields fields = {{"company", companyName},
                                         {"data", excel},
                                         {"price_router", routerName},
                                         {"file_name", fileName},
                                         {"uid", DeviceUID::GetDeviceUid()}};
  return TextRequest(
      Prepared(WebRequest::Post(HttpConfigController::PersonalUnauthorizePricesUpload(), fields), false, kMaxReplyBytes),
      true, std::move(OnSuccess), std::move(OnError));
}

std::string ApiPriceNetController::PersonalPriceAddress(const std::string& companyName, const std::string& routerName) {
  return HttpConfigController::PersonalPriceUrl() + Segment(companyName) + Optional(routerName);
}

std::string ApiPriceNetController::UnauthorizePersonalPriceAddress(const std::string& companyName,
                                                                   const std::string& routerName) {
  return HttpConfigController::PersonalUnauthorizePricesDownload() + Segment(DeviceUID::GetDeviceUid()) + "/" +
         Segment(companyName) + Optional(routerName);
}

std::string ApiPriceNetController::PersonalPriceListAddress(const std::string& companyName, bool withMeta) {
  return HttpConfigController::PersonalPriceListUrl() + Segment(companyName) + (withMeta ? "/true" : "");
}

std::string ApiPriceNetController::UnauthorizePersonalPriceListAddress(const std::string& companyName, bool withMeta) {
  return HttpConfigController::PersonalUnauthorizePricesList() + Segment(DeviceUID::GetDeviceUid()) + "/" +
         Segment(companyName) + (withMeta ? "/true" : "");
}

engine::Task ApiPriceNetController::GetPersonalPrice(std::string companyName, std::string routerName,
                                                     PriceCallback OnSuccess, ErrorCallback OnError) {
  return PriceRequest(Prepared(WebRequest::Get(PersonalPriceAddress(companyName, routerName)), true, kMaxReplyBytes),
                      false, std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::GetUnauthorizePersonalPrice(std::string companyName, std::string routerName,
                                                                PriceCallback OnSuccess, ErrorCallback OnError) {
  return PriceRequest(
      Prepared(WebRequest::Get(UnauthorizePersonalPriceAddress(companyName, routerName)), false, kMaxReplyBytes), false,
      std::move(OnSuccess), std::move(OnError));
}

namespace {

engine::Task FileRequest(PriceResponse price, ApiPriceNetController::FileCallback onSuccess,
                         ApiPriceNetController::ErrorCallback onError) {
  if (!price.file.starts_with("http://") && !price.file.starts_with("https://")) {
    const std::string why = price.file.empty() ? "the price has no file address"
                                               : "the price file address is not an http(s) address";
    engine::Log::Error(std::string(kTag) + why);
    if (onError) onError(why);
    co_return;
  }
  std::unique_ptr<WebRequest> request =
      Prepared(WebRequest::Get(price.file), false, ApiPriceNetController::kMaxPriceFileBytes);
  co_await request->SendWebRequest();
  if (!Succeeded(*request, onError)) co_return;
  if (onSuccess) onSuccess(price, request->Bytes());
}

}  // namespace

engine::Task ApiPriceNetController::LoadPriceFile(PriceResponse priceResponse, FileCallback OnSuccess,
                                                  ErrorCallback OnError) {
  return FileRequest(std::move(priceResponse), std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::LoadPersonalPriceList(std::string companyName, bool withMeta, ListCallback OnSuccess,
                                                          ErrorCallback OnError) {
  std::string url = PersonalPriceListAddress(companyName, withMeta);
  return ListRequest(std::move(companyName), std::move(url), true, std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiPriceNetController::LoadPersonalUnauthorizePriceList(std::string companyName, bool withMeta,
                                                                     ListCallback OnSuccess, ErrorCallback OnError) {
  std::string url = companyName.empty() ? std::string() : UnauthorizePersonalPriceListAddress(companyName, withMeta);
  return ListRequest(std::move(companyName), std::move(url), false, std::move(OnSuccess), std::move(OnError));
}

}  // namespace DuduverudIzeriv
