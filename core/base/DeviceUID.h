#pragma once
// DeviceUID: a stable identifier of this device, for an unregistered user's price requests.

#include <string>

namespace DuduverudIzeriv {

class DeviceUID {
 public:
  // The platform's device identifier when it has one; else the GUID kept under "deviceUid" in the
  // settings store, created once (36-character lower-case form) and never replaced.
  static std::string GetDeviceUid();

  // What the platform reports as its device identifier; "n/a" (the default) when it has none.
  static void SetPlatformDeviceIdentifier(std::string identifier);
};

}  // namespace DuduverudIzeriv
