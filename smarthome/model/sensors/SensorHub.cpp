/*
 * Manages what is plugged into a hub: devices, limited by maxAttachedSensors, and other hubs in
 * typed slots. IsSuitableHub looks for a tag with room in this hub and then, depth first, in the
 * hubs of its slots. AttachSensor works on this hub alone, so a true answer found in a nested hub
 * does not mean that the device can be attached here.
 */
#include "smarthome/model/sensors/SensorHub.h"

#include <algorithm>

#include "engine/core/JsonUtility.h"
#include "engine/core/TextCase.h"

namespace DuduverudIzeriv::SensorModel {

void HubSlot::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("hubType", hubType);
  f("removable", removable);
  f("activated", activated);
}

bool HubSlot::SetHub(std::shared_ptr<SensorHub> hub) {
  if (!hub || hub->hubType != hubType) return false;
  // A fixed slot, once taken, refuses even the hub it already holds.
  if (hub_ && !removable) return false;
  hub_ = std::move(hub);
  return true;
}

void SensorHub::Fields(engine::JsonFields& f) {
  BaseSensor::Fields(f);
  f("radius", radius);
  f("supportedTags", supportedTags);
  f("maxAttachedSensors", maxAttachedSensors);
  f("values", values);
  f("colors", colors);
  f("data", data);
  f("hubType", hubType);
  f("slots", slots);
  f("wiredAttachedControllers", wiredAttachedControllers);
  f("sensors", sensors);
}

std::vector<SensorParam*> SensorHub::GetSensorParams() {
  std::vector<SensorParam*> params;
  for (SensorFloatParam& p : data)
    if (p.visibleView) params.push_back(&p);
  for (SensorFloatParam& p : values)
    if (p.visibleView) params.push_back(&p);
  return params;
}

std::unique_ptr<BaseSensor> SensorHub::Deserialize(const std::string& json) const {
  auto model = std::make_unique<SensorHub>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

bool SensorHub::AttachSensor(const std::shared_ptr<BaseSensor>& sensor) {
  // The limit is tested first, so a full hub answers false even for a device it already holds.
  if (static_cast<std::int64_t>(sensors.size()) >= maxAttachedSensors) return false;
  if (!sensor) return false;
  const bool present = std::any_of(sensors.begin(), sensors.end(), [&](const AttachedSensor& a) { return a.sensor == sensor; });
  // The new record starts with a plain BaseSensor of its own, which the shared device replaces.
  if (!present) sensors.emplace_back().sensor = sensor;
  return true;
}

void SensorHub::RemoveSensor(const std::shared_ptr<BaseSensor>& sensor) {
  // Matched by identity, not by name; a device that is not attached is ignored.
  const auto it = std::find_if(sensors.begin(), sensors.end(), [&](const AttachedSensor& a) { return a.sensor == sensor; });
  if (it != sensors.end()) sensors.erase(it);
}

bool SensorHub::IsSuitableHub(const std::string& tag) const {
  std::vector<const SensorHub*> asked;
  // The tag is lowered once here, and one `asked` list serves the whole search.
  return IsSuitableHub(engine::TextCase::ToLower(tag), asked);
}

bool SensorHub::IsSuitableHub(const std::string& lowerTag, std::vector<const SensorHub*>& asked) const {
  // Recorded before going down, so two hubs plugged into each other do not call each other without
  // end.
  asked.push_back(this);
  const bool room = static_cast<std::int64_t>(sensors.size()) < maxAttachedSensors;
  // A full hub cannot be the answer itself, but its slots are still searched, since a hub there
  // may have room.
  if (room && std::any_of(supportedTags.begin(), supportedTags.end(),
                          [&](const std::string& t) { return engine::TextCase::ToLower(t) == lowerTag; }))
    return true;
  for (const HubSlot& slot : slots) {
    const SensorHub* hub = slot.Hub().get();
    if (!hub || std::find(asked.begin(), asked.end(), hub) != asked.end()) continue;
    if (hub->IsSuitableHub(lowerTag, asked)) return true;
  }
  return false;
}

bool SensorHub::AttachHub(const std::shared_ptr<SensorHub>& hub) {
  for (HubSlot& slot : slots)
    if (slot.SetHub(hub)) return true;
  return false;
}

}  // namespace DuduverudIzeriv::SensorModel
