#include "net/ApiUserController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "net/JsonReply.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

void SetAuthHeaders(engine::WebRequest& request, const std::string& token) {
  request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request.SetRequestHeader("Accept", "application/json");
  request.SetRequestHeader("Authorization", "Bearer " + token);
}

HttpResult Failure(const engine::WebRequest& request) {
  HttpResult result;
  result.responseCode = request.ResponseCode();
  result.error = request.Error();
  return result;
}

std::int64_t Integer(const nlohmann::json& object, const char* key) { return JsonReply::Number(object, key); }
using JsonReply::Text;

engine::Task Login(std::unique_ptr<engine::WebRequest> request, ApiUserController::UserCallback OnSuccess,
                   HttpCallback OnError) {
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (OnError) OnError(Failure(*request));
    co_return;
  }
  User user;
  try {
    user = ApiUserController::UserFromReply(request->Text());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ApiUserController] ") + ApiUserController::kParseError + ": " + e.what());
    HttpResult result;
    result.responseCode = request->ResponseCode();
    result.error = ApiUserController::kParseError;
    if (OnError) OnError(result);
    co_return;
  }
  if (OnSuccess) OnSuccess(user);
}

}  // namespace

std::string ApiRegisterErrorResponse::ToMessage() const {
  std::string out;
  for (const std::string* field : {&email, &login, &name})
    if (!field->empty()) out += *field + "\n";
  if (!password.empty()) out += password;
  return out;
}

User ApiUserController::UserFromReply(const std::string& text) {
  nlohmann::json reply;
  std::string error;
  if (!engine::TryJsonParse(text, reply, &error)) throw std::runtime_error(error);
  if (!reply.is_object()) throw std::runtime_error("the reply is not an object");
  User user;
  user.id = Integer(reply, "id");
  user.email = Text(reply, "email");
  user.login = Text(reply, "name");
  user.admin = Integer(reply, "is_admin") != 0;
  user.activated = Integer(reply, "is_activated") != 0;
  const auto settings = reply.find("profile_settings");
  if (settings == reply.end() || !settings->is_object()) {
    engine::Log::Error("[ApiUserController] profile response null");
  } else {
    user.profileSetting.isRenderCompleteSend = Integer(*settings, "is_render_complete_send") != 0;
    user.profileSetting.isPanoramaCompleteSend = Integer(*settings, "is_panorama_complete_send") != 0;
  }
  // Read last, so that a reply that fails on another key saves no token. A token travels in
  // headers and is stored: it must be one there is, of a bounded size, of printable ASCII.
  const std::string token = Text(reply, "access_token");
  if (token.empty()) throw std::runtime_error("the reply holds no access token");
  if (token.size() > kMaxTokenBytes)
    throw std::runtime_error("the access token is longer than " + std::to_string(kMaxTokenBytes) + " bytes");
  if (!std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; }))
    throw std::runtime_error("the access token holds characters a header cannot carry");
  user.Token(token);
  return user;
}

engine::Task ApiUserController::authorize(std::string email, std::string password, std::string company,
                                          UserCallback OnSuccess, HttpCallback OnError) {
  auto request = engine::WebRequest::Post(HttpConfigController::AuthorizationUrl(),
                                          {{"email", email}, {"password", password}, {"company", company}});
  co_await Login(std::move(request), std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiUserController::authorizeByToken(std::string jwtToken, std::string company, UserCallback OnSuccess,
                                                 HttpCallback OnError) {
  auto request = engine::WebRequest::Post(HttpConfigController::AuthorizationByTokenUrl(), {{"company", company}});
  SetAuthHeaders(*request, jwtToken);
  co_await Login(std::move(request), std::move(OnSuccess), std::move(OnError));
}

engine::Task ApiUserController::logout(std::string jwtToken, TextCallback OnSuccess, TextCallback OnError) {
  auto request = engine::WebRequest::PostRaw(HttpConfigController::LogoutUrl(), "", "application/x-www-form-urlencoded");
  SetAuthHeaders(*request, jwtToken);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (OnError) OnError(request->Error());
  } else if (OnSuccess) {
    OnSuccess(request->Text());
  }
}

engine::Task ApiUserController::register_(std::string email, std::string password, std::string name,
                                          std::string login, TextCallback OnSuccess,
                                          std::function<void(const std::string&, const std::string&)> OnError) {
  auto request = engine::WebRequest::Post(HttpConfigController::RegistrationUrl(),
                                          {{"email", email}, {"password", password}, {"name", name}, {"login", login}});
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetRequestHeader("Accept", "application/json");
  co_await request->SendWebRequest();
  if (request->HasError()) {
    std::string message;
    try {
      message = engine::JsonUtility::FromJson<ApiRegisterErrorResponse>(request->Text()).ToMessage();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[ApiUserController] the registration error reply cannot be read: ") + e.what());
    }
    if (OnError) OnError(request->Error(), message);
    co_return;
  }
  std::string message;
  try {
    message = engine::JsonUtility::FromJson<RegisterResponse>(request->Text()).message;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ApiUserController] ") + kParseError + ": " + e.what());
    if (OnError) OnError(kParseError, "");
    co_return;
  }
  if (OnSuccess) OnSuccess(message);
}

}  // namespace DuduverudIzeriv
