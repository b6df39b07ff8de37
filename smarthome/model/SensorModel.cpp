/*
 * Answers two questions about connection types: what text a type is shown with, and whether a
 * controller input accepts a device. The text comes from one shared table searched front to back;
 * the match is a set of rules on the two enum values that doesn't consult the table.
 */
#include "smarthome/model/SensorModel.h"

namespace DuduverudIzeriv::SensorModel {

const std::vector<std::pair<ConnectionType, std::string>>& ConectionTypeName() {
  // Built on the first call and shared by later ones, so the returned reference outlives the call.
  static const std::vector<std::pair<ConnectionType, std::string>> table = {
      {ConnectionType::None, ""},
      {ConnectionType::LoadOut, "Нагрзука"},
      {ConnectionType::Wireless, ""},
      {ConnectionType::AnalogInControllerDIN, "Аналогвый вход"},
      {ConnectionType::DigitalInControllerDIN, "Цифровой вход"},
      {ConnectionType::DigitalAnalogInControllerDIN, "Аналоговый/цифровой вход"},
      {ConnectionType::DimmerShimOut, "Диммер"},
      {ConnectionType::StandardInControllerDIN, "Сухой контакт"},
      {ConnectionType::DigitalAnalogStandardInControllerDIN, "Аналоговый/цифровой вход или сухой контакт"},
  };
  return table;
}

bool TryGetConectionTypeName(ConnectionType type, std::string& text) {
  for (const auto& [key, value] : ConectionTypeName())
    if (key == type) {
      text = value;
      return true;
    }
  return false;
}

// The order of the arguments matters: a DigitalAnalogInControllerDIN input takes an
// AnalogInControllerDIN device, but with the two swapped the combined type falls to the default
// and the answer is false.
bool CompareConnection(ConnectionType typeCompareWith, ConnectionType type) {
  using C = ConnectionType;
  if (typeCompareWith == type) return true;
  switch (type) {
    case C::DigitalInControllerDIN:
      return typeCompareWith == C::DigitalAnalogInControllerDIN || typeCompareWith == C::DigitalStandardInControllerDIN ||
             typeCompareWith == C::DigitalAnalogStandardInControllerDIN;
    case C::AnalogInControllerDIN:
      return typeCompareWith == C::DigitalAnalogInControllerDIN || typeCompareWith == C::DigitalAnalogStandardInControllerDIN;
    case C::StandardInControllerDIN:
      return typeCompareWith == C::DigitalStandardInControllerDIN ||
             typeCompareWith == C::DigitalAnalogStandardInControllerDIN;
    default:
      return false;
  }
}

}  // namespace DuduverudIzeriv::SensorModel
