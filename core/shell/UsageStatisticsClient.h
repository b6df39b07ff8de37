#pragma once
// UsageStatisticsClient: the usage-statistics client the analytics wrapper talks to. There is no
// outside statistics service here: this client records what it is given, for inspection.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class UsageStatisticsClient : public engine::Component {
 public:
  enum class Kind { Event, Timing, SessionStart, SessionEnd, Exception };
  struct Item {
    Kind kind;
    std::string category, action, label;
    std::int64_t value = 0;
  };

  std::string productName, bundleIdentifier, androidTrackingCode, iosTrackingCode, webTrackingCode;

  virtual void Configure(const std::string& product, const std::string& bundle, const std::string& androidKey,
                         const std::string& iosKey, const std::string& webKey);
  // Drops the current session state and everything recorded so far.
  virtual void Dispose() { items.clear(); }
  virtual void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                        std::int64_t value) {
    items.push_back({Kind::Event, category, action, label, value});
  }
  virtual void LogTiming(const std::string& category, std::int64_t interval) {
    items.push_back({Kind::Timing, category, "", "", interval});
  }
  virtual void StartSession() { items.push_back({Kind::SessionStart, "", "", "", 0}); }
  virtual void StopSession() { items.push_back({Kind::SessionEnd, "", "", "", 0}); }
  virtual void LogException(const std::string& description) {
    items.push_back({Kind::Exception, "", "", description, 0});
  }

  std::vector<Item> items;  // what was sent, oldest first
};

}  // namespace DuduverudIzeriv
