#pragma once
// XrPlatform: the device layers behind the phone VR viewer and the AR views — the XR loader and
// its subsystems, the VR viewer SDK, the AR session with plane detection, and runtime
// permissions. This build has no device back-end: each slot is empty until a back-end (or a test
// fake) is set, and the views treat an empty slot as "not available" (no XR loader, no viewer
// SDK, an AR session in state None); without a permission service there is nothing to ask, and
// every permission counts as granted.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::xr {

// The platform's XR management: one loader that starts and stops the XR subsystems.
class IXrLoader {
 public:
  virtual ~IXrLoader() = default;
  // Starts the loader; true when a loader is active afterwards.
  virtual bool InitializeLoader() = 0;
  virtual void StartSubsystems() = 0;
  virtual void StopSubsystems() = 0;
  virtual void DeinitializeLoader() = 0;
};

// The phone VR viewer SDK (split rendering and head tracking happen inside it).
class IVrViewerSdk {
 public:
  virtual ~IVrViewerSdk() = default;
  // New viewer parameters were reported since the last reload.
  virtual bool DeviceParamsChanged() = 0;
  virtual void ReloadDeviceParams() = 0;
  // The viewer's close and settings (gear) buttons, pressed in this frame.
  virtual bool IsCloseButtonPressed() = 0;
  virtual bool IsGearButtonPressed() = 0;
  virtual void ScanDeviceParams() = 0;
  virtual void UpdateScreenParams() = 0;
};

enum class ArSessionState { None, Unsupported, CheckingAvailability, NeedsInstall, Installing, Ready, SessionInitializing, SessionTracking };

enum class ArInstallStatus { Success, Declined, Failed };

struct Pose {
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
};

// The AR platform: session state and availability, installation of its services, the session's
// plane detection and raycasts against detected planes (all plane kinds).
class IArPlatform {
 public:
  virtual ~IArPlatform() = default;
  virtual ArSessionState State() = 0;
  // Starts the availability check; `done` runs when its answer is in State().
  virtual void CheckAvailability(std::function<void()> done) = 0;
  // Installs or updates the AR services; `done` runs with the outcome.
  virtual void Install(std::function<void(ArInstallStatus)> done) = 0;
  // Called with the new state whenever the session's state changes, until replaced or cleared.
  virtual void SetStateChangedHandler(std::function<void(ArSessionState)> handler) = 0;
  // Starts or stops the session and its plane detection (horizontal and vertical planes).
  virtual void SetSessionActive(bool active) = 0;
  // Hits of the ray through a screen point against detected planes, nearest first.
  virtual bool Raycast(Vector2 screenPoint, std::vector<Pose>& hits) = 0;
};

// Runtime permissions ("android.permission.CAMERA").
class IPermissions {
 public:
  static constexpr const char* kCamera = "android.permission.CAMERA";

  virtual ~IPermissions() = default;
  virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
  virtual void RequestUserPermission(const std::string& permission) = 0;
};

class XrPlatform {
 public:
  XrPlatform() = delete;

  // Null when the build has none (the default).
  static IXrLoader* Loader() { return loader_; }
  static IVrViewerSdk* VrViewer() { return vrViewer_; }
  static IArPlatform* Ar() { return ar_; }
  static IPermissions* Permissions() { return permissions_; }
  // Granted when there is no permission service.
  static bool HasPermission(const std::string& permission) {
    return !permissions_ || permissions_->HasUserAuthorizedPermission(permission);
  }

  // Set by a device back-end at start-up, or by a test; null clears. Not owned.
  static void SetLoader(IXrLoader* loader) { loader_ = loader; }
  static void SetVrViewer(IVrViewerSdk* sdk) { vrViewer_ = sdk; }
  static void SetAr(IArPlatform* ar) { ar_ = ar; }
  static void SetPermissions(IPermissions* permissions) { permissions_ = permissions; }

 private:
  static inline IXrLoader* loader_ = nullptr;
  static inline IVrViewerSdk* vrViewer_ = nullptr;
  static inline IArPlatform* ar_ = nullptr;
  static inline IPermissions* permissions_ = nullptr;
};

}  // namespace engine::xr
