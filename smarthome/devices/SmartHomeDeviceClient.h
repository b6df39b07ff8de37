#pragma once
// SmartHomeDeviceClient: the planner's device-request client. A device request goes to a device on
// the user's own network, so it travels apart from the server API: a bare GET with no default
// headers, no cookies and no account token; only http and https addresses; redirects only on the
// device's own host; short time limits and a small answer (only its outcome is used). Each request
// is a frame-driven task; the client itself keeps no state.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "smarthome/devices/SensorController.h"

namespace engine {
class WebRequest;
}

namespace DuduverudIzeriv {

class SmartHomeDeviceClient final : public ISmartHomeDeviceClient {
 public:
  static constexpr int kConnectTimeoutSeconds = 3;
  static constexpr int kTimeoutSeconds = 5;
  static constexpr std::size_t kMaxAnswerBytes = 64u << 10;

  // The client the start scene hands to the devices.
  static SmartHomeDeviceClient& Instance();

  // `done` is told "the address is not http or https" when the task starts for any other address
  // (nothing is sent), else the request's error text (empty on success) when it ends.
  engine::Task Get(std::string url, std::function<void(const std::string& error)> done) override;

  // The request as it is sent (not yet started); null for an address that is not http or https.
  static std::unique_ptr<engine::WebRequest> MakeRequest(const std::string& url);
  // "http://" or "https://" (in any case) followed by a host.
  static bool IsDeviceAddress(const std::string& url);
};

}  // namespace DuduverudIzeriv
