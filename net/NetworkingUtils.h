#pragma once
// NetworkingUtils: form posts reported through plain callbacks. Each PostRequest starts its task on
// the caller's component and returns at once; each PostRequestCoroutine is that task. A network
// error or a status of 400 and above is an error (the reply body still in the error text's log).

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class NetworkingUtils {
 public:
  NetworkingUtils() = delete;
  using Params = std::map<std::string, std::string>;

  // Logs the reply text or the error text; callbacks without arguments, both optional.
  static void PostRequest(const std::string& url, const Params& postParams, std::function<void()> successCallback,
                          std::function<void()> errorCallback, engine::Component& mono);
  static void PostRequest(const std::string& url, const Params& postParams, engine::Component& mono);
  // Success gets the reply text; an error is logged with the address and handed its text.
  static void PostRequest(const std::string& url, const Params& postParams,
                          std::function<void(const std::string&)> successCallback,
                          std::function<void(const std::string&)> errorCallback, engine::Component& mono);

  static engine::Task PostRequestCoroutine(std::string url, Params postParams, std::function<void()> successCallback,
                                           std::function<void()> errorCallback);
  static engine::Task PostRequestCoroutine(std::string url, Params postParams,
                                           std::function<void(const std::string&)> successCallback,
                                           std::function<void(const std::string&)> errorCallback);
};

}  // namespace DuduverudIzeriv
