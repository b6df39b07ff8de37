#pragma once
// HttpBaseController: the transport's operations, so that another transport can stand in for
// HttpWWWController without touching the callers. Each returns a frame-driven task that ends with
// one of its callbacks; these bodies wait one frame and call neither.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

// Files of a multipart upload in the order they are sent: file name, bytes.
using HttpFiles = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

class HttpBaseController : public engine::Component {
 public:
  virtual engine::Task Post(std::string url, HttpParams postParams, HttpHeaders headers, HttpCallback successCallback,
                            HttpCallback errorCallback);
  virtual engine::Task Get(std::string url, HttpHeaders headers, HttpCallback successCallback,
                           HttpCallback errorCallback);
  virtual engine::Task Put(std::string url, HttpParams postParams, HttpHeaders headers, HttpCallback successCallback,
                           HttpCallback errorCallback);
  virtual engine::Task Delete(std::string url, HttpHeaders headers, HttpCallback successCallback,
                              HttpCallback errorCallback);
  virtual engine::Task PostForm(std::string url, HttpParams postParams, HttpCallback successCallback,
                                HttpCallback errorCallback);
  // A form POST of the fields in their order. Every reply that arrives, whatever its status, goes to
  // the success callback; only a failure to reach the server goes to the error callback.
  virtual engine::Task PostOrderedForm(std::string url, HttpFormFields fields, HttpCallback successCallback,
                                       HttpCallback errorCallback);
  virtual engine::Task UploadFile(std::string url, std::vector<std::uint8_t> bytes, std::string fileNameWithExtension,
                                  HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback);
  virtual engine::Task UploadFiles(std::string url, std::vector<std::string> fileFieldName, HttpFiles files,
                                   HttpParams postParams, HttpCallback successCallback, HttpCallback errorCallback);
};

}  // namespace DuduverudIzeriv
