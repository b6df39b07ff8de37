/*
 * Turns a device address into a size- and time-limited GET and reports its outcome through a
 * callback. Get passes what MakeRequest builds to SendToDevice; a refused address arrives there as
 * null and becomes an error text with nothing sent.
 */
#include "smarthome/devices/SmartHomeDeviceClient.h"

#include <cctype>

#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

namespace {

// The request is taken by value so the coroutine owns it until the answer arrives.
engine::Task SendToDevice(std::unique_ptr<engine::WebRequest> request, std::function<void(const std::string&)> done) {
  if (!request) {
    if (done) done("the address is not http or https");
    co_return;
  }
  co_await request->SendWebRequest();
  if (done) done(request->Error());
}

}  // namespace

SmartHomeDeviceClient& SmartHomeDeviceClient::Instance() {
  static SmartHomeDeviceClient client;
  return client;
}

bool SmartHomeDeviceClient::IsDeviceAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::size_t rest = 0;
  if (head.rfind("http://", 0) == 0) rest = 7;
  else if (head.rfind("https://", 0) == 0) rest = 8;
  else return false;
  return rest < url.size() && url.find_first_of("/?#", rest) != rest;
}

std::unique_ptr<engine::WebRequest> SmartHomeDeviceClient::MakeRequest(const std::string& url) {
  if (!IsDeviceAddress(url)) return nullptr;
  // A bare request: no header is set, and the engine's requests carry no cookies.
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->SetConnectTimeout(kConnectTimeoutSeconds);
  request->SetTimeout(kTimeoutSeconds);
  request->SetMaxBodySize(kMaxAnswerBytes);
  request->SetRedirectsKeepToHost(true);
  return request;
}

engine::Task SmartHomeDeviceClient::Get(std::string url, std::function<void(const std::string& error)> done) {
  return SendToDevice(MakeRequest(url), std::move(done));
}

}  // namespace DuduverudIzeriv
