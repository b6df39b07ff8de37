/*
 * Builds one engine web request per call, puts the caller's headers on it, waits for the transfer
 * and reports through one of two callbacks. Get, Post and Put differ only in how the request is
 * made and share Finish for the rest. Delete does its own waiting because its callbacks take other
 * types.
 */
#include "net/HttpUtils.h"

#include <memory>

namespace DuduverudIzeriv {

namespace {

using engine::WebRequest;

void SetHeaders(WebRequest& request, const HttpHeaders& headers) {
  for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
}

// Owns the request and both callbacks by value, so they live in the coroutine's frame until the
// transfer ends. HasError picks the callback, and both outcomes get the same full HttpResponse, so
// an error handler can still read the reply body and status.
engine::Task Finish(std::unique_ptr<WebRequest> request, HttpResponseCallback OnSuccess, HttpResponseCallback OnError) {
  co_await request->SendWebRequest();
  const HttpResponseCallback& callback = request->HasError() ? OnError : OnSuccess;
  if (callback) callback(HttpResponse(*request));
}

}  // namespace

HttpHeaders Http::GetDefaultHeaders(const std::string& token) {
  return {{"Authorization", "Bearer " + token},
          {"Content-Type", "application/x-www-form-urlencoded"},
          {"Accept", "application/json"}};
}

engine::Task Http::Get(std::string url, HttpHeaders headers, HttpResponseCallback OnSuccess,
                       HttpResponseCallback OnError) {
  std::unique_ptr<WebRequest> request = WebRequest::Get(url);
  SetHeaders(*request, headers);
  co_await Finish(std::move(request), std::move(OnSuccess), std::move(OnError));
}

engine::Task Http::Post(std::string url, engine::WebRequest::FormFields form, HttpHeaders headers,
                        HttpResponseCallback OnSuccess, HttpResponseCallback OnError) {
  std::unique_ptr<WebRequest> request = WebRequest::Post(url, form);
  SetHeaders(*request, headers);
  co_await Finish(std::move(request), std::move(OnSuccess), std::move(OnError));
}

engine::Task Http::Put(std::string url, HttpHeaders headers, HttpResponseCallback OnSuccess,
                       HttpResponseCallback OnError) {
  std::unique_ptr<WebRequest> request = WebRequest::Put(url, "empty", "text/plain");
  SetHeaders(*request, headers);
  co_await Finish(std::move(request), std::move(OnSuccess), std::move(OnError));
}

engine::Task Http::Delete(std::string url, HttpHeaders headers, std::function<void(const std::string&)> OnSuccess,
                          HttpCallback OnError) {
  std::unique_ptr<WebRequest> request = WebRequest::Delete(url);
  SetHeaders(*request, headers);
  co_await request->SendWebRequest();
  // On failure just the error text and status are filled in; the reply body is not passed on, and
  // result.text stays empty.
  if (request->HasError()) {
    HttpResult result;
    result.error = request->Error();
    result.responseCode = request->ResponseCode();
    if (OnError) OnError(result);
  } else if (OnSuccess) {
    OnSuccess(request->Text());
  }
}

}  // namespace DuduverudIzeriv
