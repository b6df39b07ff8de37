#pragma once
// Smart-home sensor model types: the enumerations of device models and their parameters (saved
// as their integer values, so never renumber them), the display names of connection types and
// which controller input takes which device connection.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DuduverudIzeriv::SensorModel {

enum class HubType : std::int32_t { USB = 0, Raspberry = 1, Box = 2, ForRaspberry = 3, PowerPlug = 4 };

enum class SensorProtocol : std::int32_t {
  None = 0,
  ZigBee = 1,
  WiFi = 2,
  RF433 = 3,
  Noolite = 4,
  ZWave = 5,
  KNX = 6,
  DHL = 7,
  ModBus = 8,
  MQTT = 9,
  MegaD = 10,
  WirenBoard = 11,
  DigitalWired = 12,
  AnalogWired = 13,
  StandardWired = 14,
};

enum class ConnectionType : std::int32_t {
  None = 0,
  Wireless = 1,
  LoadOut = 2,
  DigitalInControllerDIN = 3,
  AnalogInControllerDIN = 4,
  DigitalAnalogInControllerDIN = 5,
  DigitalStandardInControllerDIN = 6,
  DigitalAnalogStandardInControllerDIN = 7,
  StandardInControllerDIN = 8,
  DimmerShimOut = 9,
  Valve = 10,
  Motor = 11,
};

// There is no value 6.
enum class SensorGroupType : std::int32_t {
  None = 0,
  Hubs = 1,
  Light = 2,
  Devises = 3,
  Climate = 4,
  MotionSensorsAndSecurity = 5,
  CurtainMotors = 7,
  VideoMonitoring = 8,
  ControllersDYN = 9,
  WaterControlAndLeak = 10,
  FireGasControl = 11,
};

enum class SensorPredicates : std::int32_t {
  None = 0,
  Equal = 1,
  NotEqual = 2,
  More = 3,
  Less = 4,
  EqualsAndMore = 5,
  EqualsAndLess = 6,
};

enum class IfType : std::int32_t { And = 0, Or = 1, AndNot = 2, OrNot = 3 };

enum class ActionValueType : std::int32_t { None = 0, Bool = 1, Float = 2 };

// A device has exactly one of these; they are compared for equality, never combined as bits.
// None is 1: a model read without a type takes its kind's default on first query.
enum class SensorType : std::int32_t {
  None = 1,
  Relay = 2,
  Sensor = 4,
  Motion = 8,
  OpenClose = 16,
  Hub = 32,
  DataSensor = 64,
  AlertSensor = 128,
  RGB = 256,
  Dimmer = 512,
  Switch = 1024,
  Plug = 2048,
  Thermostat = 4096,
  IR = 8192,
  Socket = 16384,
  Lamp = 32768,
  SwitchDimmer = 65536,
  Lock = 131072,
  Motors = 262144,
  Multisensor = 524288,
  RelaySocket = 1048576,
  RelaySwitch = 2097152,
  WiredSwitchesSensors = 4194304,
  Camera = 8388608,
  ActuatorDIN = 16777216,
  ControllerDIN = 33554432,
};

// The Russian display text of each connection type that has one, in the table's own order;
// DigitalStandardInControllerDIN, Valve and Motor have no entry.
const std::vector<std::pair<ConnectionType, std::string>>& ConectionTypeName();
// The entry's text; false (and `text` untouched) for a type without an entry.
bool TryGetConectionTypeName(ConnectionType type, std::string& text);

// Whether a controller input of kind `typeCompareWith` takes a device connected as `type`.
bool CompareConnection(ConnectionType typeCompareWith, ConnectionType type);

}  // namespace DuduverudIzeriv::SensorModel
