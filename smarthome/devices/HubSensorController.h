#pragma once
// HubSensorController: a placed hub. It serves the devices whose hub tag its model supports, up to
// the model's maximum, within the model's signal radius in the floor plane; the devices attached
// are kept in order of attaching and written into its record by their model guids.
// HubStateInfo is the status of one device's connection to its hub as the connection panel shows
// it. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/SensorHub.h"

namespace DuduverudIzeriv {

enum class SensorConnectionStatus { NotConnected = 0, Connected = 1, NotInRange = 2, NoHub = 3 };

struct HubStateInfo {
  std::string hubName;
  std::string statusMessage;
  SensorConnectionStatus status = SensorConnectionStatus::NotConnected;

  // An empty tag needs no hub; any other names the hub needed.
  explicit HubStateInfo(const std::string& hubTag);
};

class HubSensorController : public SensorController {
 public:
  SensorModel::SensorHub* Model() const { return _model; }
  const std::vector<SensorController*>& AttachedSensors() const { return _attachedSensors; }

  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  void SetView(SensorView* view) override;
  SesnorSerializeData GetSerializeData() override;

  // Whether the model takes devices of this tag (letter case ignored) and has room for one.
  bool IsSuitableHub(const std::string& hubTag) const;
  // False when the model refuses the device (full, or no model); nothing changes then.
  bool AttachSensor(SensorController* device);
  void RemoveSensor(SensorController* device);
  // Nothing for a position below 0 or not below the number of attached devices.
  void RemoveSensor(int position);
  // The attached devices' names (their furniture's object names), in order.
  std::vector<std::string> GetNamesAttachedSensors() const;
  // True when the point (x and z of a position) is nearer than the signal radius in the floor plane.
  bool IsInHubsignalRadius(const engine::Vector2& point) const;
  // Fills the status of the device's connection to this hub (only a status of NotConnected).
  void GetSensorConnectionStatus(SensorController* device, HubStateInfo& info) const;
  // The position the hub measures from: its badge's anchor, else its own object.
  engine::Vector3 AnchorPosition() const;
  static engine::Vector3 AnchorPosition(const SensorController& device);

 protected:
  void DeserializeFromJson(const SesnorSerializeData& record) override;
  void OnDestroy() override;

 private:
  void DropMissing();
  SensorModel::SensorHub* _model = nullptr;
  std::vector<SensorController*> _attachedSensors;
  // Beside _attachedSensors: whether each is still there, and its model (a device gone while
  // attached leaves the model's list too).
  std::vector<engine::Handle<engine::Component>> alive_;
  std::vector<std::shared_ptr<SensorModel::BaseSensor>> models_;
};

}  // namespace DuduverudIzeriv
