// Showing and hiding the ARCore back end: the camera permission and its retries, the XR start,
// the session objects, the availability check's session states and the error report.

#include "tests/views/xr/ArFixture.h"

namespace ar_testing {
namespace {

using engine::LogType;

// The first request goes out inside Show and one more follows each second, so by 10.1 s (0.5 +
// 9.6) there are 11, sent at seconds 0 to 10. The try at second 11 asks nothing and reports, which
// is why errors is still 0 at 10.1 s and 1 at 11.1 s. The XR loader and the menu must stay
// untouched all the while.
TEST_F(ArTest, ARefusedCameraIsAskedElevenTimesASecondApartThenReported) {
  permissions.granted = false;
  int errors = 0;
  arcore->OnErrorLaunch().Add([&] { ++errors; });
  arcore->Show();
  EXPECT_TRUE(arcore->IsActive());
  EXPECT_EQ(permissions.requests, 1);
  EXPECT_TRUE(arcore->RetryPending());
  Seconds(0.5f);
  EXPECT_EQ(permissions.requests, 1);
  Seconds(9.6f);
  EXPECT_EQ(permissions.requests, 11);
  EXPECT_EQ(errors, 0);
  Seconds(1.0f);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(arcore->launchCount, 0);
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->GetTitle(), "Внимание");
  EXPECT_EQ(Alert()->GetBody(), "Устройство не поддерживает дополненную реальность.");
  EXPECT_EQ(Alert()->GetAffirmativeText(), "Понятно");
  EXPECT_FALSE(Alert()->HasDismissive());
  EXPECT_FALSE(menu->shown);
  EXPECT_EQ(loader.starts, 0);
  Seconds(3);
  EXPECT_EQ(permissions.requests, 11);  // no more retries
}

// Requests go out at seconds 0, 1 and 2. The try at second 3 has to look at the permission before
// asking again, or a fourth request would be counted.
TEST_F(ArTest, APermissionGrantedOnALaterTryOpensAR) {
  permissions.granted = false;
  permissions.grantAfter = 3;
  arcore->Show();
  Seconds(2.1f);
  EXPECT_EQ(permissions.requests, 3);  // granted by the third request, seen by the next try
  EXPECT_FALSE(menu->shown);
  Seconds(1);
  EXPECT_EQ(permissions.requests, 3);
  EXPECT_TRUE(menu->shown);
  EXPECT_EQ(loader.starts, 1);
  EXPECT_EQ(arcore->launchCount, 0);
  EXPECT_FALSE(arcore->RetryPending());
}

// Hide comes before the first retry falls due at second 1. A retry that outlived it would show up
// as a second request within the three seconds waited here.
TEST_F(ArTest, LeavingARStopsAPendingPermissionRetry) {
  permissions.granted = false;
  arcore->Show();
  arcore->Hide();
  Seconds(3);
  EXPECT_EQ(permissions.requests, 1);
  EXPECT_FALSE(arcore->IsActive());
  EXPECT_FALSE(menu->shown);
}

// The second Show comes with no Hide between, so a start that did not look at xrStarted or the
// like would count 2 here.
TEST_F(ArTest, XrStartsOnceAndStopsWhenHidden) {
  arcore->Show();
  for (const char* line : {"XR initialized.", "Starting XR...", "XR started."}) EXPECT_TRUE(log.Has(LogType::Log, line)) << line;
  EXPECT_TRUE(arcore->xrStarted);
  arcore->Show();
  EXPECT_EQ(loader.starts, 1);
  arcore->Hide();
  for (const char* line : {"Stopping XR...", "XR stopped.", "Deinitializing XR...", "XR deinitialized."})
    EXPECT_TRUE(log.Has(LogType::Log, line)) << line;
  EXPECT_EQ(loader.stops, 1);
  EXPECT_FALSE(arcore->xrStarted);
}

// A loader that fails costs only the XR start: the menu and session objects still come up. Hide
// must then skip the stop, because nothing was started.
TEST_F(ArTest, AFailedXrStartIsLoggedAndTheShowGoesOn) {
  loader.works = false;
  arcore->Show();
  EXPECT_TRUE(log.Has(LogType::Error, "Initializing XR Failed."));
  EXPECT_FALSE(arcore->xrStarted);
  EXPECT_TRUE(menu->shown);
  EXPECT_TRUE(arcore->arSessionGO.Exists());
  arcore->Hide();
  EXPECT_FALSE(log.Has(LogType::Log, "Stopping XR..."));
}

TEST_F(ArTest, TheSessionObjectsAreMadeOnceAndKeptForTheNextShow) {
  arcore->Show();
  ASSERT_TRUE(arcore->arSessionGO.Exists());
  EXPECT_EQ(arcore->arSessionGO->GetName(), "AR Session");
  EXPECT_EQ(arcore->arSessionOrigin->GetName(), "AR Session Origin");
  EXPECT_EQ(arcore->arCamera->GetTransform().GetParent(), &arcore->arSessionOrigin->GetTransform());
  EXPECT_EQ(controller->ARCamera(), arcore->arCamera.Get());
  EXPECT_TRUE(ar.sessionActive);
  // The address is kept to compare after the second Show: the same pointer, inactive in between,
  // means the object was switched off and on and not built again.
  SceneObject* session = arcore->arSessionGO.Get();
  arcore->Hide();
  EXPECT_FALSE(session->ActiveSelf());
  EXPECT_FALSE(arcore->arSessionOrigin->ActiveSelf());
  EXPECT_FALSE(ar.sessionActive);
  EXPECT_EQ(menu->clears, 1);
  arcore->Show();
  EXPECT_EQ(arcore->arSessionGO.Get(), session);
  EXPECT_TRUE(session->ActiveSelf());
  EXPECT_TRUE(menu->tracking == false && menu->resetAction);
}

// Each row is one full Show and Hide on the same back end, so a listener, callback or count left
// over from one row would disturb the next. The None row has no outcome of its own and ends in the
// one its afterCheck state gives.
TEST_F(ArTest, EverySessionStateLeadsToItsOutcome) {
  const struct {
    ArSessionState state, afterCheck;
    const char* line;
    bool error;
    int installs;
  } cases[] = {
      {ArSessionState::Ready, ArSessionState::Ready, "Supported and installed", false, 0},
      {ArSessionState::SessionInitializing, ArSessionState::Ready, "Supported, apk installed. SessionInitializing...", false, 0},
      {ArSessionState::SessionTracking, ArSessionState::Ready, "Supported, apk installed. SessionTracking...", false, 0},
      {ArSessionState::NeedsInstall, ArSessionState::Ready, "Supported, not installed, requesting installation", false, 1},
      {ArSessionState::Installing, ArSessionState::Ready, "Supported, apk installing", false, 1},
      {ArSessionState::Unsupported, ArSessionState::Unsupported, "Unsupported, Device Not Capable", true, 0},
      {ArSessionState::None, ArSessionState::Unsupported, "Unsupported, Device Not Capable", true, 0},
  };
  for (const auto& c : cases) {
    log.Clear();
    ar.state = c.state;
    ar.afterCheck = c.afterCheck;
    ar.installs = 0;
    int errors = 0;
    // The handler refers to this pass's errors, so it is held by a handle local to the pass. Being
    // declared after errors, the handle is destroyed before it.
    engine::Subscription counting = arcore->OnErrorLaunch().Subscribe([&] { ++errors; });
    arcore->Show();
    // The callback is taken out of the field before it is called, so a later row cannot run it
    // again and a new one set during the call is kept. Rows that need no check leave the field
    // empty.
    if (ar.pendingCheck) std::exchange(ar.pendingCheck, nullptr)();
    Step();
    EXPECT_TRUE(log.Has(LogType::Log, c.line)) << c.line;
    EXPECT_EQ(errors, c.error ? 1 : 0) << c.line;
    EXPECT_EQ(ar.installs, c.installs) << c.line;
    // Only the rows that expect an install reach this. Its success must also end the watching of
    // the state, which the check of onChange below covers for every row.
    if (ar.pendingInstall) std::exchange(ar.pendingInstall, nullptr)(engine::xr::ArInstallStatus::Success);
    Step();
    EXPECT_FALSE(ar.onChange) << c.line;
    arcore->Hide();
  }
  ASSERT_NE(Alert(), nullptr);
}

TEST_F(ArTest, AStillRunningCheckWatchesTheStateUntilAnOutcome) {
  ar.state = ArSessionState::CheckingAvailability;
  ar.afterCheck = ArSessionState::CheckingAvailability;
  arcore->Show();
  EXPECT_FALSE(log.Has(LogType::Log, "Still Checking Availability..."));  // the check answers first
  ar.pendingCheck();
  Step();
  EXPECT_TRUE(log.Has(LogType::Log, "Still Checking Availability..."));
  ASSERT_TRUE(ar.onChange);
  // Reporting the same state again must log a second time and keep the listener. Only an outcome,
  // here Unsupported, may drop it.
  ar.Change(ArSessionState::CheckingAvailability);
  EXPECT_EQ(log.Count(LogType::Log, "Still Checking Availability..."), 2);
  EXPECT_TRUE(ar.onChange);
  ar.Change(ArSessionState::Unsupported);
  EXPECT_TRUE(log.Has(LogType::Log, "Unsupported, Device Not Capable"));
  EXPECT_FALSE(ar.onChange);
  EXPECT_NE(Alert(), nullptr);
}

// With no permission service there is nothing to retry, so the outcome is expected after two steps
// without waiting any seconds.
TEST_F(ArTest, WithoutAnArPlatformTheDeviceIsUnsupported) {
  engine::xr::XrPlatform::SetAr(nullptr);
  engine::xr::XrPlatform::SetPermissions(nullptr);  // nothing to ask on this machine
  arcore->Show();
  Step();
  Step();
  EXPECT_TRUE(log.Has(LogType::Log, "Unsupported, Device Not Capable"));
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->GetBody(), "Устройство не поддерживает дополненную реальность.");
}

}  // namespace
}  // namespace ar_testing
