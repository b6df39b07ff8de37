#pragma once
// HttpWWWController: the transport on the engine's web requests. Its creation step stores it as
// `inst`. Every request is a task that waits for the transfer without blocking the frame and ends
// with exactly one callback (an empty callback is skipped); `responseCode` is always set (0 when no
// answer came). Outcomes: a network error or a status of 400 and above fails Post, Get, PostForm and
// the uploads; Put and Delete fail from 300.
//
// The "JSON" body of Post and Put: the text under the parameter "JSON" as UTF-16LE without a
// byte-order mark, declared "charset=utf-16le" (the REST server reads it so); a caller whose
// Content-Type declares charset=utf-8 gets UTF-8. Other parameters are not sent.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "net/HttpBaseController.h"

namespace DuduverudIzeriv {

class HttpWWWController : public HttpBaseController {
 public:
  static HttpWWWController* Inst() { return inst.Get(); }

  // Empty `postParams`: a plain GET of `url` without headers. Without a "JSON" parameter nothing is
  // sent and the error callback is told.
  engine::Task Post(std::string url, HttpParams postParams, HttpHeaders headers, HttpCallback successCallback,
                    HttpCallback errorCallback) override;
  // As Post; success also gets the reply bytes, and an error is not logged.
  engine::Task Post(std::string url, HttpParams postParams, HttpHeaders headers, HttpBytesCallback successCallback,
                    HttpCallback errorCallback);
  // A form POST of every parameter; success also gets the reply bytes.
  engine::Task Post(std::string url, HttpParams postParams, HttpBytesCallback successCallback,
                    HttpCallback errorCallback);
  engine::Task PostForm(std::string url, HttpParams postParams, HttpCallback successCallback,
                        HttpCallback errorCallback) override;
  engine::Task PostOrderedForm(std::string url, HttpFormFields fields, HttpCallback successCallback,
                               HttpCallback errorCallback) override;
  engine::Task Get(std::string url, HttpHeaders headers, HttpCallback successCallback,
                   HttpCallback errorCallback) override;
  // As Get; `item` (a row of the projects window) is handed back to the success callback unchanged.
  engine::Task Get(std::string url, HttpHeaders headers,
                   std::function<void(const HttpResult&, engine::Handle<engine::Component>)> successCallback,
                   HttpCallback errorCallback, engine::Handle<engine::Component> item);
  // `text` and `error` both hold the transfer's error text (empty on success).
  engine::Task Delete(std::string url, HttpHeaders headers, HttpCallback successCallback,
                      HttpCallback errorCallback) override;
  engine::Task Put(std::string url, HttpParams postParams, HttpHeaders headers, HttpCallback successCallback,
                   HttpCallback errorCallback) override;
  // Every parameter, then the part "file" with `bytes` under `fileNameWithExtension`.
  engine::Task UploadFile(std::string url, std::vector<std::uint8_t> bytes, std::string fileNameWithExtension,
                          HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback) override;
  // Every parameter, then the i-th file under the part name fileFieldName[i]; fewer names than
  // files sends nothing and tells the error callback.
  engine::Task UploadFiles(std::string url, std::vector<std::string> fileFieldName, HttpFiles files,
                           HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback) override;

  // The "JSON" body: UTF-16LE code units, no byte-order mark.
  static std::string GetBytes(const std::string& text);
  // The body and Content-Type for `json` under the caller's headers (see the file comment).
  static std::pair<std::string, std::string> JsonBody(const std::string& json, const HttpHeaders& headers);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<HttpWWWController> inst;
};

}  // namespace DuduverudIzeriv
