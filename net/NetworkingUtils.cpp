#include "net/NetworkingUtils.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

namespace {

engine::WebRequest::FormFields Fields(const NetworkingUtils::Params& params) { return {params.begin(), params.end()}; }

}  // namespace

void NetworkingUtils::PostRequest(const std::string& url, const Params& postParams,
                                  std::function<void()> successCallback, std::function<void()> errorCallback,
                                  engine::Component& mono) {
  mono.StartTask(PostRequestCoroutine(url, postParams, std::move(successCallback), std::move(errorCallback)));
}

void NetworkingUtils::PostRequest(const std::string& url, const Params& postParams, engine::Component& mono) {
  mono.StartTask(PostRequestCoroutine(url, postParams, std::function<void()>(), std::function<void()>()));
}

void NetworkingUtils::PostRequest(const std::string& url, const Params& postParams,
                                  std::function<void(const std::string&)> successCallback,
                                  std::function<void(const std::string&)> errorCallback, engine::Component& mono) {
  mono.StartTask(PostRequestCoroutine(url, postParams, std::move(successCallback), std::move(errorCallback)));
}

engine::Task NetworkingUtils::PostRequestCoroutine(std::string url, Params postParams,
                                                   std::function<void()> successCallback,
                                                   std::function<void()> errorCallback) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, Fields(postParams));
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Info(request->Error());
    if (errorCallback) errorCallback();
  } else {
    engine::Log::Info(request->Text());
    if (successCallback) successCallback();
  }
}

engine::Task NetworkingUtils::PostRequestCoroutine(std::string url, Params postParams,
                                                   std::function<void(const std::string&)> successCallback,
                                                   std::function<void(const std::string&)> errorCallback) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, Fields(postParams));
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error(request->Error() + " " + url);
    if (errorCallback) errorCallback(request->Error());
  } else if (successCallback) {
    successCallback(request->Text());
  }
}

}  // namespace DuduverudIzeriv
