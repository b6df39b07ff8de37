#pragma once
// Parameters of the test devices, shared by the device and scenario tests.

#include "smarthome/model/sensors/SensorParam.h"

namespace testing_support {

// A dimmer-like channel: 0 … 100 in steps of 10, holding `value`.
inline DuduverudIzeriv::SensorModel::SensorFloatParam DimmerChannel(const char* name, float value) {
  DuduverudIzeriv::SensorModel::SensorFloatParam p;
  p.name = name;
  p.floatValue = value;
  p.maxValue = 100;
  p.step = 10;
  return p;
}

}  // namespace testing_support
