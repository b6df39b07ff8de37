/*
 * Covers app-wide state that is reached through static calls: the device identifier, the current
 * directory, the fullscreen callbacks and the global events. Such state outlives a test, so the
 * first two tests end by setting the store, the platform identifier and the launch flag to neutral
 * values for the tests that follow.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/base/DeviceUID.h"
#include "core/app/EnvironmentManager.h"
#include "core/app/FullscreenManager.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

TEST(DeviceUID, StoredOnceAndKeptAcrossRestartsUntilThePlatformHasAnId) {
  testing_support::TempDir dir;
  const auto file = dir / "settings.sqlite";
  engine::Settings::SetStore(engine::SettingsStore::Open(file));
  // "n/a" counts as having no platform identifier, so the first request makes one and stores it.
  DeviceUID::SetPlatformDeviceIdentifier("n/a");
  const std::string first = DeviceUID::GetDeviceUid();
  // The made-up identifier is lower-case hexadecimal in groups of 8, 4, 4, 4 and 12, which with
  // its four hyphens makes 36 characters.
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << first;
  EXPECT_EQ(engine::Settings::GetString("deviceUid"), first);
  EXPECT_EQ(DeviceUID::GetDeviceUid(), first);

  // A restart reads the same store again.
  engine::Settings::SetStore(engine::SettingsStore::Open(file));
  EXPECT_EQ(DeviceUID::GetDeviceUid(), first);

  DeviceUID::SetPlatformDeviceIdentifier("platform-42");
  // The platform's identifier wins as soon as there is one, while the stored one stays as it was.
  EXPECT_EQ(DeviceUID::GetDeviceUid(), "platform-42");
  EXPECT_EQ(engine::Settings::GetString("deviceUid"), first);  // never replaced
  DeviceUID::SetPlatformDeviceIdentifier("n/a");
  // Lets go of the store whose file lies in `dir`, which goes out of scope with the test.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
}

TEST(EnvironmentManager, CurrentDirectoryFollowsTheLaunchKind) {
  testing_support::TempDir dir;
  engine::Paths::SetPersistentDataPath(dir.Path());
  EnvironmentManager::SetLaunchFromCustomProject(false);
  EXPECT_EQ(EnvironmentManager::CurrentDirectory(), std::filesystem::current_path());
  EnvironmentManager::SetLaunchFromCustomProject(true);
  // With the flag set, the persistent data path is used in place of the process's working
  // directory.
  EXPECT_EQ(EnvironmentManager::GetCurrentDirectory(), dir.Path());
  EnvironmentManager::SetLaunchFromCustomProject(false);
}

// The window state is the platform's; here a field the test flips.
class DrivenFullscreen : public FullscreenManager {
 public:
  bool window = false;

 protected:
  bool IsWindowFullscreen() const override { return window; }
};

TEST(FullscreenManager, RaisesOnEveryChangeOnly) {
  engine::World world;
  // Registered before any manager exists. If it were kept for later, the changes below would call
  // it and fail the test.
  FullscreenManager::RegisterCallback([](bool) { FAIL() << "no instance yet: the callback is dropped"; });
  auto* manager = engine::SceneObject::Create("fs")->AddComponent<DrivenFullscreen>();
  EXPECT_EQ(FullscreenManager::inst(), manager);
  std::vector<bool> seen;
  FullscreenManager::RegisterCallback([&](bool v) { seen.push_back(v); });

  // One state per frame, starting from a window that is not fullscreen. The seven frames hold four
  // changes, at the second, fourth, fifth and sixth, so four calls are expected; a repeated state
  // raises nothing.
  const bool states[] = {false, true, true, false, true, false, false};
  for (bool s : states) {
    manager->window = s;
    world.Step(0.02f);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST(GlobalEventsDispatcher, DispatchesToSubscribersAndGuardsThem) {
  testing_support::LogCapture log;
  GlobalEventsDispatcher::DispatchProjectLoadedEvent();  // no subscribers: nothing
  int loaded = 0, baked = 0;
  // This listener throws before the next one gets its turn. The count of 1 below shows that the
  // exception is caught and logged for this listener alone and the others still run.
  auto a = GlobalEventsDispatcher::onProjectLoaded.Subscribe([&] { throw std::runtime_error("broken listener"); });
  auto b = GlobalEventsDispatcher::onProjectLoaded.Subscribe([&] { ++loaded; });
  auto c = GlobalEventsDispatcher::onBakedPlanLoaded.Subscribe([&] { ++baked; });
  GlobalEventsDispatcher::DispatchProjectLoadedEvent();
  EXPECT_EQ(loaded, 1);
  // The two events are separate: a loaded project does not notify those waiting for a baked plan.
  EXPECT_EQ(baked, 0);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "broken listener"));
  GlobalEventsDispatcher::DispatchBakedPlanLoadedEvent();
  EXPECT_EQ(baked, 1);
}

}  // namespace
