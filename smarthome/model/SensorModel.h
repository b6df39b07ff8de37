#pragma once
// Smart-home sensor model types: how a sensor or device is connected.

#include <cstdint>

namespace DuduverudIzeriv::SensorModel {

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

}  // namespace DuduverudIzeriv::SensorModel
