#include "net/BugReportController.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SecretMask.h"
#include "net/HttpConfigController.h"
#include "net/MainServerPost.h"

namespace DuduverudIzeriv {

std::string LogData::ToJson() const {
  return engine::JsonDump(nlohmann::json{
      {"text", text}, {"img", img}, {"date", date}, {"sender", sender}, {"length", length}, {"status", status}});
}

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

void BugReportController::OnStart() { ServerAddress = HttpConfigController::ServerAddress(); }

void BugReportController::SendReport(const std::string& data, std::span<const std::uint8_t> screenShot) {
  engine::Log::Info("отправка отчета");
  LogData record;
  record.text = engine::SecretMask::Apply(data);
  record.img = ToBase64(screenShot);
  json = record.ToJson();
  // Taken now: the configuration may have changed the main server since the start step.
  ServerAddress = HttpConfigController::ServerAddress();
  StartTask(Upload(ServerAddress + "/" + type, json));
}

engine::Task BugReportController::Upload(std::string url, std::string body) {
  co_await PostJsonToMainServer(httpController.Get(), std::move(url), std::move(body), "BugReportController");
}

}  // namespace DuduverudIzeriv
