/*
 * Turns the controller's calls into engine web requests and reports each finished transfer as an
 * HttpResult to the success or the error callback. JSON bodies are encoded by JsonBody; the JSON
 * Post then runs in SendJsonPost, while Put and Delete end in FinishByStatus and the uploads in
 * SendMultipart. What counts as a failure differs between these paths, so check which helper a
 * method uses before changing either. Parameters are taken by value because the tasks outlast the
 * call that creates them. The shared state is `inst`, set on creation and cleared on destruction.
 */
#include "net/HttpWWWController.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

namespace {

using engine::WebRequest;

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes from 0x80 up would be where char is signed. The length never changes, so a position
  // found in the lowered text also fits the original; JsonBody relies on this.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsContentType(const std::string& name) { return Lower(name) == "content-type"; }

// skipContentType is for requests with a JSON body: their type was already given to the request by
// way of JsonBody, and sending the caller's own header as well could declare a charset the body is
// not in.
void SetHeaders(WebRequest& request, const HttpHeaders& headers, bool skipContentType = false) {
  for (const auto& [name, value] : headers)
    if (!skipContentType || !IsContentType(name)) request.SetRequestHeader(name, value);
}

// Copies the reply headers too, which FormResult leaves out.
HttpResult Legacy(const WebRequest& request) {
  HttpResult result(request.Text(), request.Error());
  result.responseCode = request.ResponseCode();
  result.headers = request.ResponseHeaders();
  return result;
}

// A failure of the status rule of Put and Delete: an error, or a status of 300 and above.
std::string StatusRuleError(const WebRequest& request) {
  if (request.HasError()) return request.Error();
  // Reached when the request itself reports no error, which leaves the redirect range: a 302
  // yields "HTTP/1.1 302". The empty text returned below means success.
  if (request.ResponseCode() >= 300) return "HTTP/1.1 " + std::to_string(request.ResponseCode());
  return {};
}

void Call(const HttpCallback& callback, const HttpResult& result) {
  if (callback) callback(result);
}

// The map hands its entries over sorted by key, so the caller's order is lost; PostOrderedForm
// takes a list where the order matters.
WebRequest::FormFields Fields(const HttpParams& params) { return {params.begin(), params.end()}; }

// For calls that are refused before anything is sent: it logs the message and returns a result
// whose responseCode stays 0. Passing it to the error callback is left to the caller.
HttpResult CallerError(const std::string& message) {
  engine::Log::Error("[HttpWWWController] " + message);
  return HttpResult("", message);
}

// The request of the JSON Post: a GET without parameters, else the "JSON" text as the body with
// the caller's headers; none when there are parameters but no "JSON" among them.
std::unique_ptr<WebRequest> JsonPostRequest(const std::string& url, const HttpParams& postParams,
                                            const HttpHeaders& headers) {
  // This path returns before SetHeaders, so the caller's headers are not applied to the GET.
  if (postParams.empty()) return WebRequest::Get(url);
  const auto json = postParams.find("JSON");
  if (json == postParams.end()) return nullptr;
  auto [body, type] = HttpWWWController::JsonBody(json->second, headers);
  std::unique_ptr<WebRequest> request = WebRequest::PostRaw(url, std::move(body), type);
  SetHeaders(*request, headers, true);
  return request;
}

// The JSON Post: nothing is sent without its "JSON" parameter; a reply without error goes to
// `onSuccess` with its request (for the bytes), a failure is logged and goes to `errorCallback`.
engine::Task SendJsonPost(std::string url, HttpParams postParams, HttpHeaders headers,
                          std::function<void(const HttpResult&, const WebRequest&)> onSuccess,
                          HttpCallback errorCallback) {
  // The request stays in this coroutine's frame until the end, so onSuccess can still read the
  // reply bytes from it.
  std::unique_ptr<WebRequest> request = JsonPostRequest(url, postParams, headers);
  if (!request) {
    Call(errorCallback, CallerError("No \"JSON\" parameter: nothing is sent to " + url));
    co_return;
  }
  co_await request->SendWebRequest();
  const HttpResult result = Legacy(*request);
  if (result.error.empty()) {
    if (onSuccess) onSuccess(result, *request);
  } else {
    engine::Log::Error(result.ToString());
    Call(errorCallback, result);
  }
}

// The GET with the caller's headers; a reply without error goes to `successCallback`.
engine::Task SendGet(std::string url, HttpHeaders headers, HttpCallback successCallback, HttpCallback errorCallback) {
  std::unique_ptr<WebRequest> request = WebRequest::Get(url);
  SetHeaders(*request, headers);
  co_await request->SendWebRequest();
  const HttpResult result = Legacy(*request);
  // The error text alone decides the outcome. A failure is not logged here, so the error callback
  // is where it shows.
  Call(result.error.empty() ? successCallback : errorCallback, result);
}

// The result of a form post: the body, the error (an error status counts) and the status.
HttpResult FormResult(const WebRequest& request) {
  HttpResult result(request.Text(), request.Error());
  result.responseCode = request.ResponseCode();
  return result;
}

// Put and Delete: the status rule decides; a failure is logged, a success notes `done`.
void FinishByStatus(const WebRequest& request, const HttpCallback& successCallback, const HttpCallback& errorCallback,
                    const std::string& done) {
  const std::string error = StatusRuleError(request);
  // The error goes into both text and error, and the reply body is not read. A 204 therefore gives
  // two empty texts, and a 304 gives "HTTP/1.1 304" in both. Success handlers can rely on
  // responseCode but will find no reply text.
  HttpResult result(error, error);
  result.responseCode = request.ResponseCode();
  if (!error.empty()) {
    Call(errorCallback, result);
    engine::Log::Error(error);
  } else {
    Call(successCallback, result);
    engine::Log::Info(std::to_string(result.responseCode) + done);
  }
}

std::vector<WebRequest::MultipartPart> TextParts(const HttpParams& postParams) {
  std::vector<WebRequest::MultipartPart> parts;
  // The third member is the file name, as UploadFile fills it; it stays empty for a plain field.
  for (const auto& [name, value] : postParams) parts.push_back({name, value, "", ""});
  return parts;
}

// Sends the multipart upload; the reply text is logged and handed on, a failure logged with its url.
engine::Task SendMultipart(std::string url, std::vector<WebRequest::MultipartPart> parts, HttpCallback successCallback,
                           HttpCallback errorCallback) {
  // The parts are moved into the request, while url is kept because the failure log needs it. On
  // failure the result has no reply text, unlike the form posts, which keep the body.
  std::unique_ptr<WebRequest> request = WebRequest::PostMultipart(url, std::move(parts));
  co_await request->SendWebRequest();
  HttpResult result;
  result.responseCode = request->ResponseCode();
  if (request->HasError()) {
    result.error = request->Error();
    engine::Log::Error("url " + url + " error " + result.error);
    Call(errorCallback, result);
  } else {
    result.text = request->Text();
    engine::Log::Info(result.text);
    Call(successCallback, result);
  }
}

}  // namespace

// The controller created last wins and replaces an earlier one.
void HttpWWWController::OnCreate() { inst = this; }

void HttpWWWController::OnDestroy() {
  // Clears the handle only if it still points here. If A is created, then B, destroying A must
  // leave B reachable through Inst().
  if (inst.Get() == this) inst.Reset();
}

std::string HttpWWWController::GetBytes(const std::string& text) { return engine::Utf8ToUtf16Le(text); }

// Chooses the encoding from the caller's Content-Type and returns a body and a type that agree.
// Declared UTF-8 sends the JSON unchanged with the type as given; no type, or any other charset,
// gives UTF-16LE. For example "text/json; charset=cp1251" becomes "text/json;charset=utf-16le".
// Callers must send the returned type and not the header from the map.
std::pair<std::string, std::string> HttpWWWController::JsonBody(const std::string& json, const HttpHeaders& headers) {
  std::string type;
  // Names that differ only in case are separate map keys, so several can match; the last in map
  // order wins, such as "content-type" over "Content-Type".
  for (const auto& [name, value] : headers)
    if (IsContentType(name)) type = value;
  const std::string lower = Lower(type);
  std::string compact;
  // Spaces and quotes are removed for the comparison only, so charset="UTF-8" is recognised too
  // while the returned type keeps its spelling.
  std::copy_if(lower.begin(), lower.end(), std::back_inserter(compact), [](char c) { return c != ' ' && c != '"'; });
  if (compact.find("charset=utf-8") != std::string::npos || compact.find("charset=utf8") != std::string::npos)
    return {json, type};
  if (type.empty()) return {GetBytes(json), "application/json;charset=utf-16le"};
  const std::size_t charset = lower.find("charset=");
  // Everything from "charset=" on is cut, then the separators left at the end are trimmed so that
  // the new charset follows a single ";".
  std::string declared = charset == std::string::npos ? type : type.substr(0, charset);
  while (!declared.empty() && (declared.back() == ';' || declared.back() == ' ')) declared.pop_back();
  return {GetBytes(json), declared + ";charset=utf-16le"};
}

engine::Task HttpWWWController::Post(std::string url, HttpParams postParams, HttpHeaders headers,
                                     HttpCallback successCallback, HttpCallback errorCallback) {
  // The wrapper adapts the callback to SendJsonPost, which also passes the request. The wrapper
  // itself is never empty, so the check for an empty callback has to happen inside it, through
  // Call.
  auto onSuccess = [successCallback = std::move(successCallback)](const HttpResult& result, const WebRequest&) {
    Call(successCallback, result);
  };
  return SendJsonPost(std::move(url), std::move(postParams), std::move(headers), std::move(onSuccess),
                      std::move(errorCallback));
}

engine::Task HttpWWWController::Post(std::string url, HttpParams postParams, HttpHeaders headers,
                                     HttpBytesCallback successCallback, HttpCallback errorCallback) {
  auto onSuccess = [successCallback = std::move(successCallback)](const HttpResult& result, const WebRequest& request) {
    // The bytes are passed by reference for the duration of the call; a callback that needs them
    // later must copy them.
    if (successCallback) successCallback(result, request.Bytes());
  };
  return SendJsonPost(std::move(url), std::move(postParams), std::move(headers), std::move(onSuccess),
                      std::move(errorCallback));
}

// Without a headers argument this overload sends a form, so a parameter named "JSON" is an
// ordinary field here and is not encoded by JsonBody.
engine::Task HttpWWWController::Post(std::string url, HttpParams postParams, HttpBytesCallback successCallback,
                                     HttpCallback errorCallback) {
  std::unique_ptr<WebRequest> request = WebRequest::Post(url, Fields(postParams));
  co_await request->SendWebRequest();
  const HttpResult result = FormResult(*request);
  if (request->HasError()) {
    engine::Log::Error(request->Error());
    Call(errorCallback, result);
  } else if (successCallback) {
    successCallback(result, request->Bytes());
  }
}

engine::Task HttpWWWController::PostForm(std::string url, HttpParams postParams, HttpCallback successCallback,
                                         HttpCallback errorCallback) {
  std::unique_ptr<WebRequest> request = WebRequest::Post(url, Fields(postParams));
  co_await request->SendWebRequest();
  // The result is built before the outcome is tested, so the error callback also gets the status
  // and any reply body.
  const HttpResult result = FormResult(*request);
  // An error status fails the post (the body stays in `text`), as a network error does.
  if (request->HasError()) {
    Call(errorCallback, result);
    engine::Log::Error(request->Error());
  } else {
    Call(successCallback, result);
  }
}

engine::Task HttpWWWController::PostOrderedForm(std::string url, HttpFormFields fields, HttpCallback successCallback,
                                                HttpCallback errorCallback) {
  std::unique_ptr<WebRequest> request = WebRequest::Post(url, fields);
  co_await request->SendWebRequest();
  const HttpResult result = FormResult(*request);
  // Only a network error fails this post. A reply such as 404 goes to successCallback, unlike in
  // PostForm, so that callback must check responseCode itself.
  if (request->IsNetworkError()) {
    Call(errorCallback, result);
    engine::Log::Error(request->Error());
  } else {
    Call(successCallback, result);
  }
}

engine::Task HttpWWWController::Get(std::string url, HttpHeaders headers, HttpCallback successCallback,
                                    HttpCallback errorCallback) {
  return SendGet(std::move(url), std::move(headers), std::move(successCallback), std::move(errorCallback));
}

engine::Task HttpWWWController::Get(std::string url, HttpHeaders headers,
                                    std::function<void(const HttpResult&, engine::Handle<engine::Component>)> successCallback,
                                    HttpCallback errorCallback, engine::Handle<engine::Component> item) {
  // Captures the handle by value and passes it on without looking at it; the error callback does
  // not receive it.
  auto onSuccess = [successCallback = std::move(successCallback), item](const HttpResult& result) {
    if (successCallback) successCallback(result, item);
  };
  return SendGet(std::move(url), std::move(headers), std::move(onSuccess), std::move(errorCallback));
}

engine::Task HttpWWWController::Delete(std::string url, HttpHeaders headers, HttpCallback successCallback,
                                       HttpCallback errorCallback) {
  std::unique_ptr<WebRequest> request = WebRequest::Delete(url);
  // Every header is set, Content-Type included, because no body type was chosen for this request.
  SetHeaders(*request, headers);
  co_await request->SendWebRequest();
  FinishByStatus(*request, successCallback, errorCallback, "Проект удален!!!");
}

engine::Task HttpWWWController::Put(std::string url, HttpParams postParams, HttpHeaders headers,
                                    HttpCallback successCallback, HttpCallback errorCallback) {
  const auto json = postParams.find("JSON");
  // Empty parameters end here as well, whereas Post turns them into a GET.
  if (json == postParams.end()) {
    Call(errorCallback, CallerError("No \"JSON\" parameter: nothing is sent to " + url));
    co_return;
  }
  auto [body, type] = JsonBody(json->second, headers);
  std::unique_ptr<WebRequest> request = WebRequest::Put(url, std::move(body), type);
  SetHeaders(*request, headers, true);
  co_await request->SendWebRequest();
  FinishByStatus(*request, successCallback, errorCallback, " Проект сохранен!!!");
}

engine::Task HttpWWWController::UploadFile(std::string url, std::vector<std::uint8_t> bytes,
                                           std::string fileNameWithExtension, HttpParams postParams,
                                           HttpCallback successCallback, HttpCallback errorCallback) {
  std::vector<WebRequest::MultipartPart> parts = TextParts(postParams);
  // Building the string from the iterator range keeps zero bytes, so binary files arrive whole.
  // The file part comes after the text fields.
  parts.push_back({"file", std::string(bytes.begin(), bytes.end()), fileNameWithExtension, ""});
  return SendMultipart(std::move(url), std::move(parts), std::move(successCallback), std::move(errorCallback));
}

engine::Task HttpWWWController::UploadFiles(std::string url, std::vector<std::string> fileFieldName, HttpFiles files,
                                            HttpParams postParams, HttpCallback successCallback,
                                            HttpCallback errorCallback) {
  // Checked before any part is built, because the loop below indexes fileFieldName by file.
  // Surplus names are ignored: three names with two files use the first two. With no files at all,
  // just the text fields are sent.
  if (fileFieldName.size() < files.size()) {
    Call(errorCallback, CallerError(std::to_string(files.size()) + " files but " + std::to_string(fileFieldName.size()) +
                                    " part names: nothing is sent to " + url));
    co_return;
  }
  std::vector<WebRequest::MultipartPart> parts = TextParts(postParams);
  for (std::size_t i = 0; i < files.size(); ++i)
    parts.push_back({fileFieldName[i], std::string(files[i].second.begin(), files[i].second.end()), files[i].first, ""});
  engine::Task upload = SendMultipart(std::move(url), std::move(parts), std::move(successCallback), std::move(errorCallback));
  co_await upload;
}

}  // namespace DuduverudIzeriv
