/*
 * Connects the application's events to the statistics client. OnStart subscribes to the catalog
 * loader; when the catalogs are loaded, InitUsageAnalytics reads the company's settings,
 * configures the client and opens the session. From then on the static log methods reach the
 * client through ReadyClient, which yields null until initialization has succeeded. On quit,
 * SessionTimeManager sends the running time and closes the session.
 */
#include "core/shell/UsageAnalyticsManager.h"

#include <cmath>
#include <exception>

#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

namespace {

// Runs one send; statistics never interrupt the user's work, so a failure is only logged.
template <class F>
void Guarded(F&& send) {
  try {
    send();
  } catch (const std::exception& e) {
    engine::Log::Info(e.what());
  } catch (...) {
    engine::Log::Info("unknown exception in usage statistics");
  }
}

// May be null even when ready, since the client's handle can be empty; callers test the result.
UsageStatisticsClient* ReadyClient() {
  if (!UsageAnalyticsManager::IsReady()) return nullptr;
  return UsageAnalyticsManager::inst()->usageStatisticsClient.Get();
}

}  // namespace

void UsageAnalyticsManager::OnStart() {
  CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) return;
  // The loader may raise the event after this object is gone, so the callback holds a handle
  // rather than `this`.
  engine::Handle<UsageAnalyticsManager> self(this);
  // Kept as a member because Unsubscribe must pass the same delegate to Remove.
  onLoaded_ = engine::Delegate<void()>([self] {
    if (self.Exists()) self->InitUsageAnalytics();
  });
  loader->OnLoaded.Add(onLoaded_);
  subscribed_ = true;
}

void UsageAnalyticsManager::OnDisable() { Unsubscribe(); }

void UsageAnalyticsManager::Unsubscribe() {
  if (!subscribed_) return;
  // The loader is looked up again, as it may already be gone at shutdown; the flag is cleared
  // either way, so a second call does nothing.
  if (CatalogLoader* loader = CatalogLoader::Instance()) loader->OnLoaded.Remove(onLoaded_);
  subscribed_ = false;
}

void UsageAnalyticsManager::InitUsageAnalytics() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const MainConfig::CompanyAnalytics* settings = loader ? loader->CompanyAnalytics() : nullptr;
  // Only the bundle identifier and the Android key are required; the iOS and web keys may be
  // empty.
  if (!settings || settings->bundleIndetifier.empty() || settings->AndroidKey().empty()) {
    initialized_ = false;
    return;
  }
  UsageStatisticsClient* client = usageStatisticsClient.Get();
  if (!client) {
    initialized_ = false;
    return;
  }
  Guarded([&] {
    client->Configure(settings->productName, settings->bundleIndetifier, settings->AndroidKey(), settings->IosKey(),
                      settings->WebKey());
    // Clears old records before the session start is logged; done afterwards, it would erase that
    // entry.
    client->Dispose();
    client->SetEnabled(true);
    // Must precede LogSessionStart, which goes through ReadyClient and would otherwise send
    // nothing.
    initialized_ = true;
    LogSessionStart();
  });
}

bool UsageAnalyticsManager::IsReady() {
  UsageAnalyticsManager* manager = inst();
  return manager && manager->initialized_;
}

void UsageAnalyticsManager::FurnitureSetupLogEvent(const std::string& furName) {
  Guarded([&] {
    if (UsageStatisticsClient* client = ReadyClient()) client->LogEvent("FurnitureEvent", "Setup", furName, 0);
  });
}

void UsageAnalyticsManager::FurnitureDeleteLogEvent(const std::string& furName) {
  Guarded([&] {
    if (UsageStatisticsClient* client = ReadyClient()) client->LogEvent("FurnitureEvent", "Delete", furName, 0);
  });
}

void UsageAnalyticsManager::FurnitureEstimateLogEvent(const std::string& name) {
  if (UsageStatisticsClient* client = ReadyClient()) client->LogEvent("FurnitureEvent", "Estimate", name, 0);
}

void UsageAnalyticsManager::LogTimingEvent(std::int64_t time) {
  Guarded([&] {
    if (UsageStatisticsClient* client = ReadyClient()) client->LogTiming("SessionTime", time);
  });
}

void UsageAnalyticsManager::LogSessionStart() {
  Guarded([&] {
    if (UsageStatisticsClient* client = ReadyClient()) client->StartSession();
  });
}

void UsageAnalyticsManager::LogSessionEnd() {
  Guarded([&] {
    if (UsageStatisticsClient* client = ReadyClient()) client->StopSession();
  });
}

void UsageAnalyticsManager::LogException(const std::string& exception) {
  Guarded([&] {
    if (usageStatisticsClient.Exists()) usageStatisticsClient->LogException(exception);
  });
}

// Rounds to the nearest whole second: 2.6 gives 3, while the exact halves 2.5 and 3.5 give 2 and
// 4.
std::int64_t SessionTimeManager::SessionSeconds(double seconds) {
  const double down = std::floor(seconds);
  const double rest = seconds - down;
  double rounded = rest > 0.5 ? down + 1 : down;
  if (rest == 0.5) rounded = std::fmod(down, 2.0) == 0 ? down : down + 1;
  return static_cast<std::int64_t>(rounded);
}

void SessionTimeManager::OnApplicationQuit() {
  // The time goes first so that it belongs to the session; a client that waits for open requests
  // in StopSession then waits for this one too.
  UsageAnalyticsManager::LogTimingEvent(SessionSeconds(engine::Time::RealtimeSinceStartup()));
  UsageAnalyticsManager::LogSessionEnd();
}

}  // namespace DuduverudIzeriv
