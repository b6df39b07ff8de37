#pragma once
// SensorHub: a hub or controller that takes devices (up to maxAttachedSensors, by their hub tag)
// and, in its slots, other hubs. Attached devices are shared with their owners and written as
// plain BaseSensor records.

#include <memory>
#include <string>
#include <vector>

#include "smarthome/model/sensors/BaseSensor.h"

namespace DuduverudIzeriv::SensorModel {

class SensorHub;

// A socket of a hub into which another hub of its hubType can be plugged.
class HubSlot : public engine::JsonRecord {
 public:
  HubType hubType = HubType::USB;
  bool removable = false;  // an occupied slot may take another hub
  bool activated = false;  // carried in the catalog

  void Fields(engine::JsonFields& f) override;
  // False for a hub of another type, or when the slot is taken and not removable.
  bool SetHub(std::shared_ptr<SensorHub> hub);
  const std::shared_ptr<SensorHub>& Hub() const { return hub_; }

 private:
  std::shared_ptr<SensorHub> hub_;  // not written
};

// One attached device: written and read as a plain BaseSensor record.
struct AttachedSensor : engine::JsonRecord {
  std::shared_ptr<BaseSensor> sensor = std::make_shared<BaseSensor>();

  void Fields(engine::JsonFields& f) override { sensor->BaseSensor::Fields(f); }
};

class SensorHub : public BaseSensor {
 public:
  float radius = 0;
  std::vector<std::string> supportedTags;
  std::int32_t maxAttachedSensors = 0;  // 0: takes no device
  std::vector<SensorFloatParam> values;
  std::vector<SensorColorParam> colors;
  std::vector<SensorFloatParam> data;
  HubType hubType = HubType::USB;
  std::vector<HubSlot> slots;
  std::int32_t wiredAttachedControllers = 0;
  std::vector<AttachedSensor> sensors;

  void Fields(engine::JsonFields& f) override;
  // The visible ones of `data`, then the visible ones of `values` (not `colors`).
  std::vector<SensorParam*> GetSensorParams() override;
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::Hub); }

  // False when the hub is full; a device already attached stays once and answers true.
  bool AttachSensor(const std::shared_ptr<BaseSensor>& sensor);
  void RemoveSensor(const std::shared_ptr<BaseSensor>& sensor);
  // A supported tag equal to `tag` ignoring letter case, with room left; else some slot's hub
  // suits it. A hub met again through the slots is not asked twice.
  bool IsSuitableHub(const std::string& tag) const;
  // Offers the hub to the slots in order; true at the first that takes it.
  bool AttachHub(const std::shared_ptr<SensorHub>& hub);

 private:
  bool IsSuitableHub(const std::string& lowerTag, std::vector<const SensorHub*>& asked) const;
};

}  // namespace DuduverudIzeriv::SensorModel
