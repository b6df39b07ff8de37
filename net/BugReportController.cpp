#include "net/BugReportController.h"

#include <memory>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

std::string BugReportController::ToBase64(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const std::uint32_t v = (bytes[i] << 16) | (two ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += two ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

void BugReportController::SendReport(const std::string& data, std::span<const std::uint8_t> screenShot) {
  engine::Log::Info("отправка отчета");
  BugReportData record;
  record.text = data;
  record.img = ToBase64(screenShot);
  StartTask(Upload(HttpConfigController::BugReportsUrl(), engine::JsonUtility::ToJson(record)));
}

engine::Task BugReportController::Upload(std::string url, std::string json) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, {{"JSON", json}});
  request->SetRequestHeader("Accept", "application/json, text/plain, */*");
  request->SetRequestHeader("Accept-Language", "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4");
  request->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
  co_await request->SendWebRequest();
  if (request->HasError())
    engine::Log::Error("[BugReportController] " + request->Error() + " " + request->Text());
}

}  // namespace DuduverudIzeriv
