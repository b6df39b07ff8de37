#pragma once
// UsageAnalyticsManager: sends usage statistics (session, furniture events, session time) to the
// company's statistics account once the main configuration carries statistics settings.
// Lifecycle: OnStart (joins the catalogs-loaded event), OnDisable (leaves it).

#include <cstdint>
#include <string>

#include "core/base/Singleton.h"
#include "core/shell/UsageStatisticsClient.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class UsageAnalyticsManager : public Singleton<UsageAnalyticsManager> {
 public:
  engine::Handle<UsageStatisticsClient> usageStatisticsClient;
  bool Initialized() const { return initialized_; }

  void InitUsageAnalytics();
  static bool IsReady();

  // Each does nothing unless IsReady(); a failure is logged as information.
  static void FurnitureSetupLogEvent(const std::string& furName);
  static void FurnitureDeleteLogEvent(const std::string& furName);
  static void LogTimingEvent(std::int64_t time);
  static void LogSessionStart();
  static void LogSessionEnd();
  // Like the furniture events, but a failure reaches the caller.
  static void FurnitureEstimateLogEvent(const std::string& name);
  // Sent without asking IsReady(); a failure is logged as information.
  void LogException(const std::string& exception);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void Unsubscribe();
  bool initialized_ = false;
  bool subscribed_ = false;
  engine::Delegate<void()> onLoaded_;
};

// SessionTimeManager: on quit sends the whole seconds since start (halves to even) and the end
// of the session. Lifecycle: OnApplicationQuit.
class SessionTimeManager : public engine::Component {
 public:
  // The interval sent for a run of `seconds`.
  static std::int64_t SessionSeconds(double seconds);

 protected:
  void OnApplicationQuit() override;
};

}  // namespace DuduverudIzeriv
