#pragma once
// ServerStatisticsClient: the usage-statistics client that sends what it is given to the main
// server's statistics, one bodiless GET an item under "<server>/statistics/usage/<bundle>/...":
// "session_start", "session_end", "timing/<category>/<seconds>", "event/<category>/<action>/<label>"
// and "exception/<description>", each part percent-encoded. The tracking codes stay on this
// machine. The requests run beside the frames (polled in OnUpdate); the session's end waits for
// those still under way, a few seconds at most, since the program is quitting.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/UsageStatisticsClient.h"
#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

class ServerStatisticsClient : public UsageStatisticsClient {
 public:
  // How long the session's end waits for the requests under way.
  std::chrono::milliseconds quitWait{3000};

  void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                std::int64_t value) override;
  void LogTiming(const std::string& category, std::int64_t interval) override;
  void StartSession() override;
  void StopSession() override;
  void LogException(const std::string& description) override;

  // The address of an item's request (the parts are encoded here).
  static std::string ItemAddress(const std::string& server, const std::string& bundle, const std::vector<std::string>& parts);
  std::size_t PendingCount() const { return pending_.size(); }

 protected:
  void OnUpdate() override;

 private:
  void Send(const std::vector<std::string>& parts);
  // Polls the requests under way and drops the finished ones.
  void PollPending();

  // Shared: a component is copied when its object is.
  std::vector<std::shared_ptr<engine::WebRequest>> pending_;
};

}  // namespace DuduverudIzeriv
