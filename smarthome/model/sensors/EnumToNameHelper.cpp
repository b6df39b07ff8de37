/*
 * Turns a predicate's number into its Russian text through one shared list, whose order must
 * follow the enumeration.
 */
#include "smarthome/model/sensors/EnumToNameHelper.h"

namespace DuduverudIzeriv {

const std::vector<std::string>& EnumToNameHelper::GetSensorPredicatesNames() {
  static const std::vector<std::string> names = {"Отсутствует", "Равно",           "Не равно",        "Больше",
                                                 "Меньше",      "Больше или равно", "Меньше или равно"};
  return names;
}

std::string EnumToNameHelper::GetSensorPredicatesName(SensorModel::SensorPredicates predicate) {
  const auto& names = GetSensorPredicatesNames();
  const int index = static_cast<int>(predicate);
  // The range check guards the index: with seven names, 6 gives the last one, while 7 or -1 gives
  // an empty text.
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace DuduverudIzeriv
