#pragma once
// EnumToNameHelper: the Russian display names of the comparison predicates.

#include <string>
#include <vector>

#include "smarthome/model/SensorModel.h"

namespace DuduverudIzeriv {

class EnumToNameHelper {
 public:
  // In value order, None to EqualsAndLess: a name's position is its predicate's value.
  static const std::vector<std::string>& GetSensorPredicatesNames();
  // The empty text for a value outside the enumeration.
  static std::string GetSensorPredicatesName(SensorModel::SensorPredicates predicate);
};

}  // namespace DuduverudIzeriv
