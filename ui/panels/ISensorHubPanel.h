#pragma once
// ISensorHubPanel: the connection panel of a selected smart-home device inside the side panel
// (how the device reaches the home system: its hub, or the controller module it is wired to).
// The smart-home planner implements it; the side panel shows it for a device or a device's
// parameter badge and hides it otherwise.

namespace engine {
class Component;
}

namespace DuduverudIzeriv {

class ISensorHubPanel {
 public:
  virtual ~ISensorHubPanel() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The device's own controller, else (when it is none) the parameter badge's controller.
  virtual void InitHubPanel(engine::Component* sensorController, engine::Component* sensorParamController) = 0;
};

}  // namespace DuduverudIzeriv
