/*
 * Turns each statistics call into a web request and tracks it until it finishes. The overrides
 * first let the base class record the item, then pass its address parts to Send, which starts the
 * request and puts it in pending_. PollPending, called from OnUpdate, from Send and while the
 * session closes, removes finished requests. A failed request is logged and not retried.
 */
#include "core/shell/ServerStatisticsClient.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {
// A statistics item never holds up the program: a short wait, then it is dropped.
constexpr int kStatisticsTimeoutSeconds = 10;
// Bounds the list when requests start faster than they finish; a new item beyond it is dropped,
// not queued.
constexpr std::size_t kMaxStatisticsPending = 64;
}  // namespace

std::string ServerStatisticsClient::ItemAddress(const std::string& server, const std::string& bundle,
                                                const std::vector<std::string>& parts) {
  // A segment "." or ".." would move the address up the server's folders: its dots are encoded.
  auto segment = [](const std::string& part) {
    if (part == "." || part == "..") return std::string(part == "." ? "%2E" : "%2E%2E");
    return engine::PercentEncode(part);
  };
  // The parts {"timing", "SessionTime", "90"} give
  // "<server>/statistics/usage/<bundle>/timing/SessionTime/90".
  std::string address = server + "/statistics/usage/" + segment(bundle);
  for (const std::string& part : parts) address += "/" + segment(part);
  return address;
}

void ServerStatisticsClient::Send(const std::vector<std::string>& parts) {
  // Polling first frees the places of finished requests before the limit is tested.
  PollPending();
  if (pending_.size() >= kMaxStatisticsPending) {
    engine::Log::Info("Usage statistics: too many items under way, one dropped");
    return;
  }
  std::unique_ptr<engine::WebRequest> request =
      engine::WebRequest::Get(ItemAddress(HttpConfigController::ServerAddress(), bundleIdentifier, parts));
  request->SetTimeout(kStatisticsTimeoutSeconds);
  request->SetConnectTimeout(kStatisticsTimeoutSeconds);
  request->Send();
  pending_.push_back(std::move(request));
}

void ServerStatisticsClient::PollPending() {
  std::erase_if(pending_, [](const std::shared_ptr<engine::WebRequest>& request) {
    // A request counts as finished whether it succeeded or failed, so both kinds leave the list.
    if (!request->Poll()) return false;
    if (request->HasError()) engine::Log::Info("Usage statistics not sent: " + request->Error());
    return true;
  });
}

void ServerStatisticsClient::OnUpdate() { PollPending(); }

void ServerStatisticsClient::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                                      std::int64_t value) {
  UsageStatisticsClient::LogEvent(category, action, label, value);
  // The value is kept only in the base class's record; the address does not carry it.
  Send({"event", category, action, label});
}

void ServerStatisticsClient::LogTiming(const std::string& category, std::int64_t interval) {
  UsageStatisticsClient::LogTiming(category, interval);
  Send({"timing", category, std::to_string(interval)});
}

void ServerStatisticsClient::StartSession() {
  UsageStatisticsClient::StartSession();
  Send({"session_start"});
}

void ServerStatisticsClient::LogException(const std::string& description) {
  UsageStatisticsClient::LogException(description);
  Send({"exception", description});
}

// Blocks the caller until the list is empty or quitWait has passed. The default 3 seconds are
// shorter than the 10-second request timeout, so a slow server cannot hold the quit for the full
// timeout.
void ServerStatisticsClient::StopSession() {
  UsageStatisticsClient::StopSession();
  Send({"session_end"});
  // The program is quitting: the items under way are waited for, briefly.
  const auto end = std::chrono::steady_clock::now() + quitWait;
  // Polls before each test, so a list that is already finished ends the loop without sleeping, and
  // a zero quitWait still gets one poll.
  for (PollPending(); !pending_.empty() && std::chrono::steady_clock::now() < end; PollPending())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!pending_.empty()) engine::Log::Info("Usage statistics: the session's last items were not answered in time");
  pending_.clear();
}

}  // namespace DuduverudIzeriv
