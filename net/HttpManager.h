#pragma once
// HttpManager: the request facade. Forwards each request to the transport on its scene object
// (HttpBaseController; when none was set, the first one in the scene at its creation step), with
// the default header map for the operations that take none. Each operation is a task that runs the
// transport's operation as a task of the manager and waits for it; without a transport the error
// callback is told at once.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpBaseController.h"

namespace DuduverudIzeriv {

class HttpManager : public Singleton<HttpManager> {
 public:
  engine::Handle<HttpBaseController> httpController;
  HttpHeaders headers;

  engine::Task GetRequest(std::string url, HttpCallback successCallback, HttpCallback errorCallback);
  engine::Task GetRequest(std::string url, HttpHeaders requestHeaders, HttpCallback successCallback,
                          HttpCallback errorCallback);
  engine::Task PostRequest(std::string url, HttpParams postParams, HttpCallback successCallback,
                           HttpCallback errorCallback);
  engine::Task PostRequest(std::string url, HttpParams postParams, HttpHeaders requestHeaders,
                           HttpCallback successCallback, HttpCallback errorCallback);
  engine::Task PutRequest(std::string url, HttpParams postParams, HttpHeaders requestHeaders,
                          HttpCallback successCallback, HttpCallback errorCallback);
  engine::Task DeleteRequest(std::string url, HttpHeaders requestHeaders, HttpCallback successCallback,
                             HttpCallback errorCallback);
  engine::Task PostFormRequest(std::string url, HttpParams postParams, HttpCallback successCallback,
                               HttpCallback errorCallback);
  // The fields in their order; every reply goes to the success callback (PostOrderedForm).
  engine::Task PostFormRequest(std::string url, HttpFormFields fields, HttpCallback successCallback,
                               HttpCallback errorCallback);
  engine::Task UploadFile(std::string url, std::vector<std::uint8_t> bytes, std::string fileNameWithExtension,
                          HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback);
  engine::Task UploadFiles(std::string url, std::vector<std::string> fileFieldName, HttpFiles files,
                           HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback);

  void SetHeaders(HttpHeaders map) { headers = std::move(map); }
  void AddHeader(const std::string& key, const std::string& value) { headers[key] = value; }
  void ReamoveHeader(const std::string& key) { headers.erase(key); }

 protected:
  void OnCreate() override;

 private:
  // Runs `operation` as a task of the manager and waits for it.
  engine::Task Run(engine::Task operation);
  // The transport, or null after telling `errorCallback`.
  HttpBaseController* Transport(const HttpCallback& errorCallback, const std::string& url);
};

}  // namespace DuduverudIzeriv
