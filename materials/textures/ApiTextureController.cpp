/*
 * Talks to the personal textures service over HTTP: lists, uploads and deletes textures and asks
 * for permission checks. Each operation is a coroutine that builds an authorized request, waits
 * for it and then calls one of two callbacks, onSuccess or onError, either of which may be empty.
 * Answers that carry data are parsed before success is reported, so an unreadable body ends in
 * onError just like a failed request. Shared helpers build the addresses, the headers and the
 * failure result.
 */
#include "materials/textures/ApiTextureController.h"

#include <memory>

#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

// The error text is empty when the request itself succeeded and only its body was unreadable; the
// callers then put in their own message. `withText` adds the server's answer for callers that log
// it or pass it on.
HttpResult Failure(const engine::WebRequest& request, bool withText) {
  HttpResult result;
  result.responseCode = request.ResponseCode();
  result.error = request.Error();
  if (withText) result.text = request.Text();
  return result;
}

void Authorize(engine::WebRequest& request, const std::string& token, bool acceptJson) {
  request.SetRequestHeader("Authorization", "Bearer " + token);
  if (acceptJson) request.SetRequestHeader("Accept", "application/json");
}

}  // namespace

// Reads all or nothing: one element that is not an object, or that fails to convert, rejects the
// whole list. An empty list is a valid result and differs from a failure: "[]" gives an empty
// vector, "{}" gives nullopt.
template <class T>
std::optional<std::vector<T>> ReadJsonArray(const std::string& text) {
  nlohmann::json array;
  if (!engine::TryJsonParse(text, array) || !array.is_array()) return std::nullopt;
  std::vector<T> list;
  try {
    for (const auto& element : array) {
      if (!element.is_object()) return std::nullopt;
      // FromJson takes text, so each parsed element is written back to JSON before it is
      // converted.
      list.push_back(engine::JsonUtility::FromJson<T>(engine::JsonDump(element)));
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return list;
}

// The template's body is in this source file, so other sources can link only against the element
// types instantiated here. A new element type needs its own line.
template std::optional<std::vector<PersonalTextureResponse>> ReadJsonArray<PersonalTextureResponse>(const std::string&);
template std::optional<std::vector<TextureViolation>> ReadJsonArray<TextureViolation>(const std::string&);
template std::optional<std::vector<CheckPersonalTexturePermissionResponse>> ReadJsonArray<CheckPersonalTexturePermissionResponse>(const std::string&);

// Worked out anew for each request, so a changed baseUrl takes effect with the next call.
std::string ApiTextureController::Base() const {
  return baseUrl.empty() ? HttpConfigController::PersonalTexturesUrl() : baseUrl;
}

// The two parts are encoded separately and the slashes are added afterwards, so the separators
// stay as they are while special characters in a name are escaped: "a b" becomes "a%20b".
std::string ApiTextureController::TextureUrl(const std::string& subcatalog, const std::string& name) const {
  return Base() + "/" + engine::PercentEncode(subcatalog) + "/" + engine::PercentEncode(name);
}

// The token and callbacks are taken by value: the coroutine uses its parameters after the wait,
// when the caller's own variables may be gone.
engine::Task ApiTextureController::GetAll(std::string token,
                                          std::function<void(std::vector<PersonalTextureResponse>)> onSuccess,
                                          std::function<void(const HttpResult&)> onError) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(Base());
  Authorize(*request, token, false);
  co_await request->SendWebRequest();
  std::optional<std::vector<PersonalTextureResponse>> list;
  if (!request->HasError()) list = ReadJsonArray<PersonalTextureResponse>(request->Text());
  const bool readable = list.has_value();
  // Covers both a failed request, for which the list was never parsed, and an answer that is not a
  // readable array.
  if (!readable) {
    HttpResult result = Failure(*request, false);
    if (result.error.empty()) result.error = "the personal textures list cannot be read";
    engine::Log::Error("[PersonalTextures] " + result.error);
    if (onError) onError(result);
    co_return;
  }
  if (onSuccess) onSuccess(std::move(*list));
}

engine::Task ApiTextureController::SendPersonalTexture(
    std::string token, PersonalTextureRequest texture,
    std::function<void(const PersonalTextureRequest&, const PersonalTextureResponse&)> onSuccess,
    std::function<void(const PersonalTextureRequest&, const HttpResult&)> onError) {
  // The texture travels as JSON text inside a form field named "data", not as the body itself,
  // which is how SendCheckPermission sends its JSON.
  std::unique_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(Base(), {{"data", engine::JsonUtility::ToJson(texture)}});
  Authorize(*request, token, true);
  // Logs the length of the image text and not the text, which can be very long.
  engine::Log::Info("[PersonalTextures] sending " + texture.name + " (" + std::to_string(texture.texture.size()) +
                    " bytes of image text)");
  co_await request->SendWebRequest();
  if (request->HasError()) {
    const HttpResult result = Failure(*request, true);
    engine::Log::Error("[PersonalTextures] " + result.error + " " + result.text);
    if (onError) onError(texture, result);
    co_return;
  }
  PersonalTextureResponse response;
  try {
    response = engine::JsonUtility::FromJson<PersonalTextureResponse>(request->Text());
  } catch (const std::exception&) {
    HttpResult result = Failure(*request, true);
    // The request succeeded to get here, so the message is set without first testing for an
    // existing one. The raw answer stays in result.text for the caller.
    result.error = "the server's answer cannot be read";
    engine::Log::Error("[PersonalTextures] " + result.error);
    if (onError) onError(texture, result);
    co_return;
  }
  if (onSuccess) onSuccess(texture, response);
}

engine::Task ApiTextureController::DeletePersonalTexture(
    std::string token, std::string subcatalog, std::string name,
    std::function<void(const std::string&, const std::string&)> onSuccess,
    std::function<void(const HttpResult&)> onError) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Delete(TextureUrl(subcatalog, name));
  Authorize(*request, token, true);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    const HttpResult result = Failure(*request, true);
    engine::Log::Error("[PersonalTextures] " + result.error + " " + result.text);
    if (onError) onError(result);
    co_return;
  }
  // The answer's body is not read. The given subcatalog and name are handed back so that the
  // receiver knows which texture was deleted.
  if (onSuccess) onSuccess(subcatalog, name);
}

engine::Task ApiTextureController::SendCheckPermission(
    std::string token, std::vector<CheckPersonalTexturePermissionRequest> requests,
    std::function<void(std::vector<CheckPersonalTexturePermissionResponse>)> onSuccess,
    std::function<void(const HttpResult&)> onError) {
  // Joins the objects by hand, with a comma before each one but the first: two requests give
  // "[a,b]", none gives "[]", which is still sent.
  std::string body = "[";
  for (std::size_t i = 0; i < requests.size(); ++i) body += (i ? "," : "") + engine::JsonUtility::ToJson(requests[i]);
  body += "]";
  std::unique_ptr<engine::WebRequest> request =
      engine::WebRequest::PostRaw(CheckPermissionUrl(), std::move(body), "application/json");
  Authorize(*request, token, false);
  co_await request->SendWebRequest();
  std::optional<std::vector<CheckPersonalTexturePermissionResponse>> list;
  if (!request->HasError()) list = ReadJsonArray<CheckPersonalTexturePermissionResponse>(request->Text());
  // The list is empty of a value after a request error as well as after an unreadable answer. Only
  // the second leaves the error text blank, and then the message below fills it.
  if (!list) {
    HttpResult result = Failure(*request, false);
    if (result.error.empty()) result.error = "the permission answer cannot be read";
    engine::Log::Error("[PersonalTextures] " + result.error);
    if (onError) onError(result);
    co_return;
  }
  engine::Log::Error("[PersonalTextures] permission answer: " + request->Text());
  for (const CheckPersonalTexturePermissionResponse& answer : *list)
    engine::Log::Error("[PersonalTextures] " + answer.subcatalog + "/" + answer.name + " violation " +
                       std::to_string(answer.violation) + ": " + answer.description);
  // The list is moved out last because the loop above still reads it.
  if (onSuccess) onSuccess(std::move(*list));
}

}  // namespace DuduverudIzeriv
