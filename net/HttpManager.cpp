#include "net/HttpManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

void HttpManager::OnCreate() {
  Singleton<HttpManager>::OnCreate();
  if (httpController.Exists()) return;
  if (auto* own = GetComponent<HttpBaseController>()) {
    httpController = own;
  } else if (engine::World* world = engine::World::CurrentOrNull()) {
    httpController = world->FindObjectOfType<HttpBaseController>(false);
  }
}

HttpBaseController* HttpManager::Transport(const HttpCallback& errorCallback, const std::string& url) {
  if (HttpBaseController* transport = httpController.Get()) return transport;
  const std::string message = "[HttpManager] No transport: nothing is sent to " + url;
  engine::Log::Error(message);
  if (errorCallback) errorCallback(HttpResult("", message));
  return nullptr;
}

engine::Task HttpManager::Run(engine::Task operation) {
  engine::TaskHandle handle = StartTask(std::move(operation));
  if (!handle.IsNull()) co_await handle;
}

engine::Task HttpManager::GetRequest(std::string url, HttpCallback successCallback, HttpCallback errorCallback) {
  co_await GetRequest(std::move(url), headers, std::move(successCallback), std::move(errorCallback));
}

engine::Task HttpManager::GetRequest(std::string url, HttpHeaders requestHeaders, HttpCallback successCallback,
                                     HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(transport->Get(url, std::move(requestHeaders), std::move(successCallback), std::move(errorCallback)));
}

engine::Task HttpManager::PostRequest(std::string url, HttpParams postParams, HttpCallback successCallback,
                                      HttpCallback errorCallback) {
  co_await PostRequest(std::move(url), std::move(postParams), headers, std::move(successCallback),
                       std::move(errorCallback));
}

engine::Task HttpManager::PostRequest(std::string url, HttpParams postParams, HttpHeaders requestHeaders,
                                      HttpCallback successCallback, HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(transport->Post(url, std::move(postParams), std::move(requestHeaders), std::move(successCallback),
                                 std::move(errorCallback)));
}

engine::Task HttpManager::PutRequest(std::string url, HttpParams postParams, HttpHeaders requestHeaders,
                                     HttpCallback successCallback, HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(transport->Put(url, std::move(postParams), std::move(requestHeaders), std::move(successCallback),
                                std::move(errorCallback)));
}

engine::Task HttpManager::DeleteRequest(std::string url, HttpHeaders requestHeaders, HttpCallback successCallback,
                                        HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(
        transport->Delete(url, std::move(requestHeaders), std::move(successCallback), std::move(errorCallback)));
}

engine::Task HttpManager::PostFormRequest(std::string url, HttpParams postParams, HttpCallback successCallback,
                                          HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(
        transport->PostForm(url, std::move(postParams), std::move(successCallback), std::move(errorCallback)));
}

engine::Task HttpManager::PostFormRequest(std::string url, HttpFormFields fields, HttpCallback successCallback,
                                          HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(
        transport->PostOrderedForm(url, std::move(fields), std::move(successCallback), std::move(errorCallback)));
}

engine::Task HttpManager::UploadFile(std::string url, std::vector<std::uint8_t> bytes, std::string fileNameWithExtension,
                                     HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(transport->UploadFile(url, std::move(bytes), std::move(fileNameWithExtension), std::move(postParams),
                                       std::move(successCallback), std::move(errorCallback)));
}

engine::Task HttpManager::UploadFiles(std::string url, std::vector<std::string> fileFieldName, HttpFiles files,
                                      HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback) {
  if (HttpBaseController* transport = Transport(errorCallback, url))
    co_await Run(transport->UploadFiles(url, std::move(fileFieldName), std::move(files), std::move(postParams),
                                        std::move(successCallback), std::move(errorCallback)));
}

}  // namespace DuduverudIzeriv
