/*
 * Builds activators on a furniture model's object from JSON records. Each reader parses the
 * record, lets the small helpers read and check the fields, makes sure the object has no activator
 * of that kind, and only then adds the component. A refused record therefore leaves the object
 * without a new activator and returns false with a reason in error. RegisterActivatorReaders ties
 * each reader to its component name.
 */
#include "smarthome/devices/ActivatorReaders.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "smarthome/devices/Activators.h"

namespace DuduverudIzeriv {

namespace {

// "channelNumber": a whole number from -2 up (-2 no channel, -1 not connected, 0 its own).
bool ActivatorChannel(const nlohmann::json& record, std::int32_t& channel, std::string& error) {
  const auto it = record.find("channelNumber");
  if (it == record.end()) return true;
  // The range is checked in 64 bits before narrowing: 3000000000 would not fit the channel's 32
  // bits. -3 and 1.5 are refused as well.
  if (!it->is_number_integer() || it->get<std::int64_t>() < -2 ||
      it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
    error = "channelNumber is not a channel number";
    return false;
  }
  channel = static_cast<std::int32_t>(it->get<std::int64_t>());
  return true;
}

// A missing field counts as success and leaves icon as the caller set it; a field that is present
// but not a string, null included, is an error.
bool ActivatorIcon(const nlohmann::json& record, std::string& icon, std::string& error) {
  const auto it = record.find("iconUrl");
  if (it == record.end()) return true;
  if (!it->is_string()) {
    error = "iconUrl is not a text";
    return false;
  }
  icon = it->get<std::string>();
  return true;
}

bool ActivatorColour(const nlohmann::json& record, engine::Color& colour, std::string& error) {
  const auto it = record.find("backgroundColor");
  if (it == record.end()) return true;
  float c[4];
  bool ok = it->is_array() && it->size() == 4;
  // Stops at the first bad element, so c is complete only when ok is still true. [0, 0.5, 0, 1]
  // passes, while [255, 0, 0, 1] fails on its first number.
  for (std::size_t i = 0; ok && i < 4; ++i) {
    ok = (*it)[i].is_number() && std::isfinite((*it)[i].get<double>()) && (*it)[i].get<double>() >= 0 &&
         (*it)[i].get<double>() <= 1;
    if (ok) c[i] = (*it)[i].get<float>();
  }
  if (!ok) {
    error = "backgroundColor is not four numbers from 0 to 1";
    return false;
  }
  colour = engine::Color(c[0], c[1], c[2], c[3]);
  return true;
}

// Nothing is added when the object has an activator of that kind already.
template <typename T>
bool ActivatorFree(engine::SceneObject& object, std::string& error) {
  if (!object.GetComponent<T>()) return true;
  error = object.GetName() + " has that activator already";
  return false;
}

}  // namespace

bool ReadDeviceActivator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  std::string icon;
  // The activator's own defaults.
  engine::Color colour(0, 214.0f / 255.0f, 25.0f / 255.0f, 1);
  std::int32_t channel = 0;
  // The checks run left to right and stop at the first failure, so error names one cause. Adding
  // the component before them would leave a half-filled activator behind on a bad record.
  if (!engine::ParseComponentRecord(json, record, error) || !ActivatorIcon(record, icon, error) ||
      !ActivatorColour(record, colour, error) || !ActivatorChannel(record, channel, error) ||
      !ActivatorFree<DeviceActivator>(object, error))
    return false;
  auto* activator = object.AddComponent<DeviceActivator>();
  activator->_iconUrl = icon;
  activator->_backgroundColor = colour;
  activator->SetChannelNumber(channel);
  return true;
}

// Only the channel is read; an icon or colour in a socket's record is ignored.
bool ReadSocketActivator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  std::int32_t channel = 0;
  if (!engine::ParseComponentRecord(json, record, error) || !ActivatorChannel(record, channel, error) ||
      !ActivatorFree<SocketActivator>(object, error))
    return false;
  object.AddComponent<SocketActivator>()->SetChannelNumber(channel);
  return true;
}

// Takes an icon and a channel but no colour, so a backgroundColor in the record is not even
// checked.
bool ReadSwtichActivator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  std::string icon;
  std::int32_t channel = 0;
  if (!engine::ParseComponentRecord(json, record, error) || !ActivatorIcon(record, icon, error) ||
      !ActivatorChannel(record, channel, error) || !ActivatorFree<SwtichActivator>(object, error))
    return false;
  auto* activator = object.AddComponent<SwtichActivator>();
  activator->_iconUrl = icon;
  activator->SetChannelNumber(channel);
  return true;
}

// The names must match the component names in the bundles letter for letter, the spelling "Swtich"
// included.
void RegisterActivatorReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.DeviceActivator", &ReadDeviceActivator);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.SocketActivator", &ReadSocketActivator);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.SwtichActivator", &ReadSwtichActivator);
}

}  // namespace DuduverudIzeriv
